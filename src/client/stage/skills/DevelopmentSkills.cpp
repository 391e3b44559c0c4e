/*
 * Two attack-speed experiments that work by adding and removing flat modifiers on the hero's
 * shared stat. The first holds one modifier for its whole active phase. The second subscribes to
 * the hero's hit event on activation, adds a modifier per hit, and lets Update peel them off again
 * as time passes.
 */
#include "client/stage/skills/DevelopmentSkills.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

TestAttackSpeedCooltimeSkill::TestAttackSpeedCooltimeSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _attackSpeedIncreaser(MakeModifier(inputs.Row.Parameter1, StatModType::Flat, this)) {}

void TestAttackSpeedCooltimeSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
    Log::I().Debug("TestPassiveSkill Activated");
}

void TestAttackSpeedCooltimeSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Deactivate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
    Log::I().Debug("TestPassiveSkill Deactivated");
}

TEST_IncreaseAttackSpeedOnHittedSkill::TEST_IncreaseAttackSpeedOnHittedSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _attackSpeedIncreasers{MakeModifier(inputs.Row.Parameter1, StatModType::Flat, this),
                             MakeModifier(inputs.Row.Parameter2, StatModType::Flat, this),
                             MakeModifier(inputs.Row.Parameter3, StatModType::Flat, this)} {}

void TEST_IncreaseAttackSpeedOnHittedSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    // The handler captures this, so the id is kept for Deactivate to unsubscribe with; the skill
    // must outlive the subscription.
    _hittedEventHandlerId =
        owner.EventHandlers().AddOnHittedHandler([this](Stage&, Character&, Character*, float, Vec2) { OnHitted(); });
    Log::I().Debug("TEST_IncreaseAttackSpeedOnHittedSkill Activated");
}

void TEST_IncreaseAttackSpeedOnHittedSkill::OnHitted() {
    if (_stackCount < MAX_STACKS) {
        const StatModifierRef& next = _attackSpeedIncreasers[_stackCount];
        // Removing first keeps the same modifier from being counted twice.
        _characterStats.CharacterAttackSpeed.RemoveModifier(next);
        _characterStats.CharacterAttackSpeed.AddModifier(next);
        ++_stackCount;
        // The hit event carries no time, so the clock is read directly.
        _lastChangedAt = GameTime::Now();
    }
    Log::I().Debug(Format("Attack speed {0}", _characterStats.CharacterAttackSpeed.Value()));
}

void TEST_IncreaseAttackSpeedOnHittedSkill::Update(PlayerCharacter& /*owner*/, Stage& /*stage*/, float now) {
    // Each removal restarts the timer, so stacks go one at a time: three stacks last changed at 10
    // s drop at 13, 16 and 19 s.
    if (_stackCount <= 0 || now < _lastChangedAt + REMOVE_EFFECT_PERIOD)
        return;
    // The newest stack goes first, which keeps the modifiers in use at indexes 0 to _stackCount -
    // 1.
    _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreasers[_stackCount - 1]);
    --_stackCount;
    _lastChangedAt = now;
    Log::I().Debug(Format("Attack speed {0}", _characterStats.CharacterAttackSpeed.Value()));
}

void TEST_IncreaseAttackSpeedOnHittedSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Deactivate(owner, stage, now);
    owner.EventHandlers().RemoveOnHittedHandler(_hittedEventHandlerId);
    // Goes through the whole array rather than the current stacks, so no bonus outlasts the active
    // phase.
    for (const StatModifierRef& increaser : _attackSpeedIncreasers)
        _characterStats.CharacterAttackSpeed.RemoveModifier(increaser);
    Log::I().Debug("TEST_IncreaseAttackSpeedOnHittedSkill Deactivated");
}

}  // namespace Vexel
