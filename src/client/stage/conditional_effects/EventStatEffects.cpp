// Bonuses earned by events of the run: a level reached, a heart picked up, a boss killed. One modifier each; what
// differs is which event, whether it comes once at a level, grows to a cap, or stacks once per boss.
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;
using enum StatModType;

// Turns a table of records into stat bonuses that react to level-ups, picked-up hearts and boss
// kills. A record gives the event, the stats touched and the way of growing; the constructor
// scales the arguments into a single modifier, and the event handlers all lead to Grow, which
// attaches that modifier or raises its value. Setup and teardown have to match the way chosen: a
// capped bonus is attached at zero before its first event, while a boss bonus is attached once per
// kill and must be detached as often.
enum class Growth {
    AtTargetLevel,  // (int targetLevel, percent): on when that level is reached
    ToCap,          // (step, cap): a step per event until the value reaches the cap; the last step may pass it
    PerBoss,        // (amount): the same modifier once more per boss killed
};

struct EventStatEffectRecord {
    const char* ClassName;
    InstantConditionType Condition;
    Growth Way;
    std::vector<HeroStat> Stats;
    StatModType Kind;
    // The amounts (and the cap) times this: 0.01 for percentages.
    float Scale;
};

const std::vector<EventStatEffectRecord>& Records() {
    using enum InstantConditionType;
    static const std::vector<EventStatEffectRecord> records = {
        {"IncreaseAttackSpeedOnLevelUp",
         OnLevelUp,
         Growth::AtTargetLevel,
         {&S::CharacterAttackSpeed, &S::SkillAttackSpeed},
         PercentAdd,
         0.01f},
        {"IncreaseAttackRangeDistanceRatioOnLevelUp",
         OnLevelUp,
         Growth::AtTargetLevel,
         {&S::AttackRangeDistanceRatio},
         PercentAdd,
         0.01f},
        {"IncreaseMoveSpeedOnLevelUp", OnLevelUp, Growth::ToCap, {&S::MoveSpeed}, Flat, 1},
        {"IncreaseDamageReductionOnLevelUp", OnLevelUp, Growth::ToCap, {&S::DamageReduction}, Flat, 0.01f},
        {"IncreaseHPRecoveryRateOnLevelUp", OnLevelUp, Growth::ToCap, {&S::HPRecoveryRate}, Flat, 0.01f},
        {"IncreaseExpIncreaseRateOnAcquiredHeart", AcquiredHeart, Growth::ToCap, {&S::ExpIncreaseRate}, Flat, 0.01f},
        {"IncreaseDodgeRateOnAcquiredHeart", AcquiredHeart, Growth::ToCap, {&S::DodgeRate}, Flat, 0.01f},
        {"AddAttackPowerOnKillBoss", KilledBoss, Growth::PerBoss, {&S::AttackPower}, Flat, 1},
        {"AddHPOnKillBoss", KilledBoss, Growth::PerBoss, {&S::MaxHP}, Flat, 1},
        {"AddDamageReductionOnKillBoss", KilledBoss, Growth::PerBoss, {&S::DamageReduction}, Flat, 0.01f},
        {"AddMoveSpeedOnKillBoss", KilledBoss, Growth::PerBoss, {&S::MoveSpeed}, Flat, 1},
    };
    return records;
}

class EventStatEffect final : public ConditionalEffectBase {
public:
    EventStatEffect(const EventStatEffectRecord& record, const std::vector<float>& arguments)
        : ConditionalEffectBase({record.Condition}), _record(record) {
        // Checked before the switch, so that arguments[1] is not read past the end for the two
        // ways that need a pair.
        const std::size_t expected = record.Way == Growth::PerBoss ? 1 : 2;
        if (arguments.size() != expected)
            throw ArgumentException(Format("{0} takes {1} arguments.", record.ClassName, expected));
        switch (record.Way) {
            case Growth::AtTargetLevel:
                // The level stays unscaled while the percent is scaled: arguments 10 and 15 at
                // scale 0.01 give target level 10 and a modifier of 0.15.
                _targetLevel = ToInt(arguments[0]);
                _modifier = {record.Stats, MakeModifier(arguments[1] * record.Scale, record.Kind)};
                break;
            case Growth::ToCap:
                // Step and cap are scaled alike because Grow compares both with the modifier's own
                // value.
                _step = arguments[0] * record.Scale;
                _cap = arguments[1] * record.Scale;
                _modifier = {record.Stats, MakeModifier(0, record.Kind)};
                break;
            case Growth::PerBoss: _modifier = {record.Stats, MakeModifier(arguments[0] * record.Scale, record.Kind)};
        }
    }

    void Initialize(Stage&, PlayerCharacter& owner) override {
        // A capped modifier goes on at zero, so later steps only change its value; the other ways
        // attach theirs in Grow.
        if (_record.Way == Growth::ToCap)
            _modifier.AddTo(owner);
    }

    void Destroy(Stage&, PlayerCharacter& owner) override {
        if (_record.Way != Growth::PerBoss) {
            _modifier.RemoveFrom(owner);
            return;
        }
        // One removal per attachment: after three kills this runs three times and leaves the count
        // at zero, so a repeated call removes nothing.
        for (; _bossKills > 0; --_bossKills)
            _modifier.RemoveFrom(owner);
    }

    void OnLevelUp(Stage&, PlayerCharacter& owner) override { Grow(owner); }
    void AcquiredHeart(Stage&, PlayerCharacter& owner) override { Grow(owner); }
    void KilledBoss(Stage&, PlayerCharacter& owner, Character&) override { Grow(owner); }

private:
    void Grow(PlayerCharacter& owner) {
        switch (_record.Way) {
            case Growth::AtTargetLevel:
                // Equality, not a minimum: with a target of 10, events that find the owner at
                // level 9 or 11 add nothing.
                if (owner.Level().Level() == _targetLevel)
                    _modifier.AddTo(owner);
                break;
            case Growth::ToCap:
                // Tested before the step: with step 4 and cap 10 the value goes 4, 8, 12 and then
                // stays.
                if (_modifier.Value() < _cap)
                    _modifier.ChangeValue(owner, _modifier.Value() + _step);
                break;
            case Growth::PerBoss: _modifier.AddTo(owner); ++_bossKills;
        }
    }

    // A reference, not a copy, so the record must outlive the effect.
    const EventStatEffectRecord& _record;
    HeroStatModifier _modifier;
    int _targetLevel = 0;
    float _step = 0;
    float _cap = 0;
    // How many times the boss modifier is attached now; it must rise with each AddTo, or Destroy
    // would leave some behind.
    int _bossKills = 0;
};

}  // namespace

void RegisterEventStatEffects() {
    RegisterConditionalEffectRecords<EventStatEffect>(Records());
}

}  // namespace Vexel
