// Bonuses that build up during the stage, with kills or with hits taken, each up to its own cap; the kill stacks
// are lost to a hit. A change of value goes through the stat, which sees it only when the modifier comes back.
#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;
using enum StatModType;

struct StackStatEffectRecord {
    const char* ClassName;
    std::vector<HeroStat> Stats;
    StatModType Kind;
    // The per-step amount (and the cap, where it is an argument) times this.
    float Scale;
    // A fixed cap on the modifier's value, where the class has one; the last step may pass it.
    float ValueCap = 0;
    // For the step counters: the most steps, and whether kills are still counted once there.
    int MaxSteps = 0;
    bool CountsPastMaxSteps = false;
};

void ExpectArguments(const char* className, const std::vector<float>& arguments) {
    if (arguments.size() != 2)
        throw ArgumentException(Format("{0} takes 2 arguments.", className));
}

// (int killCountToAddStack, incrementPerStack): a stack per so many kills, up to 100; a hit taken drops them all.
class KillStackEffect final : public ConditionalEffectBase {
public:
    static constexpr int MAX_STACK_COUNT = 100;

    KillStackEffect(const StackStatEffectRecord& record, const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy, InstantConditionType::HittedByEnemy}) {
        ExpectArguments(record.ClassName, arguments);
        _killCountToAddStack = ToInt(arguments[0]);
        _incrementPerStack = arguments[1] * record.Scale;
        _modifier = {record.Stats, MakeModifier(0, record.Kind)};
    }

    void Initialize(Stage&, PlayerCharacter& owner) override {
        _currentStackCount = _currentKillCountOnStack = 0;
        _modifier.AddTo(owner);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override { _modifier.RemoveFrom(owner); }

    void KilledEnemy(Stage&, PlayerCharacter& owner, Character&) override {
        if (_currentStackCount >= MAX_STACK_COUNT)
            return;
        if (++_currentKillCountOnStack < _killCountToAddStack)
            return;
        ++_currentStackCount;
        _currentKillCountOnStack = 0;
        _modifier.ChangeValue(owner, _incrementPerStack * static_cast<float>(_currentStackCount));
    }

    void HittedByEnemy(Stage&, PlayerCharacter& owner, Character*, float) override {
        if (_currentStackCount <= 0)
            return;
        _currentStackCount = _currentKillCountOnStack = 0;
        _modifier.ChangeValue(owner, 0);
    }

private:
    int _killCountToAddStack = 0;
    float _incrementPerStack = 0;
    int _currentStackCount = 0;
    int _currentKillCountOnStack = 0;
    HeroStatModifier _modifier;
};

// (int targetKillCount, amount): a step every so many kills until the value reaches the fixed cap.
class KillStepToCapEffect final : public ConditionalEffectBase {
public:
    KillStepToCapEffect(const StackStatEffectRecord& record, const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}), _cap(record.ValueCap) {
        ExpectArguments(record.ClassName, arguments);
        _targetKillCount = ToInt(arguments[0]);
        _step = arguments[1] * record.Scale;
        _modifier = {record.Stats, MakeModifier(0, record.Kind)};
    }

    void Initialize(Stage&, PlayerCharacter& owner) override { _modifier.AddTo(owner); }
    void Destroy(Stage&, PlayerCharacter& owner) override { _modifier.RemoveFrom(owner); }

    void KilledEnemy(Stage&, PlayerCharacter& owner, Character&) override {
        if (_modifier.Value() >= _cap)
            return;
        if (++_killCount < _targetKillCount)
            return;
        _killCount = 0;
        _modifier.ChangeValue(owner, _modifier.Value() + _step);
    }

private:
    float _cap;
    int _targetKillCount = 0;
    float _step = 0;
    int _killCount = 0;
    HeroStatModifier _modifier;
};

// (int killCount, amount): a step per so many kills, the surplus kept toward the next, up to a number of steps. The
// modifier goes on at the first step.
class KillCountStepEffect final : public ConditionalEffectBase {
public:
    KillCountStepEffect(const StackStatEffectRecord& record, const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}), _record(record) {
        ExpectArguments(record.ClassName, arguments);
        _killCountPerStep = ToInt(arguments[0]);
        _amountPerStep = arguments[1] * record.Scale;
        _modifier = {record.Stats, MakeModifier(0, record.Kind)};
    }

    void Destroy(Stage&, PlayerCharacter& owner) override { _modifier.RemoveFrom(owner); }

    void KilledEnemy(Stage&, PlayerCharacter& owner, Character&) override {
        if (!_record.CountsPastMaxSteps && _steps >= _record.MaxSteps)
            return;
        ++_killCount;
        if (_steps >= _record.MaxSteps || _killCount < _killCountPerStep)
            return;
        ++_steps;
        _killCount -= _killCountPerStep;
        _modifier.ChangeValue(owner, _amountPerStep * static_cast<float>(_steps));
    }

private:
    const StackStatEffectRecord& _record;
    int _killCountPerStep = 0;
    float _amountPerStep = 0;
    int _steps = 0;
    int _killCount = 0;
    HeroStatModifier _modifier;
};

