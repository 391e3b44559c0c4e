// A battle pass: its level and experience, a reward row for each level with the free and the premium column, and the
// pass's missions, whose experience raises the level. The premium column opens once the pass is bought in the store.
#pragma once

#include <vector>

#include "client/ui/lobby/missions/BattlePassMissionDisplayer.h"
#include "client/ui/lobby/missions/BattlePassRewardsDisplayer.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Engine {
class RigView;
class ScrollView;
}  // namespace Engine

namespace Vexel {

class BattlePassMissionsRedDotSensor;
class BattlePassRewardsRedDotSensor;

// The time left of a pass, never below zero once it has ended.
TimeSpan BattlePassLeftTime(DateTime endAt, DateTime utcNow);

class BattlePassPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/BattlePasses/BattlePassPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::BattlePass,
                                         .BackKeyOrder = BackKeyOrder::BattlePass,
                                         .BackKeyGoesToMainPage = true};
    // Behind the tabs and their lists, the rewards tab shown on the left one, the missions tab on the right one.
    static constexpr const char* BACKGROUND_LEFT_PATH = "Lobbys/UIs/BattlePasses/BattlePassBackgroundLeft.png";
    static constexpr const char* BACKGROUND_RIGHT_PATH = "Lobbys/UIs/BattlePasses/BattlePassBackgroundRight.png";
    static constexpr const char* INTERACTABLE_BUTTON_PATH = "Lobbys/UIs/BattlePasses/BattlePassInteractableButton.png";
    static constexpr const char* NOT_INTERACTABLE_BUTTON_PATH =
        "Lobbys/UIs/BattlePasses/BattlePassNotInteractableButton.png";
    static constexpr Color INTERACTABLE_BUTTON_COLOR{1, 1, 1, 1};
    static constexpr Color NOT_INTERACTABLE_BUTTON_COLOR{4 / 255.0f, 24 / 255.0f, 35 / 255.0f, 1};
    // Beyond a day the time left reads in days and hours; in the last two hours the premium pass is no longer sold.
    static constexpr TimeSpan ONE_DAY = TimeSpan::FromDays(1);
    static constexpr TimeSpan TWO_HOURS = TimeSpan::FromHours(2);

    BattlePassPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    Shared::UserGameData& data, Shared::BattlePassStatusData& battlePassStatus);
    void Update() override;

    void SetBattlePassLevelAndExps();
    void DisplayRewards();
    void DisplayMissions();
    void AddRewardsDisplayers();
    void UpdateRewardsDisplayersAndSetAcquireAllButton();
    void OrderMissionDisplayersAndSetAcquireAllButton();
    void SetLeftTime();
    // Once the store has named its price, the price shows and the premium pass can be bought.
    void SetPriceText();
    void RequestPurchasePremiumBattlePass();
    void RequestAcquireAllBattlePassRewards();
    void RequestCompleteAllBattlePassMissions();
    // On every scroll: the background under the fixed last row goes when the list reaches its bottom, where that row
    // ends the list.
    void SetLastRewardBackgroundTransparent(Vec2 scrollViewVector);

    const std::vector<BattlePassRewardsDisplayer*>& RewardsDisplayers() const { return _rewardsDisplayers; }
    const std::vector<BattlePassMissionDisplayer*>& MissionDisplayers() const { return _missionDisplayers; }

    Label* _titleText = nullptr;
    RigView* _bannerAnimation = nullptr;
    Label* _battlePassRewardsDescriptionText = nullptr;
    Label* _battlePassDescriptionText = nullptr;
    // Holds the tabs, the column heads and both lists.
    Image* _battlePassBackground = nullptr;
    Label* _leftTimeText = nullptr;
    VexelButton* _buyButton = nullptr;
    Label* _priceText = nullptr;
    Label* _buyText = nullptr;
    Label* _boughtText = nullptr;
    Widget* _columnHeads = nullptr;
    Label* _freeRewardsText = nullptr;
    Label* _premiumRewardsText = nullptr;
    VexelButton* _acquireAllButton = nullptr;
    VexelButton* _closeButton = nullptr;
    CustomFuncRedDotSensor* _acquireAllRedDotSensor = nullptr;
    BattlePassRewardsRedDotSensor* _rewardsRedDotSensor = nullptr;
    BattlePassMissionsRedDotSensor* _missionsRedDotSensor = nullptr;
    Label* _battlePassLevelText = nullptr;
    Label* _battlePassExpsText = nullptr;
    Slider* _battlePassExpsSlider = nullptr;
    VexelButton* _rewardsButton = nullptr;
    VexelButton* _missionsButton = nullptr;
    Engine::ScrollView* _rewardsDisplayersScrollView = nullptr;
    // Over the bottom of the rewards list, the row of the highest level; it belongs to the popup, not the pool.
    Image* _lastRewardsBackground = nullptr;
    BattlePassRewardsDisplayer* _lastRewardsDisplayer = nullptr;
    Engine::ScrollView* _missionDisplayersScrollView = nullptr;

private:
    void ClaimPremiumFirstLevel();
    void ShowTabButtons(bool rewards);

    LobbySceneUIRoot* _root = nullptr;
    Shared::UserGameData* _data = nullptr;
    const Shared::BattlePassStaticData* _battlePass = nullptr;
    bool _isPriceTextUpdated = false;
    bool _showsRewards = true;
    // The season shown, and how the popup was opened, so that it can show the next season when that begins.
    DateTime _seasonBeginAt;
    CloseRequester _openedCloseRequester;
    bool _opensCloseOnOutsideClick = false;
    bool _closeButtonInBannerCorner = false;
    // The acquire-all button was held back for the premium reward of level one, still on its way.
    bool _waitsForPremiumFirstLevel = false;
    std::vector<BattlePassRewardsDisplayer*> _rewardsDisplayers;
    std::vector<BattlePassMissionDisplayer*> _missionDisplayers;
};

// Opens the pass's popup while the pass runs; null otherwise or while one is open.
BattlePassPopup* AddBattlePassPopup(LobbySceneUIRoot& root, Shared::BattlePassId pass);
void CloseBattlePassPopup(LobbySceneUIRoot& root, bool skipAnimation);

void RegisterBattlePassTemplates(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
