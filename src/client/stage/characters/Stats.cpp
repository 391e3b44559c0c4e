/*
 * Computes stats from a base and a list of shared modifiers, and groups them into the sets a
 * character or player carries. Changes to a stat mark it and raise the owner's watched flag, while
 * the arithmetic waits until `Value` or `ValueAfterSum` calls `Refresh`. The sets reach their
 * stats through name and pointer lists, which drive both clearing and the text dump. The player's
 * set extends the common list with its own, so a stat missing from these lists would be neither
 * cleared nor printed.
 */
#include "client/stage/characters/Stats.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

namespace {

// Four decimals, halves to the even digit, worked out in double precision.
float RoundToFourDecimals(float value) {
    // For example 1.23456 scales to 12345.6, rounds to 12346 and comes back as 1.2346.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10000.0) / 10000.0);
}

}  // namespace

std::string StatModifier::ToString() const {
    // The source is printed as its address in hexadecimal and left blank when there is none,
    // because it is an identity and its type is unknown here.
    return "Type(" + EnumName(Type) + "), Value(" + Format("{0:F2}", _value) + "), Source(" +
           (Source ? Format("{0:X}", reinterpret_cast<std::uintptr_t>(Source)) : std::string()) + ")";
}

float StatCalculator::Value() {
    Refresh();
    return _value;
}

float StatCalculator::ValueAfterSum() {
    Refresh();
    return _valueAfterSum;
}

// The first read computes because the flag starts raised. A base set to the value last used causes
// no new computation. Giving a held modifier another value does not raise the flag by itself, so
// the cached result stands until something else asks for a computation.
void StatCalculator::Refresh() {
    if (_isDirty || _baseValue != _lastBaseValue) {
        _lastBaseValue = _baseValue;
        _value = CalculateFinalValue();
        _isDirty = false;
    }
}

void StatCalculator::AddModifier(StatModifierRef modifier) {
    _modifiers.push_back(std::move(modifier));
    _isDirty = true;
    NoteChange();
}

// The pointers are shared, not the modifiers copied, so a new value given to one of them reaches
// both stats when they next compute. Removing it from one stat leaves it in the other.
void StatCalculator::AddModifier(const StatCalculator& stat) {
    _modifiers.insert(_modifiers.end(), stat._modifiers.begin(), stat._modifiers.end());
    _isDirty = true;
    NoteChange();
}

bool StatCalculator::RemoveModifier(const StatModifierRef& modifier) {
    return RemoveModifier(modifier.get());
}

// The pointer is compared and not followed. An equal value in another object does not match, and
// an object added twice needs two removals.
bool StatCalculator::RemoveModifier(const StatModifier* modifier) {
    const auto found = std::find_if(_modifiers.begin(), _modifiers.end(),
                                    [&](const StatModifierRef& held) { return held.get() == modifier; });
    // Nothing changed, so neither the cached value nor the owner's flag is disturbed.
    if (found == _modifiers.end())
        return false;
    _modifiers.erase(found);
    _isDirty = true;
    NoteChange();
    return true;
}

void StatCalculator::ClearModifiers() {
    _modifiers.clear();
    _isDirty = true;
    NoteChange();
}

// Modifiers made without a source hold null, so passing null removes all of those together.
bool StatCalculator::RemoveAllModifiersFromSource(const void* source) {
    const auto removed =
        std::erase_if(_modifiers, [&](const StatModifierRef& modifier) { return modifier->Source == source; });
    if (removed == 0)
        return false;
    _isDirty = true;
    NoteChange();
    return true;
}

// Works on the modifiers as they stand, without the cache, the base or the rounding.
float StatCalculator::GetTotalFlat() const {
    float total = 0;
    for (const auto& modifier : _modifiers)
        if (modifier->Type == StatModType::Flat)
            total += modifier->Value();
    return total;
}

