// What the bosses of the spaceship share: their dashes, the three ways they call monsters in, the fans of bouncing
// bodies they throw, and the ice rocks and bombs they rain round the hero. The bosses differ in clips and numbers.
#pragma once

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"

namespace Vexel {

// A wind-up, a run straight at the hero for the run time and a recovery; the run's way is taken at its first frame.
struct SpaceshipDash {
    const char* Ready = "skill01_ready";
    const char* Move = "skill01_dash";
    const char* End = "skill01_end";
    float Speed = 0;
    float Duration = 0;
    // A lane from the boss to the hero, as long as the run, through the wind-up.
    bool Warned = true;
};
DashSpan Dash(BossSkill& skill, const SpaceshipDash& dash);
// The same dash the times over, each aimed anew.
void Dashes(BossSkill& skill, const SpaceshipDash& dash, int count);

struct SummonClips {
    const char* Ready = "skill04_ready";
    const char* Summon = "skill04_summon";
    const char* End = "skill04_end";
    float SummonTime = 1;
};
// The summon clip looped for the summoning time; the monsters come at random points of the arena as it is over,
// appearing for as long as the end clip, and the circles show from the next frame until then.
void SummonAtRandomPoints(BossSkill& skill, const SummonClips& clips, SummonRecord summon, int amount);
// The summon clip stretched to the summoning time and circles shown at once; the elites take the boss's weights.
void SummonElitesAtRandomPoints(BossSkill& skill, const SummonClips& clips, SummonRecord summon, int amount);

struct VolleyClips {
    const char* Ready = "";
    const char* Wait = "";
    const char* Attack = "";
    const char* End = "";
};
// The chain ready, wait, the attack looped the times, end; the span of the attack.
Span RepeatedStrikes(BossSkill& skill, const VolleyClips& clips, int times);

// A fan of bouncing bodies from the boss's centre down the aim at the hero's feet.
struct SectorReflection {
    FanShape Fan;
    // From −S / 2 in steps of S / n, instead of centred on the aim.
    bool Lopsided = false;
    Reflecting Body;
    float DamageCoefficient = 1;
};
void FireSectorReflection(Cast& cast, const SectorReflection& volley, Vec2 from, Vec2 aim);

// A spot round the hero's centre: a uniform way, and a distance uniform up to the reach, so spots crowd in.
Vec2 SpotNearTarget(const Cast& cast, float reach);

struct RockRain {
    int Amount = 0;
    float Radius = 0;
    float Reach = 0;
    // Seconds each rock is warned of as it falls.
    float Warning = 0;
    float DamageCoefficient = 1;
};
// All rocks at once, each spot under a blinking circle.
void RockVolley(Cast& cast, const RockRain& rain);
// One rock at its spot under a plain circle.
void DropRock(Cast& cast, const RockRain& rain);
// The ready clip, the attack clip looping for the delay × the amount, and the end clip; rock i falls the delay × i
// after the attack's hit.
void RockStream(BossSkill& skill, const VolleyClips& clips, const RockRain& rain, float delay);

}  // namespace Vexel
