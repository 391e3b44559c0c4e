/*
 * Turns the hero's stats and the skill row into yo-yo launches, one attack per cooldown. Update
 * computes damage, knockback and a common range factor, then hands them to one of three launchers:
 * Throw, ThrowSmallOnes or SendLoops. The first two look for a target through FindTarget and build
 * their launch data in ThrowOf; they report false when nothing is in reach, and the attack then
 * costs no cooldown. SendLoops needs no target and falls back to the hero's heading. The attack
 * speed bonus is held on the hero's stats from Activate to Deactivate.
 */
#include "client/stage/skills/attacks/BattleYoYoSkill.h"

#include "client/stage/area_effects/hero/attacks/BattleYoYoAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/BattleYoYoTranscendentObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {

// The row and kit values are copied once here, while the stats are kept by reference, so the stats
// must outlive the skill and their changes show up in the next attack. The speed modifier is built
// once with this skill as its source, and the same one is later added and removed. Flags arrive as
// numbers, and anything but 0 turns them on.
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
          inputs.Parameters.GetParameterValue(CustomParameterType::IncreaseBattleYoYoDamagePercent)),
      _deployYoyoDuration(inputs.Parameters.GetParameterValue(CustomParameterType::DeployYoyoDuration)),
      _deployYoyoDamagePercent(inputs.Parameters.GetParameterValue(CustomParameterType::DeployYoyoDamagePercent)),
      _isMultipleSmallBattleYoyoActivated(
          inputs.Parameters.GetParameterValue(CustomParameterType::MultipleSmallBattleYoyo) != 0),
      _isAdditionalFireYoyoTranscendentObject(
          inputs.Parameters.GetParameterValue(CustomParameterType::IsAdditionalFireYoyoTranscendentObject) != 0),
      _isBattleYoyoRemoveMinorHazardProjectiles(
          inputs.Parameters.GetParameterValue(CustomParameterType::IsBattleYoyoRemoveMinorHazardProjectiles) != 0) {}

void BattleYoYoSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
    // With the last attack at 0, the first Update can attack at once, provided the clock has
    // already passed one cooldown.
    _lastAttackedAt = 0;
}

void BattleYoYoSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Read before the base class runs, so that the test below sees the state on entry.
    // Deactivating a skill that was not active then leaves the attack speed alone.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (wasActivated)
        _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
}

void BattleYoYoSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    // The transcendent level wins over the small burst here, and the choice of launcher below must
    // keep the same order. The period is divided by the attack speed: a small burst at speed 2
    // comes every 1.5 / 2 = 0.75 seconds.
    const float period = IsTranscendent()                      ? TRANSCENDENT_YOYO_COOL_TIME
                         : _isMultipleSmallBattleYoyoActivated ? SMALL_YOYO_ATTACK_PERIOD
                                                               : 1;
    if (owner.IsDead() || _lastAttackedAt + period / _characterStats.CharacterAttackSpeed.Value() > now)
        return;
    float damage = CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate);
    // The bonus is a fraction, so 0.3 turns 100 damage into 130.
    if (_increaseBattleYoYoDamagePercent > 0)
        damage *= 1 + _increaseBattleYoYoDamagePercent;
    const float knockback = CombatSystem::CalculateCharacterAttackKnockBackPower(_characterStats, _knockbackPower);
    // One factor scales both lengths and hit radii in the launchers: a kit ratio of 1.2 with a
    // range stat of 1.5 gives 1.8. The kit ratio is a multiplier, so its neutral value is 1, and 0
    // would shrink every range to nothing.
    const float g = _gradeEffectAttackRangeRatio * _characterStats.AttackRangeDistanceRatio.Value();
    if (IsTranscendent())
        SendLoops(owner, stage, damage, knockback, g);
    else if (_isMultipleSmallBattleYoyoActivated ? !ThrowSmallOnes(owner, stage, damage, knockback, g)
                                                 : !Throw(owner, stage, damage, knockback, g))
        return;
    // Reached after a real launch. A failed search has returned above, so it makes no sound,
    // triggers no conditional effect and is tried again on the next Update.
    PlaySkillSoundEffect(owner.Pos());
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
    _lastAttackedAt = now;
}

