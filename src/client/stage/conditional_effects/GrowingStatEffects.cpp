// Bonuses that grow during the stage: a step every so many seconds, a step per level, revival, hit taken or stunned
// enemy killed, the blood ripper's own counts, and a maximum that ramps up over the first five minutes. The value
// never falls during the stage.
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillSet.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;
using enum StatModType;

// Grows hero stats during a stage by changing or replacing modifiers as time passes, events arrive
// or counters rise. The table-driven effect takes its steps from a clock or from an event, with an
// optional ceiling. The remaining effects poll in Update, comparing the hero's custom parameters,
// skill set or the game clock with the progress they have stored. Percent arguments become
// fractions in the constructors, so values and ceilings are compared on the same scale. Destroy
// takes the modifier off the hero again.
struct SteppedStatEffectRecord {
    const char* ClassName;
    // The event that takes a step; without one, a step is due every `TimeInterval` seconds from construction.
    std::vector<InstantConditionType> Conditions;
    // In seconds of game time; zero marks a record that is driven by events, which Update then
    // skips.
    float TimeInterval;
    std::vector<HeroStat> Stats;
    StatModType Kind;
    // (step) alone grows without end; (step, ceiling) stops once the value reaches the ceiling, which the last step
    // may pass.
    bool HasCeiling;
};

// Copied into the table on the first call of Records(), so that call must come after this vector
// has been constructed.
const std::vector<HeroStat> BothAttackSpeeds = {&S::CharacterAttackSpeed, &S::SkillAttackSpeed};

const std::vector<SteppedStatEffectRecord>& Records() {
    using enum InstantConditionType;
    // A record has either an interval or an event, not both, so its bonus grows by one route only.
    static const std::vector<SteppedStatEffectRecord> records = {
        {"IncreaseAttackRangeDistanceRatioPerTimeInterval", {}, 35, {&S::AttackRangeDistanceRatio}, PercentAdd, true},
        {"IncreaseAttackSpeedPerTimeInterval", {}, 45, BothAttackSpeeds, PercentAdd, true},
        {"IncreaseDurationIncreaseRatePerTimeInterval", {}, 55, {&S::DurationIncreaseRate}, PercentAdd, true},
        {"IncreaseAttackPowerPerTimeInterval", {}, 20, {&S::AttackPower}, PercentAdd, true},
        {"MultiplyAttackRangeOnLevelUp", {OnLevelUp}, 0, {&S::AttackRangeDistanceRatio}, PercentAdd, false},
        {"MultiplyAttackSpeedOnLevelUp", {OnLevelUp}, 0, BothAttackSpeeds, PercentAdd, false},
        {"MultiplySkillDurationOnLevelUp", {OnLevelUp}, 0, {&S::DurationIncreaseRate}, PercentAdd, false},
        {"MultiplyMaxHpOnLevelUp", {OnLevelUp}, 0, {&S::MaxHP}, PercentAdd, false},
        {"MultiplyAttackPowerOnLevelUp", {OnLevelUp}, 0, {&S::AttackPower}, PercentAdd, false},
        {"IncreaseDamageReductionOnResurrected", {Resurrected}, 0, {&S::DamageReduction}, Flat, false},
        {"IncreaseHPRecoveryRateOnResurrected", {Resurrected}, 0, {&S::HPRecoveryRate}, Flat, false},
        {"IncreaseAttackSpeedOnHitted", {HittedByEnemy}, 0, BothAttackSpeeds, PercentAdd, true},
        {"MultiplyAttackPowerOnKillStunnedCreature", {KilledStunnedEnemy}, 0, {&S::AttackPower}, PercentAdd, true},
    };
    return records;
}

