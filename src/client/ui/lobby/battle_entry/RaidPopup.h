// The raid: two standard entries a day, then two that cost gems, each paying the kind of reward the player picks
// before entering. The popup shows the kinds, the entries left and the time to the daily refill, and enters.
#pragma once

#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

class RewardItemCard;

// One kind of raid reward: its card, a lock below its unlock chapter, and a check while it is the chosen one.
class RaidRewardItemCard final : public Widget {
public:
    void Initialize(Shared::RaidRewardType raidRewardType, int clearedHighestChapter,
                    std::function<void()> itemCardTouchAction);
    void SetActiveSelectionOverlay(bool active);
    bool IsLocked() const { return _isLocked; }
    int UnlockRequiredChapter() const { return _unlockRequiredChapter; }

    RewardItemCard* _rewardItemCard = nullptr;
    Widget* _selectionOverlay = nullptr;
    Widget* _lockIcon = nullptr;
    Widget* _checkIcon = nullptr;
    VexelButton* _button = nullptr;

private:
    bool _isLocked = false;
    int _unlockRequiredChapter = 0;
};

class RaidPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Raids/RaidPopup";
    static constexpr const char* OpensOverIt[] = {CommonPopup::TEMPLATE_PATH};
    static constexpr LobbySceneUIRoot::PopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                                      .Gate = Shared::ContentType::Raid,
                                                      .BackKeyOrder = BackKeyOrder::Raid,
                                                      .BackKeyWaitsFor = OpensOverIt};

    RaidPopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, int clearedHighestChapter,
                    Shared::RaidStatusData& raidStatus);
    void Animate() override { UpdateLeftTime(); }
    void UpdateLeftTime();
    void SelectReward(Shared::RaidRewardType kind);
    void RefreshPopup();
    void SetLeftChances(Shared::RaidStatusData& raidStatus);
    void RequestEnterRaid(Shared::RaidEnterType raidEnterType);
    std::optional<Shared::RaidRewardType> SelectedReward() const { return _selectedReward; }
    RaidRewardItemCard& CardOf(Shared::RaidRewardType kind) const;

    Label* _leftTimeText = nullptr;
    Label* _leftChancesText = nullptr;
    VexelButton* _enterRaidButton = nullptr;
    Label* _standardEnterRaidText = nullptr;
    Label* _gemEnterRaidText = nullptr;
    Label* _gemCostText = nullptr;
    VexelButton* _closeButton = nullptr;
    Widget* _rewardCards = nullptr;

private:
    bool HasEntriesLeft() const;
    bool IsGemEntry() const { return _leftChances < 1; }
    bool CanPayGemEntry() const;

    LobbySceneUIRoot* _root = nullptr;
    std::vector<std::pair<Shared::RaidRewardType, RaidRewardItemCard*>> _cards;
    std::optional<Shared::RaidRewardType> _selectedReward;
    int _leftChances = 0;
};

// "{0}/{1}": the standard entries left out of two, or once they are used the gem entries left out of two.
std::string RaidLeftChancesText(int leftChances);
// The time to the next UTC midnight as hh:mm:ss.
std::string TimeToMidnightText(DateTime utcNow);

// The raid button of the main page and its popup.
void RegisterRaidEntry(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
