// The daily roulette wheels: eight weighted rewards each, one kind of reward per sector.
#pragma once

#include <cstdint>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "shared/types/EventTypes.h"

namespace Shared {

struct StaticDataSource;

// For loaded rows exactly one kind is above zero: gems, Golds or SupplyBoxes.
struct RouletteRewardStaticData {
    RouletteId TargetRoulette{};
    std::int64_t PaidGems = 0;
    std::int64_t FreeGems = 0;
    std::int64_t Golds = 0;
    int SupplyBoxes = 0;
    // Relative to the wheel's TotalWeight, not a percentage.
    int Weight = 0;

    std::int64_t GetTotalGemAmount() const { return PaidGems + FreeGems; }
};

struct RouletteStaticData {
    static constexpr int ROULETTE_REWARDS_COUNT = 8;

    // The type is qualified because the member of the same name hides it inside this struct.
    Shared::RouletteId RouletteId{};
    // By sector.
    std::vector<RouletteRewardStaticData> RouletteRewards;
    // The sum of the weights in RouletteRewards; it must change with them, or draws no longer
    // match the sectors.
    int TotalWeight = 0;

    // Needs at least one reward, as the fallback returns the first.
    const RouletteRewardStaticData& GetRandomRouletteReward(Random& random) const;
};

class RouletteStaticDataRepository {
public:
    explicit RouletteStaticDataRepository(const StaticDataSource& source);

    // Null for a wheel that had no rows.
    const RouletteStaticData* FindRoulette(RouletteId rouletteId) const { return _roulettes.Find(rouletteId); }

private:
    OrderedMap<RouletteId, RouletteStaticData> _roulettes;
};

}  // namespace Shared
