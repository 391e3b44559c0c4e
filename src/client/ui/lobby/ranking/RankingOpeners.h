// The ways into the season and champions-league rankings and their rewards, and the registration of the rankings with
// the lobby.
#pragma once

#include <functional>

#include "base/Color.h"
#include "base/Time.h"

namespace Vexel {

class LobbyFeatures;
class LobbySceneUIRoot;
class ResourcePool;

// The look of the two rankings: the season's orange and the champions league's purple.
namespace RankingColors {
inline constexpr Color Transparent{1, 1, 1, 0};
inline constexpr Color Normal{237 / 255.0f, 142 / 255.0f, 0, 1};
inline constexpr Color ChampionsLeague{121 / 255.0f, 27 / 255.0f, 210 / 255.0f, 1};
inline constexpr Color ChampionsLeagueLight{164 / 255.0f, 99 / 255.0f, 235 / 255.0f, 1};
inline constexpr float ChampionsLeagueChangeDuration = 2.0f;
}  // namespace RankingColors

// What the rewards popup lists: every range of a season's rewards or of the champions league's daily ones.
struct RankingRewardsChoice {
    std::int64_t RankingSeasonId = 0;
    std::int64_t RankingGroupId = -1;
    std::int64_t MyRank = -1;
    DateTime SeasonEndAt;
    bool IsChampionsLeague = false;
    bool ShowDailyRewards = false;
};

// The season ranking around the player's own rank, read from the server, and the rewards that the read brought.
void AddRankingPopup(LobbySceneUIRoot& root);
void AddChampionsLeaguePopup(LobbySceneUIRoot& root, std::int64_t rankingSeasonId, DateTime seasonEndAt);
void AddRankingRewardsPopup(LobbySceneUIRoot& root, const RankingRewardsChoice& choice);
void AddRankingDailyRewardsPopup(LobbySceneUIRoot& root, std::int64_t rankingSeasonId, bool isChampionsLeague,
                                 std::int64_t rank, std::function<void()> displayAcquiredItem);

// "RANKING_REMAINING_DAYS" and the rest as hh:mm:ss; "00:00:00" once the season has ended.
std::string RankingLeftTimeText(TimeSpan left);

void RegisterRankingFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
