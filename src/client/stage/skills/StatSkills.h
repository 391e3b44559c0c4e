// The skills that change the hero's stats, heal it, fill its HP buffer or add damage against bosses, and create no
// stage object. Most are passive: switched on when learnt and kept until the next level replaces them.
#pragma once

#include <vector>

#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

// One modifier of a simple stat skill: which stat, of what kind, and its value from the row.
struct StatSkillChange {
    StatCalculator PlayerCharacterStatCalculators::*Stat;
    StatModType Type;
    float (*Value)(const Shared::SkillStaticData& row);
};

// The twelve skills that only hold modifiers while active, as one table.
struct StatSkillRecord {
    Shared::SkillId Id;
    std::vector<StatSkillChange> Changes;
};
const std::vector<StatSkillRecord>& StatSkillRecords();

class SimpleStatSkill final : public SkillBase {
public:
    SimpleStatSkill(const SkillInputs& inputs, const StatSkillRecord& record);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter&, Stage&, float) override {}
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    const StatSkillRecord& _record;
    std::vector<StatModifierRef> _modifiers;
};

class HealOverTimeSkill final : public SkillBase {
public:
    explicit HealOverTimeSkill(const SkillInputs& inputs);
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    float _recoveryAmount;
    float _recoveryDuration;
    float _recoveryAt = 0;
};

class BossDamageUpSkill final : public SkillBase {
public:
    explicit BossDamageUpSkill(const SkillInputs& inputs);
    void Update(PlayerCharacter&, Stage&, float) override {}
    void AttackedEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy, float damage) override;

private:
    float _additionalDamageRatio;
};

class ChargeHPBufferOverTimeSkill final : public SkillBase {
public:
    explicit ChargeHPBufferOverTimeSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    StatModifierRef _increaseHpBufferMaxHp;
    float _chargeHpBufferPercentage;
    float _chargeHpBufferTimeInterval;
    float _chargeHpBufferAt = 0;
};

class ChronoBoosterSkill final : public SkillBase {
public:
    static constexpr float HP_RECOVERY_PERIOD = 5;
    static constexpr float HP_BUFFER_INCREASE_RATE = 0.04f;
    static constexpr float HP_BUFFER_CHARGE_RATE = 0.04f;

    explicit ChronoBoosterSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    float _hpRecoveryRate;
    float _hpBufferRecoveryPeriod;
    StatModifierRef _acquisitionDistanceIncreaser;
    StatModifierRef _moveSpeedIncreaser;
    StatModifierRef _maxHpIncreaser;
    StatModifierRef _dodgeRateIncreaser;
    StatModifierRef _hpBufferIncreaser;
    float _recoverHpAt = 0;
    float _chargeHpBufferAt = 0;
};

// Stacks from the monsters eliminated while it is active; the count lives in the hero's numbers, so an upgrade keeps
// it.
class CreatureSavingsSkill final : public SkillBase {
public:
    explicit CreatureSavingsSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;
    int CurrentStack() const { return _currentStack; }

private:
    void UpdateStack();
    void ReplaceModifiers(PlayerCharacter& owner);
    void RemoveModifiers(PlayerCharacter& owner);

    CustomParameterManager& _customParameters;
    float _dodgeRateIncreaserValue;
    float _moveSpeedIncreaserValue;
    float _attackSpeedIncreaserValue;
    float _skillSpeedIncreaserValue;
    float _attackRangeDistanceIncreaserValue;
    int _stackKillAmount;
    int _maxStackValue;
    int _maxCreatureKillCount = 0;
    std::int64_t _prevStageKillCount = 0;
    int _currentStack = 0;
    int _currentKillCount = 0;
    // Dodge, move speed, attack speed, skill speed, range; empty until the first activation.
    std::vector<std::pair<StatCalculator PlayerCharacterStatCalculators::*, StatModifierRef>> _modifiers;
};

}  // namespace Vexel
