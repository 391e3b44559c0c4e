/*
 * Throws orbs from the hero's centre and, at the transcendent level, also handles a turning blade.
 * Spawn makes one orb per call, when TimedSpawnSkill asks for it. Activate launches the blade at
 * an aim from AimBlade, and the blade's callback adds to a reduction that Cooltime takes off the
 * wait. That reduction is the state shared between the blade's flight and the skill's timing.
 */
#include "client/stage/skills/level_up/timed_spawn/EnergyOrbSkill.h"

#include <algorithm>

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/EnergyOrbObjects.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

// Parameter4 is read twice, as a whole number of orbs and as the blade's starting speed, so its
// meaning depends on the level of the row.
EnergyOrbSkill::EnergyOrbSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::AtActivation, .CountsFromDueTime = true}),
      _attackPowerRate(inputs.Row.Parameter1),
      _lifeTime(inputs.Row.Parameter2),
      _knockBackPower(inputs.Row.Parameter3),
      _normalObjectFireCount(ToInt(inputs.Row.Parameter4)),
      _transcendentObjectInitialSpeed(inputs.Row.Parameter4),
      _normalObjectHitChance(ToInt(inputs.Row.Parameter5)),
      _radius(inputs.Row.Parameter6) {}

// The floor keeps the wait from going negative: 8 seconds less 3 give 5, while 8 less 10 give 0.
float EnergyOrbSkill::Cooltime() const {
    if (!IsTranscendent())
        return TimedSpawnSkill::Cooltime();
    return std::max(TimedSpawnSkill::Cooltime() - _transcendentObjectDecreasedCoolTime, 0.0f);
}

void EnergyOrbSkill::Spawn(PlayerCharacter& owner, Stage& stage, int index) {
    Random& random = stage.GetRandom();
    CreateEnergyOrbObject(
        stage, owner,
        {.FirePosition = owner.CenterPos(),
         .XVelocity = random.Range(-NORMAL_OBJECT_X_INITIAL_VELOCITY_RANGE, NORMAL_OBJECT_X_INITIAL_VELOCITY_RANGE),
         .YVelocity = NORMAL_OBJECT_Y_INITIAL_VELOCITY,
         .YAcceleration = NORMAL_OBJECT_Y_ACCELERATION,
         .HitChance = _normalObjectHitChance,
         .Radius = _radius * _characterStats.AttackRangeDistanceRatio.Value(),
         .Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
         .KnockBackPower = _knockBackPower,
         .LifeTime = _lifeTime * _characterStats.DurationIncreaseRate.Value(),
         .HitSoundPath = StaticData().SkillHitSFXPath});
    // Only the first orb of a phase plays the sound, so the rest do not repeat it.
    if (index == 0)
        PlaySkillSoundEffect(owner.Pos());
}

void EnergyOrbSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    TimedSpawnSkill::Activate(owner, stage, now);
    if (!IsTranscendent())
        return;
    // Cleared before the new blade exists, so each phase earns its reduction afresh and does not
    // pile it on the last one's.
    _transcendentObjectDecreasedCoolTime = 0;
    // A retired skill stays with the hero until it goes back to its pool, so its blades may still call it.
    CreateTurningBladeObject(stage, owner,
                             {.FirePosition = owner.CenterPos(),
                              .FireDirection = AimBlade(owner, stage),
                              .InitialSpeed = _transcendentObjectInitialSpeed,
                              .Acceleration = TRANSCENDENT_OBJECT_ACCELERATION,
                              .LifeTime = _lifeTime * _characterStats.DurationIncreaseRate.Value(),
                              .Radius = _radius * _characterStats.AttackRangeDistanceRatio.Value(),
                              .Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
                              .KnockBackPower = _knockBackPower,
                              .HitSoundPrefabPath = StaticData().SkillHitSFXPath,
                              .OnRetrieve = [this] {
                                  // Runs when the blade reports its retrieval, after Activate has
                                  // returned. It changes the skill through the captured this, and
                                  // Cooltime shows the effect from its next call on.
                                  _transcendentObjectDecreasedCoolTime +=
                                      TRANSCENDENT_OBJECT_RETRIEVE_COOLDOWN_DECREASE_AMOUNT;
                              }});
    PlaySkillSoundEffect(owner.Pos());
}

Vec2 EnergyOrbSkill::AimBlade(PlayerCharacter& owner, Stage& stage) const {
    // The way covered until the speed is used up, v * v / (2 * a): a speed of 20 against an
    // acceleration of 20 gives 400 / 40 = 10. Enemies are sought within this distance times a
    // ratio, breakable items within the distance itself.
    const float turnDistance =
        _transcendentObjectInitialSpeed * _transcendentObjectInitialSpeed / (2 * TRANSCENDENT_OBJECT_ACCELERATION);
    if (Character* enemy =
            stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.CenterPos(),
                                       turnDistance * TRANSCENDENT_OBJECT_ENEMY_DETECTION_RATIO, IsHittable))
        return (enemy->Pos() - owner.CenterPos()).Normalized();
    if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, turnDistance))
        return (item->Position() - owner.CenterPos()).Normalized();
    // With nothing to aim at, the blade follows the hero's movement. A hero standing still has no
    // direction to give, so a fixed one is used.
    if (owner.MoveDir.SqrMagnitude() > 0)
        return owner.MoveDir;
    return {0, 1};
}

}  // namespace Vexel
