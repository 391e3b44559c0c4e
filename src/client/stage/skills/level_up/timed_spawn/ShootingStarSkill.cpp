/*
 * Launches a star at a target chosen at the moment of the spawn, with speed, size and damage taken
 * from the current stats. BeginPhase resets the held direction and plays the sound, then Spawn
 * asks Aim for a direction and creates the star. Nothing is launched late: a star not yet due when
 * the phase ends is dropped.
 */
#include "client/stage/skills/level_up/timed_spawn/ShootingStarSkill.h"

#include "client/stage/area_effects/hero/level_up/ShootingStarAreaEffects.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

namespace GameConstants = Shared::GameConstants;

// With a single star the period is the whole phase, yet the star does not wait that long, because
// the due time is counted from game time 0. A 4 s phase begun at 100 s is already past its due
// time of 4 s and fires in its first update.
ShootingStarSkill::ShootingStarSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::PeriodAfterZero}),
      _explosionPowerRate(inputs.Row.Parameter1),
      _moveSpeed(inputs.Row.Parameter2),
      _collisionKnobackPower(inputs.Row.Parameter3),
      _explosionKnockbackPower(inputs.Row.Parameter4),
      _explosionRadius(inputs.Row.Parameter5),
      _collisionPowerRate(inputs.Row.Parameter6) {}

void ShootingStarSkill::BeginPhase(PlayerCharacter& owner, Stage& /*stage*/) {
    _prevMoveDirection = {0, 1};
    PlaySkillSoundEffect(owner.Pos());
}

// The nearest enemy comes first, then the nearest breakable item within the same distance, then
// the held direction. The first two are normalized here, so Spawn can use the result as it is.
Vec2 ShootingStarSkill::Aim(PlayerCharacter& owner, Stage& stage) const {
    if (Character* enemy = stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.CenterPos(),
                                                      GameConstants::PC_TARGET_SEARCH_MAX_DISTANCE, IsHittable))
        return (enemy->CenterPos() - owner.CenterPos()).Normalized();
    if (IStageBreakableItem* item =
            owner.FindClosestBreakableItemObjectExceptFence(stage, GameConstants::PC_TARGET_SEARCH_MAX_DISTANCE))
        return (item->Position() - owner.CenterPos()).Normalized();
    return _prevMoveDirection;
}

void ShootingStarSkill::Spawn(PlayerCharacter& owner, Stage& stage, int /*index*/) {
    const Vec2 direction = Aim(owner, stage);
    // A squared length below 1e-10, that is a length under 0.00001, counts as standing still and
    // keeps the direction already held.
    if (owner.MoveDir.SqrMagnitude() >= 1e-10f)
        _prevMoveDirection = owner.MoveDir;
    // The range stat stretches flight distance, blast and scale together: at 1.2 the star flies 42
    // instead of 35.
    const float r = _characterStats.AttackRangeDistanceRatio.Value();
    const float k = _characterStats.SkillAttackKnockBackPower.Value();
    // The acceleration is half of this per second, so a speed stat raises both in step.
    const float v = _moveSpeed * _characterStats.ProjectileMoveSpeedIncreaseRate.Value();
    CreateShootingStarAreaEffect(
        stage, owner,
        {.MovingDirection = direction,
         .MoveSpeed = v,
         .Acceleration = v * 0.5f,
         .AliveDistance = _aliveDistance * r,
         .CollisionDamage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _collisionPowerRate),
         .ExplosionDamage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _explosionPowerRate),
         .ExplosionRadius = _explosionRadius * r,
         .ExplosionDelay = EXPLOSION_DELAY,
         .CollisionKnockbackPower = _collisionKnobackPower * k,
         .ExplosionKnockbackPower = _explosionKnockbackPower * k,
         .ScaleUp = r,
         .IsTranscend = IsTranscendent()});
}

}  // namespace Vexel
