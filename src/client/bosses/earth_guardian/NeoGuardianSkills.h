// What several of the Neo earth-guardian bosses do alike: a charge with no warning that sheds bouncing stars to both
// sides of its way.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// From "DashBegin" through "DashRepeat" to "DashEnd_3": a pair square to the run, the left one first, every 0.4 s
// from the moment it starts to move, its end included; each star hurts by 0.8 of the boss's special attack.
struct StarSheddingCharge {
    float DashSpeed = 0;
    float StarLifeTime = 0;
};
void ChargeSheddingStars(BossSkill& skill, const StarSheddingCharge& charge);

}  // namespace Vexel
