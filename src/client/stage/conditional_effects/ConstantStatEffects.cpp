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

void HeroStatModifier::AddTo(PlayerCharacter& owner) const {
    for (const HeroStat stat : Stats)
        (owner.HeroStats().*stat).AddModifier(Modifier);
}

void HeroStatModifier::RemoveFrom(PlayerCharacter& owner) const {
    for (const HeroStat stat : Stats)
        (owner.HeroStats().*stat).RemoveModifier(Modifier);
}

void HeroStatModifier::ChangeValue(PlayerCharacter& owner, float value) const {
    RemoveFrom(owner);
    Modifier->ReInitializeValueForReusingStatModifier(value);
    AddTo(owner);
}

ConstantStatEffect::ConstantStatEffect(const ConstantStatEffectRecord& record, const std::vector<float>& arguments)
    : _record(record) {
    if (arguments.size() != record.Modifiers.size())
        throw ArgumentException(
            Format("{0} takes {1} arguments, not {2}.", record.ClassName, record.Modifiers.size(), arguments.size()));
    for (std::size_t i = 0; i < arguments.size(); ++i)
        _modifiers.push_back({record.Modifiers[i].Stats,
                              MakeModifier(arguments[i] * record.Modifiers[i].Scale, record.Modifiers[i].Kind)});
}

void ConstantStatEffect::Initialize(Stage&, PlayerCharacter& owner) {
    for (const HeroStatModifier& modifier : _modifiers)
        modifier.AddTo(owner);
}

void ConstantStatEffect::Destroy(Stage&, PlayerCharacter& owner) {
    for (const HeroStatModifier& modifier : _modifiers)
        modifier.RemoveFrom(owner);
}

void RegisterConstantStatEffects() {
    RegisterConditionalEffectRecords<ConstantStatEffect>(ConstantStatEffectRecords());
}

}  // namespace Vexel
