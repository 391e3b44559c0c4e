// Kurogane of the mixed-era chapters stands his ground: volleys of sixteen shurikens from a ring round him that all
// close on the hero, eight rocks warned of for 6 s that burst into thorns where they land, three homing boomerangs,
// and a half-circle of five great shurikens that bounce about the arena and burst into rings.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/FallingRocks.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Volleys every 0.4 s from the loop's hit for 1.6 s, those that fall within the skill: with a hit past 0 the fifth
// falls after the end and never comes. Each shuriken is aimed from its own point of the ring.
void EraMix_Boss_KuroganeCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 4, CircleFireAmount = 16;
    static constexpr float FireInterval = 0.4f, FireDurationEpsilon = 0.001f, CircleRadius = 5.5f,
                           ShurikenObjectDamageCoefficient = 1, ShurikenObjectSpeed = 12,
                           ShurikenObjectAcceleration = 1, ShurikenObjectRotatingSpeed = 720,
                           ShurikenObjectLifeTime = 5;
    const Span ready = skill.Play("attack01_ready");
    skill.Loop("attack01_s", FireInterval * FireCount);
    skill.Every({.First = ready.End + skill.MeasureHit("attack01_s"),
                 .Duration = FireInterval * FireCount + FireDurationEpsilon,
                 .Period = FireInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 centre = cast.Center();
                    for (const Vec2 way : Ring({.Count = CircleFireAmount})) {
                        const Vec2 from = centre + way * CircleRadius;
                        CreateEraMixKuroganeRotatingShurikenObject(
                            cast.GetStage(), {.Owner = &cast.Owner(),
                                              .StartPosition = from,
                                              .Direction = (cast.TargetPos() - from).Normalized(),
                                              .Speed = ShurikenObjectSpeed,
                                              .Acceleration = ShurikenObjectAcceleration,
                                              .RotatingSpeed = ShurikenObjectRotatingSpeed,
                                              .Damage = cast.RangeAttack() * ShurikenObjectDamageCoefficient,
                                              .LifeTime = ShurikenObjectLifeTime});
                    }
                });
}

// The spots are drawn as the skill begins; the rocks come as the ready clip ends and keep their thorns for their
// landing, 7 s on, long after the skill.
void EraMix_Boss_KuroganeRandomDropStoneAction(BossSkill& skill) {
    static constexpr int FallingRockAreaEffectCount = 8;
    static constexpr float IndicatorTime = 6;
    static constexpr ThornRock Rock{.DropTime = 1,
                                    .Radius = 2,
                                    .DamageRatio = 1,
                                    .Thorns = 6,
                                    .Thorn = {.Body = "Stages/Projectiles/BlackThorn_Radius0_3",
                                              .Radius = 0.3f,
                                              .Speed = 12,
                                              .Acceleration = 0.1f,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 60,
                                              .RemovableBySpinBlade = false},
                                    .ThornDamageRatio = 0.5f};
    const Span ready = skill.Play("attack04_ready");
    skill.Play("attack04_s");
    const std::vector<Vec2> createPositions = DropPositions(skill.Present(), FallingRockAreaEffectCount, Rock.Radius);
    skill.After(ready.End, [createPositions](Cast& cast) {
        for (const Vec2 at : createPositions)
            DropThornRock(cast, at, IndicatorTime, Rock);
    });
}

// Bodies from the aim turned by the first angle and then a fixed step each.
std::vector<Vec2> TargetFan(const Cast& cast, int count, float beginAngle, float firingAngle) {
    return Arc((cast.TargetCenter() - cast.Center()).Normalized(), count, beginAngle, firingAngle);
}

// At -45, 0 and 45 degrees; each turns on the hero off the walls five times and then flies home.
void EraMix_Boss_KuroganeReflectionHomingBoomerangAction(BossSkill& skill) {
    static constexpr int SectorFireAmount = 3;
    static constexpr float FiringAngle = 45, BeginAngle = -45, ReflectionHomingBoomerangDamageCoefficient = 1;
    static constexpr float ReflectionHomingBoomerangRadius = 0.9f, ReflectionHomingBoomerangSpeed = 13,
                           ReflectionHomingBoomerangRotateSpeed = 720, ReflectionHomingBoomerangAttackPeriod = 0.25f;
    static constexpr int ReflectionHomingBoomerangReflectionCount = 5;
    static constexpr HomingBoomerang Boomerang{.Radius = ReflectionHomingBoomerangRadius,
                                               .Speed = ReflectionHomingBoomerangSpeed,
                                               .RotateSpeed = ReflectionHomingBoomerangRotateSpeed,
                                               .ReflectionCount = ReflectionHomingBoomerangReflectionCount,
                                               .AttackPeriod = ReflectionHomingBoomerangAttackPeriod,
                                               .Body = "Stages/Projectiles/JouzenBigProjectile"};
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01_s");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : TargetFan(cast, SectorFireAmount, BeginAngle, FiringAngle))
            Throw(cast, Boomerang, from, direction, cast.SpecialAttack() * ReflectionHomingBoomerangDamageCoefficient);
    });
}

// At -90 to 90 degrees in steps of 45; each bounces until its first hit or 8 s and then bursts into eight.
void EraMix_Boss_KuroganeSectorReflectionSplitObjectAction(BossSkill& skill) {
    static constexpr int SectorFireAmount = 5;
    static constexpr float FiringAngle = 45, BeginAngle = -90, ReflectionObjectDamageCoefficient = 1,
                           SplitedObjectDamageCoefficient = 0.2f;
    static constexpr Splitting Shuriken{.Radius = 1,
                                        .Speed = 10,
                                        .RotateSpeed = 720,
                                        .LifeTime = 8,
                                        .Shards = {.Amount = 8,
                                                   .Radius = 0.5f,
                                                   .Speed = 15,
                                                   .Acceleration = 0.1f,
                                                   .KnockBack = 0.1f,
                                                   .AliveDistance = 120,
                                                   .RemovableBySpinBlade = true,
                                                   .Body = "Stages/Projectiles/SengokuProjectileRadius0_5"},
                                        .Body = "Stages/Projectiles/ShurikenBig1_0"};
    skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03_s");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : TargetFan(cast, SectorFireAmount, BeginAngle, FiringAngle))
            Fire(cast, Shuriken, from, direction, cast.SpecialAttack() * ReflectionObjectDamageCoefficient,
                 cast.SpecialAttack() * SplitedObjectDamageCoefficient);
    });
}

}  // namespace

extern const BossRow EraMixKuroganeBoss{
    .Name = "EraMix_Boss_Kurogane",
    .AIType = MonsterAIType::EraMix_Boss_KuroganeAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.6f,
    .Skills = {{"EraMix_Boss_KuroganeCircleProjectileAction", EraMix_Boss_KuroganeCircleProjectileAction},
               {"EraMix_Boss_KuroganeSectorReflectionSplitObjectAction",
                EraMix_Boss_KuroganeSectorReflectionSplitObjectAction},
               {"EraMix_Boss_KuroganeRandomDropStoneAction", EraMix_Boss_KuroganeRandomDropStoneAction},
               {"EraMix_Boss_KuroganeReflectionHomingBoomerangAction",
                EraMix_Boss_KuroganeReflectionHomingBoomerangAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
