/*
 * Turns a table of records into effects that put stat modifiers on the hero at entry and take the
 * same ones off at exit. Registration ties each record's class name to a builder; the builder
 * scales the arguments into modifiers once, and Initialize and Destroy then only add and remove
 * them. A change of value goes through HeroStatModifier, which lifts the modifier off its stats
 * first. The rocket of a defence stage has a class of its own, because its modifier sits on
 * another character's stats.
 */
#include "client/stage/conditional_effects/ConstantStatEffects.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;
using enum StatModType;

// Turns a percentage into a share: an argument of 15 becomes 0.15. Negated, it makes a loss, so 20
// becomes -0.2.
constexpr float Percent = 0.01f;

}  // namespace

// Effects and registered builders keep references to single records, so the vector must live on
// and never change after it is built.
const std::vector<ConstantStatEffectRecord>& ConstantStatEffectRecords() {
    // Each inner entry uses up one argument, in order. MultiplyAttackPowerAndMaxHp and
    // MultiplyMaxHpAndAttackPower differ in nothing but that order, so swapping entries swaps what
    // the static data's parameters mean. Two stats in one entry share one argument:
    // MultiplyAttackSpeed with 25 puts 0.25 on both attack speeds. An entry without a scale passes
    // its argument through, as ResurrectAndRecoverHp does with its count: (50, 1) gives a rate of
    // 0.5 and one resurrection.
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
        {"IncreaseDamageReduction", {{{&S::DamageReduction}, Flat, Percent}}},
        {"ResurrectAndRecoverHp", {{{&S::ResurrectHpRate}, Flat, Percent}, {{&S::MaxResurrectCount}, Flat}}},
        {"IncreaseMoveSpeedAndDodgeRate", {{{&S::MoveSpeed}, Flat}, {{&S::DodgeRate}, Flat, Percent}}},
        {"IncreaseCriticalCoefficient", {{{&S::CriticalCoefficient}, Flat, Percent}}},
        {"DecreaseAttackPowerAndIncreaseAttackRange",
         {{{&S::AttackPower}, PercentAdd, -Percent}, {{&S::AttackRangeDistanceRatio}, PercentAdd, Percent}}},
        {"AddAttackSpeed", {{{&S::CharacterAttackSpeed, &S::SkillAttackSpeed}, Flat}}},
        {"MultiplyAttackSpeed", {{{&S::CharacterAttackSpeed, &S::SkillAttackSpeed}, PercentAdd, Percent}}},
        {"IncreaseProjectileSpeed", {{{&S::ProjectileMoveSpeedIncreaseRate}, PercentAdd, Percent}}},
        {"IncreaseAcquisitionDistance", {{{&S::AcquisitionDistance}, PercentAdd, Percent}}},
        {"MultiplyAttackPowerAndMaxHp", {{{&S::AttackPower}, PercentAdd, Percent}, {{&S::MaxHP}, PercentAdd, Percent}}},
        {"MultiplyMaxHpAndAttackPower", {{{&S::MaxHP}, PercentAdd, Percent}, {{&S::AttackPower}, PercentAdd, Percent}}},
        {"AddAddAttackPowerAndMaxHp", {{{&S::AttackPower}, Flat}, {{&S::MaxHP}, Flat}}},
        {"IncreaseResurrectionCount", {{{&S::MaxResurrectCount}, Flat}}},
        // The evolution research's.
        {"EvolutionStrength", {{{&S::AttackPower}, Flat}}},
        {"EvolutionStamina", {{{&S::MaxHP}, Flat}}},
        {"EvolutionTenacity", {{{&S::DamageReduction}, Flat, Percent}}},
        {"EvolutionRestoration", {{{&S::EatingHPRecoveryRate}, Flat, Percent}}},
        {"BurningMeat", {{{&S::HPRecoveryRate}, PercentAdd, Percent}}},
        {"HAHAHTormentYou", {{{&S::CriticalChance}, Flat, Percent}}},
        {"SwooshAway", {{{&S::ProjectileMoveSpeedIncreaseRate}, PercentAdd, Percent}}},
        {"ComeHereFood", {{{&S::MoveSpeed}, PercentAdd, Percent}}},
        {"TodayExperimentFun", {{{&S::CriticalChance}, Flat, Percent}}},
        {"SweetFragranceLovely", {{{&S::HPRecoveryRate}, PercentAdd, Percent}}},
        {"WeaknessIsHere", {{{&S::CriticalChance}, Flat, Percent}}},
        {"ComeHereFight", {{{&S::AttackRangeDistanceRatio}, PercentAdd, Percent}}},
        {"SeasoningIsDelicious", {{{&S::HPRecoveryRate}, PercentAdd, Percent}}},
        {"GirlWillFinishFaster", {{{&S::CharacterAttackSpeed, &S::SkillAttackSpeed}, PercentAdd, Percent}}},
        {"ThisMeatIsFierce", {{{&S::MaxResurrectCount}, Flat}}},
        {"AcquisitionDistance", {{{&S::AcquisitionDistance}, PercentAdd, Percent}}},
        {"GoldIncreaseRate", {{{&S::GoldIncreaseRate}, Flat, Percent}}},
    };
    return records;
}

