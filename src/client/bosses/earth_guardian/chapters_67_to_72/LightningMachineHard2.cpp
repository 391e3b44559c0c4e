// The second hard lightning machine stands where it is: a ring of weaving balls that leave lightning behind them, a
// homing ball that bursts into spinning sparks, four quick rings of bolts, and eight warned strikes that each loose
// a ring of bolts as they fall.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EarthGuardian_Boss_LightningMachineHard2CircleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr float WaveProjectileRadius = 1, WaveProjectileKnobackPower = 0.1f;
    static constexpr float AreaEffectRadius = 2, AreaEffectDamageRatio = 0.5f;
    const Span attack = skill.Play("attack");
    skill.Play("idle");
    skill.After(attack.Hit(), [](Cast& cast) {
        FireWaveTrailRing(cast, {.Radius = WaveProjectileRadius,
                                 .KnockBack = WaveProjectileKnobackPower,
                                 .StrikeRadius = AreaEffectRadius,
                                 .StrikeDamageRatio = AreaEffectDamageRatio});
    });
}

// The attack clip waits its turn behind what the body plays rather than cutting it off; the ball still leaves the
// clip's hit time after the skill begins, and the skill lasts the clip's length.
void EarthGuardian_Boss_LightningMachineHard2HomingSplitSpinMoveObjectAction(BossSkill& skill) {
    skill.ShowNext("attack");
    skill.SetLength(skill.Measure("attack"));
    skill.After(skill.Start() + skill.MeasureHit("attack"), [](Cast& cast) {
        const Vec2 from = cast.Bone("attack");
        CreateLightningMachineHard2HomingSplitSpinMoveObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                               .Target = cast.LastTarget(),
                                                                               .StartPosition = from,
                                                                               .StartDirection = cast.AimFrom(from)});
    });
}

// The points are drawn as the skill begins; each strike's ring leaves as its lightning falls, long after the skill.
void EarthGuardian_Boss_LightningMachineHard2RandomLightningFollowUpAction(BossSkill& skill) {
    static constexpr int AreaEffectCount = 8, CircleFireAmount = 6;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 2;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_25",
                                   .Radius = 0.25f,
                                   .Speed = 15,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50};
    const Span attack = skill.Play("attack");
    skill.Loop("idle", skill.Measure("idle"));
    const Cast now = skill.Present();
    skill.After(attack.Hit(), [points = CombatSystem::GetRandomInsideRectPositions(
                                   now.Arena(), AreaEffectRadius, AreaEffectCount, now.Dice())](Cast& cast) {
        for (const Vec2 point : points) {
            auto& strike = CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                               {.Owner = &cast.Owner(),
                                                                .AttackPosition = point,
                                                                .AttackRadius = AreaEffectRadius,
                                                                .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                                .IndicatorTime = IndicatorDuration});
            RideAtRemembering(
                cast, strike, {cast.Now + IndicatorDuration}, [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                        Fire(stage, boss, Bolt, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
        }
    });
}

}  // namespace

extern const BossRow LightningMachineHard2Boss{
    .Name = "LightningMachineHard2",
    .AIType = MonsterAIType::EarthGuardian_Boss_LightningMachineHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EarthGuardian_Boss_LightningMachineHard2HomingSplitSpinMoveObjectAction",
                EarthGuardian_Boss_LightningMachineHard2HomingSplitSpinMoveObjectAction},
               {"EarthGuardian_Boss_LightningMachineHard2MultipleCircleProjectileAction",
                EarthGuardian_Boss_LightningMachineHard2MultipleCircleProjectileAction},
               {"EarthGuardian_Boss_LightningMachineHard2RandomLightningFollowUpAction",
                EarthGuardian_Boss_LightningMachineHard2RandomLightningFollowUpAction},
               {"EarthGuardian_Boss_LightningMachineHard2CircleWaveFollowUpProjectileAction",
                EarthGuardian_Boss_LightningMachineHard2CircleWaveFollowUpProjectileAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
