// The four elements of heroes and stages, in the order of their cycle.
#pragma once

#include "base/Enum.h"

namespace Shared {

VEXEL_ENUM(ElementType, Water = 0, Wind, Earth, Fire);

VEXEL_ENUM(ElementComparisonResult, Same = 0, Equal, Recessive, Dominant);

}  // namespace Shared
