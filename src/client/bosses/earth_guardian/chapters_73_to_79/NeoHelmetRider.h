// What the Neo helmet riders of the earth guardians and of the dungeon share: turning rings of lava balls, and the
// jump out of reach while rocks rain on the arena.
#pragma once

#include "base/Rect.h"
#include "base/Vec2.h"

namespace Vexel {

class BossSkill;

// Rings of sixteen lava balls from the rider's middle, 0.3 s apart from the end of the wind-up, the first from
// straight right and each turned 10 degrees further.
void NeoHelmetRiderCircularFire(BossSkill& skill, int fireCount, bool removableBySpinBlade);

// Twenty rocks drawn over the arena as the jump begins fall from the take-off; the rider is out of reach, touches
// nobody and blocks nobody from the take-off to the landing by the corner farthest from the hero, all of it given
// back however the jump ends, a stun in the air included.
void NeoHelmetRiderJump(BossSkill& skill);
// The corner in the quarter away from the target, 2 in towards the arena's middle; a target on a centre line counts
// as on its lower side.
Vec2 GetFarthestPositionFromTarget(const Rect& arena, Vec2 target);

// Where the one-shot kill strikes: from 2 left of the arena's left edge to 6 short of its right one, the arena's
// height.
Rect OneShotKillDangerArea(const Rect& fence);

}  // namespace Vexel
