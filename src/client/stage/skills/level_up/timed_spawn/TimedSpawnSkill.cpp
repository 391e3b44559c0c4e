/*
 * Runs the shared timing of the skills: Activate starts a schedule, Update spawns at most one
 * object a call, and Deactivate releases what is left if the rule says so. BeginPhase runs before
 * the schedule asks for the count and the duration, so the period is fixed from then on, even if
 * the attack speed changes.
 */
#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

#include "client/stage/characters/Stats.h"

namespace Vexel {

void SpawnSchedule::Begin(float now, int count, float duration) {
    _count = count > 0 ? count : 0;
    // Taken before the extra spawn is added: 4 over 2 s gives a period of 0.5 s, with a fifth due
    // at 2 s.
    _period = _count > 0 ? duration / static_cast<float>(_count) : 0;
    if (_count > 0 && _rule.AllowsOneMore)
        ++_count;
    _left = _count;
    switch (_rule.First) {
        case SpawnRule::FirstSpawn::AtActivation: _nextAt = now; break;
        case SpawnRule::FirstSpawn::PeriodAfterLastSpawn: _nextAt = _lastSpawnAt + _period; break;
        case SpawnRule::FirstSpawn::PeriodAfterZero: _nextAt = _period; break;
    }
}

bool SpawnSchedule::TakeDue(float now) {
    if (_left <= 0 || now < _nextAt)
        return false;
    --_left;
    _lastSpawnAt = now;
    // Due at 100.5 but taken at 100.6 with a period of 0.5, the next is due at 101.0 by due time,
    // else at 101.1.
    _nextAt = _rule.CountsFromDueTime ? _nextAt + _period : now + _period;
    return true;
}

int SpawnSchedule::TakeRest() {
    const int rest = _left;
    _left = 0;
    return rest;
}

TimedSpawnSkill::TimedSpawnSkill(const SkillInputs& inputs, SpawnRule rule)
    : SkillBase(inputs.Row), _characterStats(inputs.Stats), _schedule(rule) {}

float TimedSpawnSkill::Duration() const {
    return StaticData().Duration / _characterStats.SkillAttackSpeed.Value();
}

float TimedSpawnSkill::Cooltime() const {
    return StaticData().Cooltime / _characterStats.SkillAttackSpeed.Value();
}

void TimedSpawnSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    BeginPhase(owner, stage);
    _schedule.Begin(now, SpawnCount(), Duration());
}

void TimedSpawnSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    if (_schedule.TakeDue(now))
        Spawn(owner, stage, _schedule.Spawned() - 1);
}

void TimedSpawnSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Read before the base call, so that ending an inactive skill spawns nothing.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (!wasActivated || !_schedule.Rule().SpawnsRestOnDeactivation)
        return;
    // Must come before TakeRest, which counts the rest as spawned: with 3 of 5 done, the leftovers
    // get indices 3 and 4.
    const int first = _schedule.Spawned();
    const int rest = _schedule.TakeRest();
    for (int i = 0; i < rest; ++i)
        Spawn(owner, stage, first + i);
}

}  // namespace Vexel
