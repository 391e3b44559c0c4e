// A basic attack that, while active, makes the hero attack faster by a flat bonus from its row: the hero's base attack
// speed is 0, so the bonus is the attack's cadence in attacks per second.
#pragma once

#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class FasterAttackSkill : public SkillBase {
public:
    FasterAttackSkill(const SkillInputs& inputs, float attackSpeedBonus);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

protected:
    PlayerCharacterStatCalculators& _characterStats;
    CustomParameterManager& _customParameters;

private:
    StatModifierRef _attackSpeedIncreaser;
};

}  // namespace Vexel
