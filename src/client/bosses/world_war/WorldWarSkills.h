// What the world-war bosses share.
#pragma once

#include "client/bosses/kit/BossSkill.h"
#include "client/stage/area_effects/AreaEffectType.h"

namespace Vexel {

// Six explosions of radius 3, 6 units round the hero's centre from straight above it counter-clockwise, each
// warned of for 3 s.
void RingOfBlastsAroundTarget(Cast& cast);
// The ring, 0.4 s into half a second's wait.
void RingIntoTheWait(BossSkill& skill);

// A shell of radius 1 that flies at 10 a second and bursts into a ring of bullets, from straight up, after 30 units,
// at the arena's edge or on whoever it touches.
struct BurstingShell {
    AreaEffectType Type{};
    int SplitedProjectileAmount = 8;
};
void Fire(const Cast& cast, const BurstingShell& shell, Vec2 from, Vec2 direction);

// Dravin's blades, which his mixed-era self throws too.
void DravinSpinAreaEffectAction(BossSkill& skill);

// Fennric's dash of shell rings, which his mixed-era self keeps.
void FennricDashCircleSplitObjectAction(BossSkill& skill);

}  // namespace Vexel
