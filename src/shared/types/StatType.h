// The two stats that equipment raises.
#pragma once

#include "base/Enum.h"

namespace Shared {

VEXEL_ENUM(StatType, MaxHP = 0, AttackPower);

}  // namespace Shared
