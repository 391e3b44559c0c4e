// The claims of every attendance book: a day's reward and the point rewards reached. The button that claims takes no
// second tap until the answer, so a double tap neither claims twice nor looks like a forged repeat to the server.
#pragma once

#include <functional>

#include "client/ui/framework/VexelButton.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"

namespace Vexel {

// How a book answers a refused claim: the daily and beginner books only log it; the collaboration books take the
// codes that only a forged claim causes for abuse, and restart on the others.
enum class AttendanceRefusal { LogOnly, Strict };

struct AttendanceClaim {
    const Shared::AttendanceRewardStaticData* Reward = nullptr;
    AttendanceRefusal Refusal = AttendanceRefusal::LogOnly;
    // After the player's data holds the claim, only while the screen that asked still stands.
    std::function<void(Shared::GetAttendanceRewardResponse&)> OnClaimed;
};

// False when an earlier claim of the button is unanswered; nothing is sent then.
bool RequestGetAttendanceReward(VexelButton& button, AttendanceClaim claim);

// Point rewards: the server pays every one reached; refusals end silently.
bool RequestGetAttendancePointReward(VexelButton& button, Shared::AttendanceEventId eventId,
                                     std::function<void(Shared::GetAttendancePointRewardResponse&)> onClaimed);

// The status of `id` among the answer's statuses, or null.
const Shared::AttendanceStatus* StatusIn(const std::optional<std::vector<Shared::AttendanceStatus>>& statuses,
                                         Shared::AttendanceEventId id);

}  // namespace Vexel
