// A character's fighting numbers: each stat is a base value plus modifiers that skills, effects and equipment add and
// take away. The final value is computed when first read after a change and rounded to four decimals.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/PackedHeap.h"

namespace Shared {
struct HeroData;
struct HeroStaticData;
struct MonsterStaticData;
}  // namespace Shared

namespace Vexel {

VEXEL_ENUM(StatModType, Flat = 100, PercentAdd = 200, PercentMult = 300);

// Whoever adds a modifier keeps it and removes that same object later; two stats may hold one modifier. `Source` only
// identifies who added it, for removing everything of one source at once.
class StatModifier {
public:
    StatModifier(float value, StatModType type) : StatModifier(value, type, ToNumber(type), nullptr) {}
    StatModifier(float value, StatModType type, int order) : StatModifier(value, type, order, nullptr) {}
    StatModifier(float value, StatModType type, const void* source)
        : StatModifier(value, type, ToNumber(type), source) {}
    StatModifier(float value, StatModType type, int order, const void* source)
        : Type(type), Order(order), Source(source), _value(value) {}

    float Value() const { return _value; }
    // The stats that hold it see the new value at their next computation.
    void ReInitializeValueForReusingStatModifier(float value) { _value = value; }
    std::string ToString() const;

    const StatModType Type;
    const int Order;
    const void* const Source;

private:
    float _value;
};

using StatModifierRef = std::shared_ptr<StatModifier>;

inline StatModifierRef MakeModifier(float value, StatModType type, const void* source = nullptr) {
    return std::make_shared<StatModifier>(value, type, source);
}

// On a 16-byte boundary, with what a read of an unchanged stat looks at in its first 16 bytes, so that a walk that
// reads one stat of each of a crowd's characters (their move speed) fetches one line for it, never two.
class alignas(16) StatCalculator {
public:
    StatCalculator() = default;
    explicit StatCalculator(float baseValue) : _baseValue(baseValue) {}

    float BaseValue() const { return _baseValue; }
    // Noticed at the next read by comparison with the base last used.
    void SetBaseValue(float baseValue) {
        _baseValue = baseValue;
        NoteChange();
    }
    // Raises the flag whenever the value may have changed, so that an owner can keep the value among the fields that it
    // reads every frame and ask again only then.
    void WatchBy(bool& changed) {
        _changed = &changed;
        changed = true;
    }

    float Value();
    // The value just before the last run of added percentages applied.
    float ValueAfterSum();

    // The same modifier added twice counts twice.
    void AddModifier(StatModifierRef modifier);
    // Every modifier of the other stat, not its base.
    void AddModifier(const StatCalculator& stat);
    // The first occurrence of that object.
    bool RemoveModifier(const StatModifierRef& modifier);
    bool RemoveModifier(const StatModifier* modifier);
    void ClearModifiers();
    bool RemoveAllModifiersFromSource(const void* source);

    float GetTotalFlat() const;
    float GetTotalPercentAdd() const;
    const std::vector<StatModifierRef>& StatModifiers() const { return _modifiers; }
    std::string DetailToString();

private:
    void Refresh();
    float CalculateFinalValue();
    void NoteChange() {
        if (_changed)
            *_changed = true;
    }

    float _baseValue = 0;
    float _lastBaseValue = 0;
    float _value = 0;
    bool _isDirty = true;
    float _valueAfterSum = 0;
    std::vector<StatModifierRef> _modifiers;
    bool* _changed = nullptr;
};

// The six numbers that start a character's life.
struct BaseStats {
    float MaxHP = 0;
    float AttackPower = 0;
    float BasicAttackSpeed = 0;
    float SkillAttackSpeed = 0;
    float MoveSpeed = 0;
    float KnockBackResistance = 0;

