// A collaboration event's hub: a row of tabs over the event's pages (its board games or a board game still to open,
// its missions, its shop and its collections), an attendance shortcut where the event has one, and a blocker that a
// board game raises over the whole popup while a move plays out. What the tabs are comes from the event's record.
#pragma once

#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/collaboration/CollaborationEvent.h"

namespace Vexel {

class BoardGameTeasingPage;
class DiceBoardGamePage;
class EventCollectionPage;
class EventMissionPage;
class EventShopPage;
class LobbySceneUIRoot;
class SculptureExchangePage;

class CollaborationEventPopup final : public BasePopup {
public:
    static constexpr const char* LOBBY_MUSIC = "Sounds/BGMs/BGM_MainLobby_SFX";
    static constexpr const char* EVENT_MUSIC[] = {"Sounds/BGMs/BGM_OSTREL_EVENT_T7QX",
                                                  "Sounds/BGMs/BGM_OSTREL_EVENT_MARROWIND",
                                                  "Sounds/BGMs/BGM_OSTREL_EVENT_LUSTRAVE"};
    static constexpr float FOCUSED_TAB_SCALE = 1.2f;
    static constexpr float FOCUSED_TAB_Y = -380;
    static constexpr float UNFOCUSED_TAB_Y = -400;

    explicit CollaborationEventPopup(const CollaborationEvent& event);
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick);
    void OnEnable() override;
    void Update() override;

    void ShowTab(std::size_t tab);
    void SelectButton(VexelButton& tab);
    void ActivateBlockerScreen(bool activate);
    void UpdateCollectionPageRedDotStatus();
    bool ShouldShowEventCollectionRedDot();
    bool ShouldShowAttendanceRedDot() const;

    const CollaborationEvent& Event() const { return _event; }
    const std::vector<VexelButton*>& TabButtons() const { return _tabButtons; }
    VexelButton* SelectedButton() const { return _selectedButton; }
    Widget* ShownPage() const;

    VexelButton* _closeButton = nullptr;
    VexelButton* _attendanceButton = nullptr;
    CustomFuncRedDotSensor* _attendanceButtonRedDotSensor = nullptr;
    Image* _blockerScreen = nullptr;
    EventMissionPage* _eventMissionPage = nullptr;
    EventShopPage* _eventShopPage = nullptr;
    EventCollectionPage* _eventCollectionPage = nullptr;
    SculptureExchangePage* _sculptureExchangePage = nullptr;
    // The held keys and sculptures of an event that counts them, in the record's order.
    Label* _keyCountText = nullptr;
    std::vector<Label*> _sculptureCountTexts;

private:
    void BuildTab(std::size_t index, const EventTab& tab, Widget& row, Widget& pages);
    void ShowOnly(Widget* page);
    void ShowBoardGame(std::size_t tab);
    void ShowTeaser(std::size_t tab);
    void ShowMissions(std::size_t tab);
    void ShowShop(std::size_t tab);
    void ShowCollections(std::size_t tab);
    void ShowSculptureExchange(std::size_t tab);
    void BuildCounters();
    void UpdateCounters();
    void OpenAttendance() const;
    void CheckAndShowFirstOpenMessage() const;
    void PlayEventMusic() const;

    const CollaborationEvent& _event;
    std::vector<VexelButton*> _tabButtons;
    // One page per tab, in the order of the tabs.
    std::vector<Widget*> _pages;
    bool _showEventCollectionRedDot = false;
    VexelButton* _selectedButton = nullptr;
};

// Opens the event's popup on the lobby, as its button does while the event runs.
CollaborationEventPopup& AddCollaborationEventPopup(LobbySceneUIRoot& root, const CollaborationEvent& event);

}  // namespace Vexel
