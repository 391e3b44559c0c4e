// The abandoned specimen of the mixed-era chapters and his hard self, who fight with poison: rings of poison bodies
// spiralling out, each turning against the one before; eight poison balls that leave trails of pools; two balls that
// burst into spinning rings where they stop; and six balls lobbed about him onto spots kept apart, each leaving a pool.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/bosses/kit/attacks/SpiralVolleys.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

struct SpinFamily {
    int FireCount = 0;
    int FireAmount = 0;
    float FireDelay = 0;
    float RadiusUpSpeed = 0;
    float AngleUpSpeed = 0;
    float AreaEffectLifeTime = 0;
    // The first ring turns clockwise, and the next the other way.
    bool FirstClockwise = false;
};

// A ring from where he stands at each of its moments, the rings turning by turns one way and the other.
void SpinAreaEffect(BossSkill& skill, const SpinFamily& family) {
    static constexpr float AttackRadius = 0.5f, DamageCoefficient = 1;
    FireSpiralVolleys(skill, {.Count = family.FireCount,
                              .Period = family.FireDelay,
                              .Ring = {.Type = AreaEffectType::AbandoneSpecimenSpinAreaEffect,
                                       .Count = family.FireAmount,
                                       .AttackRadius = AttackRadius,
                                       .LifeTime = family.AreaEffectLifeTime,
                                       .Spiral = {.StartRadius = 1,
                                                  .RadiusUpSpeed = family.RadiusUpSpeed,
                                                  .AngleUpSpeed = family.AngleUpSpeed,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0}},
                              .MirroredFirst = family.FirstClockwise,
                              .DamageRatio = DamageCoefficient});
}

// Four rings of eight, 0.7 s apart, the first counter-clockwise.
void EraMix_Boss_AbandonedSpeciMenSpinAreaEffectAction(BossSkill& skill) {
    SpinAreaEffect(skill, {.FireCount = 4,
                           .FireAmount = 8,
                           .FireDelay = 0.7f,
                           .RadiusUpSpeed = 4,
                           .AngleUpSpeed = 60,
                           .AreaEffectLifeTime = 12,
                           .FirstClockwise = false});
}

// Three slow-turning rings of ten, half a second apart, the first clockwise.
void EraMix_Boss_AbandonedSpeciMenHardSpinAreaEffectAction(BossSkill& skill) {
    SpinAreaEffect(skill, {.FireCount = 3,
                           .FireAmount = 10,
                           .FireDelay = 0.5f,
                           .RadiusUpSpeed = 2,
                           .AngleUpSpeed = 60,
                           .AreaEffectLifeTime = 10,
                           .FirstClockwise = true});
}

// The same three rings widening fast and turning slowly.
void EraMix_Boss_AbandonedSpeciMenHardFastSpinAreaEffectAction(BossSkill& skill) {
    SpinAreaEffect(skill, {.FireCount = 3,
                           .FireAmount = 10,
                           .FireDelay = 0.5f,
                           .RadiusUpSpeed = 8,
                           .AngleUpSpeed = 20,
                           .AreaEffectLifeTime = 10,
                           .FirstClockwise = true});
}

// Eight balls in a ring at the throw's hit; each lays a pool where it is every 0.1 s for as long as it flies.
void EraMix_Boss_AbandonedSpeciMenCircleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float ProjectileDamageCoefficient = 1, CreateAreaEffectInterval = 0.1f,
                           AreaEffectDamageCoefficient = 1, AreaEffectAttackRadius = 2, AreaEffectLifeTime = 8,
                           AreaEffectPoisonAttackTickPeriod = 0.5f;
    // The poison ball's picture is of the split skill's ball of 0.8; these are drawn up to the 2 they hit.
    static constexpr float PictureRadius = 0.8f;
    static constexpr Straight Ball{.Body = "Stages/AreaEffects/PoisonEffects/PoisonBall",
                                   .Radius = 2,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 40,
                                   .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount})) {
            auto& ball = Fire(cast, Ball, cast.Center(), direction, cast.SpecialAttack() * ProjectileDamageCoefficient);
            ball.GetNode().SetLocalScale(Ball.Radius / PictureRadius);
            RideEveryRemembering(
                cast, ball,
                {.First = cast.Now, .Duration = Ball.AliveDistance / Ball.Speed, .Period = CreateAreaEffectInterval},
                [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    CreatePoisonousAreaEffect(stage, {.Owner = boss.Alive(),
                                                      .Alliance = boss.Alliance(),
                                                      .ByBoss = true,
                                                      .MadeBy = boss.Kind(),
                                                      .Position = at,
                                                      .LifeTime = AreaEffectLifeTime,
                                                      .TickPeriod = AreaEffectPoisonAttackTickPeriod,
                                                      .Damage = boss.SpecialAttack() * AreaEffectDamageCoefficient,
                                                      .Radius = AreaEffectAttackRadius});
                });
        }
    });
}

