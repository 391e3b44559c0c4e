// The suppression captain: a fan of five muzzle flashes with a wide blast round him, a charge that drops a ring of
// flashes every half second, and three shield soldiers called in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/ProjectileObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Shared by the fan and the charge's rings, so a change here alters both skills; only the time a
// flash takes to grow in differs between them.
constexpr Straight Muzzle{.Body = "Stages/Projectiles/MuzzleRadius0_5",
                          .Radius = 0.5f,
                          .Speed = 10,
                          .Acceleration = 1,
                          .KnockBack = 0.1f,
                          .AliveDistance = 50,
                          .RemovableBySpinBlade = false};

// The body must stay without captures, because FanBody is a plain function pointer; direction and
// damage reach it as arguments. It makes just one flash of the fan, and the blast is left to
// FanAndBlast.
void SuppressionCaptainProjectileFiveAction(BossSkill& skill) {
    FanAndBlast(skill, {.HasEnd = false, .ProjectileAmount = 5, .FireAngle = 60, .AreaAttackRadius = 5},
                [](Cast& cast, Vec2 direction, float damage) {
                    static constexpr float ProjectileSizeUpDuration = 0.75f;
                    GrowIn(Fire(cast, Muzzle, cast.Center(), direction, damage).GetNode(), ProjectileSizeUpDuration);
                });
}

void SuppressionCaptainDashProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 20;
    static constexpr int ProjectileAmount = 8;
    static constexpr float ProjectilePeriod = 0.5f;
    static constexpr float ProjectileSizeUpDuration = 0.1f;
    // Read once as the skill begins and copied into the shot, so each ring of the charge hurts
    // alike even if the boss's power changes during the run.
    const float damage = skill.Present().RangeAttack();
    // The lane is twice the collision radius, as wide as the circle with which the boss hurts on
    // touch: a radius of 1 gives a lane of 2. At speed 20 he covers 10 units in each half-second
    // period and 30 in the whole run.
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .LaneThickness = 2 * skill.Owner().CollisionAttackRadius(),
                .ShotPeriod = ProjectilePeriod,
                .ShotsStrict = false,
                .ShotsBeforeMove = true,
                .Shot = [damage](Cast& cast, Vec2) {
                    // The run's direction is ignored: the eight flashes leave 45 degrees apart
                    // whichever way he charges. The middle is read at each shot, so the rings are
                    // strung out along his way.
                    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                        GrowIn(Fire(cast, Muzzle, cast.Center(), direction, damage).GetNode(),
                               ProjectileSizeUpDuration);
                }});
}

// What is not named keeps SoldierCall's defaults: the soldiers fight as melee monsters, the boss
// does not stop for the call, and the two weights given here count because InheritWeights stays
// false.
void SuppressionCaptainSummonAction(BossSkill& skill) {
    CallSoldiers(
        skill,
        {.Type = CharacterType::EarthGuardian_Common_Shield, .Count = 3, .HpWeight = 104, .AttackPowerWeight = 60});
}

}  // namespace

// A const at namespace scope is private to its own source file by default; extern lets other files
// refer to this row.
extern const BossRow SuppressionCaptainBoss{.Name = "SuppressionCaptain",
                                            .AIType = MonsterAIType::EarthGuardianSuppressionCaptainAI,
                                            .Skills = {{"ProjectileFiveSkill", SuppressionCaptainProjectileFiveAction},
                                                       {"DashProjectileSkill", SuppressionCaptainDashProjectileAction},
                                                       {"SummonSkill", SuppressionCaptainSummonAction}}};

}  // namespace Vexel
