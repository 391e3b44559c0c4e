/*
 * Builds attendance events out of three tables and looks up their rewards by day or by point
 * index. The constructor first groups daily and point rewards by event, turning item wrapper ids
 * into pointers, and then assembles each event with its lists and dates. Later lookups rely on the
 * order of those lists, which loading keeps as it is in the tables and CheckValidity confirms. The
 * events hold plain pointers to item wrappers, so that repository must outlive this one.
 */
#include "shared/static_data/events/AttendanceStaticDataRepository.h"

#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "tables/ShopRewardDataTable.AttendanceEvents.h"
#include "tables/ShopRewardDataTable.AttendancePointRewards.h"
#include "tables/ShopRewardDataTable.AttendanceRewards.h"

namespace Shared {
namespace {

// The column name becomes part of the format string, while the id and the cell fill its
// placeholders, so pass a plain column name without braces.
DateTime ReadDate(AttendanceEventId id, std::string_view column, const std::string& cell) {
    const std::optional<DateTime> time = TryParseDateTimeCell(cell);
    if (!time)
        FailValidation(std::string("{0}의 ").append(column).append("[{1}]가 잘못됨."), id, cell);
    return *time;
}

}  // namespace

// Counts from 0, unlike days. An index outside the list gives null, and the pointer refers into
// this event's own list.
const AttendancePointRewardStaticData* AttendanceEventStaticData::FindPointReward(int pointIndex) const {
    return pointIndex >= 0 && pointIndex < PointRewardsCount() ? &PointRewards[pointIndex] : nullptr;
}

// With thresholds 3, 7 and 15, 8 points give 2. Stopping at the first threshold not reached is
// right only for rising thresholds. The result is also the index of the next reward to reach, for
// which FindPointReward returns null once all are reached.
int AttendanceEventStaticData::CalculatePointRewardAmount(int attendancePoint) const {
    int reached = 0;
    for (const auto& reward : PointRewards) {
        if (reward.RequiredAttendancePoints > attendancePoint)
            break;
        ++reached;
    }
    return reached;
}

// Days must run 1, 2, 3 and so on, because GetReward takes day n from position n - 1. Days 1, 2, 4
// fail with 3 reported as missing.
bool AttendanceEventStaticData::CheckValidity(ILogger& logger) const {
    int expectedDay = 1;
    for (const auto& reward : Rewards) {
        if (reward.DayNumber != expectedDay) {
            logger.Error(Format("{0}, {1} 가 잘 못됨. [{2}]가 없음.", Id, reward.DayNumber, expectedDay));
            return false;
        }
        ++expectedDay;
    }
    // Starting at -1 lets the first reward require 0 points. The comparison is strict, so two
    // rewards at the same threshold are refused.
    int previous = -1;
    for (const auto& reward : PointRewards) {
        if (reward.RequiredAttendancePoints <= previous) {
            logger.Error(
                Format("{0}의 출석포인트 보상 순서가 잘못 됨. 낮은 점수보상부터 높은 점수보상이 들어와야 "
                       "합니다. 마지막 확인 점수[{1}] 입력된 점수[{2}]",
                       Id, previous, reward.RequiredAttendancePoints));
            return false;
        }
        previous = reward.RequiredAttendancePoints;
    }
    return true;
}

AttendanceStaticDataRepository::AttendanceStaticDataRepository(const StaticDataSource& source,
                                                               const ItemWrapperStaticDataRepository& itemWrappers) {
    const auto& eventRows = source.Rows<ShopRewardDataTable::AttendanceEvents>();
    // Grouped by event before any event is built, so rows of different events may be mixed; within
    // one event they keep their table order.
    OrderedMap<AttendanceEventId, std::vector<AttendanceRewardStaticData>> rewards;
    for (const auto& row : source.Rows<ShopRewardDataTable::AttendanceRewards>()) {
        const ItemWrapperStaticData* reward = itemWrappers.Find(row.rewardItemWrapperId);
        // Checked at load, so the stored reward pointer is not null and readers need no test of
        // their own.
        if (!reward)
            FailValidation("AttendanceReward has invalid itemwrapperId. index[{0}] rewardItemWrapperId[{1}]", row.index,
                           row.rewardItemWrapperId);
        rewards.GetOrAdd(row.id).push_back({row.id, row.day_number, row.attendance_points, reward});
    }
    OrderedMap<AttendanceEventId, std::vector<AttendancePointRewardStaticData>> pointRewards;
    for (const auto& row : source.Rows<ShopRewardDataTable::AttendancePointRewards>()) {
        const ItemWrapperStaticData* reward = itemWrappers.Find(row.reward_item_wrapper_id);
        if (!reward)
            FailValidation("AttendancePointReward has invalid itemwrapperId. index[{0}] reward_item_wrapper_id[{1}]",
                           row.index, row.reward_item_wrapper_id);
        pointRewards.GetOrAdd(row.id).push_back({row.id, row.required_attendance_points, reward});
    }
    // Daily rewards are read with At, so each event needs some; point rewards go through GetOr, so
    // an event may have none.
    for (const auto& row : eventRows) {
        AttendanceEventStaticData event{
            .Id = row.id,
            .Name = source.Text(row.name_key),
            .Description = source.Text(row.description_key),
            .AttendanceRepeatType = row.repeatType,
            .Rewards = rewards.At(row.id),
            .PointRewards = pointRewards.GetOr(row.id),
        };
        // Both dates are read before the event is stored, so a bad cell stops the load without
        // leaving a half-filled event in the map.
        event.BeginAt = ReadDate(row.id, "start_date", row.start_date);
        event.EndAt = ReadDate(row.id, "end_date", row.end_date);
        _attendanceEvents.Add(row.id, std::move(event));
        // Takes the id from the row, since the event has been moved from by now. The list keeps
        // the order of the event table.
        AttendanceEventIds.push_back(row.id);
    }
}

// The range test comes before the event's own GetReward, whose at() would throw; here an unknown
// event or a day outside 1 to DayCount gives null.
const AttendanceRewardStaticData* AttendanceStaticDataRepository::GetReward(AttendanceEventId eventId,
                                                                            int dayNumber) const {
    const AttendanceEventStaticData* event = Get(eventId);
    return event && dayNumber >= 1 && dayNumber <= event->DayCount() ? &event->GetReward(dayNumber) : nullptr;
}

const AttendancePointRewardStaticData* AttendanceStaticDataRepository::GetPointReward(AttendanceEventId eventId,
                                                                                      int pointIndex) const {
    const AttendanceEventStaticData* event = Get(eventId);
    return event ? event->FindPointReward(pointIndex) : nullptr;
}

// Stops at the first event with a fault, so later events are not looked at until that one passes.
bool AttendanceStaticDataRepository::CheckValidity(ILogger& logger) const {
    for (const auto& [id, event] : _attendanceEvents)
        if (!event.CheckValidity(logger))
            return false;
    return true;
}

}  // namespace Shared
