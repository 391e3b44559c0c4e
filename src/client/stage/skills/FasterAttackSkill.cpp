/*
 * Holds a flat attack-speed modifier on the hero's shared stat for exactly the active phase;
 * Update is left to the derived attack, which passes in its own bonus.
 */
#include "client/stage/skills/FasterAttackSkill.h"

namespace Vexel {

FasterAttackSkill::FasterAttackSkill(const SkillInputs& inputs, float attackSpeedBonus)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _customParameters(inputs.Parameters),
      _attackSpeedIncreaser(MakeModifier(attackSpeedBonus, StatModType::Flat, this)) {}

void FasterAttackSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
}

void FasterAttackSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Taken before the base call resets the flag, so only a real deactivation removes the
    // modifier.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (wasActivated)
        _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
}

}  // namespace Vexel
