// The stadium seasons, which follow one another without a gap, with a reward for entering each tier and final
// rewards by rank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"

namespace Shared {

// Only pointers and references to these types appear below, so declaring them is enough.
struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

// One range of final ranks and what it earns.
struct StadiumFinalRewardStaticData {
    std::string RewardGroupId;
    // Both ends count; an end of -1 has no bound.
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    // Points into the item wrapper repository and is not owned.
    const ItemWrapperStaticData* Rewards = nullptr;
};

struct StadiumTierEnteringRewardStaticData {
    std::string RewardGroupId;
    int Tier = 0;
    const ItemWrapperStaticData* Rewards = nullptr;
};

// Everything a season can pay out; several seasons may share one group.
struct StadiumRewardGroupStaticData {
    std::string GroupId;
    std::vector<StadiumFinalRewardStaticData> FinalRewards;
    // By tier, so that the reward for a tier is found without a search.
    OrderedMap<int, StadiumTierEnteringRewardStaticData> TierEnteringRewards;
};

struct StadiumSeasonStaticData {
    std::int64_t StadiumSeasonId = 0;
    DateTime StartAt;
    // Also the start of the following season, if there is one.
    DateTime EndAt;
    const StadiumRewardGroupStaticData* StadiumRewardGroup = nullptr;

    // Ranking seasons have a method of the same name, so a template can read either kind.
    std::int64_t SeasonId() const { return StadiumSeasonId; }
};

class StadiumStaticDataRepository {
public:
    StadiumStaticDataRepository(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    // A copy's seasons would still point at the groups of the original.
    StadiumStaticDataRepository(const StadiumStaticDataRepository&) = delete;

    const StadiumSeasonStaticData* FindStadiumSeason(std::int64_t stadiumSeasonId) const {
        return _stadiumSeasonBySeasonId.Find(stadiumSeasonId);
    }
    const StadiumSeasonStaticData& GetStadiumSeason(std::int64_t stadiumSeasonId) const;

private:
    void LoadGroups(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);

    // Owns the groups that the seasons point to.
    OrderedMap<std::string, StadiumRewardGroupStaticData> _stadiumRewardGroups;
    OrderedMap<std::int64_t, StadiumSeasonStaticData> _stadiumSeasonBySeasonId;
};

}  // namespace Shared
