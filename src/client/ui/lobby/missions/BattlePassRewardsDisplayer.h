// One level's row of a battle pass: the level, its free and premium rewards with what is claimed of each, and the
// button that claims them. The premium rewards stay locked until the pass is bought.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

// The pass's record in the player's data, found afresh at each use: a new read of the account, or a record added
// beside it, moves the records, so a screen keeps the pass's id and never the record. A pass under way whose record a
// new read of the account left out gets a fresh one, as on opening the popup. Null once the pass is over.
Shared::BattlePassStatusData* FindBattlePassStatus(Shared::UserGameData& data, Shared::BattlePassId pass);

// Every level reached whose reward of `type` is still to be claimed.
std::vector<int> UnclaimedBattlePassLevels(const Shared::BattlePassStatusData& status,
                                           Shared::BattlePassRewardType type);

// Whether a granted claim reports the gold and gems it brought. A claim of rows does; the level-one premium reward
// claimed right after the pass's purchase does not.
enum class BattlePassClaimMoneyLog { Logged, NotLogged };

// Claims the rewards of `levels` in one request; `onAnswer` runs once the lobby has shown what came.
void SendAcquireBattlePassReward(LobbySceneUIRoot& root, Shared::BattlePassId pass,
                                 OrderedMap<Shared::BattlePassRewardType, std::vector<int>> levels, const char* name,
                                 BattlePassClaimMoneyLog moneyLog, std::function<void(bool succeeded)> onAnswer);

// The premium reward of level one, claimed on its own right after the pass's purchase, stays on its way until its
// answer has come, even when the popup that sent it has closed. Meanwhile nothing else may claim level one, or the
// server would take the second claim for a forged repeat. The claim is on its way while the returned mark lives, or
// until `EndPremiumFirstLevelClaim`; the request's answer handler keeps the mark, so a request that ends without an
// answer ends the claim too.
std::shared_ptr<const void> BeginPremiumFirstLevelClaim(Shared::BattlePassId pass);
void EndPremiumFirstLevelClaim(Shared::BattlePassId pass);
bool IsClaimingPremiumFirstLevel(Shared::BattlePassId pass);

class BattlePassRewardsDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/BattlePasses/BattlePassRewardsDisplayer";
    static constexpr const char* LOCK_ICON_PATH = "Lobbys/UIs/BattlePasses/BattlePassRewardLockIcon";
    static constexpr const char* DIMMED_ICON_PATH = "Lobbys/UIs/BattlePasses/BattlePassRewardDimmedIcon";
    // Where the free and the premium cards of a row begin, which the column heads above the list follow.
    static constexpr float FreeColumnLeft = 110;
    static constexpr float PremiumColumnLeft = 370;
    static constexpr float RowWidth = 860;
    static constexpr float LastRowHeight = 200;

    BattlePassRewardsDisplayer();
    void Initialize(LobbySceneUIRoot& root, Shared::BattlePassRewardGroup rewardGroup,
                    Shared::BattlePassStatusData& battlePassStatus, int rewardLevel,
                    std::function<void()> onRewardsAcquired);
    void UpdateRewardsDisplayer();
    void RequestAcquireBattlePassReward();
    bool CanAcquire() const { return _canAcquire; }
    int RewardLevel() const { return _rewardLevel; }
    // Puts `cards` back in the pool and lays out the cards of every bundle of `rewards` in `group` instead.
    static void AddRewardItemCards(const std::vector<const Shared::ItemWrapperStaticData*>& rewards, Widget& group,
                                   std::vector<RewardItemCard*>& cards);

    Widget* _rewardsLocked = nullptr;
    Image* _levelBackground = nullptr;
    Label* _levelText = nullptr;
    VexelButton* _acquireButton = nullptr;
    Widget* _freeRewardsGroup = nullptr;
    Label* _freeRewardsStatusText = nullptr;
    Widget* _premiumRewardsGroup = nullptr;
    Label* _premiumRewardsStatusText = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;

private:
    void PutBackIcons();
    // Level one while its premium reward is being claimed on its own.
    bool WaitsForPremiumFirstLevel() const;

    LobbySceneUIRoot* _root = nullptr;
    Shared::BattlePassId _pass{};
    int _rewardLevel = 0;
    bool _canAcquire = false;
    std::vector<Node*> _lockIcons;
    std::vector<Node*> _dimmedIcons;
    std::function<void()> _onRewardsAcquired;
    std::vector<RewardItemCard*> _freeRewardItemCards;
    std::vector<RewardItemCard*> _premiumRewardItemCards;
};

}  // namespace Vexel
