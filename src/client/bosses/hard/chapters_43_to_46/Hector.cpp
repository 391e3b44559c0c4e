// Hector of the hard era charges twice, throws a fan of six spinning shields that bounce about the arena, and
// releases rings of shields that spiral out from him, each ring turning the other way from the one before.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"

namespace Vexel {
namespace {

// The shields leave 0.2 s into the throw, which has no hit of its own.
constexpr float HitTimeOnAttackAnimation = 0.2f;
constexpr float DamageCoefficient = 1;

// Each charge aims where the hero is as it starts to run, and hurts only by his touch.
void EraHard_Boss_HectorMultiDashAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    for (int i = 0; i < DashCount; ++i)
        skill.Dash({.Speed = 18, .Duration = 0.8f, .Warning = DashWarning::None, .WarnsAtFirstFrame = true});
}

// Six shields over 150 degrees about the line to the hero, none straight at him.
void EraHard_Boss_HectorSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr Reflecting Shield{.Type = AreaEffectType::EraMixHectorReflectionObject,
                                       .Radius = 1.2f,
                                       .Speed = 10,
                                       .LifeTime = 12,
                                       .KnockBack = 0.1f,
                                       .RotateSpeed = 720};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Start + HitTimeOnAttackAnimation, [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFrom(cast.Center()), {.Count = 6, .Sector = 150}))
            Fire(cast, Shield, cast.Center(), direction, cast.SpecialAttack() * DamageCoefficient);
    });
}

// A ring of six from his centre at each release, the even ones turning counter-clockwise and the odd ones back.
void RingsOfShields(BossSkill& skill, int fireCount, float radiusUpSpeed, float angleUpSpeed) {
    const SpiralRing ring{.Type = AreaEffectType::EraMixHectorSpinMoveObject,
                          .Count = 6,
                          .AttackRadius = 1,
                          .LifeTime = 15,
                          .Spiral = {.StartRadius = 1,
                                     .RadiusUpSpeed = radiusUpSpeed,
                                     .AngleUpSpeed = angleUpSpeed,
                                     .RadiusUpAcceleration = 1,
                                     .AngleUpAcceleration = 1,
                                     .BodyRotatingSpeed = 720}};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span release = skill.LoopTimes("SingleExecutionAction", fireCount);
    skill.Play("SingleExecutionEnd");
    skill.Times({.First = release.Start + HitTimeOnAttackAnimation,
                 .Count = fireCount,
                 .Period = release.Period,
                 .Strict = true},
                [ring](Cast& cast, int k) {
                    FireSpiralRing(cast, ring, cast.Center(), k % 2 == 1, cast.SpecialAttack() * DamageCoefficient);
                });
}

void EraHard_Boss_HectorSpinMoveObjectAction(BossSkill& skill) {
    RingsOfShields(skill, 3, 2, 45);
}

// Four rings that spread much faster and turn more slowly.
void EraHard_Boss_HectorSpinMoveObjectAction2(BossSkill& skill) {
    RingsOfShields(skill, 4, 12, 20);
}

}  // namespace

extern const BossRow HardHectorBoss{
    .Name = "EraHard_Boss_Hector",
    .AIType = MonsterAIType::EraHard_Boss_HectorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_HectorMultiDashAction", EraHard_Boss_HectorMultiDashAction},
               {"EraHard_Boss_HectorSectorReflectionObjectAction", EraHard_Boss_HectorSectorReflectionObjectAction},
               {"EraHard_Boss_HectorSpinMoveObjectAction", EraHard_Boss_HectorSpinMoveObjectAction},
               {"EraHard_Boss_HectorSpinMoveObjectAction2", EraHard_Boss_HectorSpinMoveObjectAction2}}};

}  // namespace Vexel