class SteppedStatEffect final : public ConditionalEffectBase {
public:
    SteppedStatEffect(const SteppedStatEffectRecord& record, const std::vector<float>& arguments)
        : ConditionalEffectBase(record.Conditions), _record(record) {
        ExpectConditionalEffectArguments(record.ClassName, arguments, record.HasCeiling ? 2 : 1);
        _step = arguments[0] * 0.01f;
        // The zero is not used as a limit: BelowCeiling looks at HasCeiling first.
        _maxIncreaseRate = record.HasCeiling ? arguments[1] * 0.01f : 0;
        _modifier = {record.Stats, MakeModifier(0, record.Kind)};
        _increaseAt = Engine::GameTime::Now() + record.TimeInterval;
    }

    // Attached while its value is still zero, so that each later step is a ChangeValue on a
    // modifier the hero already has.
    void Initialize(Stage&, PlayerCharacter& owner) override { _modifier.AddTo(owner); }
    void Destroy(Stage&, PlayerCharacter& owner) override { _modifier.RemoveFrom(owner); }

    void Update(Stage&, PlayerCharacter& owner) override {
        // The interval test is what keeps event records from growing on every update, since their
        // due time is simply the moment of construction.
        if (_record.TimeInterval <= 0 || Engine::GameTime::Now() < _increaseAt || !BelowCeiling())
            return;
        _modifier.ChangeValue(owner, _modifier.Value() + _step);
        // Moves on from the due time, not from now, so late frames do not shift the schedule: a
        // step due at 135 and taken at 135.4 with an interval of 35 makes the next one due at 170.
        // Since one update takes at most one step, a longer delay is caught up over the following
        // updates.
        _increaseAt += _record.TimeInterval;
    }

    // The four handlers ignore the details of their event, so a hit counts as one step whatever
    // its other arguments say.
    void OnLevelUp(Stage&, PlayerCharacter& owner) override { Step(owner); }
    void Resurrected(Stage&, PlayerCharacter& owner) override { Step(owner); }
    void HittedByEnemy(Stage&, PlayerCharacter& owner, Character*, float) override { Step(owner); }
    void KilledStunnedEnemy(Stage&, PlayerCharacter& owner, Character&) override { Step(owner); }

private:
    // Looks at the value before the step: with step 0.04 and ceiling 0.1 the value goes 0.04,
    // 0.08, 0.12 and then stops.
    bool BelowCeiling() const { return !_record.HasCeiling || _modifier.Value() < _maxIncreaseRate; }
    void Step(PlayerCharacter& owner) {
        if (BelowCeiling())
            _modifier.ChangeValue(owner, _modifier.Value() + _step);
    }

    const SteppedStatEffectRecord& _record;
    float _step = 0;
    float _maxIncreaseRate = 0;
    HeroStatModifier _modifier;
    float _increaseAt = 0;
};

// (int targetKillCount, additionalMaxHpPercent): more maximum hit points per so many kills by the blood ripper's
// slash, up to a fifth. A target below 1 never grows.
class IncreaseMaxHpOnKillEnemyByBloodRipperSlash final : public ConditionalEffectBase {
public:
    static constexpr float MAX_ADDITIONAL_MAX_HP_RATE = 0.2f;

