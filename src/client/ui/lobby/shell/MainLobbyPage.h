// The page the lobby opens on: the chapter to play next, the menu and the mail, and the buttons that the features
// placed on it.
#pragma once

#include <functional>
#include <vector>

#include "base/Handle.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/BattlePageStageScrollIcon.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "client/ui/lobby/shell/UnlimitedStaminaEventButton.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {

// The lobby's own page: the account, the chapter to play next and the buttons that the features placed on it.
class MainLobbyPage final : public LobbyPage {
public:
    // A side button is this large, whoever built it, so that the columns read as one.
    static constexpr Vec2 SideButtonSize{220, 110};
    static constexpr const char* SWIPE_SOUND_PATH = "Sounds/SoundEffects/UIs/UISwipe_SFX";
    static constexpr const char* CLEARED_STATE_IMAGE_PATH = "Lobbys/UIs/MainLobbyPage/ClearedState";
    // The chapter button's swell as the card shows a chapter.
    static constexpr float ChapterButtonEntranceDelay = 0.15f;
    static constexpr float ChapterButtonEntranceScaleUp = 0.05f;

    void Initialize(LobbySceneUIRoot& root);
    // The chapter card: the chapter's picture, element, number and name, its best time or its cleared mark, and its
    // background behind the page.
    void ShowChapter(int chapterNumber);
    // The widget that holds a place's buttons; a feature builds into it.
    Widget& SlotParent(MainPageSlot slot) const;
    // Moves a feature's widget into its place, whatever it was added to, and gives side buttons the side size.
    void Place(MainPageSlot slot, Widget& widget);
    // A column is shown while any of its buttons is.
    void UpdateSideButtonGroups();
    // The columns' buttons change as features come and go, so their fit is looked at every frame.
    void LateUpdate() override;
    // A feature's widget of the page's lower right corner, as the guild chat's shortcut: while it shows, the right
    // column ends above it.
    void KeepRightColumnAbove(Widget& widget) { _belowRightColumn = Handle<Widget>(widget); }
    // The menu's buttons drop out under its button and fold away again at the next tap.
    void ToggleMenuGroup();
    void HideMenuGroup();
    bool IsMenuGroupOpen() const;
    // A feature's button in the menu lights the menu's badge as well, through the check it leaves here.
    void AddMenuBadgeCheck(std::function<bool()> check);
    // A maintenance that begins while the player stays in the lobby shows its notice on the next return to this page,
    // and its close starts the game over. Asked at most once in `MaintenanceCheckInterval`.
    void CheckMaintenanceStatusAndBlock();

    static constexpr TimeSpan MaintenanceCheckInterval = TimeSpan::FromSeconds(90);

    Image* _backgroundImage = nullptr;
    Image* _stageElement = nullptr;
    BattlePageStageScrollIcon* _battlePageStageScrollIcon = nullptr;
    Image* _clearedStateImage = nullptr;
    Label* _chapterNumberText = nullptr;
    Label* _chapterNameText = nullptr;
    Label* _chapterRecordText = nullptr;
    VexelButton* _chapterButton = nullptr;
    VexelButton* _prevChapterButton = nullptr;
    VexelButton* _nextChapterButton = nullptr;
    VexelButton* _menuButton = nullptr;
    Widget* _menuGroup = nullptr;
    VexelButton* _optionButton = nullptr;
    VexelButton* _mailBoxButton = nullptr;
    Widget* _underChapterGroup = nullptr;
    Widget* _leftSideButtonGroup = nullptr;
    Widget* _rightSideButtonGroup = nullptr;
    ScrollView* _eventBannerView = nullptr;
    UnlimitedStaminaEventButton* _unlimitedStaminaEventButton = nullptr;

private:
    // The chapter's background, its card with the arrows to the chapters beside it, and what a tap on them does.
    void BuildChapterCard(LobbySceneUIRoot& root);
    // The menu button and the column of buttons it folds out: the options and the mailbox.
    void BuildMenu(LobbySceneUIRoot& root);
    void BuildUnlimitedStaminaLane(const LobbySceneUIRoot& root);
    void FitColumns();

    LobbySceneUIRoot* _root = nullptr;
    Handle<Widget> _belowRightColumn;

    std::vector<std::function<bool()>> _menuBadgeChecks;
    DateTime _lastCheckedAtForMaintenance;
};

// The chapter card's record: cleared, or the best time with its caption up to the colon in white.
std::string ChapterRecordText(int chapterNumber, int clearedHighestChapter, std::int64_t highestStageTimeInSeconds);

}  // namespace Vexel
