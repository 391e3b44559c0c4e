/*
 * Ties three stat modifiers to the active phase and feeds the hero's shield on a timer. Activate
 * adds the modifiers, gives the first amount and sets the first refill time; Update compares the
 * clock with that time; Deactivate takes the same modifiers off again. Both ways of feeding the
 * shield go through AddToShield.
 */
#include "client/stage/skills/level_up/PulseShieldSkill.h"

#include "base/Math.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

namespace {

// Creates the shield only if the hero has none, so an existing one is topped up and not replaced.
void AddToShield(PlayerCharacter& owner, int amount) {
    Shield* shield = owner.GetShield();
    if (!shield)
        shield = &owner.CreateShield();
    shield->IncreaseShieldAmount(amount);
}

}  // namespace

// Parameters 4 to 6 are whole percentages: 15 becomes a modifier of 0.15.
PulseShieldSkill::PulseShieldSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _amountOnActivate(ToInt(inputs.Row.Parameter1)),
      _refillPeriod(inputs.Row.Parameter2),
      _amountOnRefill(ToInt(inputs.Row.Parameter3)),
      _moveSpeedIncreaser(MakeModifier(inputs.Row.Parameter4 * 0.01f, StatModType::PercentAdd, this)),
      _maxHpIncreaser(MakeModifier(inputs.Row.Parameter5 * 0.01f, StatModType::PercentAdd, this)),
      _attackPowerIncreaser(MakeModifier(inputs.Row.Parameter6 * 0.01f, StatModType::PercentAdd, this)),
      _refillPeriodDecreaseAmount(
          inputs.Parameters.GetParameterValue(CustomParameterType::PulseShieldRefillPeriodDecreaseAmount)),
      _additionalAmount(ToInt(inputs.Parameters.GetParameterValue(CustomParameterType::AdditionalPulseShieldAmount))) {}

void PulseShieldSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    _characterStats.MoveSpeed.AddModifier(_moveSpeedIncreaser);
    _characterStats.MaxHP.AddModifier(_maxHpIncreaser);
    _characterStats.AttackPower.AddModifier(_attackPowerIncreaser);
    AddToShield(owner, _amountOnActivate + _additionalAmount);
    _refillAt = now + RefillPeriod();
}

void PulseShieldSkill::Update(PlayerCharacter& owner, Stage& /*stage*/, float now) {
    if (now <= _refillAt)
        return;
    // Counts on from the due time and not from now, so late frames do not add up. With a period of
    // 3 and a refill due at 13, an update at 13.2 sets the next to 16, not 16.2.
    _refillAt += RefillPeriod();
    AddToShield(owner, _amountOnRefill + _additionalAmount);
}

void PulseShieldSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Read before the base call, which may change the flag. Modifiers are removed only if this
    // skill was active and had added them.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (!wasActivated)
        return;
    _characterStats.MoveSpeed.RemoveModifier(_moveSpeedIncreaser);
    _characterStats.MaxHP.RemoveModifier(_maxHpIncreaser);
    _characterStats.AttackPower.RemoveModifier(_attackPowerIncreaser);
}

}  // namespace Vexel