    // Warns of a weight of 0 or less and uses it anyway.
    static BaseStats FromMonsterStaticData(const Shared::MonsterStaticData& staticData, float hpWeight,
                                           float attackPowerWeight, float moveSpeedWeight);
    static BaseStats FromHeroData(const Shared::HeroStaticData& heroStaticData, const Shared::HeroData& heroData);
};

class IReadOnlyCharacterStatCalculators {
public:
    virtual ~IReadOnlyCharacterStatCalculators() = default;
    virtual float MaxHPValue() = 0;
    virtual float AttackPowerValue() = 0;
    virtual float CharacterAttackSpeedValue() = 0;
    virtual float SkillAttackSpeedValue() = 0;
    virtual float MoveSpeedValue() = 0;
    virtual float KnockBackResistanceValue() = 0;
    virtual float DamageReductionValue() = 0;
    virtual float DurationIncreaseRateValue() = 0;
    virtual float ProjectileMoveSpeedIncreaseRateValue() = 0;
    virtual float ReceivedDamageIncreaseValue() = 0;
};

class CharacterStatCalculators : public IReadOnlyCharacterStatCalculators, public Base::PackedAllocation {
public:
    StatCalculator MaxHP;
    StatCalculator AttackPower;
    StatCalculator CharacterAttackSpeed;
    StatCalculator SkillAttackSpeed;
    StatCalculator MoveSpeed;
    StatCalculator KnockBackResistance;
    StatCalculator DamageReduction;
    StatCalculator DurationIncreaseRate{1};
    StatCalculator ProjectileMoveSpeedIncreaseRate{1};
    StatCalculator ReceivedDamageIncrease;
    StatCalculator CriticalChance;
    StatCalculator CriticalCoefficient{2};

    // Logs an error for a knock-back resistance outside [0, 1] and keeps it.
    void SetBaseStats(const BaseStats& baseStats);
    virtual void ClearModifiers();
    virtual std::string ToString();

    float MaxHPValue() override { return MaxHP.Value(); }
    float AttackPowerValue() override { return AttackPower.Value(); }
    float CharacterAttackSpeedValue() override { return CharacterAttackSpeed.Value(); }
    float SkillAttackSpeedValue() override { return SkillAttackSpeed.Value(); }
    float MoveSpeedValue() override { return MoveSpeed.Value(); }
    float KnockBackResistanceValue() override { return KnockBackResistance.Value(); }
    float DamageReductionValue() override { return DamageReduction.Value(); }
    float DurationIncreaseRateValue() override { return DurationIncreaseRate.Value(); }
    float ProjectileMoveSpeedIncreaseRateValue() override { return ProjectileMoveSpeedIncreaseRate.Value(); }
    float ReceivedDamageIncreaseValue() override { return ReceivedDamageIncrease.Value(); }

protected:
    using NamedStat = std::pair<const char*, StatCalculator*>;
    virtual std::vector<NamedStat> NamedStats();
};

class PlayerCharacterStatCalculators final : public CharacterStatCalculators {
public:
    StatCalculator CharacterAttackKnockBackPower{1};
    StatCalculator SkillAttackKnockBackPower{1};
    StatCalculator BulletCount;
    StatCalculator AdditionalBulletPenetrationCount;
    StatCalculator BulletSplitCount;
    StatCalculator AcquisitionDistance{1.5f};
    StatCalculator ExpIncreaseRate;
    StatCalculator AdditionalExpRate;
    StatCalculator AttackRangeDistanceRatio{1};
    StatCalculator GoldIncreaseRate;
    StatCalculator AddMaxSummonCount;
    StatCalculator EatingHPRecoveryRate{1};
    StatCalculator DodgeRate;
    StatCalculator MinorHazardProjectileDodgeRate;
    StatCalculator HPRecoveryRate{1};
    StatCalculator MaxResurrectCount;
    StatCalculator ResurrectHpRate{0.5f};

    void ClearModifiers() override;

protected:
    std::vector<NamedStat> NamedStats() override;
    std::vector<NamedStat> OwnStats();
};

}  // namespace Vexel