    explicit IncreaseMaxHpOnKillEnemyByBloodRipperSlash(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("IncreaseMaxHpOnKillEnemyByBloodRipperSlash", arguments, 2);
        _targetKillCount = ToInt(arguments[0]);
        _additionalMaxHpRate = arguments[1] * 0.01f;
        _modifier = {{&S::MaxHP}, MakeModifier(0, PercentAdd)};
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        // The count lives on the hero, not in this effect, so it is cleared on entry and again in
        // Destroy; otherwise kills from before would count towards this bonus.
        owner.CustomParameters().ChangeParameterValue(CustomParameterType::BloodRipperSlashKillCount, 0);
        _modifier.AddTo(owner);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().ChangeParameterValue(CustomParameterType::BloodRipperSlashKillCount, 0);
        _modifier.RemoveFrom(owner);
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        // A target of zero has to leave here: the loop below would not advance, and its division
        // would be by zero.
        if (_targetKillCount < 1 || _modifier.Value() >= MAX_ADDITIONAL_MAX_HP_RATE)
            return;
        const int kills = static_cast<int>(
            owner.CustomParameters().GetParameterValue(CustomParameterType::BloodRipperSlashKillCount));
        // Several thresholds may be crossed between two updates. With a target of 10, 10 kills
        // applied and 35 counted, the loop applies 20 and 30 and leaves five kills towards the
        // next threshold.
        while (kills >= _lastAppliedKillCount + _targetKillCount) {
            _lastAppliedKillCount += _targetKillCount;
            const float thresholds = static_cast<float>(_lastAppliedKillCount / _targetKillCount);
            // Set from the total number of thresholds instead of added to, then clipped: at 0.03
            // each, seven thresholds come to 0.21 and give 0.2.
            _modifier.ChangeValue(owner, std::min(_additionalMaxHpRate * thresholds, MAX_ADDITIONAL_MAX_HP_RATE));
        }
    }

private:
    int _targetKillCount = 0;
    float _additionalMaxHpRate = 0;
    HeroStatModifier _modifier;
    // Moves in whole multiples of _targetKillCount, so dividing it by the target leaves no
    // remainder.
    int _lastAppliedKillCount = 0;
};

// (additionalAttackPowerPercent, maxAttackPowerPercent): more attack power per blood-ripper slash, up to a ceiling.
class IncreaseAttackPowerPerBloodRipperSlash final : public ConditionalEffectBase {
public:
    explicit IncreaseAttackPowerPerBloodRipperSlash(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("IncreaseAttackPowerPerBloodRipperSlash", arguments, 2);
        _additionalAttackPowerRate = arguments[0] * 0.01f;
        _maxAttackPowerRate = arguments[1] * 0.01f;
        _modifier = {{&S::AttackPower}, MakeModifier(0, PercentAdd)};
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        // Starts the hero's slash count afresh, because Update turns the whole count into the
        // bonus and not just what was added since.
        owner.CustomParameters().ChangeParameterValue(CustomParameterType::BloodRipperSlashCount, 0);
        _modifier.AddTo(owner);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().ChangeParameterValue(CustomParameterType::BloodRipperSlashCount, 0);
        _modifier.RemoveFrom(owner);
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        if (_modifier.Value() >= _maxAttackPowerRate)
            return;
        const int slashes =
            static_cast<int>(owner.CustomParameters().GetParameterValue(CustomParameterType::BloodRipperSlashCount));
        // Only a higher count than the last one applied leads to a change, so an unchanged or
        // reset counter does not lower the bonus.
        if (_lastAppliedSlashCount >= slashes)
            return;
        _lastAppliedSlashCount = slashes;
        // Worked out from the whole count, so slashes between two updates are not lost: at 0.02
        // each with a ceiling of 0.3, 12 slashes give 0.24 and 20 give 0.3.
        _modifier.ChangeValue(owner,
                              std::min(_additionalAttackPowerRate * static_cast<float>(slashes), _maxAttackPowerRate));
    }

private:
    float _additionalAttackPowerRate = 0;
    float _maxAttackPowerRate = 0;
    HeroStatModifier _modifier;
    int _lastAppliedSlashCount = 0;
};

// (maxHpIncrementPercentage): the maximum rises evenly over the first 300 seconds of the stay, refreshed four times
// a second. The new modifier goes on before the old one comes off, so the maximum never dips.
class IncreaseMaxHPDuring300Second final : public ConditionalEffectBase {
public:
    static constexpr float CheckPeriod = 0.25f;
    static constexpr float RampTime = 300;

