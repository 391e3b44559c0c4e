// What the steampunk bosses lend to their mixed-era selves.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Brassel's fan of seven bouncing balls, which the mixed-era Brassel keeps.
void BrasselSectorReflectionObject(BossSkill& skill);

}  // namespace Vexel
