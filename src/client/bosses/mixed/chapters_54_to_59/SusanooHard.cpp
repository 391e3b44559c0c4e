// The hard Susanoo of the mixed-era chapters: three dashes from outside the arena that drop pairs of beads to both
// sides, a ring of ten beads about the hero, a stream of beads about him, four waves of stunning strikes over the
// arena, and a slow bouncing lightning ball that rings out bolts.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/OutsideDash.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The check rectangle is twice the arena about where he stood, so each dash runs well past the arena; he comes back
// where he started. The beads leave his feet, land 3 to each side and strike 10 s later.
void EraMix_Boss_SusanooHardOutsideDashProjectileAction(BossSkill& skill) {
    static constexpr float SusanooBeadDamageCoefficient = 0.5f, SusanooBeadWaitTime = 10, SusanooBeadAttackRadius = 2,
                           SusanooBeadThrowingDistance = 3;
    DashInFromOutside(skill, {.Ready = "attack02_ready",
                              .Out = "attack02_out",
                              .Dash = "attack02",
                              .Finish = "appear",
                              .CheckScale = 2,
                              .CheckAboutStart = true,
                              .OutsideSpeed = 20,
                              .DashSpeed = 30,
                              .DashCount = 3,
                              .IndicatorDuration = 0.5f,
                              .Aim = DashAim::FirstMove,
                              .AppearsInTheMiddle = true,
                              .ComesBackJustInside = true,
                              .ShotPeriod = 0.3f,
                              .Shot = [](Cast& cast, Vec2 way) {
                                  const Vec2 from = cast.Feet();
                                  for (const Vec2 side : Sides(way))
                                      CreateSusanooBead(cast.GetStage(),
                                                        {.Owner = &cast.Owner(),
                                                         .StartPosition = from,
                                                         .EndPosition = from + side * SusanooBeadThrowingDistance,
                                                         .WaitTime = SusanooBeadWaitTime,
                                                         .AttackRadius = SusanooBeadAttackRadius,
                                                         .Damage = cast.RangeAttack() * SusanooBeadDamageCoefficient});
                              }});
}

// Ten beads from his centre onto a ring of 4.5 about the hero's centre at the hit, all striking 5 s later.
void EraMix_Boss_SusanooHardCircleLightningAction(BossSkill& skill) {
    static constexpr int LightningCount = 10;
    static constexpr float IndicatorTime = 5, CircleRadius = 4.5f, LightningRadius = 1.5f,
                           LightningDamageCoefficient = 1;
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01_finish");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 centre = cast.TargetCenter();
        for (const Vec2 direction : Ring({.Count = LightningCount}))
            CreateSusanooBead(cast.GetStage(), {.Owner = &cast.Owner(),
                                                .StartPosition = cast.Center(),
                                                .EndPosition = centre + direction * CircleRadius,
                                                .WaitTime = IndicatorTime,
                                                .AttackRadius = LightningRadius,
                                                .Damage = cast.SpecialAttack() * LightningDamageCoefficient});
    });
}

// A bead every 0.1 s from the throw's hit to its end, each to a random point within 7 of the hero's centre. The skill
// gives the throw 0.8 s, whatever the clip's length, so the beads of a longer throw that fall past its end are lost.
void EraMix_Boss_SusanooHardTargetRangeLightningAction(BossSkill& skill) {
    static constexpr int LightningCount = 8;
    static constexpr float BeadThrowingTime = 0.1f, LightningRange = 7, IndicatorTime = 7, LightningRadius = 3,
                           LightningDamageCoefficient = 1;
    const Span ready = skill.Play("attack03_04_ready");
    const Span attack = skill.Play("attack04");
    skill.Play("attack04_idle");
    skill.SetLength(ready.Length() + BeadThrowingTime * LightningCount + skill.Measure("attack04_idle"));
    skill.Every({.First = attack.Hit(),
                 .Duration = attack.End - attack.Hit(),
                 .Period = BeadThrowingTime,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    CreateSusanooBead(cast.GetStage(), {.Owner = &cast.Owner(),
                                                        .StartPosition = cast.Center(),
                                                        .EndPosition = cast.TargetCenter() +
                                                                       cast.Dice().InsideUnitCircle() * LightningRange,
                                                        .WaitTime = IndicatorTime,
                                                        .AttackRadius = LightningRadius,
                                                        .Damage = cast.SpecialAttack() * LightningDamageCoefficient});
                });
}

