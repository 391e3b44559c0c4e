// The hard Gruffin: a ring of twelve lightning balls, a charge that sheds bouncing orbs to both sides every half
// second, and a fan of three orbs that each burst into eight shards.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"

namespace Vexel {
namespace {

void GruffinHardCircleProjectileAction(BossSkill& skill) {
    static constexpr float ProjectileAliveDistance = 60;
    const Span attack = PeriodicExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) { LightningBallRing(cast, ProjectileAliveDistance); });
}

// Four pairs from the start of the run to its end, square to the way it took, left first.
void GruffinHardDashSideReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float DashDuration = 1.5f, DashSpeed = 15, ProjectileFireDelay = 0.5f;
    static constexpr Reflecting Orb{.Type = AreaEffectType::GruffinHardReflectionObject,
                                    .Radius = 0.7f,
                                    .Speed = 15,
                                    .LifeTime = 6,
                                    .KnockBack = 0.1f,
                                    .RotateSpeed = 0};
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = ProjectileFireDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, Orb, cast.Center(), side, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

// Three at −30, 0 and 30 degrees about the way from his middle to the hero's feet.
void GruffinHardSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Splitting Orb = StraightBurster(AreaEffectType::GruffinHardSplitObject);
    const Span attack = PeriodicExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Orb, cast.Center(), direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow GruffinHardBoss{
    .Name = "GruffinHard",
    .AIType = MonsterAIType::EarthGuardian_GruffinHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"GruffinHardCircleProjectileAction", GruffinHardCircleProjectileAction},
               {"GruffinHardDashSideReflectionObjectAction", GruffinHardDashSideReflectionObjectAction},
               {"GruffinHardSectorSplitObjectAction", GruffinHardSectorSplitObjectAction}}};

}  // namespace Vexel
