/*
 * Turns the numbers of a skill's row into stat modifiers, timed heals, HP buffer charges and extra
 * hits on bosses. Modifiers are made in the constructors, or anew for each stack in the skill that
 * counts kills; Activate puts them on and Deactivate takes the same references off, so the two
 * have to stay paired. What recurs is driven by Update, which compares the time it is given with a
 * stored due time. AddStatSkills at the end enters a builder for each skill under its id.
 */
#include "client/stage/skills/StatSkills.h"

#include <algorithm>

#include "client/stage/characters/Character.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillBuilders.h"

namespace Vexel {

using Shared::SkillId;
using Shared::SkillStaticData;
using Stats = PlayerCharacterStatCalculators;

namespace {

// Plain functions, because StatSkillChange::Value is a function pointer. The table names a reader
// instead of holding a number, so one record works with whatever row is passed in.
float P1(const SkillStaticData& row) {
    return row.Parameter1;
}
float P2(const SkillStaticData& row) {
    return row.Parameter2;
}
// Dodging is written in percent in its row.
float P1Percent(const SkillStaticData& row) {
    // A row value of 15 becomes 0.15.
    return row.Parameter1 * 0.01f;
}

constexpr auto Flat = StatModType::Flat;
constexpr auto PercentAdd = StatModType::PercentAdd;

}  // namespace

const std::vector<StatSkillRecord>& StatSkillRecords() {
    // Built on the first call and kept until the program ends, which is what lets SimpleStatSkill
    // hold a reference to its record. The modifiers of a skill are matched to its changes by
    // index.
    static const std::vector<StatSkillRecord> records{
        {SkillId::AttackSpeedUp, {{&Stats::CharacterAttackSpeed, Flat, P1}, {&Stats::SkillAttackSpeed, Flat, P1}}},
        {SkillId::DamageUp, {{&Stats::AttackPower, PercentAdd, P1}, {&Stats::ReceivedDamageIncrease, Flat, P2}}},
        {SkillId::DodgeRateUp, {{&Stats::DodgeRate, Flat, P1Percent}}},
        {SkillId::DurationUp, {{&Stats::DurationIncreaseRate, PercentAdd, P1}}},
        {SkillId::GoldAmountUp, {{&Stats::GoldIncreaseRate, Flat, P1}}},
        {SkillId::IncommingDamageDown, {{&Stats::DamageReduction, Flat, P1}}},
        {SkillId::AcquisitionDistanceUp, {{&Stats::AcquisitionDistance, PercentAdd, P1}}},
        {SkillId::MaxHPUp, {{&Stats::MaxHP, PercentAdd, P1}}},
        {SkillId::MoveSpeedUp, {{&Stats::MoveSpeed, PercentAdd, P1}}},
        {SkillId::ProjectileSpeedUp, {{&Stats::ProjectileMoveSpeedIncreaseRate, PercentAdd, P1}}},
        {SkillId::RangeUp, {{&Stats::AttackRangeDistanceRatio, PercentAdd, P1}}},
        {SkillId::ExpUp, {{&Stats::ExpIncreaseRate, Flat, P1}}},
    };
    return records;
}

// Simple stat skills

SimpleStatSkill::SimpleStatSkill(const SkillInputs& inputs, const StatSkillRecord& record)
    : SkillBase(inputs.Row), _record(record) {
    // One modifier per change, in the same order: Activate and Deactivate rely on _modifiers[i]
    // belonging to Changes[i].
    for (const StatSkillChange& change : record.Changes)
        _modifiers.push_back(MakeModifier(change.Value(inputs.Row), change.Type, this));
}

void SimpleStatSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    // A bigger maximum also fills the hero by what it grew.
    const float maxHpBefore = owner.HeroStats().MaxHP.Value();
    for (std::size_t i = 0; i < _modifiers.size(); ++i)
        (owner.HeroStats().*_record.Changes[i].Stat).AddModifier(_modifiers[i]);
    // Only MaxHPUp heals. When the maximum goes from 100 to 120 the hero recovers 20, which is why
    // the old maximum is read before the loop adds the modifiers.
    if (Id() == SkillId::MaxHPUp) {
        const float increase = owner.HeroStats().MaxHP.Value() - maxHpBefore;
        if (increase > 0)
            owner.RecoverHP(stage, increase);
    }
}

void SimpleStatSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Read before the base call, which may change the flag. A skill that was not on has put
    // nothing on the stats and must not take anything off.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (!wasActivated)
        return;
    // Only the modifiers come off; the health that MaxHPUp gave in Activate is not taken back
    // here.
    for (std::size_t i = 0; i < _modifiers.size(); ++i)
        (owner.HeroStats().*_record.Changes[i].Stat).RemoveModifier(_modifiers[i]);
}

