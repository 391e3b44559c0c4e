// Lightning that the gods of several eras bring down on the hero: strikes or thrown beads on random spots round the
// hero or on a ring round where it stood, each after a long warning, and the lightning ball that bounces off the
// arena's edges and aims at the hero anew off each. The bosses differ in clips and numbers only.
#pragma once

#include "client/bosses/kit/BossSkill.h"
#include "client/stage/area_effects/AreaEffectType.h"

namespace Vexel {

struct LightningRain {
    const char* Ready = "";
    const char* Repeat = "";
    const char* End = "";
    int Count = 0;
    // Seconds between strikes while the repeat clip loops.
    float Delay = 0;
    float Radius = 0;
    // Seconds each spot warns before it is struck.
    float IndicatorTime = 10;
    // How far from the hero a random spot may lie, or the radius of the ring.
    float Spread = 0;
    // A bead thrown from the boss onto each spot, instead of a bolt placed there.
    bool Beads = false;
    // Random spots are drawn round the hero's feet rather than its centre.
    bool AroundFeet = false;
    // The damage is the boss's attack power as the skill begins, as the older gods' callers fix it; otherwise it is
    // read as each spot is struck, so that a buff during the skill counts.
    bool DamageFixedAtStart = false;
};

// The ready clip, the repeat clip looped for `Delay` × `Count`, the end clip; spot k is placed `Delay` × k after the
// ready clip, at a random point within `Spread` of where the hero is then.
void RainLightning(BossSkill& skill, const LightningRain& rain);
// As the rain, but spot k lies on the ring of radius `Spread` round where the hero stood as the skill began,
// counter-clockwise from straight above it.
void RingLightning(BossSkill& skill, const LightningRain& rain);
// The three clips once each; at the end clip's hit a bead to every spot of the ring round where the hero stood as
// the skill began, all at once.
void RingOfBeads(BossSkill& skill, const LightningRain& rain);

struct BallLaunch {
    const char* Attack = "";
    // Played after the attack clip; none plays nothing more.
    const char* End = nullptr;
    // The bone the ball leaves from; none takes the boss's centre.
    const char* FromBone = nullptr;
    AreaEffectType Type = AreaEffectType::ReflectionHomingObject;
    // As for the rain: the attack power as the skill begins, or as the ball leaves.
    bool DamageFixedAtStart = false;
    // The ball leaves in the first frame past the hit rather than in the frame that reaches it.
    bool Strict = false;
};
// One wall-bouncing homing ball at the attack clip's hit, from its start point at the hero.
void LaunchLightningBall(BossSkill& skill, const BallLaunch& launch);

// The lightning skills of Susanoo and Odin.
void SusanooRandomLightningAction(BossSkill& skill);
void SusanooCircleLightningAction(BossSkill& skill);
void OdinRandomLightningActionAction(BossSkill& skill);
void OdinReflectionHomingObjectAction(BossSkill& skill);

}  // namespace Vexel
