// The reward panel of the ranking popup: the player's own rank, chapter and battle power, the season reward for that
// rank, and the buttons to every range's season and daily rewards.
#pragma once

#include <functional>
#include <vector>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/grades/RankIcon.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/user_data/PublicInfos.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class LobbySceneUIRoot;

class RankingDisplayerForReward final : public Widget {
public:
    static constexpr const char* SEASON_REWARDS_ICON_PATH = "Lobbys/UIs/RankingPopups/SeasonRewardsIcon.png";

    RankingDisplayerForReward();
    void Clear(std::int64_t rank, bool showMyRankInfo);
    void Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToMyRankInfo, std::int64_t rankingSeasonId,
                    std::int64_t rankingGroupId, const Shared::PublicRankingMemberInfo& myRankInfo,
                    DateTime seasonEndAt, bool isChampionsLeague);
    void InitializeChampionsLeagueRewards(LobbySceneUIRoot& root, std::int64_t rankingSeasonId, DateTime seasonEndAt);
    const std::vector<RewardItemCard*>& Rewards() const { return _rewards; }
    void Update() override;

    VexelButton* _rankButton = nullptr;
    RankIcon* _rankIcon = nullptr;
    Label* _chapterText = nullptr;
    Label* _chapterNumberText = nullptr;
    Label* _battlePowerCaptionText = nullptr;
    Label* _battlePowerText = nullptr;
    Image* _groupBackground = nullptr;
    Label* _groupText = nullptr;
    Label* _rewardsText = nullptr;
    Engine::ScrollView* _rewardsScrollView = nullptr;
    VexelButton* _descriptionButton = nullptr;
    Widget* _descriptionBubble = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _seasonRewardsButton = nullptr;
    Image* _seasonRewardsIcon = nullptr;
    VexelButton* _dailyRewardsButton = nullptr;
    Image* _championsLeagueRewardBackground = nullptr;

private:
    void ShowRewards(std::int64_t rankingSeasonId, bool isChampionsLeague, std::int64_t rank);
    void ShowChampionsLeagueLook();
    void ShowSeasonRewardsIcon(bool show);
    void Pulse(VexelButton& button, float high, float low);

    std::vector<RewardItemCard*> _rewards;
    // Presses counted when the bubble opened, so that the press that opened it does not close it again.
    std::int64_t _pressesWhenBubbleShown = 0;
};

}  // namespace Vexel