// Heal over time

HealOverTimeSkill::HealOverTimeSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row), _recoveryAmount(inputs.Row.Parameter1), _recoveryDuration(inputs.Row.Parameter2) {}

// The due time starts at 0 and is not set on activation, so a new object heals on its first
// update. The next heal is counted from the actual time: with a duration of 5, a heal at 5.02 sets
// the next one to 10.02.
void HealOverTimeSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    if (now < _recoveryAt)
        return;
    // The amount is a share of the maximum: 0.05 of 200 heals 10.
    owner.RecoverHP(stage, owner.MaxHP() * _recoveryAmount);
    _recoveryAt = now + _recoveryDuration;
}

// Boss damage

BossDamageUpSkill::BossDamageUpSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row), _additionalDamageRatio(inputs.Row.Parameter1) {}

// The share is taken from the damage passed in, so a ratio of 0.2 turns a hit of 50 on a boss into
// a second hit of 10.
void BossDamageUpSkill::AttackedEnemy(Stage& stage, PlayerCharacter& /*owner*/, Character& enemy, float damage) {
    if (!enemy.IsBoss())
        return;
    // Without an attacker: never critical, and not told back to the hero.
    enemy.Hitted(stage, nullptr, _additionalDamageRatio * damage, false, {}, enemy.Pos(), {});
}

// HP buffer over time

ChargeHPBufferOverTimeSkill::ChargeHPBufferOverTimeSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _increaseHpBufferMaxHp(MakeModifier(inputs.Row.Parameter1 * 0.01f, StatModType::PercentAdd, this)),
      _chargeHpBufferPercentage(inputs.Row.Parameter2 * 0.01f),
      _chargeHpBufferTimeInterval(inputs.Row.Parameter3) {}

namespace {

// Reuses the buffer the hero already has and creates one with 0 otherwise.
// ChargeHPBufferOverTimeSkill and ChronoBoosterSkill both come through here, so they can share one
// buffer, each with its own modifier on it.
HPBuffer& EnsureHPBuffer(PlayerCharacter& owner) {
    if (!owner.GetHPBuffer())
        owner.CreateHPBuffer(0);
    return *owner.GetHPBuffer();
}

// Adds the modifier to the buffer's maximum and fills the buffer by what the maximum grew.
void GrowHPBuffer(HPBuffer& buffer, const StatModifierRef& modifier) {
    const float before = buffer.MaxHP.Value();
    buffer.MaxHP.AddModifier(modifier);
    buffer.ChargeHP(buffer.MaxHP.Value() - before);
}

// The reverse of GrowHPBuffer: a maximum that falls from 104 to 100 also takes 4 out of the
// buffer. The buffer itself stays, since another skill may still have a modifier on it; a hero
// without one has nothing to undo.
void ShrinkHPBuffer(PlayerCharacter& owner, const StatModifierRef& modifier) {
    HPBuffer* buffer = owner.GetHPBuffer();
    if (!buffer)
        return;
    const float before = buffer->MaxHP.Value();
    buffer->MaxHP.RemoveModifier(modifier);
    buffer->TakeDamage(before - buffer->MaxHP.Value());
}

}  // namespace

void ChargeHPBufferOverTimeSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    GrowHPBuffer(EnsureHPBuffer(owner), _increaseHpBufferMaxHp);
    // GrowHPBuffer has just filled the new part, so the first timed charge waits a full interval.
    _chargeHpBufferAt = now + _chargeHpBufferTimeInterval;
}

void ChargeHPBufferOverTimeSkill::Update(PlayerCharacter& owner, Stage& /*stage*/, float now) {
    if (now <= _chargeHpBufferAt)
        return;
    // Moved on from the due time and not from now, so late frames do not shift the rhythm. Each
    // call charges at most once, and missed charges follow on the next updates: with an interval
    // of 10, due at 10 and now at 32, this update and the next two charge, and the due time ends
    // at 40.
    _chargeHpBufferAt += _chargeHpBufferTimeInterval;
    // The share is taken of BaseValue() and not of Value(), so the modifiers on the maximum do not
    // enlarge the charge.
    if (HPBuffer* buffer = owner.GetHPBuffer())
        buffer->ChargeHP(_chargeHpBufferPercentage * buffer->MaxHP.BaseValue());
}

void ChargeHPBufferOverTimeSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (wasActivated)
        ShrinkHPBuffer(owner, _increaseHpBufferMaxHp);
}

// Chrono booster