// Characters come first; a breakable item is considered when no character is within reach. An
// empty result means there is nothing to throw at.
std::optional<Vec2> BattleYoYoSkill::FindTarget(PlayerCharacter& owner, Stage& stage, float reach) const {
    if (Character* target = owner.FindBasicAttackTarget(stage, reach))
        return target->Pos();
    if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, reach))
        return item->Position();
    return std::nullopt;
}

// A yo-yo that leaves at `distance` / `flightTime` times two and slows down to stop exactly at that distance.
BattleYoYoThrow BattleYoYoSkill::ThrowOf(Vec2 direction, float distance, float flightTime, float attackRadius,
                                         float knockback, float damage) const {
    // Starting at twice the average speed and braking evenly covers exactly the distance. For
    // distance 4 and flight time 0.5 the speed is 16 and the braking 32, so the path is 16 * 0.5 -
    // 32 * 0.25 / 2 = 4. The flight time must not be 0.
    const float speed = 2 * distance / flightTime;
    return {.MoveDirection = direction,
            .MoveDistance = distance,
            .WaitingDuration = _waitingDuration * _characterStats.DurationIncreaseRate.Value(),
            .Acceleration = speed / flightTime,
            .MoveSpeed = speed,
            .AttackRadius = attackRadius,
            .KnockbackPower = knockback,
            .Damage = damage,
            .DeployYoyoDuration = _deployYoyoDuration,
            .DeployYoyoKnockbackPower = DEPLOY_YOYO_KNOCKBACK_POWER,
            .DeployYoyoDamage = damage * _deployYoyoDamagePercent,
            .HitSoundPrefabPath = StaticData().SkillHitSFXPath,
            .IsRemoveMinorHazardProjectile = _isBattleYoyoRemoveMinorHazardProjectiles};
}

bool BattleYoYoSkill::Throw(PlayerCharacter& owner, Stage& stage, float damage, float knockback, float g) {
    const float attackRadius = g * _attackRadius;
    const float distance = g * _attackRange;
    // The hit radius is added to the search because a yo-yo stopping at full distance still
    // touches what lies that much further out.
    const std::optional<Vec2> target = FindTarget(owner, stage, distance + attackRadius);
    if (!target)
        return false;
    // A higher projectile speed rate shortens the flight, not the path: at rate 2 it lasts 0.1075
    // seconds.
    const float flightTime = DEFAULT_MOVING_DURATION / _characterStats.ProjectileMoveSpeedIncreaseRate.Value();
    CreateBattleYoYoAreaEffectObject(
        stage, owner,
        ThrowOf((*target - owner.CenterPos()).Normalized(), distance, flightTime, attackRadius, knockback, damage));
    return true;
}