float StatCalculator::GetTotalPercentAdd() const {
    float total = 0;
    for (const auto& modifier : _modifiers)
        if (modifier->Type == StatModType::PercentAdd)
            total += modifier->Value();
    return total;
}

// Base 100 with Flat 10, PercentAdd 0.2 and 0.3, and PercentMult 0.5 in the default orders goes to
// 110, then by 1.5 to 165, then by 1.5 to 247.5. `_valueAfterSum` is 110.
float StatCalculator::CalculateFinalValue() {
    float value = _baseValue;
    // Order decides the sequence, not type, and equal orders keep the sequence in which they were
    // added. The stored list itself is sorted, so `StatModifiers` may show a different sequence
    // after a read.
    std::stable_sort(_modifiers.begin(), _modifiers.end(),
                     [](const StatModifierRef& a, const StatModifierRef& b) { return a->Order < b->Order; });
    float sum = 0;
    for (std::size_t i = 0; i < _modifiers.size(); ++i) {
        const StatModifier& modifier = *_modifiers[i];
        switch (modifier.Type) {
            case StatModType::PercentMult: value *= 1 + modifier.Value(); break;
            case StatModType::PercentAdd:
                sum += modifier.Value();
                // A run of added percentages is applied once, at its last member. The end of the
                // list is tested first so that the next element is read only if it exists. A Flat
                // ordered between 0.2 and 0.3 splits the run, and the two then multiply as 1.2 and
                // 1.3.
                if (i + 1 == _modifiers.size() || _modifiers[i + 1]->Type != StatModType::PercentAdd) {
                    _valueAfterSum = value;
                    value *= 1 + sum;
                    sum = 0;
                }
                break;
            case StatModType::Flat: value += modifier.Value(); break;
        }
    }
    return RoundToFourDecimals(value);
}

// Modifiers worth 0 are left out, and the closing `Value` call refreshes the stat before the final
// figure is printed.
std::string StatCalculator::DetailToString() {
    std::string text = "기본값:" + Format("{0:F2}", _baseValue) + "\n";
    for (const auto& modifier : _modifiers)
        if (modifier->Value() != 0)
            text += "(" + modifier->ToString() + "\n";
    return text + "최종값:" + Format("{0:F2}", Value()) + "\n";
}

BaseStats BaseStats::FromMonsterStaticData(const Shared::MonsterStaticData& staticData, float hpWeight,
                                           float attackPowerWeight, float moveSpeedWeight) {
    if (hpWeight <= 0)
        Log::I().Warn(Format("몬스터[{0} : {1}] 스폰의 HPWeight 가 [{2}]임. 잘못된 데이터임.", staticData.MonsterType,
                             staticData.AIType, hpWeight));
    if (attackPowerWeight <= 0)
        Log::I().Warn(Format("몬스터[{0} : {1}] 스폰의 AttackPowerWeight 가 [{2}]임. 잘못된 데이터임.",
                             staticData.MonsterType, staticData.AIType, attackPowerWeight));
    // A MaxHP of 200 with weight 1.5 starts at 300. Attack power comes from the collision figure,
    // and knock-back resistance takes no weight.
    return {.MaxHP = staticData.MaxHP * hpWeight,
            .AttackPower = staticData.CollisionAttackPower * attackPowerWeight,
            .BasicAttackSpeed = staticData.SpecialAttack1AttackSpeed,
            .SkillAttackSpeed = 0,
            .MoveSpeed = staticData.MoveSpeed * moveSpeedWeight,
            .KnockBackResistance = staticData.KnockBackResistance};
}