// The same modifier object goes on every listed stat, so one change of its value concerns them
// all.
void HeroStatModifier::AddTo(PlayerCharacter& owner) const {
    for (const HeroStat stat : Stats)
        (owner.HeroStats().*stat).AddModifier(Modifier);
}

// Hands each stat the very object that AddTo gave it, so Modifier must not be replaced in between.
void HeroStatModifier::RemoveFrom(PlayerCharacter& owner) const {
    for (const HeroStat stat : Stats)
        (owner.HeroStats().*stat).RemoveModifier(Modifier);
}

// Meant for a modifier that is already on the stats, since it ends by adding it. `value` is the
// final one: a percentage must already be a share, as no record's scale is applied here.
void HeroStatModifier::ChangeValue(PlayerCharacter& owner, float value) const {
    RemoveFrom(owner);
    // Changed while it is on none of the listed stats; adding it back is what makes them take up
    // the new value.
    Modifier->ReInitializeValueForReusingStatModifier(value);
    AddTo(owner);
}

// Makes the modifiers without touching any hero. The effect keeps a reference to the record, not a
// copy.
ConstantStatEffect::ConstantStatEffect(const ConstantStatEffectRecord& record, const std::vector<float>& arguments)
    : _record(record) {
    // Checked before the loop, which indexes the record's entries by argument. One argument for a
    // two-entry record such as IncreaseMoveSpeedAndDodgeRate throws instead of leaving half the
    // effect out.
    if (arguments.size() != record.Modifiers.size())
        throw ArgumentException(
            Format("{0} takes {1} arguments, not {2}.", record.ClassName, record.Modifiers.size(), arguments.size()));
    // For IncreaseMoveSpeedAndDodgeRate, (0.5, 10) gives a flat 0.5 on move speed and a flat 10 x
    // 0.01 = 0.1 on dodge rate.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        _modifiers.push_back({record.Modifiers[i].Stats,
                              MakeModifier(arguments[i] * record.Modifiers[i].Scale, record.Modifiers[i].Kind)});
}

// Adds the modifiers made in the constructor. A second call without Destroy would add the same
// objects again.
void ConstantStatEffect::Initialize(Stage&, PlayerCharacter& owner) {
    for (const HeroStatModifier& modifier : _modifiers)
        modifier.AddTo(owner);
}

// Removes the objects that Initialize added and keeps them, so the effect can enter another stage.
void ConstantStatEffect::Destroy(Stage&, PlayerCharacter& owner) {
    for (const HeroStatModifier& modifier : _modifiers)
        modifier.RemoveFrom(owner);
}

namespace {

// (rocketMaxHpIncreasePercent): more hit points for the rocket that a defence stage has the hero guard; elsewhere
// nothing. The stage type is asked at both ends, so the modifier comes and goes in pairs.
class IncreaseRocketMaxHp final : public ConditionalEffectBase {
public:
    explicit IncreaseRocketMaxHp(const std::vector<float>& arguments) {
        if (arguments.size() != 1)
            throw ArgumentException("IncreaseRocketMaxHp takes 1 argument.");
        // Made once and kept, so that Destroy can remove the same object. An argument of 30 gives
        // a PercentAdd of 0.3.
        _modifier = MakeModifier(arguments[0] * Percent, PercentAdd);
    }
    // The hero is left unused, since the modifier goes on the rocket's own maximum hit points.
    void Initialize(Stage& stage, PlayerCharacter&) override {
        if (Character* rocket = DefendedRocket(stage))
            rocket->Stats().MaxHP.AddModifier(_modifier);
    }
    // Must be given the stage that Initialize had, or the modifier would be looked for on another
    // rocket.
    void Destroy(Stage& stage, PlayerCharacter&) override {
        if (Character* rocket = DefendedRocket(stage))
            rocket->Stats().MaxHP.RemoveModifier(_modifier);
    }

private:
    // Null means that there is nothing to modify, and both callers then do nothing. The stage is
    // asked for its rocket only when its type is Defence.
    static Character* DefendedRocket(Stage& stage) {
        return stage.GetStageType() == StageType::Defence ? stage.Rocket() : nullptr;
    }

    StatModifierRef _modifier;
};

}  // namespace

// Adds a builder for every record and one for the rocket. It creates no effect, so wrong argument
// counts show only when an effect is built.
void RegisterConstantStatEffects() {
    // The builders hold references into this vector, which works because it is a static and not a
    // temporary.
    RegisterConditionalEffectRecords<ConstantStatEffect>(ConstantStatEffectRecords());
    RegisterConditionalEffect("IncreaseRocketMaxHp", [](const std::vector<float>& arguments) {
        return std::make_unique<IncreaseRocketMaxHp>(arguments);
    });
}

}  // namespace Vexel
