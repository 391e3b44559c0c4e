// What every attendance book shows of one day, and the counts its popups and badges share: the days a player may claim,
// the point rewards reached and not yet paid, and where the point gauge of the daily book stands.
#pragma once

#include <array>

#include "base/Enum.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"
#include "shared/user_data/EventStatusData.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

VEXEL_ENUM(AttendanceState, Locked = 0, Unlocked = 1, Acquirable = 2, Rewarded = 3);

// Day index from 0: attended days are claimed in order, so only the first unclaimed one can be claimed now.
AttendanceState AttendanceStateOf(int dayIndex, const Shared::AttendanceStatus& status);

int PendingPointRewards(const Shared::AttendanceStatus& status, const Shared::AttendanceEventStaticData& event);

// A day reward or a point reward waits, among the days the book has.
bool HasAttendanceRewardWaiting(const Shared::AttendanceStatus& status, const Shared::AttendanceEventStaticData& event);

// The gauge's position for every ten points; the gauge is full from 100 points on.
inline constexpr std::array<float, 11> ATTENDANCE_POINT_SLIDER_VALUE{0.0f,   0.106f, 0.198f, 0.29f,  0.387f, 0.484f,
                                                                     0.582f, 0.68f,  0.773f, 0.866f, 1.0f};
float AttendancePointSliderValue(int attendancePoint);

// The player's status of the book, or null.
const Shared::AttendanceStatus* FindAttendanceStatus(const Shared::UserGameData* data, Shared::AttendanceEventId id);

// The book's row of the sheet, or null, with an error logged, when the sheet lacks it.
const Shared::AttendanceEventStaticData* FindAttendanceEvent(Shared::AttendanceEventId id);

}  // namespace Vexel
