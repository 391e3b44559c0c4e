/*
 * Throws a yo-yo whenever one attack period has passed and something is in range. Activation puts
 * a flat bonus on the hero's shared attack-speed stat and deactivation takes it out; Update reads
 * that stat to time throws. Each throw works out damage, knockback and reach from current stats,
 * finds an aim point and hands the finished numbers to an area effect object.
 */
#include "client/stage/skills/BattleYoYoSkill.h"

#include "client/stage/area_effects/hero/BattleYoYoAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {

// The two custom parameters are read once here, so a later change to them does not reach a skill
// already built.
BattleYoYoSkill::BattleYoYoSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _attackPowerRate(inputs.Row.Parameter1),
      _attackSpeedIncreaser(MakeModifier(inputs.Row.Parameter2, StatModType::Flat, this)),
      _knockbackPower(inputs.Row.Parameter3),
      _attackRange(inputs.Row.Parameter4),
      _waitingDuration(inputs.Row.Parameter5),
      _attackRadius(inputs.Row.Parameter6),
      _gradeEffectAttackRangeRatio(
          inputs.Parameters.GetParameterValue(CustomParameterType::BattleYoyoAttackRangeRatio)),
      _increaseBattleYoYoDamagePercent(
          inputs.Parameters.GetParameterValue(CustomParameterType::IncreaseBattleYoYoDamagePercent)) {}

void BattleYoYoSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
    _lastAttackedAt = 0;
}

void BattleYoYoSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Must be read before the base call clears it, so that a repeated deactivation removes
    // nothing.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (wasActivated)
        _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
}

void BattleYoYoSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    // At attack speed 2 the period is 0.5 s, so a throw at 10 allows the next at 10.5. A speed of
    // 0 gives an infinite period and no throw.
    if (owner.IsDead() || _lastAttackedAt + 1 / _characterStats.CharacterAttackSpeed.Value() > now)
        return;
    float damage = CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate);
    if (_increaseBattleYoYoDamagePercent > 0)
        damage *= 1 + _increaseBattleYoYoDamagePercent;
    const float knockback = CombatSystem::CalculateCharacterAttackKnockBackPower(_characterStats, _knockbackPower);
    // One ratio scales both the flight and the hit circle, so they grow in step.
    const float g = _gradeEffectAttackRangeRatio * _characterStats.AttackRangeDistanceRatio.Value();
    const float attackRadius = g * _attackRadius;
    const float distance = g * _attackRange;
    Vec2 targetPosition;
    if (Character* target = owner.FindBasicAttackTarget(stage, distance + attackRadius))
        targetPosition = target->Pos();
    else if (IStageBreakableItem* item =
                 owner.FindClosestBreakableItemObjectExceptFence(stage, distance + attackRadius))
        targetPosition = item->Position();
    else
        return;
    // Braking evenly from this speed to rest covers exactly the distance: 4 units in 0.2 s give
    // speed 40 and acceleration 200, and 40 * 0.2 - 200 * 0.04 / 2 = 4.
    const float flightTime = DEFAULT_MOVING_DURATION / _characterStats.ProjectileMoveSpeedIncreaseRate.Value();
    const float speed = 2 * distance / flightTime;
    CreateBattleYoYoAreaEffectObject(
        stage, owner,
        {.MoveDirection = (targetPosition - owner.CenterPos()).Normalized(),
         .MoveDistance = distance,
         .WaitingDuration = _waitingDuration * _characterStats.DurationIncreaseRate.Value(),
         .Acceleration = speed / flightTime,
         .MoveSpeed = speed,
         .AttackRadius = attackRadius,
         .KnockbackPower = knockback,
         .Damage = damage,
         .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    PlaySkillSoundEffect(owner.Pos());
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
    // Reached only after a throw, so with no target the search repeats next frame.
    _lastAttackedAt = now;
}

}  // namespace Vexel