// Two slow balls 45 degrees to either side of the hero. A ball's touch hurts nobody: the ring of eight it bursts into
// there does, or where it stops after 10 units; a ball makes one ring either way.
void EraMix_Boss_AbandonedSpeciMenSplitSpinMoveObjectAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 2;
    static constexpr float SectorAngle = 90, ProjectileDamageCoefficient = 1, SpinMoveObjectDamageCoefficient = 0.5f;
    static constexpr Straight Ball{.Body = "Stages/AreaEffects/PoisonEffects/PoisonBall",
                                   .Radius = 0.75f,
                                   .Speed = 5,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 10,
                                   .RemovableBySpinBlade = false};
    static const ShotHandlers Bursts = BurstingInto({.Ring = {.Type = AreaEffectType::AbandoneSpecimenSpinAreaEffect,
                                                              .Count = 8,
                                                              .AttackRadius = 0.4f,
                                                              .LifeTime = 9,
                                                              .Spiral = StarSparkSpiral},
                                                     .DamageRatio = SpinMoveObjectDamageCoefficient});
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        const Vec2 aim = (cast.TargetPos() - from).Normalized();
        for (int i = 0; i < ProjectileAmount; ++i)
            Fire(cast, Ball, from, aim.Rotated(SectorAngle * static_cast<float>(i) - SectorAngle * 0.5f),
                 cast.SpecialAttack() * ProjectileDamageCoefficient, Bursts);
    });
}

// Six spots within 10 of him, each kept 3.75 from those before it where fifty draws allow; all are warned of as the
// skill begins, and the balls leave 0.075 s apart from the throw's hit.
void EraMix_Boss_AbandonedSpeciMenThrowPoisonAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 6, Tries = 50;
    static constexpr float DamageCoefficient = 1, AreaEffectDuration = 5, AreaEffectRadius = 2.5f, ThrowDistance = 10,
                           ThrowDelay = 0.075f;
    const Span attack = SingleExecution(skill);
    const float wait = attack.Hit() - skill.Start();
    const Cast now = skill.Present();
    const std::vector<Vec2> poisonThrowPositions =
        SpacedInDisc(now.Center(), ThrowDistance, AreaEffectAmount, AreaEffectRadius * 1.5f, Tries, now.Dice());
    for (std::size_t i = 0; i < poisonThrowPositions.size(); ++i)
        CreatePoisonBall(now.GetStage(), {.Owner = &now.Owner(),
                                          .StartPosition = now.Center(),
                                          .EndPosition = poisonThrowPositions[i],
                                          .WaitTime = wait + ThrowDelay * static_cast<float>(i),
                                          .AttackRadius = AreaEffectRadius,
                                          .Damage = now.SpecialAttack() * DamageCoefficient,
                                          .AttackDuration = AreaEffectDuration});
}

}  // namespace

extern const BossRow EraMixAbandonedSpeciMenBoss{
    .Name = "EraMix_Boss_AbandonedSpeciMen",
    .AIType = MonsterAIType::EraMix_Boss_AbandonedSpeciMenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.5f,
    .Skills = {{"EraMix_Boss_AbandonedSpeciMenSpinAreaEffectAction", EraMix_Boss_AbandonedSpeciMenSpinAreaEffectAction},
               {"EraMix_Boss_AbandonedSpeciMenThrowPoisonAction", EraMix_Boss_AbandonedSpeciMenThrowPoisonAction},
               {"EraMix_Boss_AbandonedSpeciMenSplitSpinMoveObjectAction",
                EraMix_Boss_AbandonedSpeciMenSplitSpinMoveObjectAction},
               {"EraMix_Boss_AbandonedSpeciMenCircleWaveFollowUpProjectileAction",
                EraMix_Boss_AbandonedSpeciMenCircleWaveFollowUpProjectileAction}},
    .Mover = BossMover::Stand};

extern const BossRow EraMixAbandonedSpeciMenHardBoss{
    .Name = "EraMix_Boss_AbandonedSpeciMenHard",
    .AIType = MonsterAIType::EraMix_Boss_AbandonedSpeciMenHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_AbandonedSpeciMenThrowPoisonAction", EraMix_Boss_AbandonedSpeciMenThrowPoisonAction},
               {"EraMix_Boss_AbandonedSpeciMenCircleWaveFollowUpProjectileAction",
                EraMix_Boss_AbandonedSpeciMenCircleWaveFollowUpProjectileAction},
               {"EraMix_Boss_AbandonedSpeciMenHardFastSpinAreaEffectAction",
                EraMix_Boss_AbandonedSpeciMenHardFastSpinAreaEffectAction},
               {"EraMix_Boss_AbandonedSpeciMenHardSpinAreaEffectAction",
                EraMix_Boss_AbandonedSpeciMenHardSpinAreaEffectAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
