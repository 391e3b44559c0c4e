/*
 * Runs two independent attacks from one set of stats: a thrust at a nearby target at the hero's
 * attack speed, and at the transcendent level a ring of blades on its own timer. Update drives
 * both, and a thrust that is still cooling down or finds no target does not hold back the ring.
 * Both pass the same bleeding and healing tomato settings to the objects they create, which get
 * their damage computed at the moment of release. Activate and Deactivate add and remove the
 * attack speed bonus.
 */
#include "client/stage/skills/attacks/BloodRapierSkill.h"

#include "client/stage/area_effects/hero/attacks/BloodRapierAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/BloodRapierTranscendentObject.h"
#include "client/stage/area_effects/hero/attacks/HealingTomatoAreaObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/BreakableItems.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillBuilders.h"

namespace Vexel {

using P = CustomParameterType;

// Units differ between the parameters. The ring's period is cut by a fraction, so a row value of 5
// with 0.4 gives 3 seconds, while the drain and the bleeding bonus come in whole percent: a bonus
// of 50 becomes a factor of 1.5. All of these are fixed for the life of the skill; the stats are a
// reference and stay current.
BloodRapierSkill::BloodRapierSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _attackPowerRate(inputs.Row.Parameter1),
      _attackSpeedIncreaser(MakeModifier(inputs.Row.Parameter2, StatModType::Flat, this)),
      _attackRange(inputs.Row.Parameter3),
      _transcendentAttackPeriod(
          inputs.Row.Parameter4 *
          (1 - inputs.Parameters.GetParameterValue(P::HalfOffSaleKetchup_TranscendentAttackCountDecreasePercent))),
      _transcendentAttackDamageRatio(inputs.Row.Parameter5),
      _hpDrainRate(inputs.Row.Parameter6 * 0.01f),
      _recoveryRatePerEnemy(
          inputs.Parameters.GetParameterValue(P::RecoverHpWhenAttackByRedUmbrella_RecoveryRatePerEnemy)),
      _maxRecoveryRate(inputs.Parameters.GetParameterValue(P::RecoverHpWhenAttackByRedUmbrella_MaxRecoveryRate)),
      _bleedingDuration(inputs.Parameters.GetParameterValue(P::BleedingDuration)),
      _bleedingDamagePercent(1 + inputs.Parameters.GetParameterValue(P::IncreaseBleedingDamagePercent) * 0.01f),
      _isBleedingStackable(static_cast<int>(inputs.Parameters.GetParameterValue(P::IsBleedingStackable)) != 0),
      _healingTomatoAreaHealingAmountPercent(
          inputs.Parameters.GetParameterValue(P::HealingTomatoAreaHealingAmountPercent)) {}

void BloodRapierSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    // Enemies bled to death by the rapier may leave healing tomatoes.
    stage.HealingTomatoAreas = &HealingTomatoAreas::Instance();
    // The attack timers are not reset here, so a skill that is switched off and on again still
    // waits out its cooldown.
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
}

void BloodRapierSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Taken before the base class call, so that the modifier is removed just when this skill had
    // been active on entry.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (wasActivated)
        _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
}

void BloodRapierSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    if (owner.IsDead())
        return;
    Thrust(owner, stage, now);
    if (IsTranscendent() && now >= _lastTranscendentAttackedAt + _transcendentAttackPeriod) {
        // The timer restarts from the current time, not from the moment the ring was due: with a
        // period of 3, a ring released at 10.02 is followed by one at 13.02 or later.
        _lastTranscendentAttackedAt = now;
        ReleaseBladeRing(owner, stage);
    }
}

