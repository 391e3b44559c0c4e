// While active, makes the hero faster, tougher and stronger by percentages, fills its shield on activation and
// refills it at a fixed period. What is left of the shield stays when the skill ends.
#pragma once

#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class PulseShieldSkill final : public SkillBase {
public:
    explicit PulseShieldSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    float RefillPeriod() const { return _refillPeriod - _refillPeriodDecreaseAmount; }

    PlayerCharacterStatCalculators& _characterStats;
    int _amountOnActivate;
    float _refillPeriod;
    int _amountOnRefill;
    StatModifierRef _moveSpeedIncreaser;
    StatModifierRef _maxHpIncreaser;
    StatModifierRef _attackPowerIncreaser;
    float _refillPeriodDecreaseAmount;
    int _additionalAmount;
    float _refillAt = 0;
};

}  // namespace Vexel
