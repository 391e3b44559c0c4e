/*
 * Turns one skill row and the hero's custom parameters into a set of drones whose life is tied to
 * the active phase. The constructor copies those numbers once, so a parameter that changes later
 * does not reach a skill already built. Activate has the hero create the drones and keeps only
 * handles to them, and Deactivate goes through the same handles to have the hero destroy what is
 * still there.
 */
#include "client/stage/skills/level_up/LaserDroneSkill.h"

#include "base/Math.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/SummonedUnits.h"

namespace Vexel {

// The row's first parameter is stored with 1 added, so 0.5 becomes a coefficient of 1.5 and 0
// still leaves 1.
LaserDroneSkill::LaserDroneSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _damageCoefficientPerSecond(inputs.Row.Parameter1 + 1),
      _attackPeriod(inputs.Row.Parameter2),
      _attackDuration(inputs.Row.Parameter3),
      _attackDistance(inputs.Row.Parameter4),
      _laserDroneAmount(ToInt(inputs.Row.Parameter5)),
      _bossEliteBonusDamageCoefficient(inputs.Row.Parameter6),
      _additionalAttackSpeedRate(
          inputs.Parameters.GetParameterValue(CustomParameterType::LaserDroneAdditionalAttackSpeedRate)),
      _additionalDamageRate(inputs.Parameters.GetParameterValue(CustomParameterType::LaserDroneAdditionalDamageRate)),
      _additionalAmount(inputs.Parameters.GetParameterValue(CustomParameterType::LaserDroneAdditionalAmount)),
      _slowRateForNotBoss(inputs.Parameters.GetParameterValue(CustomParameterType::LaserDroneSlowRateForNotBoss)),
      _slowRateForBoss(inputs.Parameters.GetParameterValue(CustomParameterType::LaserDroneSlowRateForBoss)) {}

void LaserDroneSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    // A share of a drone counts as a whole one.
    const float total = static_cast<float>(_laserDroneAmount) + _additionalAmount;
    // With 2 drones in the row and 0.5 extra the total is 2.5, so k runs through 0, 1 and 2 and
    // three drones appear. A total of zero or less makes none.
    for (int k = 0; total > static_cast<float>(k); ++k)
        _laserDrones.emplace_back(
            owner.CreateLaserDrone({.DamageCoefficientPerSecond = _damageCoefficientPerSecond,
                                    .BossEliteBonusDamageCoefficient = _bossEliteBonusDamageCoefficient,
                                    .AdditionalDamageRate = _additionalDamageRate,
                                    .AttackPeriod = _attackPeriod / (1 + _additionalAttackSpeedRate),
                                    .AttackDuration = _attackDuration,
                                    .AttackDistance = _attackDistance,
                                    .SlowRateForNotBoss = _slowRateForNotBoss,
                                    .SlowRateForBoss = _slowRateForBoss}));
}

void LaserDroneSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Deactivate(owner, stage, now);
    // A drone may have gone before the phase ends, so each handle is resolved first and an empty
    // one is passed over.
    for (Handle<LaserDrone>& drone : _laserDrones)
        if (LaserDrone* live = drone.Get())
            owner.DestroySummonedUnit(*live);
    // Without this the next phase would add its drones behind dead handles.
    _laserDrones.clear();
}

}  // namespace Vexel
