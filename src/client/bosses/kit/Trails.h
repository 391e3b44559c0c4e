// What shots leave where they are as they fly: lightning strikes, fields of sand, tentacles. A trail is the shot's
// own: it goes on once its boss has fallen, on his side and with his last powers, and ends with the shot.
#pragma once

#include "client/bosses/kit/Bodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"

namespace Vexel {

// A lightning strike called down by what a boss leaves behind: his while he lives, of his side alone once he is gone.
struct LightningCall {
    float Radius = 0;
    float Delay = 0;
    float Warning = 0;
    // 0 stuns nobody.
    float Stun = 0;
};
ZeusLightningAreaEffectObject& CallLightning(Stage& stage, const RememberedBoss& boss, const LightningCall& call,
                                             Vec2 at, float damage);

// A field of sand laid the same way, hurting whoever is in it every attack period once its warning is over, and
// slowing nobody.
struct SandPatch {
    float Delay = 0;
    float Warning = 0;
    float AttackPeriod = 0;
    float LifeTime = 0;
    float Radius = 0;
};
void LaySand(Stage& stage, const RememberedBoss& boss, const SandPatch& patch, Vec2 at, float damage);

// Trail steps: each lays its strike or field where the shot is, hurting by that share of the boss's special attack
// power as it is laid.
RememberingStep LightningBehind(const LightningCall& call, float damageRatio);
RememberingStep SandBehind(const SandPatch& patch, float damageRatio);

// A burst of rays of lightning out from where the shot is, counter-clockwise from straight up: along each, strikes of
// radius 1.5 placed 1.5 apart from 1.5 out, unwarned, each step 0.25 s after the one before, hurting by the boss's
// special attack power.
RememberingStep CreatLightningCircleShape(int circleFireAmount, int createLightningAmount);

// A ring of shots from the boss's centre, counter-clockwise from straight up; each takes the step where it is every
// period from the moment it leaves, for as long as its alive distance takes at its first speed.
struct TrailRing {
    int Count = 0;
    Straight Shot;
    // Of the boss's ranged attack power.
    float ShotDamageRatio = 1;
    float Period = 0;
};
void FireTrailRing(const Cast& cast, const TrailRing& ring, const RememberingStep& step);

}  // namespace Vexel
