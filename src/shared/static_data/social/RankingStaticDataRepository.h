// The ranking seasons, which follow one another without a gap, and their rewards by rank, of the normal ranking and
// of the champions league.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct RankingRewardStaticData {
    std::string GroupId;
    // Both ends count; an end of -1 has no bound.
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    const ItemWrapperStaticData* Rewards = nullptr;
};

struct RankingRewardGroupStaticData {
    std::string GroupId;
    std::vector<RankingRewardStaticData> RankingRewards;
};

struct RankingSeasonStaticData {
    std::int64_t RankingSeasonId = 0;
    DateTime StartAt;
    DateTime EndAt;
    const RankingRewardGroupStaticData* RankingSeasonRewardGroup = nullptr;
    const RankingRewardGroupStaticData* ChampionsLeagueSeasonRewardGroup = nullptr;
    const RankingRewardGroupStaticData* ChampionsLeagueDailyRewardGroup = nullptr;

    std::int64_t SeasonId() const { return RankingSeasonId; }
};

// Seasons written against the data's year number a month each from that year's January (0 the December before);
// their ids count the months from January 2000 instead, so that a season keeps its id and the ids keep growing when
// the game is next started in a later year.
constexpr int RankingSeasonIdEpochYear = 2000;
std::int64_t CountedRankingSeasonId(std::int64_t rowId);

class RankingStaticDataRepository {
public:
    RankingStaticDataRepository(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    RankingStaticDataRepository(const RankingStaticDataRepository&) = delete;

    const RankingSeasonStaticData* FindRankingSeason(std::int64_t rankingSeasonId) const {
        return _rankingSeasonBySeasonId.Find(rankingSeasonId);
    }
    const RankingSeasonStaticData& GetRankingSeason(std::int64_t rankingSeasonId) const;
    // The season under way at that moment, from its start up to but not including its end; null outside every season.
    const RankingSeasonStaticData* FindRankingSeasonAt(DateTime utcNow) const;
    // Every season in row order, each starting where the one before it ended.
    const OrderedMap<std::int64_t, RankingSeasonStaticData>& RankingSeasons() const { return _rankingSeasonBySeasonId; }
    const std::vector<RankingRewardStaticData>* FindEntireSeasonRewardsByRankingSeasonId(std::int64_t rankingSeasonId,
                                                                                         bool isChampionsLeague) const;
    // The normal ranking has no daily rewards.
    const std::vector<RankingRewardStaticData>* FindEntireDailyRewardsByRankingSeasonId(std::int64_t rankingSeasonId,
                                                                                        bool isChampionsLeague) const;
    const RankingRewardStaticData& GetSeasonRewardForRank(std::int64_t rankingSeasonId, bool isChampionsLeague,
                                                          std::int64_t rank) const;
    const RankingRewardStaticData& GetDailyRewardForRank(std::int64_t rankingSeasonId, bool isChampionsLeague,
                                                         std::int64_t rank) const;

private:
    OrderedMap<std::string, RankingRewardGroupStaticData> _rankingRewardGroups;
    OrderedMap<std::int64_t, RankingSeasonStaticData> _rankingSeasonBySeasonId;
};

}  // namespace Shared
