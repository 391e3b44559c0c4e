/*
 * Fires one drill per spawn, each with its own fresh choice of target, so drills released together
 * at the end of a phase can still go different ways. Spawn decides on the sound and
 * FirePlasmaDrill gets a direction from AimAtRandomEnemy and reads the stats for that one drill.
 */
#include "client/stage/skills/level_up/timed_spawn/PlasmaDrillSkill.h"

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/PlasmaDrillObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

PlasmaDrillSkill::PlasmaDrillSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::PeriodAfterLastSpawn, .SpawnsRestOnDeactivation = true}),
      _attackPowerRate(inputs.Row.Parameter1),
      _moveSpeed(inputs.Row.Parameter2),
      _dartCount(ToInt(inputs.Row.Parameter3)),
      _lifeTime(inputs.Row.Parameter4),
      _targetSearchRadius(inputs.Row.Parameter5) {}

void PlasmaDrillSkill::Spawn(PlayerCharacter& owner, Stage& stage, int index) {
    // Drills 0 to 2 may sound. The flag is tested too because Deactivate fires the leftovers after
    // the base class has been deactivated.
    if (index < SOUNDED_DRILLS && IsActivated)
        PlaySkillSoundEffect(owner.Pos());
    FirePlasmaDrill(owner, stage);
}

// Picks among all hittable enemies in the circle, not the nearest. A breakable item counts only
// when there is no enemy, and a random direction is the last resort. The result has any length, so
// the caller must normalize it.
Vec2 PlasmaDrillSkill::AimAtRandomEnemy(PlayerCharacter& owner, Stage& stage) const {
    std::vector<Character*> enemies;
    stage.FindCharactersInArea(ToEnemyAlliance(owner.Alliance()),
                               CircularTargetArea(owner.CenterPos(), _targetSearchRadius), IsHittable, enemies);
    if (!enemies.empty())
        return stage.GetRandom().Pick(enemies)->Pos() - owner.Pos();
    if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, _targetSearchRadius))
        return item->Position() - owner.Pos();
    return stage.GetRandom().InsideUnitCircle();
}

void PlasmaDrillSkill::FirePlasmaDrill(PlayerCharacter& owner, Stage& stage) {
    const float r = _characterStats.AttackRangeDistanceRatio.Value();
    // The hit radius depends on the level but the scale set below does not: at a range stat of 1.5
    // the radius is 0.6, or 1.35 when transcendent, and the scale is 1.5 for both.
    PlasmaDrillObject& drill =
        CreatePlasmaDrillObject(stage, owner,
                                {.ObjectRadius = r * (IsTranscendent() ? 0.9f : 0.4f),
                                 .MovingDirection = AimAtRandomEnemy(owner, stage).Normalized(),
                                 .MovingSpeed = _moveSpeed * _characterStats.ProjectileMoveSpeedIncreaseRate.Value(),
                                 .Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
                                 .KnockBackPower = 0,
                                 .AttackPeriod = 0.33f,
                                 .LifeTime = _lifeTime * _characterStats.DurationIncreaseRate.Value(),
                                 .IsTranscend = IsTranscendent(),
                                 .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    drill.GetNode().SetLocalScale(r);
}

}  // namespace Vexel
