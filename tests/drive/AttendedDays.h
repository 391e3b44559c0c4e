// The attendance books as a player who has claimed every day attended leaves them: none of them opens in the lobby
// again before the next day.
#pragma once

#include "shared/user_data/UserGameData.h"

namespace Vexel {

inline void ClaimAttendedDays(Shared::UserGameData& data) {
    for (Shared::AttendanceStatus& status : data.AttendanceStatuses)
        status.RewardedCount = status.AttendedDays;
}

}  // namespace Vexel