ChronoBoosterSkill::ChronoBoosterSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _hpRecoveryRate(inputs.Row.Parameter3 * 0.01f),
      _hpBufferRecoveryPeriod(inputs.Row.Parameter4),
      _acquisitionDistanceIncreaser(MakeModifier(inputs.Row.Parameter1 * 0.01f, StatModType::PercentAdd, this)),
      _moveSpeedIncreaser(MakeModifier(inputs.Row.Parameter2 * 0.01f, StatModType::PercentAdd, this)),
      _maxHpIncreaser(MakeModifier(inputs.Row.Parameter5 * 0.01f, StatModType::PercentAdd, this)),
      _dodgeRateIncreaser(MakeModifier(inputs.Row.Parameter6 * 0.01f, StatModType::Flat, this)),
      _hpBufferIncreaser(MakeModifier(HP_BUFFER_INCREASE_RATE, StatModType::PercentAdd, this)) {}

void ChronoBoosterSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    Stats& stats = owner.HeroStats();
    stats.AcquisitionDistance.AddModifier(_acquisitionDistanceIncreaser);
    stats.MoveSpeed.AddModifier(_moveSpeedIncreaser);
    // Unlike MaxHPUp, this raise of the maximum is not followed by a heal.
    stats.MaxHP.AddModifier(_maxHpIncreaser);
    stats.DodgeRate.AddModifier(_dodgeRateIncreaser);
    // A period of 0 switches off the whole buffer part: nothing is grown here, charged in Update
    // or shrunk in Deactivate. The three checks have to agree, or a modifier would stay on the
    // buffer after the skill is gone.
    if (_hpBufferRecoveryPeriod > 0)
        GrowHPBuffer(EnsureHPBuffer(owner), _hpBufferIncreaser);
    _recoverHpAt = now + HP_RECOVERY_PERIOD;
    _chargeHpBufferAt = now + _hpBufferRecoveryPeriod;
}

void ChronoBoosterSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    // Heal and buffer run on separate timers, each moved on by its own period. A rate of 0 leaves
    // the heal off. Activated at 12, the skill heals on the first updates after 17, 22 and 27; a
    // rate of 0.02 with a maximum of 500 gives 10 each time.
    if (_hpRecoveryRate > 0 && now > _recoverHpAt) {
        _recoverHpAt += HP_RECOVERY_PERIOD;
        owner.RecoverHP(stage, _hpRecoveryRate * owner.MaxHP());
    }
    if (_hpBufferRecoveryPeriod > 0 && now > _chargeHpBufferAt) {
        _chargeHpBufferAt += _hpBufferRecoveryPeriod;
        if (HPBuffer* buffer = owner.GetHPBuffer())
            buffer->ChargeHP(HP_BUFFER_CHARGE_RATE * buffer->MaxHP.BaseValue());
    }
}

void ChronoBoosterSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (!wasActivated)
        return;
    Stats& stats = owner.HeroStats();
    // Mirrors Activate: each modifier has to come off the very stat it was added to.
    stats.AcquisitionDistance.RemoveModifier(_acquisitionDistanceIncreaser);
    stats.MoveSpeed.RemoveModifier(_moveSpeedIncreaser);
    stats.MaxHP.RemoveModifier(_maxHpIncreaser);
    stats.DodgeRate.RemoveModifier(_dodgeRateIncreaser);
    if (_hpBufferRecoveryPeriod > 0)
        ShrinkHPBuffer(owner, _hpBufferIncreaser);
}

// Creature savings

CreatureSavingsSkill::CreatureSavingsSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _customParameters(inputs.Parameters),
      _dodgeRateIncreaserValue(inputs.Row.Parameter1 * 0.01f),
      _moveSpeedIncreaserValue(inputs.Row.Parameter2 * 0.01f),
      _attackSpeedIncreaserValue(inputs.Row.Parameter3 * 0.01f),
      _skillSpeedIncreaserValue(inputs.Row.Parameter3 * 0.01f),
      _attackRangeDistanceIncreaserValue(inputs.Row.Parameter4 * 0.01f),
      _stackKillAmount(static_cast<int>(inputs.Row.Parameter5)),
      _maxStackValue(static_cast<int>(inputs.Row.Parameter6)) {}

// Works out the stack from the stored kills, counting whole stacks only: 25 kills at 10 per stack
// make 2. The result is capped at _maxStackValue, and 0 kills per stack gives no stack instead of
// a division by zero.
void CreatureSavingsSkill::UpdateStack() {
    const int killCount =
        static_cast<int>(_customParameters.GetParameterValue(CustomParameterType::CreatureSavingsKillCount));
    _currentStack = std::min(_stackKillAmount == 0 ? 0 : killCount / _stackKillAmount, _maxStackValue);
    _currentKillCount = killCount;
}

void CreatureSavingsSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    // Monsters eliminated before this moment are not added, since Update counts only what the
    // total grows by from here. Kills already stored do count, so a new level starts with the
    // stack that the old one had earned, measured by its own row.
    _prevStageKillCount = stage.EliminatedMonsters();
    // Limit for the stored count: 10 kills per stack and 5 stacks stop it at 50.
    _maxCreatureKillCount = _stackKillAmount * _maxStackValue;
    UpdateStack();
    ReplaceModifiers(owner);
}

void CreatureSavingsSkill::Update(PlayerCharacter& owner, Stage& stage, float /*now*/) {
    // With a full stack nothing more is counted or stored; a maximum of 0 ends here from the
    // start.
    if (_currentStack >= _maxStackValue)
        return;
    const std::int64_t eliminated = stage.EliminatedMonsters();
    // The stage gives a running total, so only the difference is added: 40 after 37 stores 3 more.
    // Moving _prevStageKillCount on keeps the same kills from being added again on the next
    // update.
    if (eliminated != _prevStageKillCount) {
        const float stored = _customParameters.GetParameterValue(CustomParameterType::CreatureSavingsKillCount);
        const float grown = std::min(stored + static_cast<float>(eliminated - _prevStageKillCount),
                                     static_cast<float>(_maxCreatureKillCount));
        _customParameters.ChangeParameterValue(CustomParameterType::CreatureSavingsKillCount, grown);
        _prevStageKillCount = eliminated;
    }
    const int stackBefore = _currentStack;
    UpdateStack();
    // Kills that do not complete a stack leave the modifiers as they are.
    if (_currentStack > stackBefore)
        ReplaceModifiers(owner);
}

void CreatureSavingsSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (wasActivated)
        RemoveModifiers(owner);
}

void CreatureSavingsSkill::RemoveModifiers(PlayerCharacter& owner) {
    for (auto& [stat, modifier] : _modifiers)
        (owner.HeroStats().*stat).RemoveModifier(modifier);
    // Emptied so that a second call finds nothing to remove.
    _modifiers.clear();
}

void CreatureSavingsSkill::ReplaceModifiers(PlayerCharacter& owner) {
    // The old set goes first; otherwise a step from stack 2 to 3 would leave the worth of 5 on the
    // stats. It also keeps a second activation from doubling them. Each new value stands for the
    // whole stack: 0.01 per stack at stack 3 gives 0.03.
    RemoveModifiers(owner);
    const auto stack = static_cast<float>(_currentStack);
    _modifiers = {
        {&Stats::DodgeRate, MakeModifier(_dodgeRateIncreaserValue * stack, StatModType::Flat, this)},
        {&Stats::MoveSpeed, MakeModifier(_moveSpeedIncreaserValue * stack, StatModType::PercentAdd, this)},
        {&Stats::CharacterAttackSpeed, MakeModifier(_attackSpeedIncreaserValue * stack, StatModType::Flat, this)},
        {&Stats::SkillAttackSpeed, MakeModifier(_skillSpeedIncreaserValue * stack, StatModType::Flat, this)},
        {&Stats::AttackRangeDistanceRatio,
         MakeModifier(_attackRangeDistanceIncreaserValue * stack, StatModType::PercentAdd, this)},
    };
    for (auto& [stat, modifier] : _modifiers)
        (owner.HeroStats().*stat).AddModifier(modifier);
}

void AddStatSkills(SkillBuilders& builders) {
    // The simple ones share one class and find their record by id.
    builders.Builders[SkillId::AttackSpeedUp] = [](const SkillInputs& inputs) -> std::unique_ptr<SkillBase> {
        // The record is looked up when a skill is built, by the id in its row, and nothing is
        // captured, so the same builder serves every record. An id without a record gives null.
        for (const StatSkillRecord& record : StatSkillRecords())
            if (record.Id == inputs.Row.Id)
                return std::make_unique<SimpleStatSkill>(inputs, record);
        return nullptr;
    };
    // Running over the table means that a new record there is registered without a change here.
    for (const StatSkillRecord& record : StatSkillRecords())
        builders.Builders[record.Id] = builders.Builders[SkillId::AttackSpeedUp];
    builders.Builders[SkillId::HealOverTime] = Build<HealOverTimeSkill>;
    builders.Builders[SkillId::BossDamageUp] = Build<BossDamageUpSkill>;
    builders.Builders[SkillId::ChargeHPBufferOverTime] = Build<ChargeHPBufferOverTimeSkill>;
    builders.Builders[SkillId::ChronoBooster] = Build<ChronoBoosterSkill>;
    builders.Builders[SkillId::CreatureSavings] = Build<CreatureSavingsSkill>;
}

}  // namespace Vexel
