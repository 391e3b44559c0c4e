/*
 * Derives what the attendance screens show from two inputs, the player's status of a book and the
 * book's static data, and keeps nothing between calls. The two Find functions fetch those inputs
 * and may return null, so callers check them before passing them by reference to the functions
 * that compute states and counts.
 */
#include "client/ui/lobby/events/attendances/AttendanceState.h"

#include <algorithm>

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

// The Locked test comes first, so a day not yet attended stays Locked whatever the rewarded count
// says.
AttendanceState AttendanceStateOf(int dayIndex, const Shared::AttendanceStatus& status) {
    if (dayIndex >= status.AttendedDays)
        return AttendanceState::Locked;
    if (dayIndex < status.RewardedCount)
        return AttendanceState::Rewarded;
    return dayIndex == status.RewardedCount ? AttendanceState::Acquirable : AttendanceState::Unlocked;
}

// Both sides count reward steps, not points: with two steps reached and one paid, one is pending.
int PendingPointRewards(const Shared::AttendanceStatus& status, const Shared::AttendanceEventStaticData& event) {
    return event.CalculatePointRewardAmount(status.AttendancePoint) - status.AttendancePointRewardedCount;
}

bool HasAttendanceRewardWaiting(const Shared::AttendanceStatus& status,
                                const Shared::AttendanceEventStaticData& event) {
    // Attended days are capped at the book's length: nine days attended in a seven-day book with
    // seven rewarded leaves nothing waiting.
    return PendingPointRewards(status, event) > 0 ||
           status.RewardedCount < std::min(status.AttendedDays, event.DayCount());
}

// Past the table's last step, 110 points and more, the gauge stays full rather than reading beyond it.
float AttendancePointSliderValue(int attendancePoint) {
    // Integer division drops the odd points, so 57 points give step 5 and 0.484; a negative total
    // is held at step 0.
    const int step = std::clamp(attendancePoint / 10, 0, static_cast<int>(ATTENDANCE_POINT_SLIDER_VALUE.size()) - 1);
    return ATTENDANCE_POINT_SLIDER_VALUE[static_cast<std::size_t>(step)];
}

const Shared::AttendanceStatus* FindAttendanceStatus(const Shared::UserGameData* data, Shared::AttendanceEventId id) {
    if (!data)
        return nullptr;
    // The pointer returned refers into the player's own list, so it should not be kept past a
    // change to that list.
    const auto found = std::ranges::find(data->AttendanceStatuses, id, &Shared::AttendanceStatus::Id);
    return found == data->AttendanceStatuses.end() ? nullptr : &*found;
}

const Shared::AttendanceEventStaticData* FindAttendanceEvent(Shared::AttendanceEventId id) {
    const Shared::AttendanceEventStaticData* event = Shared::StaticDataRepository::Instance().Attendances().Get(id);
    if (!event)
        Log::I().Error(Format("{0} 데이터가 AttendanceStaticDataRepository에 없음.", id));
    return event;
}

}  // namespace Vexel
