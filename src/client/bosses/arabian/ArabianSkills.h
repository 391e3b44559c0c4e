// What the Arabian-nights bosses share.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// The wind-up, its waiting clip once, the action and the end; the span of the action.
Span ReadyWaitExecution(BossSkill& skill);

}  // namespace Vexel
