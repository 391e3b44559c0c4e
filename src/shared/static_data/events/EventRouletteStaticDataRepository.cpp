/*
 * Loads roulettes, their point outcomes and their threshold rewards into three maps keyed by
 * roulette id, and draws points by weight. The roulettes are read first, because after each of the
 * other two tables the constructor goes through them to see that none lacks a group. A failed
 * check ends the load, so a constructed repository has outcomes and rewards for every roulette it
 * lists. Reward pointers refer to entries of itemWrappers, which has to outlive this object.
 */
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"

#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/Seasons.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "tables/GameDataTable.EventRoulettePoints.h"
#include "tables/GameDataTable.EventRouletteRewards.h"
#include "tables/GameDataTable.EventRoulettes.h"

namespace Shared {
namespace {

// A start is read with its seasons of repeatDays, an end with none.
DateTime ReadTime(EventRouletteId id, std::string_view column, const std::string& cell, int repeatDays) {
    const std::optional<DateTime> time = TryParseRepeatingStartCell(cell, repeatDays);
    if (!time)
        FailValidation(std::string("{0}의 ").append(column).append("[{1}]가 잘못됨."), id, cell);
    return *time;
}

}  // namespace

EventRouletteStaticDataRepository::EventRouletteStaticDataRepository(
    const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<GameDataTable::EventRoulettes>()) {
        if (row.RepeatDays < 0)
            FailValidation("이벤트 룰렛 {0}의 반복 주기[{1}일]가 잘못됨.", row.Id, row.RepeatDays);
        _eventRoulettes.Add(row.Id, {row.Id, ReadTime(row.Id, "StartAt", row.StartAt, row.RepeatDays),
                                     ReadTime(row.Id, "EndAt", row.EndAt, 0), row.MaxDailyTickets, row.RepeatDays});
    }

    for (const auto& row : source.Rows<GameDataTable::EventRoulettePoints>())
        _eventRoulettePointsGroups.GetOrAdd(row.TargetEventRouletteId)
            .push_back({row.TargetEventRouletteId, row.Points, row.Weight});
    // A group comes into being only together with its first row, so finding the id also proves
    // that the group is not empty.
    for (const auto& [id, roulette] : _eventRoulettes)
        if (!_eventRoulettePointsGroups.Contains(id))
            FailValidation("이벤트 룰렛 {0}에 대한 점수가 없습니다.", id);

    for (const auto& row : source.Rows<GameDataTable::EventRouletteRewards>()) {
        const ItemWrapperStaticData& reward = itemWrappers.Get(row.RewardItemWrapperId);
        // Keeps each threshold to one distinct item, which users of RewardItemWrapper may count
        // on.
        if (reward.DistinctItemsCount != 1)
            FailValidation("{0} 보상의 아이템 래퍼에 있는 아이템이 한 종류가 아닙니다.", row.TargetEventRouletteId);
        // Points is the threshold to reach here, while in the points table it is the amount a spin
        // wins.
        _eventRouletteRewardsGroups.GetOrAdd(row.TargetEventRouletteId)
            .push_back({row.TargetEventRouletteId, row.Points, &reward});
    }
    for (const auto& [id, roulette] : _eventRoulettes)
        if (!_eventRouletteRewardsGroups.Contains(id))
            FailValidation("이벤트 룰렛 {0}에 대한 보상이 없습니다.", id);
}

// An unknown id and a draw that picks nothing both give 0, so a caller cannot tell them from an
// outcome worth 0 points. Use FindEventRoulettePointsGroup where the difference matters.
std::int64_t EventRouletteStaticDataRepository::GetRandomEventRoulettePoints(EventRouletteId eventRouletteId,
                                                                             Random& random) const {
    const auto* outcomes = FindEventRoulettePointsGroup(eventRouletteId);
    if (!outcomes)
        return 0;
    const auto* drawn = DrawWeighted(*outcomes, &EventRoulettePointStaticData::Weight, random);
    return drawn ? drawn->Points : 0;
}

}  // namespace Shared
