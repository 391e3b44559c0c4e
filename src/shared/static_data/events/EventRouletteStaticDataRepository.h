// Event roulettes: spins that win points by weight, and rewards once the points add up to a threshold.
#pragma once

#include <cstdint>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Time.h"
#include "shared/static_data/Seasons.h"
#include "shared/types/EventTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct EventRouletteStaticData {
    EventRouletteId Id{};
    DateTime StartAt;
    DateTime EndAt;
    std::int64_t MaxDailyTickets = 0;
    // The roulette runs from StartAt to EndAt in seasons of this many days, each counted down on its own.
    int RepeatDays = 0;

    // Both ends count.
    bool IsInProgress(DateTime utcNow) const { return StartAt <= utcNow && utcNow <= EndAt; }
    DateTime SeasonEndAt(DateTime utcNow) const { return Shared::SeasonEndAt(StartAt, EndAt, RepeatDays, utcNow); }
};

struct EventRoulettePointStaticData {
    EventRouletteId TargetEventRouletteId{};
    std::int64_t Points = 0;
    int Weight = 0;
};

struct EventRouletteRewardStaticData {
    EventRouletteId TargetEventRouletteId{};
    // Earned when the points reach this.
    std::int64_t Points = 0;
    // A single reward.
    const ItemWrapperStaticData* RewardItemWrapper = nullptr;
};

class EventRouletteStaticDataRepository {
public:
    EventRouletteStaticDataRepository(const StaticDataSource& source,
                                      const ItemWrapperStaticDataRepository& itemWrappers);

    const EventRouletteStaticData* FindEventRoulette(EventRouletteId eventRouletteId) const {
        return _eventRoulettes.Find(eventRouletteId);
    }
    const std::vector<EventRoulettePointStaticData>* FindEventRoulettePointsGroup(
        EventRouletteId eventRouletteId) const {
        return _eventRoulettePointsGroups.Find(eventRouletteId);
    }
    const std::vector<EventRouletteRewardStaticData>* FindEventRouletteRewardsGroup(
        EventRouletteId eventRouletteId) const {
        return _eventRouletteRewardsGroups.Find(eventRouletteId);
    }
    // 0 for a roulette without outcomes.
    std::int64_t GetRandomEventRoulettePoints(EventRouletteId eventRouletteId, Random& random) const;

private:
    OrderedMap<EventRouletteId, EventRouletteStaticData> _eventRoulettes;
    OrderedMap<EventRouletteId, std::vector<EventRoulettePointStaticData>> _eventRoulettePointsGroups;
    OrderedMap<EventRouletteId, std::vector<EventRouletteRewardStaticData>> _eventRouletteRewardsGroups;
};

}  // namespace Shared
