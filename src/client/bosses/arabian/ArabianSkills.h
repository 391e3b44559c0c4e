// What the Arabian-nights bosses share.
#pragma once

#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// The ring of six bolts that the witch queen's and the cyclops's orbs burst into.
inline constexpr ShardRing SixBolts{.Amount = 6,
                                    .Radius = 0.4f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 45,
                                    .RemovableBySpinBlade = true};

struct SandBurst {
    int SandAreaEffectAmount = 0;
    float SandCreateRadius = 0;
    float SandIndicatorDuration = 0;
    float SandAttackPeriod = 0;
    float SandLifeTime = 0;
    float SandObjectRadius = 0;
    // Of the boss's special attack power, each bite.
    float DamageRatio = 1;
};

// One field at the point, hurting the boss's enemies in it every attack period once its warning is over, and slowing
// nobody.
void SandField(Cast& cast, const SandBurst& burst, Vec2 at);
// Fields about the centre, each along a way, a point of the unit disc made unit (none when it falls on the middle),
// at a distance uniform up to the reach, so that they crowd towards the centre; a field may fall on the centre itself
// or outside the arena.
void ScatterSand(Cast& cast, const SandBurst& burst, Vec2 centre);
// Waves of sand `Period` apart from the hit of the attack, each scattered about where the hero stands then; the
// attack's second clip loops until the last wave is due, then the close.
struct SandWaves {
    int Count = 0;
    float Period = 0;
};
void ThrowSandWaves(BossSkill& skill, const SandBurst& burst, const SandWaves& waves);

// A dash of 1 s at 15 at the hero, then, in the first frame past its end, five fields of radius 2 strewn within 8 of
// where it stopped, warned for 0.5 s.
struct SandDash {
    DashWarning Warning = DashWarning::Lane;
};
void DashAndStrewSand(BossSkill& skill, const SandDash& dash);

// The wind-up, its waiting clip once, the action and the end; the span of the action.
Span ReadyWaitExecution(BossSkill& skill);

// That chain, and at the action's hit eight shots of the body from his centre that turn towards the hero on their
// way. The ring is not turned at the hero: its first shot leaves straight up.
void HomingRing(BossSkill& skill, const char* body);

// A smash point beside the boss's centre, `Side` towards the side he last moved to (the left unless he moved right)
// and 3 below it, taken at the moment, in the first frame past it, and warned there by a circle of the radius until
// `Until`. The point is filled in as it is taken.
struct SmashMark {
    float At = 0;
    float Side = 0;
    float Radius = 0;
    float Until = 0;
};
std::shared_ptr<const Vec2> MarkSmashPoint(BossSkill& skill, const SmashMark& mark);

// The genie's three bursts of sand fields about the hero, which his mixed-era self keeps.
void GenieMultiSandAreaEffectAction(BossSkill& skill);

}  // namespace Vexel
