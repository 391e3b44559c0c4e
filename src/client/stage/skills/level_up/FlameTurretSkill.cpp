/*
 * Combines the skill's row with the hero's tuning at construction and, on each activation, asks
 * the hero to create the turrets. No reference to them is kept here, so the skill neither updates
 * nor ends them, and each works from the values it was given at creation.
 */
#include "client/stage/skills/level_up/FlameTurretSkill.h"

#include "base/Math.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/SummonedUnits.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

// The damage and explosion parameters are bonuses on top of 1, so 0.5 is stored as a coefficient
// of 1.5. The explosion is a switch: any value other than zero turns it on.
FlameTurretSkill::FlameTurretSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _damageCoefficientPerSecond(1 + inputs.Row.Parameter1),
      _duration(inputs.Row.Parameter2),
      _attackDistance(inputs.Row.Parameter3),
      _flameTurretAmount(ToInt(inputs.Row.Parameter4)),
      _explosionDamageCoefficient(1 + inputs.Row.Parameter5),
      _explosionRadius(inputs.Row.Parameter6),
      _additionalDurationRate(
          inputs.Parameters.GetParameterValue(CustomParameterType::FlameTurretAdditionalDurationRate)),
      _additionalDamageRate(inputs.Parameters.GetParameterValue(CustomParameterType::FlameTurretAdditionalDamageRate)),
      _additionalAmount(ToInt(inputs.Parameters.GetParameterValue(CustomParameterType::FlameTurretAdditionalAmount))),
      _withExplosion(inputs.Parameters.GetParameterValue(CustomParameterType::FlameTurretExplosion) != 0),
      _explosionStunDuration(
          inputs.Parameters.GetParameterValue(CustomParameterType::FlameTurretExplosionStunDuration)) {}

void FlameTurretSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    const int amount = _flameTurretAmount + _additionalAmount;
    if (amount < 1)
        return;
    // Each turret draws its own random point but shares the other values. The added rates multiply
    // the stored ones: a coefficient of 1.5 with a rate of 0.2 gives 1.8, and a duration of 5 with
    // a rate of 0.4 gives 7.
    for (int i = 0; i < amount; ++i)
        owner.CreateFlameTurret(
            {.Position = owner.Pos() + stage.GetRandom().InsideUnitCircle() * PLACE_RADIUS,
             .DamageCoefficientPerSecond = (1 + _additionalDamageRate) * _damageCoefficientPerSecond,
             .Duration = (1 + _additionalDurationRate) * _duration,
             .AttackDistance = _attackDistance,
             .ExplosionDamageCoefficient = (1 + _additionalDamageRate) * _explosionDamageCoefficient,
             .ExplosionRadius = _explosionRadius,
             .WithExplosion = _withExplosion,
             .ExplosionStunDuration = _explosionStunDuration});
}

}  // namespace Vexel
