// Hector of the mixed eras: two full dashes, a fan of six spinning shields that bounce round the arena, and two
// waves of six shields spiralling out of him, the second the mirror of the first.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr float HitTimeOnAttackAnimation = 0.2f;

void EraMixHectorMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 2, DashSpeed = 18, DashDuration = 0.8f;
    for (int dash = 0; static_cast<float>(dash) < DashCount; ++dash)
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
}

// The fan leaves 0.2 s into the attack, whatever its own events; with six none goes straight at the hero.
void EraMixHectorSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 6, .Sector = 150};
    static constexpr Reflecting Shield{.Type = AreaEffectType::EraMixHectorReflectionObject,
                                       .Radius = 1.2f,
                                       .Speed = 6,
                                       .LifeTime = 12,
                                       .KnockBack = 0.1f,
                                       .RotateSpeed = 720};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Start + HitTimeOnAttackAnimation, [](Cast& cast) {
        const Vec2 origin = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(origin), Fan))
            Fire(cast, Shield, origin, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// A wave 0.2 s into each of the two loops, from where he stands then; the odd wave is mirrored.
void EraMixHectorSpinMoveObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr SpiralRing Shields{.Type = AreaEffectType::EraMixHectorSpinMoveObject,
                                        .Count = 6,
                                        .AttackRadius = 1,
                                        .LifeTime = 15,
                                        .Spiral = {.StartRadius = 1,
                                                   .RadiusUpSpeed = 3,
                                                   .AngleUpSpeed = 45,
                                                   .RadiusUpAcceleration = 1,
                                                   .AngleUpAcceleration = 1,
                                                   .BodyRotatingSpeed = 720}};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", FireCount);
    skill.Play("SingleExecutionEnd");
    for (int wave = 0; wave < FireCount; ++wave)
        skill.After(
            attack.Start + HitTimeOnAttackAnimation + static_cast<float>(wave) * attack.Period, [wave](Cast& cast) {
                FireSpiralRing(cast, Shields, cast.Center(), wave % 2 == 1, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
            });
}

}  // namespace

extern const BossRow EraMixHectorBoss{
    .Name = "EraMix_Hector",
    .AIType = MonsterAIType::EraMix_HectorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixHectorMultiDashAction", EraMixHectorMultiDashAction},
               {"EraMixHectorSectorReflectionObjectAction", EraMixHectorSectorReflectionObjectAction},
               {"EraMixHectorSpinMoveObjectAction", EraMixHectorSpinMoveObjectAction}}};

}  // namespace Vexel