bool BattleYoYoSkill::ThrowSmallOnes(PlayerCharacter& owner, Stage& stage, float damage, float knockback, float g) {
    const float attackRadius = g * _attackRadius;
    const float distance = g * _attackRange;
    const std::optional<Vec2> target = FindTarget(owner, stage, distance + attackRadius);
    if (!target)
        return false;
    Random& random = stage.GetRandom();
    const Vec2 center = owner.CenterPos();
    // One search serves the whole burst. The first yo-yo stops at the target itself, while the
    // others take a random direction and 65% to 100% of the scaled range.
    for (int i = 0; i < SMALL_YOYO_COUNT; ++i) {
        Vec2 direction = (*target - center).Normalized();
        float flyTo = Distance(*target, center);
        if (i > 0) {
            direction = random.InsideUnitCircle().Normalized();
            flyTo = distance * random.Range(SMALL_YOYO_MIN_DISTANCE_RATE, SMALL_YOYO_MAX_DISTANCE_RATE);
        }
        // A target under the hero's centre, or the disc's very middle, leaves no direction: such a yo-yo goes up.
        if (direction.SqrMagnitude() == 0)
            direction = {0, 1};
        const float flightTime = DEFAULT_MOVING_DURATION *
                                 random.Range(SMALL_YOYO_MIN_FLIGHT_TIME_RATE, SMALL_YOYO_MAX_FLIGHT_TIME_RATE) /
                                 _characterStats.ProjectileMoveSpeedIncreaseRate.Value();
        // Radius and flight time are drawn for the aimed yo-yo as well. With a scaled radius of 2
        // the result lies between 0.6 and 1.5.
        const float radius = attackRadius * random.Range(SMALL_YOYO_MIN_RADIUS_RATE, SMALL_YOYO_MAX_RADIUS_RATE);
        CreateBattleYoYoAreaEffectObject(
            stage, owner, ThrowOf(direction, flyTo, flightTime, radius, knockback, damage * SMALL_YOYO_DAMAGE_RATE));
    }
    return true;
}

// Has no failure result: the loops go out even with no enemy near, so the cooldown is always
// spent.
void BattleYoYoSkill::SendLoops(PlayerCharacter& owner, Stage& stage, float damage, float knockback, float g) {
    // The transcendent row reads its fourth and fifth parameters as the fire angle and the loop's duration.
    const float fireAngle = _attackRange * (_isAdditionalFireYoyoTranscendentObject ? 1.8f : 1);
    const float loopDuration = _waitingDuration;
    const float forwardRange = g * TRANSCENDENT_YOYO_FORWARD_RANGE;
    const float sideRange = g * TRANSCENDENT_YOYO_SIDE_RANGE;
    const Vec2 center = owner.CenterPos();
    Vec2 aim;
    // Enemies are sought beyond the loop's own reach, at factor 1 within 8 * 1.5 = 12, while an
    // item counts up to 8.
    if (Character* target =
            stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), center,
                                       forwardRange * TRANSCENDENT_YOYO_ENEMY_DETECTION_RATIO, IsHittable))
        aim = (target->Pos() - center).Normalized();
    else if (IStageBreakableItem* item = stage.FindClosestBreakableItemObjectExceptFence(center);
             item && Distance(item->Position(), center) <= forwardRange)
        aim = (item->Position() - center).Normalized();
    if (aim.SqrMagnitude() == 0)
        aim = HeadingOf(owner);
    BattleYoYoLoop loop{.Damage = damage,
                        .AttackRadius = g * _attackRadius,
                        .KnockBackPower = knockback,
                        .FirePosition = center,
                        .Duration = loopDuration,
                        .AttackPeriod = TRANSCENDENT_YOYO_ATTACK_PERIOD,
                        .ForwardAttackRange = forwardRange,
                        .SideAttackRange = sideRange,
                        .HitSoundPrefabPath = StaticData().SkillHitSFXPath,
                        .IsRemoveMinorHazardProjectile = _isBattleYoyoRemoveMinorHazardProjectiles};
    // The pair is mirrored around the aim. With a row angle of 20 the loops leave at +20 and -20
    // degrees, or at +36 and -36 when the additional loop fills the middle.
    loop.FireDirection = aim.Rotated(fireAngle);
    loop.IsClockwise = true;
    CreateBattleYoYoTranscendentObject(stage, owner, loop);
    loop.FireDirection = aim.Rotated(-fireAngle);
    loop.IsClockwise = false;
    CreateBattleYoYoTranscendentObject(stage, owner, loop);
    if (_isAdditionalFireYoyoTranscendentObject) {
        loop.FireDirection = aim;
        // Without side range the third loop runs straight along the aim; its other values carry
        // over from the second.
        loop.SideAttackRange = 0;
        CreateBattleYoYoTranscendentObject(stage, owner, loop);
    }
}

}  // namespace Vexel
