// What several of the Neo earth-guardian bosses do alike: a charge with no warning that sheds bouncing stars to both
// sides of its way, and rings of homing balls that go on for the rest of the fight.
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

// The three clips once each, then, as the first ends, an emitter that rings eight homing laser balls out of the boss
// every 8 s for as long as he lives: each ring 2 units about his middle of the moment, at 0, 45, ... 315 degrees from
// the right and never turned, all chasing the skill's target (or, once it is gone, the nearest hero then).
struct HomingRingEmitter {
    const char* Begin = "";
    const char* Middle = "";
    const char* End = "";
    float DamageCoefficient = 1;
    float Speed = 0;
};
void SetHomingRingsGoing(BossSkill& skill, const HomingRingEmitter& emitter);

}  // namespace Vexel
