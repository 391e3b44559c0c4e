#include "client/stage/conditional_effects/ConstantStatEffects.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;
using enum StatModType;

constexpr float Percent = 0.01f;

}  // namespace

const std::vector<ConstantStatEffectRecord>& ConstantStatEffectRecords() {
    static const std::vector<ConstantStatEffectRecord> records = {
        {"AddMaxHp", {{{&S::MaxHP}, Flat}}},
        {"MultiplyMaxHp", {{{&S::MaxHP}, PercentAdd, Percent}}},
        {"AddAttackPower", {{{&S::AttackPower}, Flat}}},
        {"MultiplyAttackPower", {{{&S::AttackPower}, PercentAdd, Percent}}},
        {"AddCharacterAttackSpeed", {{{&S::CharacterAttackSpeed}, Flat}}},
        {"MultiplyCharacterAttackSpeed", {{{&S::CharacterAttackSpeed}, PercentAdd, Percent}}},
        {"AddMoveSpeed", {{{&S::MoveSpeed}, Flat}}},
        {"MultiplyMoveSpeed", {{{&S::MoveSpeed}, PercentAdd, Percent}}},
        {"MultiplyAttackRange", {{{&S::AttackRangeDistanceRatio}, PercentAdd, Percent}}},
        {"MultiplyKnockbackPower",
         {{{&S::CharacterAttackKnockBackPower, &S::SkillAttackKnockBackPower}, PercentAdd, Percent}}},
        {"AddCharacterAttackKnockBackPower", {{{&S::CharacterAttackKnockBackPower}, Flat}}},
        {"AddDamageReduction", {{{&S::DamageReduction}, Flat, Percent}}},
        {"MultiplyDamageReduction", {{{&S::DamageReduction}, PercentAdd, Percent}}},
        {"AddDodgeRate", {{{&S::DodgeRate}, Flat, Percent}}},
        {"IncreaseCriticalChance", {{{&S::CriticalChance}, Flat, Percent}}},
        {"IncreaseExpIncreaseRate", {{{&S::ExpIncreaseRate}, Flat, Percent}}},
        {"IncreaseHPRecoveryRate", {{{&S::HPRecoveryRate}, Flat, Percent}}},
        {"DecreaseAttackPowerButIncreaseAttackSpeed",
         {{{&S::AttackPower}, PercentAdd, -Percent},
          {{&S::CharacterAttackSpeed, &S::SkillAttackSpeed}, PercentAdd, Percent}}},
        {"DecreaseAttackPowerButIncreaseDamageReduction",
         {{{&S::AttackPower}, PercentAdd, -Percent}, {{&S::DamageReduction}, Flat, Percent}}},
    };
    return records;
}

ConstantStatEffect::ConstantStatEffect(const ConstantStatEffectRecord& record, const std::vector<float>& arguments)
    : _record(record) {
    if (arguments.size() != record.Modifiers.size())
        throw ArgumentException(
            Format("{0} takes {1} arguments, not {2}.", record.ClassName, record.Modifiers.size(), arguments.size()));
    for (std::size_t i = 0; i < arguments.size(); ++i)
        _modifiers.push_back(MakeModifier(arguments[i] * record.Modifiers[i].Scale, record.Modifiers[i].Kind));
}

void ConstantStatEffect::Initialize(Stage&, PlayerCharacter& owner) {
    PlayerCharacterStatCalculators& stats = owner.HeroStats();
    for (std::size_t i = 0; i < _modifiers.size(); ++i)
        for (const HeroStat stat : _record.Modifiers[i].Stats)
            (stats.*stat).AddModifier(_modifiers[i]);
}

void ConstantStatEffect::Destroy(Stage&, PlayerCharacter& owner) {
    PlayerCharacterStatCalculators& stats = owner.HeroStats();
    for (std::size_t i = 0; i < _modifiers.size(); ++i)
        for (const HeroStat stat : _record.Modifiers[i].Stats)
            (stats.*stat).RemoveModifier(_modifiers[i]);
}

void RegisterConstantStatEffects() {
    for (const ConstantStatEffectRecord& record : ConstantStatEffectRecords())
        RegisterConditionalEffect(record.ClassName, [&record](const std::vector<float>& arguments) {
            return std::make_unique<ConstantStatEffect>(record, arguments);
        });
}

}  // namespace Vexel
