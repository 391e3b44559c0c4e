// Yoyo's basic attack: while active, a yo-yo thrown at the nearest target at the hero's attack speed.
#pragma once

#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class BattleYoYoSkill final : public SkillBase {
public:
    // Outward flight time at a projectile-speed rate of 1.
    static constexpr float DEFAULT_MOVING_DURATION = 0.215f;

    explicit BattleYoYoSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    PlayerCharacterStatCalculators& _characterStats;
    float _attackPowerRate;
    StatModifierRef _attackSpeedIncreaser;
    float _knockbackPower;
    float _attackRange;
    float _waitingDuration;
    float _attackRadius;
    float _gradeEffectAttackRangeRatio;
    float _increaseBattleYoYoDamagePercent;
    float _lastAttackedAt = 0;
};

}  // namespace Vexel
