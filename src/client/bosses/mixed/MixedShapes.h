// What the bosses of the mixed-era chapters share beyond the kit: where their drops land in the arena, and how many
// lanes of pillars cross it.
#pragma once

#include <functional>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"

namespace Vexel {

// n points for effects of the radius over the middle nine tenths of the arena, in cells twice the radius wide, no two
// in one cell or in cells that share a side; after 100 draws the rest are drawn without the test.
std::vector<Vec2> DropPositions(const Cast& cast, int count, float radius);

// Lanes of effects of the radius across a side of the arena: the side's length over twice the radius, cut down.
int LaneCount(float side, float radius);

// A cross of lanes two effects wide through where the hero stands: a column down from the arena's top edge and a row
// in from its left edge. The column holds as many steps as there are lanes across the arena's width, and the row as
// many as down its height, so on an arena that is not square one of them falls short of the far edge and the other
// runs past it; the counts are read anew at each use.
struct CrossLanes {
    // The column's first point, the radius below the top edge; the row's, the radius right of the left edge.
    Vec2 Up;
    Vec2 Left;
};
CrossLanes CrossThroughTarget(const Cast& cast, float radius);
// The two bands, as long as the lanes.
void WarnOfCross(const Cast& cast, const CrossLanes& lanes, float radius, float seconds);
// Each pair of effects in turn, with its step along its lane: the column's from the top, then the row's from the left.
void ForEachCrossPair(const Cast& cast, const CrossLanes& lanes, float radius,
                      const std::function<void(Vec2 at, int step)>& place);

// Shots that cross the arena from beyond it: each starts 10 to 15 beyond a random side (up to 15 past either end) and
// flies at a random point of the arena. All are drawn as the skill begins; each is warned of by a line along its
// flight for the seconds, from the first frame after its moment or at once as the skill begins, and all leave
// together at theirs.
struct CrossingSalvo {
    int Amount = 0;
    Straight Shot;
    float WarnAt = 0;
    float WarnFor = 0;
    // The lines are laid in the skill's start itself rather than at the warning moment.
    bool WarnsInBegin = false;
    float FireAt = 0;
    // What the salvo says when long clips push its moment past the skill's end.
    LateStep IfLate = LateStep::Reported;
    // Of the boss's ranged attack power.
    float DamageCoefficient = 1;
};
void FireAcrossTheArena(BossSkill& skill, const CrossingSalvo& salvo);

// The summon that fourteen of these bosses share: the call once, the pose looped for the summoning time and the
// close, with circles at random points of the arena from the start; as the close begins the monsters rise on them,
// appearing for as long as it lasts.
struct MixedSummon {
    SummonChain Clips;
    Shared::CharacterType Type{};
    int Amount = 0;
    float HpWeight = 0;
    float AttackPowerWeight = 0;
    Shared::MonsterAIType Strategy{};
    const char* Smoke = "Stages/ETCEffects/SummonSmokeChapter3";
    float SummonTime = 1;
};
void CallIn(BossSkill& skill, const MixedSummon& summon);

// Edmarr's call amid sand: the pose looped for a second and the summoning clip. The monsters anywhere in the arena,
// then sixteen fields of sand on cells kept apart in its middle nine tenths, are drawn as the skill begins; the
// monsters are warned of from its first frame, and at the clip's hit they rise for the rest of it as the sand is laid.
void SummonAmidSand(BossSkill& skill, const SummonRecord& summon, int count);

// Blades that circle the boss's centre until he dies, member i starting at 360 / n × i degrees with no offset.
struct SpinBladeRing {
    int Count = 0;
    const char* Body = "";
    // The picture of the members of odd index, when they differ.
    const char* OddBody = nullptr;
    float DamageRatio = 1;
    float AttackRadius = 0;
    float LifeTime = 9999;
    SpiralParameters Spiral;
    // With a power, everyone touching a blade is pushed straight away from the boss's centre at it, for 0.2 s after
    // the last touch.
    float PushPower = 0;
};
// `onEach` is handed each blade as it is made.
void CircleSpinBlades(const Cast& cast, const SpinBladeRing& ring,
                      const std::function<void(const Cast& cast, SmartAreaEffectObjectBase& blade)>& onEach = {});
// Six blades from 1 out growing at 3 a second and turning from 45 degrees a second, both speeding up by 1, to the
// radius and 180 degrees a second, each spinning 720; as many bosses' blades go.
SpinBladeRing SixCirclingBlades(const char* body, float maxRadius);

// Every frame of the blade's life, for the seconds, whoever is within the radius of it is stunned for 0.2 s and shoved
// straight away from the boss's centre at the push's speed.
struct BladeShove {
    float Radius = 0;
    float PushPower = 0;
    float Seconds = 0;
};
void ShoveAwayFromBoss(const Cast& cast, SmartAreaEffectObjectBase& blade, const BladeShove& shove);

// Odin's portals: five magic circles of radius 3 on the centres of five equal slices of the top edge, right to left
// 0.15 s apart, each warning for 1 s and then burning for its life; while open each drops a purple ball at the set
// pace, turned at random within 30 degrees either way of straight down, for as long as it is open, the boss gone or
// not.
struct PortalRain {
    float LifeTime = 0;
    float FireInterval = 0;
    float BallDamageCoefficient = 1;
};
void OpenPortalRain(const Cast& cast, const PortalRain& rain);

}  // namespace Vexel
