/*
 * Aims and launches one claw per Spawn call, at times set by TimedSpawnSkill. The aim depends on a
 * direction remembered from one spawn to the next, which BeginPhase resets. Everything a claw
 * needs for its flight, chaining and slowing is passed at creation, so the skill keeps no hold on
 * it afterwards.
 */
#include "client/stage/skills/level_up/timed_spawn/BouncingClawSkill.h"

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/BouncingClawAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

BouncingClawSkill::BouncingClawSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::PeriodAfterZero, .AllowsOneMore = true}),
      _firstAttackPowerRate(inputs.Row.Parameter1),
      _fireAmount(ToInt(inputs.Row.Parameter2)),
      _chainAmount(ToInt(inputs.Row.Parameter3)),
      _chainRadius(inputs.Row.Parameter4),
      _slowEffectDuration(inputs.Row.Parameter5),
      _slowEffectSpeedChangeRate(inputs.Row.Parameter6) {}

void BouncingClawSkill::Spawn(PlayerCharacter& owner, Stage& stage, int /*index*/) {
    // The fallback when no hittable enemy is within search distance. It is (0, 1) at the start of
    // a phase, until a spawn has found the hero moving.
    Vec2 direction = _prevMoveDirection;
    if (Character* enemy = stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.CenterPos(),
                                                      Shared::GameConstants::PC_TARGET_SEARCH_MAX_DISTANCE, IsHittable))
        direction = (enemy->CenterPos() - owner.CenterPos()).Normalized();
    // Noted after this claw's direction is set, so it serves the claws that follow. A hero
    // standing still has a zero MoveDir, which is not stored, since it would leave a claw with
    // nowhere to go.
    if (owner.MoveDir.SqrMagnitude() > 0)
        _prevMoveDirection = owner.MoveDir;
    // The chain damage below is half of this, so a first hit of 100 goes with chain hits of 50.
    const float damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _firstAttackPowerRate);
    const float ratio = _characterStats.AttackRangeDistanceRatio.Value();
    // Scales flight and chain speed alike: a rate of 1.2 turns 20 and 40 into 24 and 48.
    const float speedRate = _characterStats.ProjectileMoveSpeedIncreaseRate.Value();
    CreateBouncingClawAreaEffect(stage, owner,
                                 {.MovingDirection = direction,
                                  .FirstDamage = damage,
                                  .ChainDamage = damage * 0.5f,
                                  .ChainAmount = _chainAmount,
                                  .ChainRadius = _chainRadius * ratio,
                                  .ChainSpeed = _chainSpeed * speedRate,
                                  .MoveSpeed = _moveSpeed * speedRate,
                                  .SlowEffectDuration = _slowEffectDuration,
                                  .SlowEffectSpeedChangeRate = _slowEffectSpeedChangeRate,
                                  .Scale = ratio,
                                  .IsTranscend = IsTranscendent()});
    PlaySpawnedObjectSoundEffect(owner.Pos());
}

}  // namespace Vexel
