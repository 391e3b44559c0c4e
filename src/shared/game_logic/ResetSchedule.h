// When daily and weekly things come back. Every reset happens at 00:00 UTC.
#pragma once

#include "base/Time.h"

namespace Shared {
namespace ResetSchedule {

// Weekly products have their own day, WEEKLY_CONTENTS_UPDATE_DAY.
inline constexpr DayOfWeek WEEKLY_MISSIONS_UPDATE_DAY = DayOfWeek::Wednesday;

// False for a stamp in the future, so turning the clock back gains nothing.
inline bool HasNewDayBegun(DateTime stamp, DateTime utcNow) {
    return utcNow.Date() > stamp.Date();
}

// The midnight that began the latest firstDay on or before today.
inline DateTime StartOfWeek(DateTime utcNow, DayOfWeek firstDay) {
    return utcNow.Date().AddDays(-((ToNumber(utcNow.DayOfWeek()) - ToNumber(firstDay) + 7) % 7));
}

inline bool HasNewMissionWeekBegun(DateTime stamp, DateTime utcNow) {
    return stamp < StartOfWeek(utcNow, WEEKLY_MISSIONS_UPDATE_DAY);
}

}  // namespace ResetSchedule
}  // namespace Shared
