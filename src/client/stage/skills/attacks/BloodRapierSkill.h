// Zodovevo's basic attack: while active, a draining thrust at the nearest target at the hero's attack speed; at the
// transcendent level also, on a period of its own, eight thrusts all round that drain life.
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
    void Thrust(PlayerCharacter& owner, Stage& stage, float now);
    void ReleaseBladeRing(PlayerCharacter& owner, Stage& stage);

    PlayerCharacterStatCalculators& _characterStats;
    float _weekKnockBackPower = 0.5f;
    float _mainKnockBackPower = 1.5f;
    float _transcendentKnockBackPower = 2;
    int _transcendentAttackCount = 8;
    float _attackPowerRate;
    StatModifierRef _attackSpeedIncreaser;
    float _attackRange;
    float _transcendentAttackPeriod;
    float _transcendentAttackDamageRatio;
    float _hpDrainRate;
    float _recoveryRatePerEnemy;
    float _maxRecoveryRate;
    float _bleedingDuration;
    float _bleedingDamagePercent;
    bool _isBleedingStackable;
    float _healingTomatoAreaHealingAmountPercent;
    float _lastAttackedAt = 0;
    float _lastTranscendentAttackedAt = 0;
};

}  // namespace Vexel
