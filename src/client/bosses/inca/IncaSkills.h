// What the Inca bosses lend to their mixed-era selves.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Bastiar's blow all round him that looses a ring of eight spinning slashes.
void BastiarReflectionProjectileAction(BossSkill& skill);
// Estevan's dash and its shots, which his mixed-era self keeps.
void EstevanDashProjectileAction(BossSkill& skill);

}  // namespace Vexel