// Sets six bases and leaves the modifiers and the other stats' bases alone.
void CharacterStatCalculators::SetBaseStats(const BaseStats& baseStats) {
    MaxHP.SetBaseValue(baseStats.MaxHP);
    AttackPower.SetBaseValue(baseStats.AttackPower);
    CharacterAttackSpeed.SetBaseValue(baseStats.BasicAttackSpeed);
    SkillAttackSpeed.SetBaseValue(baseStats.SkillAttackSpeed);
    MoveSpeed.SetBaseValue(baseStats.MoveSpeed);
    KnockBackResistance.SetBaseValue(baseStats.KnockBackResistance);
    // This is the final value, so modifiers already held count in the check. Both 0 and 1 pass.
    const float resistance = KnockBackResistance.Value();
    if (resistance < 0 || resistance > 1)
        Log::I().Error(
            Format("넉백저항이 잘못 설정되었습니다. 입력값[{0}] 0.0f<= value <=1.0f 의 조건을 만족해야 "
                   "합니다. 수정해주세요.",
                   resistance));
}

void CharacterStatCalculators::ClearModifiers() {
    // The qualified call keeps to the common stats even on a player's object, whose override
    // clears the remaining ones itself. Bases stay as they are.
    for (auto& [name, stat] : CharacterStatCalculators::NamedStats())
        stat->ClearModifiers();
}

// The pointers lead into this object, so the list must not outlive it.
std::vector<CharacterStatCalculators::NamedStat> CharacterStatCalculators::NamedStats() {
    return {{"MaxHP", &MaxHP},
            {"AttackPower", &AttackPower},
            {"CharacterAttackSpeed", &CharacterAttackSpeed},
            {"SkillAttackSpeed", &SkillAttackSpeed},
            {"MoveSpeed", &MoveSpeed},
            {"KnockBackResistance", &KnockBackResistance},
            {"DamageReduction", &DamageReduction},
            {"DurationIncreaseRate", &DurationIncreaseRate},
            {"ProjectileMoveSpeedIncreaseRate", &ProjectileMoveSpeedIncreaseRate},
            {"ReceivedDamageIncrease", &ReceivedDamageIncrease},
            {"CriticalChance", &CriticalChance},
            {"CriticalCoefficient", &CriticalCoefficient}};
}

std::string CharacterStatCalculators::ToString() {
    std::string text;
    // This call is virtual, so a player's dump includes the player's own stats after the common
    // ones.
    for (auto& [name, stat] : NamedStats())
        text += std::string(name) + "\n" + stat->DetailToString();
    return text;
}

void PlayerCharacterStatCalculators::ClearModifiers() {
    CharacterStatCalculators::ClearModifiers();
    for (auto& [name, stat] : OwnStats())
        stat->ClearModifiers();
}

std::vector<CharacterStatCalculators::NamedStat> PlayerCharacterStatCalculators::NamedStats() {
    auto stats = CharacterStatCalculators::NamedStats();
    for (const auto& own : OwnStats())
        stats.push_back(own);
    return stats;
}

std::vector<CharacterStatCalculators::NamedStat> PlayerCharacterStatCalculators::OwnStats() {
    return {{"CharacterAttackKnockBackPower", &CharacterAttackKnockBackPower},
            {"SkillAttackKnockBackPower", &SkillAttackKnockBackPower},
            {"BulletCount", &BulletCount},
            {"AdditionalBulletPenetrationCount", &AdditionalBulletPenetrationCount},
            {"BulletSplitCount", &BulletSplitCount},
            {"AcquisitionDistance", &AcquisitionDistance},
            {"ExpIncreaseRate", &ExpIncreaseRate},
            {"AdditionalExpRate", &AdditionalExpRate},
            {"AttackRangeDistanceRatio", &AttackRangeDistanceRatio},
            {"GoldIncreaseRate", &GoldIncreaseRate},
            {"AddMaxSummonCount", &AddMaxSummonCount},
            {"EatingHPRecoveryRate", &EatingHPRecoveryRate},
            {"DodgeRate", &DodgeRate},
            {"MinorHazardProjectileDodgeRate", &MinorHazardProjectileDodgeRate},
            {"HPRecoveryRate", &HPRecoveryRate},
            {"MaxResurrectCount", &MaxResurrectCount},
            {"ResurrectHpRate", &ResurrectHpRate}};
}

}  // namespace Vexel