    explicit IncreaseMaxHPDuring300Second(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("IncreaseMaxHPDuring300Second", arguments, 1);
        _maxHpIncrementRate = arguments[0] * 0.01f;
    }
    void Initialize(Stage&, PlayerCharacter&) override {
        // The ramp is measured from here, not from construction, so time spent before entry does
        // not count.
        _activeAt = Engine::GameTime::Now();
        _nextCheckAt = _activeAt + CheckPeriod;
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (_isMaxHpUpEnd || now < _nextCheckAt)
            return;
        // Counted from now, so a long frame causes one refresh and not a burst. Nothing is lost by
        // that, because the value comes from the elapsed time.
        _nextCheckAt = now + CheckPeriod;
        const float elapsed = now - _activeAt;
        // Decided before the value is computed, so the last refresh uses the exact full rate and
        // does not overshoot. With a rate of 0.2, 150 seconds give 0.1, and 300.1 seconds give 0.2
        // and end the updates.
        _isMaxHpUpEnd = elapsed >= RampTime;
        const float value = _isMaxHpUpEnd ? _maxHpIncrementRate : elapsed * _maxHpIncrementRate / RampTime;
        StatModifierRef next = MakeModifier(value, PercentAdd);
        owner.HeroStats().MaxHP.AddModifier(next);
        // Null on the first refresh, when there is no earlier modifier to replace.
        if (_prevMultiplyMaxHp)
            owner.HeroStats().MaxHP.RemoveModifier(_prevMultiplyMaxHp);
        _prevMultiplyMaxHp = std::move(next);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        // Still null if the effect ends before its first refresh.
        if (_prevMultiplyMaxHp)
            owner.HeroStats().MaxHP.RemoveModifier(_prevMultiplyMaxHp);
        _prevMultiplyMaxHp = nullptr;
    }

private:
    float _maxHpIncrementRate = 0;
    float _activeAt = 0;
    float _nextCheckAt = 0;
    bool _isMaxHpUpEnd = false;
    StatModifierRef _prevMultiplyMaxHp;
};

// (int thresholdCount, additionalAttackPowerPercent): more attack power for the rest of the stage once that many
// passive skills have reached their top level.
class IncreaseAttackPowerOnPassiveSkillMaxLevel final : public ConditionalEffectBase {
public:
    explicit IncreaseAttackPowerOnPassiveSkillMaxLevel(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("IncreaseAttackPowerOnPassiveSkillMaxLevel", arguments, 2);
        _thresholdCount = ToInt(arguments[0]);
        // Holds its full value from the start; what waits for the threshold is attaching it to the
        // hero.
        _modifier = {{&S::AttackPower}, MakeModifier(arguments[1] * 0.01f, PercentAdd)};
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        // Update runs again and again, so without this flag the same modifier would be added each
        // time once the threshold is met.
        if (_isActivated)
            return;
        const auto* skills = dynamic_cast<const SkillSet*>(owner.Skills());
        // A skills object that is not a SkillSet gives null from the cast and counts as not there
        // yet, so the check is simply repeated on the next update.
        if (!skills || skills->NumberOfMaxLevelPassiveSkills() < _thresholdCount)
            return;
        _modifier.AddTo(owner);
        _isActivated = true;
    }
    void Destroy(Stage&, PlayerCharacter& owner) override { _modifier.RemoveFrom(owner); }

private:
    int _thresholdCount = 0;
    HeroStatModifier _modifier;
    // Set once and not cleared, so the bonus stays even if the number of top-level passive skills
    // were to fall later.
    bool _isActivated = false;
};

}  // namespace

// Only the stepped effects share a class and come from the table; the others keep progress of
// their own kind and are registered one by one under their names.
void RegisterGrowingStatEffects() {
    RegisterConditionalEffectClass<IncreaseAttackPowerOnPassiveSkillMaxLevel>(
        "IncreaseAttackPowerOnPassiveSkillMaxLevel");
    RegisterConditionalEffectRecords<SteppedStatEffect>(Records());
    RegisterConditionalEffectClass<IncreaseMaxHpOnKillEnemyByBloodRipperSlash>(
        "IncreaseMaxHpOnKillEnemyByBloodRipperSlash");
    RegisterConditionalEffectClass<IncreaseAttackPowerPerBloodRipperSlash>("IncreaseAttackPowerPerBloodRipperSlash");
    RegisterConditionalEffectClass<IncreaseMaxHPDuring300Second>("IncreaseMaxHPDuring300Second");
}

}  // namespace Vexel