// Four waves 0.3 s apart from the hit, twelve strikes each over the arena, drawn anew for each wave; a strike warns
// 0.3 s after its wave, falls 0.5 s later and stuns for 1.5 s. Waves that a late hit leaves past the end are lost.
void EraMix_Boss_SusanooHardRandomLightningAction(BossSkill& skill) {
    static constexpr int LightningCount = 3, LightningAmount = 12;
    static constexpr float LightningDelay = 0.3f, LightningRadius = 2, LightningDamageCoefficient = 1,
                           LightningIndicatorDuration = 0.5f, StunDuration = 1.5f, LightningDurationEpsilon = 0.001f;
    skill.Play("attack03_04_ready");
    const Span attack = skill.Play("attack04");
    skill.Play("attack04_idle");
    skill.Every({.First = attack.Hit(),
                 .Duration = LightningDurationEpsilon + LightningDelay * LightningCount,
                 .Period = LightningDelay,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    for (const Vec2 at : DropPositions(cast, LightningAmount, LightningRadius))
                        CreateStunningLightningAreaEffectObject(
                            cast.GetStage(), {.Owner = &cast.Owner(),
                                              .AttackPosition = at,
                                              .AttackRadius = LightningRadius,
                                              .Damage = cast.SpecialAttack() * LightningDamageCoefficient,
                                              .Delay = LightningDelay,
                                              .IndicatorDuration = LightningIndicatorDuration,
                                              .StunDuration = StunDuration});
                });
}

// Thrown at the hero's centre as the held clip ends; the ball bounces about for 17 s, his death or not, and rings out
// six bolts in the frame after the throw and every 1.5 s after. Rings after his death hit with the power he last had.
void EraMix_Boss_SusanooHardReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageCoefficient = 0.5f, ReflectionObjectLifeTime = 17,
                           FiringCircleProjectileInterval = 1.5f, ProjectileDamageCoefficient = 0.5f;
    static constexpr int CircleLightningAmount = 6;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_4",
                                   .Radius = 0.4f,
                                   .Speed = 15,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 45,
                                   .RemovableBySpinBlade = true};
    skill.Play("attack03_04_ready");
    const Span held = skill.Play("attack03_idle");
    skill.Play("attack03_finish");
    skill.After(held.End, [](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& ball = Fire(cast,
                          BouncingMultiHit{.Body = "Stages/Projectiles/LightningBall2Radius1_5",
                                           .Radius = 1.5f,
                                           .Speed = 5,
                                           .RotateSpeed = 0,
                                           .LifeTime = ReflectionObjectLifeTime,
                                           .HitChances = 9999},
                          from, (cast.TargetCenter() - from).Normalized(),
                          cast.SpecialAttack() * ReflectionObjectDamageCoefficient);
        std::vector<float> rings;
        for (float at = cast.Now; at <= cast.Now + ReflectionObjectLifeTime; at += FiringCircleProjectileInterval)
            rings.push_back(at);
        RideAtRemembering(cast, ball, rings, [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
            for (const Vec2 direction : Ring({.Count = CircleLightningAmount}))
                Fire(stage, boss, Bolt, at, direction, boss.SpecialAttack() * ProjectileDamageCoefficient);
        });
    });
}

}  // namespace

extern const BossRow EraMixSusanooHardBoss{
    .Name = "EraMix_Boss_SusanooHard",
    .AIType = MonsterAIType::EraMix_Boss_SusanooHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraMix_Boss_SusanooHardOutsideDashProjectileAction", EraMix_Boss_SusanooHardOutsideDashProjectileAction},
        {"EraMix_Boss_SusanooHardCircleLightningAction", EraMix_Boss_SusanooHardCircleLightningAction},
        {"EraMix_Boss_SusanooHardTargetRangeLightningAction", EraMix_Boss_SusanooHardTargetRangeLightningAction},
        {"EraMix_Boss_SusanooHardReflectionObjectAction", EraMix_Boss_SusanooHardReflectionObjectAction},
        {"EraMix_Boss_SusanooHardRandomLightningAction", EraMix_Boss_SusanooHardRandomLightningAction}}};

}  // namespace Vexel
