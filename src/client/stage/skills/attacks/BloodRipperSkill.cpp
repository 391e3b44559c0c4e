/*
 * Turns a data row and the hero's custom parameters into one slash area effect for each
 * activation. The constructor reads both sources once, so a custom parameter changed later does
 * not reach an existing skill object. Activate picks the direction and works out the damage from
 * the attack power of that moment, while Cooltime scales the row's cooldown by the stored speed
 * rate.
 */
#include "client/stage/skills/attacks/BloodRipperSkill.h"

#include "client/stage/area_effects/hero/attacks/BloodRipperSlashAreaEffectObject.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillBuilders.h"

namespace Vexel {

using P = CustomParameterType;

// Parameters 2 and 3 are percentages in the row and are kept as ratios, so 5 becomes 0.05.
BloodRipperSkill::BloodRipperSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _damageCoefficient(inputs.Row.Parameter1),
      _recoveryRatePerEnemy(inputs.Row.Parameter2 * 0.01f),
      _maxRecoveryRate(inputs.Row.Parameter3 * 0.01f),
      _attackDistance(inputs.Row.Parameter4),
      _additionalAttackSpeedRate(inputs.Parameters.GetParameterValue(P::BloodRipperSlashAdditionalAttackSpeedRate)),
      _additionalRangeRate(inputs.Parameters.GetParameterValue(P::BloodRipperSlashAdditionalRangeRate)),
      _maxHpProportionalBonusDamageRateForNotBoss(
          inputs.Parameters.GetParameterValue(P::BloodRipperMaxHpProportionalBonusDamageRateForNotBoss)),
      _maxHpProportionalBonusDamageRateForBoss(
          inputs.Parameters.GetParameterValue(P::BloodRipperMaxHpProportionalBonusDamageRateForBoss)) {}

float BloodRipperSkill::Cooltime() const {
    // The speed rate divides the cooldown rather than being subtracted from it: a rate of 0.25
    // turns 10 into 8.
    return StaticData().Cooltime / (1 + _additionalAttackSpeedRate);
}

void BloodRipperSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    const float distance = _attackDistance * (1 + _additionalRangeRate);
    Vec2 direction;
    if (Character* target =
            stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.Pos(), distance, IsHittable))
        direction = (target->CenterPos() - owner.CenterPos()).Normalized();
    // Still zero when no enemy is within the distance; a random direction then takes over.
    if (direction.SqrMagnitude() == 0) {
        const Vec2 point = stage.GetRandom().InsideUnitCircle();
        // The random point can be the exact centre of the circle, which has no direction, so right
        // stands in.
        direction = point.SqrMagnitude() == 0 ? Vec2{1, 0} : point.Normalized();
    }
    CreateBloodRipperSlashAreaEffect(
        stage, owner,
        {.Direction = direction,
         .Distance = distance,
         .Damage = _damageCoefficient * owner.HeroStats().AttackPower.Value(),
         .RecoverRatePerEnemy = _recoveryRatePerEnemy,
         .MaxRecoverRate = _maxRecoveryRate,
         .MaxHpProportionalBonusDamageRateForNotBoss = _maxHpProportionalBonusDamageRateForNotBoss,
         .MaxHpProportionalBonusDamageRateForBoss = _maxHpProportionalBonusDamageRateForBoss});
}

void AddBloodRipperSkill(SkillBuilders& builders) {
    builders.Builders[Shared::SkillId::BloodRipper] = Build<BloodRipperSkill>;
}

}  // namespace Vexel
