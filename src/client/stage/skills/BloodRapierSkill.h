// Zodovevo's basic attack: while active, a draining thrust at the nearest target at the hero's attack speed.
#pragma once

#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class BloodRapierSkill final : public SkillBase {
public:
    static constexpr float BLEEDING_DAMAGE_COEFFICIENT = 0.33f;
    // The thrust's reach at a range ratio of 1.
    static constexpr float BASE_REACH = 5;

    explicit BloodRapierSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    PlayerCharacterStatCalculators& _characterStats;
    float _weekKnockBackPower = 0.5f;
    float _mainKnockBackPower = 1.5f;
    float _attackPowerRate;
    StatModifierRef _attackSpeedIncreaser;
    float _attackRange;
    float _recoveryRatePerEnemy;
    float _maxRecoveryRate;
    float _bleedingDuration;
    float _bleedingDamagePercent;
    bool _isBleedingStackable;
    float _healingTomatoAreaHealingAmountPercent;
    float _lastAttackedAt = 0;
};

}  // namespace Vexel
