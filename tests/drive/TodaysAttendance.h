// The attendance books as a player who has already claimed today's days leaves them: none of them opens in the lobby
// again before the next day.
#pragma once

#include "shared/user_data/UserGameData.h"

namespace Vexel {

inline void ClaimTodaysAttendance(Shared::UserGameData& data, DateTime now) {
    using Shared::AttendanceEventId;
    data.AttendanceStatuses.clear();
    for (const AttendanceEventId id :
         {AttendanceEventId::Basic, AttendanceEventId::Beginner, AttendanceEventId::Ostrel, AttendanceEventId::Ostrel2,
          AttendanceEventId::Ostrel3, AttendanceEventId::Cindergrave})
        data.AttendanceStatuses.push_back({.Id = id, .LastAttendedAt = now, .AttendedDays = 1, .RewardedCount = 1});
}

}  // namespace Vexel
