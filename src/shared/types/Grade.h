// How good a hero or a piece of equipment is. Grades compare by value.
#pragma once

#include "base/Enum.h"

namespace Shared {

VEXEL_ENUM(Grade, D = 0, C, B, A, A1, A2, S, S1, S2, S3, SS, SS1, SS2, SS3);

VEXEL_ENUM(Rarity, Common = 0, Special);

}  // namespace Shared