// (increment, cap): each hit taken adds the increment until the cap, which the value then holds.
class HitStepToCapEffect final : public ConditionalEffectBase {
public:
    HitStepToCapEffect(const StackStatEffectRecord& record, const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::HittedByEnemy}) {
        ExpectArguments(record.ClassName, arguments);
        _increment = arguments[0];
        _cap = arguments[1];
        _modifier = {record.Stats, MakeModifier(0, record.Kind)};
    }

    void Initialize(Stage&, PlayerCharacter& owner) override { _modifier.AddTo(owner); }
    void Destroy(Stage&, PlayerCharacter& owner) override { _modifier.RemoveFrom(owner); }

    void HittedByEnemy(Stage&, PlayerCharacter& owner, Character*, float) override {
        if (_isCapped)
            return;
        if (_current + _increment <= _cap) {
            _current += _increment;
            _modifier.ChangeValue(owner, _current);
            return;
        }
        _isCapped = true;
        _modifier.ChangeValue(owner, _cap);
    }

private:
    float _increment = 0;
    float _cap = 0;
    float _current = 0;
    bool _isCapped = false;
    HeroStatModifier _modifier;
};

// (incrementMaxTime, incrementPercentage): grows with the time since entry or the last hit taken, full after the
// whole time.
class StackAttackPowerByTime final : public ConditionalEffectBase {
public:
    StackAttackPowerByTime(const StackStatEffectRecord& record, const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::HittedByEnemy}) {
        ExpectArguments(record.ClassName, arguments);
        _incrementMaxTime = arguments[0];
        _incrementRate = arguments[1] * record.Scale;
        _kind = record.Kind;
        _modifier = {record.Stats, MakeModifier(0, _kind)};
    }

    void Initialize(Stage&, PlayerCharacter&) override {
        _accumulatedTime = 0;
        _modifier.Modifier = MakeModifier(0, _kind);
        _isFull = false;
    }

    void Update(Stage&, PlayerCharacter& owner) override {
        _accumulatedTime += GameTime::Delta();
        if (_isFull)
            return;
        // A time of 0 or less counts as full at once rather than dividing by it.
        const float progress = _incrementMaxTime > 0 ? _accumulatedTime / _incrementMaxTime : 2;
        _modifier.ChangeValue(owner, _incrementRate * std::clamp(progress, 0.0f, 1.0f));
        _isFull = progress > 1;
    }

    void HittedByEnemy(Stage&, PlayerCharacter&, Character*, float) override {
        _accumulatedTime = 0;
        _isFull = false;
    }

    void Destroy(Stage&, PlayerCharacter& owner) override {
        _isFull = false;
        _modifier.RemoveFrom(owner);
    }

private:
    float _incrementMaxTime = 0;
    float _incrementRate = 0;
    StatModType _kind = PercentAdd;
    float _accumulatedTime = 0;
    bool _isFull = false;
    HeroStatModifier _modifier;
};

}  // namespace

void RegisterStackStatEffects() {
    static const std::vector<StackStatEffectRecord> killStacks = {
        {"StackAttackPowerOnKillEnemy", {&S::AttackPower}, Flat, 1},
        {"StackMultiplyMoveSpeedOnKillEnemy", {&S::MoveSpeed}, PercentAdd, 0.01f},
    };
    static const std::vector<StackStatEffectRecord> killSteps = {
        {"IncreaseMoveSpeedOnKillEnemy", {&S::MoveSpeed}, Flat, 1, 0.8f},
        {"IncreaseDamageReductionOnKillEnemy", {&S::DamageReduction}, Flat, 0.01f, 0.1f},
    };
    static const std::vector<StackStatEffectRecord> killCountSteps = {
        {"AddExpUpOnKillEnemy", {&S::AdditionalExpRate}, Flat, 1, 0, 100, false},
        {"MultiplyAttackSpeedOnKillEnemy",
         {&S::CharacterAttackSpeed, &S::SkillAttackSpeed},
         PercentAdd,
         0.01f,
         0,
         5,
         true},
    };
    static const std::vector<StackStatEffectRecord> hitSteps = {
        {"AddAttackPowerOnWhenHit", {&S::AttackPower}, Flat, 1},
        {"AddAttackSpeedOnWhenHit", {&S::CharacterAttackSpeed, &S::SkillAttackSpeed}, Flat, 1},
    };
    static const std::vector<StackStatEffectRecord> byTime = {
        {"StackAttackPowerByTime", {&S::AttackPower}, PercentAdd, 0.01f},
    };
    RegisterConditionalEffectRecords<KillStackEffect>(killStacks);
    RegisterConditionalEffectRecords<KillStepToCapEffect>(killSteps);
    RegisterConditionalEffectRecords<KillCountStepEffect>(killCountSteps);
    RegisterConditionalEffectRecords<HitStepToCapEffect>(hitSteps);
    RegisterConditionalEffectRecords<StackAttackPowerByTime>(byTime);
}

}  // namespace Vexel
