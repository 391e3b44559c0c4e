// Space defence: the main hero and three sub heroes hold a rocket against the waves. The group shows one defence at a
// time with its state and its five survival-time rewards, and leads to the deployment that enters it.
#pragma once

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Shared {
struct DefenceStaticData;
struct DefenceRewardStaticData;
}  // namespace Shared

namespace Vexel {

class RewardItemCard;

class DefenceInformationDisplayer final : public Widget {
public:
    enum class State { Locked, Cleared, Next };
    void Initialize(const Shared::DefenceStaticData& defence, int clearedHighestDefenceNumber, int highestDefenceTime,
                    int clearedHighestChapter);
    State CurrentState() const { return _state; }

    Label* _defenceNumberText = nullptr;
    Label* _elementText = nullptr;
    Image* _elementIcon = nullptr;
    Label* _highestDefenceTimeText = nullptr;
    Widget* _clearIcon = nullptr;
    Widget* _dimmedScreen = nullptr;
    Label* _lockDescriptionText = nullptr;

private:
    State _state = State::Locked;
};

class DefenceRewardsDisplayer final : public Widget {
public:
    using OnAcquired = std::function<void(const OrderedMap<int, int>& defenceRewardStatuses)>;
    void Initialize(LobbySceneUIRoot& root, const Shared::DefenceRewardStaticData& rewards,
                    int clearedHighestDefenceNumber, int highestDefenceTime,
                    const OrderedMap<int, int>& defenceRewardStatuses, OnAcquired onDefenceRewardAcquired);
    void RequestAcquireDefenceReward(int defenceNumber, int defenceRewardIndex, OnAcquired onDefenceRewardAcquired);

    Widget* _defenceRewards = nullptr;
    Widget* _gaugeFill = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;
    float _gauge = 0;
    bool _isRequesting = false;
};

class SpaceDefenceGroup final : public Widget {
public:
    void Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToSelectChallengeGroup);
    void DisplayDefaultSpaceDefenceInformationAndRewards();
    // Each time the page has slid to the group: a new shop period is reset before the shop can open.
    void OnSelected();
    bool CheckAndOpenResettingSpaceCoinExchangeShopStatusPopup();
    void CheckAndRequestResetSpaceCoinExchangeShopStatus();
    void OpenSpaceCoinExchangeShop();
    void DisplaySpaceDefenceInformationAndRewards(int defenceNumber);

    Label* _titleText = nullptr;
    VexelButton* _backButton = nullptr;
    VexelButton* _deployCharactersButton = nullptr;
    Widget* _specialDefenceAssignment = nullptr;
    VexelButton* _minusButton = nullptr;
    VexelButton* _plusButton = nullptr;
    VexelButton* _spaceCoinExchangeShopButton = nullptr;
    VexelButton* _quickEscapeButton = nullptr;
    DefenceInformationDisplayer* _defenceInformationDisplayer = nullptr;
    DefenceRewardsDisplayer* _defenceRewardsDisplayer = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    int _clearedHighestDefenceNumber = 0;
    int _highestDefenceTime = 0;
    int _clearedHighestChapter = 0;
    OrderedMap<int, int> _defenceRewardStatuses;
    int _displayingDefenceNumber = 1;
    bool _withSpecialDefenceAssignment = false;
};

// The special assignment's badge beats now and then while it is offered.
void StartSpecialDefenceAssignmentPulse(Widget& badge);

// The defence group opens on the lowest cleared defence with a reward left, else the next one to play.
int DefaultDefenceNumber(int clearedHighestDefenceNumber, const OrderedMap<int, int>& defenceRewardStatuses);

}  // namespace Vexel
