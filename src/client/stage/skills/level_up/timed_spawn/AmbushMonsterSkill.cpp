/*
 * Supplies the amount, the place and the creature, while the timing of the spawns is left to
 * TimedSpawnSkill. BeginPhase stores the range ratio that later Spawn calls use for both the hit
 * area and the creature's size. Each Spawn asks HitPoint for a fresh place, so targets are chosen
 * as the phase goes on and not all at its start.
 */
#include "client/stage/skills/level_up/timed_spawn/AmbushMonsterSkill.h"

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/AmbushMonsterObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

AmbushMonsterSkill::AmbushMonsterSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::PeriodAfterLastSpawn}),
      _attackPowerRate(inputs.Row.Parameter1),
      _ambushMonsterObjectTotalAmount(ToInt(inputs.Row.Parameter2)),
      _areaEffectRadius(inputs.Row.Parameter3),
      _targetSearchRadius(inputs.Row.Parameter4) {}

void AmbushMonsterSkill::BeginPhase(PlayerCharacter& /*owner*/, Stage& /*stage*/) {
    // Taken once, so a change of range in mid-phase does not give creatures of different sizes.
    // Damage, by contrast, is worked out anew at each spawn.
    _playerAttackRangeDistanceRatio = _characterStats.AttackRangeDistanceRatio.Value();
}

Vec2 AmbushMonsterSkill::HitPoint(PlayerCharacter& owner, Stage& stage) {
    _candidates.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()),
                                    CircularTargetArea(owner.CenterPos(), _targetSearchRadius), _candidates);
    // Enemies that cannot be hit are dropped before the draw. If that leaves nobody, the search
    // goes on as if no enemy were near.
    std::erase_if(_candidates, [](Character* c) { return c->IsImmuneToHit(); });
    // The draw needs a list that is not empty. It keeps no memory, so one enemy can be picked
    // several times in a phase.
    if (!_candidates.empty())
        return _candidates[stage.GetRandom().Index(_candidates.size())]->CenterPos();
    if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, _targetSearchRadius))
        return item->Position();
    return owner.CenterPos() + stage.GetRandom().InsideUnitCircle() * _targetSearchRadius;
}

void AmbushMonsterSkill::Spawn(PlayerCharacter& owner, Stage& stage, int /*index*/) {
    const Vec2 hitPoint = HitPoint(owner, stage);
    PlaySkillSoundEffect(hitPoint);
    AmbushMonsterObject& monster = CreateAmbushMonsterObject(
        stage, owner.Alliance(), owner,
        {.AreaEffectRadius = _areaEffectRadius * _playerAttackRangeDistanceRatio,
         .HitPoint = hitPoint,
         .Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
         .IsTranscendent = IsTranscendent(),
         .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    // Uses the same ratio as the hit area, so looks and reach grow together: at 1.5 a radius of 2
    // becomes 3 and the creature is half as large again.
    monster.GetNode().SetLocalScale(_playerAttackRangeDistanceRatio);
}

}  // namespace Vexel
