/*
 * Aims and creates drones whenever the base class's schedule calls for one. BeginPhase takes a
 * single reading of the hero's range stat, and every drone of that phase is sized by it, leftovers
 * included. Spawn then chooses between one aimed drone and a full ring, and both go through
 * Create, which reads damage, knock-back and speed from the stats anew for each drone.
 */
#include "client/stage/skills/level_up/timed_spawn/GluttonSkill.h"

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/GluttonObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

GluttonSkill::GluttonSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::PeriodAfterLastSpawn, .SpawnsRestOnDeactivation = true}),
      _attackPowerRate(inputs.Row.Parameter1),
      _totalAmount(ToInt(inputs.Row.Parameter2)),
      _knockBackPower(inputs.Row.Parameter3),
      _attackRangeRatio(inputs.Row.Parameter4) {}

void GluttonSkill::BeginPhase(PlayerCharacter& /*owner*/, Stage& /*stage*/) {
    _playerAttackRangeDistanceRatio = _characterStats.AttackRangeDistanceRatio.Value();
}

// An enemy is preferred even when a breakable item is nearer, and with neither in reach the drone
// goes a random way. The search radius is not scaled by the range stat.
Vec2 GluttonSkill::TargetDirection(PlayerCharacter& owner, Stage& stage) const {
    Vec2 towards;
    if (Character* enemy = stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.CenterPos(),
                                                      TargetSearchRadius, IsHittable))
        towards = enemy->CenterPos() - owner.CenterPos();
    else if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, TargetSearchRadius))
        towards = item->Position() - owner.CenterPos();
    else
        towards = stage.GetRandom().Direction();
    return towards.Normalized();
}

void GluttonSkill::Spawn(PlayerCharacter& owner, Stage& stage, int /*index*/) {
    if (!IsTranscendent()) {
        Create(owner, stage, TargetDirection(owner, stage));
        return;
    }
    // Empties the schedule, so that Update finds nothing more due once the ring is out.
    DropRestOfPhase();
    // Equal steps starting from straight up: 8 drones stand 45 degrees apart.
    for (int i = 0; i < _totalAmount; ++i)
        Create(owner, stage, Vec2::Up.Rotated(360.0f / static_cast<float>(_totalAmount) * static_cast<float>(i)));
}

void GluttonSkill::Create(PlayerCharacter& owner, Stage& stage, Vec2 direction) {
    PlaySkillSoundEffect(owner.Pos());
    const float ratio = _playerAttackRangeDistanceRatio;
    // Scales launch speed and braking alike, so the time to the turn stays the same and only the
    // reach grows: 20 / 30 and, at a rate of 1.5, 30 / 45 both give 0.67 s.
    const float speedRate = _characterStats.ProjectileMoveSpeedIncreaseRate.Value();
    GluttonObject& drone = CreateGluttonObject(
        stage, owner,
        {.ObjectRadius = ratio * 1.1f * _attackRangeRatio,
         .MovingDirection = direction,
         .MovingSpeed = DRONE_SPEED * speedRate,
         .OppositeDirectionAcceleration = DRONE_COUNTER_ACCELERATION * speedRate,
         .Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
         .KnockBackPower = CombatSystem::CalculateSkillAttackKnockBackPower(_characterStats, _knockBackPower),
         .LifeTime = DRONE_LIFETIME,
         .IsTranscend = IsTranscendent(),
         .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    // The scale leaves out the 1.1 that the hit radius has: a ratio of 1.2 and a range ratio of
    // 1.5 give a radius of 1.98 but a scale of 1.8.
    drone.GetNode().SetLocalScale(ratio * _attackRangeRatio);
}

}  // namespace Vexel