void BloodRapierSkill::ReleaseBladeRing(PlayerCharacter& owner, Stage& stage) {
    const float damage = _transcendentAttackDamageRatio *
                         CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate);
    const float knockBack =
        CombatSystem::CalculateCharacterAttackKnockBackPower(_characterStats, _transcendentKnockBackPower);
    // The blades are spread evenly over the full circle; a count of 8 would put them 45 degrees
    // apart. The drain rate is divided among them, so 0.08 becomes 0.01 per blade, but each blade
    // carries the full ring damage. Bleeding is derived from that damage and so includes the
    // ring's ratio.
    for (int i = 0; i < _transcendentAttackCount; ++i)
        CreateBloodRapierTranscendentAreaEffectObject(
            stage, owner,
            {.Position = owner.CenterPos(),
             .Direction =
                 Vec2::FromAngle(360.0f * static_cast<float>(i) / static_cast<float>(_transcendentAttackCount)),
             .Damage = damage,
             .HpDrainRate = _hpDrainRate / static_cast<float>(_transcendentAttackCount),
             .KnockBackPower = knockBack,
             .BleedingDamage = damage * BLEEDING_DAMAGE_COEFFICIENT * _bleedingDamagePercent,
             .BleedingDuration = _bleedingDuration,
             .IsBleedingStackable = _isBleedingStackable,
             .HealingTomatoAreaHealingAmountPercent = _healingTomatoAreaHealingAmountPercent,
             .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    // Played once for the whole ring, after the loop.
    PlaySpawnedObjectSoundEffect(owner.Pos());
}

void BloodRapierSkill::Thrust(PlayerCharacter& owner, Stage& stage, float now) {
    // At an attack speed of 2 the wait is half a second. The speed is read anew on each call, so a
    // change also affects a cooldown already running.
    if (now < _lastAttackedAt + 1 / _characterStats.CharacterAttackSpeed.Value())
        return;
    const float rangeRatio = _characterStats.AttackRangeDistanceRatio.Value();
    const float reach = rangeRatio * BASE_REACH;
    Vec2 targetPosition;
    // Characters are sought 0.65 short of the thrust's radius, so a thrust starts with its target
    // well inside the strike. Breakable items come second and use the row's range, which the range
    // stat does not scale.
    if (Character* target = owner.FindBasicAttackTarget(stage, reach - 0.65f))
        targetPosition = target->Pos();
    else if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, _attackRange))
        targetPosition = item->Position();
    else
        return;
    const float damage = CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate);
    // A target on the hero's very feet (a crate that the arena's wall holds in the same corner as the hero) is thrust
    // at along the hero's heading, as a thrust with no way to point would strike its half circle to the right.
    const Vec2 toTarget = targetPosition - owner.Pos();
    const Vec2 direction = toTarget.Magnitude() < 0.00001f ? HeadingOf(owner) : toTarget.Normalized();
    PlaySkillSoundEffect(owner.Pos());
    // The main hit deals the full damage and the week hit a fifth of it, so 100 gives 100 and 20.
    // Bleeding is based on the main damage.
    CreateBloodRapierAreaEffectObject(
        stage, owner,
        {.Direction = direction,
         .Radius = reach,
         .WeekKnockbackPower =
             CombatSystem::CalculateCharacterAttackKnockBackPower(_characterStats, _weekKnockBackPower),
         .MainKnockbackPower =
             CombatSystem::CalculateCharacterAttackKnockBackPower(_characterStats, _mainKnockBackPower),
         .WeekDamage = damage * 0.2f,
         .MainDamage = damage,
         .AreaRatio = rangeRatio,
         .RecoveryRatePerEnemy = _recoveryRatePerEnemy,
         .MaxRecoveryRate = _maxRecoveryRate,
         .BleedingDamage = _bleedingDamagePercent * damage * BLEEDING_DAMAGE_COEFFICIENT,
         .BleedingDuration = _bleedingDuration,
         .IsBleedingStackable = _isBleedingStackable,
         .HealingTomatoAreaHealingAmountPercent = _healingTomatoAreaHealingAmountPercent});
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
    // Set after a thrust was made. With no target the method has returned earlier, so the next
    // Update searches again without waiting.
    _lastAttackedAt = now;
}

}  // namespace Vexel
