// The hard LeaderB: a ring of eight fast lightning balls that bounce about the arena, a fan of five spinning stars that
// burst into eight shards each, and a charge that sheds fast laser balls to either side. He does not stop to throw.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The three clips; the bodies leave from his middle at the attack's hit.
Span Throw(BossSkill& skill) {
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    return attack;
}

void LeaderBHardCircleReflectionObjectAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 8;
    static constexpr Reflecting Star{.Type = AreaEffectType::LeaderBHardReflectionObject,
                                     .Radius = 0.5f,
                                     .Speed = 15,
                                     .LifeTime = 6,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720};
    skill.After(Throw(skill).Hit(), [](Cast& cast) {
        const Vec2 firePos = cast.Center();
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, Star, firePos, direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Aimed from his middle at the hero's feet, 18 degrees apart.
void LeaderBHardSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 90};
    static constexpr Splitting Star{
        .Type = AreaEffectType::LeaderBHardSplitObject,
        .Radius = 0.6f,
        .Speed = 10,
        .RotateSpeed = 720,
        .LifeTime = 3,
        .Shards = {
            .Amount = 8, .Radius = 0.3f, .Speed = 15, .Acceleration = 1, .KnockBack = 0.1f, .AliveDistance = 50}};
    skill.After(Throw(skill).Hit(), [](Cast& cast) {
        const Vec2 firePosition = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(firePosition), Fan))
            Fire(cast, Star, firePosition, direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// The charge takes its aim as it starts to move; a pair leaves then and every half second, the last as it ends.
void LeaderBHardDashProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                        .Radius = 0.7f,
                                        .Speed = 18,
                                        .Acceleration = 1,
                                        .KnockBack = 0.1f,
                                        .AliveDistance = 70,
                                        .RemovableBySpinBlade = false};
    skill.Dash({.Speed = 15,
                .Duration = 1.5f,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = 0.5f,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 dashDir) {
                    for (const Vec2 side : Sides(dashDir))
                        Fire(cast, LaserBall, cast.Center(), side, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                }});
}

}  // namespace

extern const BossRow LeaderBHardBoss{
    .Name = "EarthGuardian_LeaderBHard",
    .AIType = MonsterAIType::EarthGuardian_LeaderBHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"LeaderBHardCircleReflectionObjectAction", LeaderBHardCircleReflectionObjectAction},
               {"LeaderBHardSectorSplitObjectAction", LeaderBHardSectorSplitObjectAction},
               {"LeaderBHardDashProjectileAction", LeaderBHardDashProjectileAction}}};

}  // namespace Vexel
