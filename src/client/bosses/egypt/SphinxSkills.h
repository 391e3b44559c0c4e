// The sphinx's sweep of the hero's half of the arena, which his hard twin makes faster.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

void SphinxFenceHalfProjectileAction(BossSkill& skill, float speed);

}  // namespace Vexel
