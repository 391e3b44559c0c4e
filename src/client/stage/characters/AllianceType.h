// The two sides of a fight: who hits whom.
#pragma once

#include "base/Enum.h"

namespace Vexel {

VEXEL_ENUM(AllianceType, Players = 0, Monsters = 1);

// The other side. Throws for a value outside the two.
AllianceType ToEnemyAlliance(AllianceType allianceType);

}  // namespace Vexel
