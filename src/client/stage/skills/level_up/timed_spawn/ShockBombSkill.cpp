/*
 * Places a phase's bombs at equal angles on one ring. BeginPhase fixes the start angle and the
 * ring's size before the first throw, and ThrowShockBomb derives each bomb's place from its index
 * alone, so leftovers thrown at the end fill exactly the gaps. The ring's centre is the hero's
 * position at each throw, so it moves along with the hero.
 */
#include "client/stage/skills/level_up/timed_spawn/ShockBombSkill.h"

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/ShockBombAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

ShockBombSkill::ShockBombSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::PeriodAfterLastSpawn, .SpawnsRestOnDeactivation = true}),
      _attackPowerRate(inputs.Row.Parameter1),
      _throwCount(ToInt(inputs.Row.Parameter2)),
      _attackRadius(inputs.Row.Parameter3),
      _knockbackPower(inputs.Row.Parameter4),
      _duration(inputs.Row.Parameter5),
      _hitPeriod(inputs.Row.Parameter6) {}

void ShockBombSkill::BeginPhase(PlayerCharacter& /*owner*/, Stage& stage) {
    _startAngleDegree = stage.GetRandom().Range(0.0f, 360.0f);
    // Governs the ring's size only; each bomb's own blast radius reads the stat again when thrown.
    _playerAttackRangeDistanceRatio = _characterStats.AttackRangeDistanceRatio.Value();
}

void ShockBombSkill::ThrowShockBomb(PlayerCharacter& owner, Stage& stage, int k) {
    const int n = _throwCount;
    // Counting down from n makes the ring run clockwise: with 4 bombs from 30 degrees, k = 0 gives
    // 390, the same as 30, and k = 1 gives 300. The throw count must not be zero.
    const float angle = _startAngleDegree + 360.0f / static_cast<float>(n) * static_cast<float>(n - k);
    const Vec2 arrival = owner.CenterPos() + Vec2::FromAngle(angle) * (RING_RADIUS * _playerAttackRangeDistanceRatio);
    PlaySkillSoundEffect(owner.Pos());
    CreateShockBomb(
        stage, owner,
        {.ArrivalPosition = arrival,
         .ArrivalTime = _arrivalTime,
         .Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
         .Radius = _attackRadius * _characterStats.AttackRangeDistanceRatio.Value(),
         .KnockbackPower = CombatSystem::CalculateSkillAttackKnockBackPower(_characterStats, _knockbackPower),
         .Duration = _duration * _characterStats.DurationIncreaseRate.Value(),
         .HitPeriod = _hitPeriod / _characterStats.SkillAttackSpeed.Value(),
         .IsTranscend = IsTranscendent(),
         .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
}

}  // namespace Vexel
