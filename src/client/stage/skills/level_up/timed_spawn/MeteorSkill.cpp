/*
 * Turns each spawn of the schedule into one meteor with a random landing point and stats read at
 * that moment. Due times follow one another at a fixed period, so a late frame delays one meteor
 * without pushing back the rest. Spawn passes on only whether the index is 0, which is what marks
 * the larger meteor.
 */
#include "client/stage/skills/level_up/timed_spawn/MeteorSkill.h"

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/MeteorAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

MeteorSkill::MeteorSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::AtActivation, .CountsFromDueTime = true}),
      _meteorAttackPowerRate(inputs.Row.Parameter1),
      _meteorCount(ToInt(inputs.Row.Parameter2)),
      _meteorAttackRadius(inputs.Row.Parameter3),
      _areaEffectLifetime(inputs.Row.Parameter4),
      _transcendentFirstRadiusRate(inputs.Row.Parameter5),
      _meteorDropRadius(inputs.Row.Parameter6) {}

void MeteorSkill::DropMeteor(PlayerCharacter& owner, Stage& stage, bool isFirst) {
    // The scatter radius comes straight from the row; the range stat widens the blast but not the
    // area the meteors fall in.
    const Vec2 position = owner.Pos() + stage.GetRandom().InsideUnitCircle() * _meteorDropRadius;
    // A rate of 2, a range stat of 1.2 and a row radius of 1.5 give a first blast of 3.6 and later
    // ones of 1.8.
    const float radiusFactor = isFirst && IsTranscendent() ? _transcendentFirstRadiusRate : 1;
    CreateMeteorAreaEffectObject(
        stage, owner,
        {.DropPosition = position,
         .AttackDamage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _meteorAttackPowerRate),
         .AttackRadius = radiusFactor * _characterStats.AttackRangeDistanceRatio.Value() * _meteorAttackRadius,
         .KnockbackPower = CombatSystem::CalculateSkillAttackKnockBackPower(_characterStats, 1),
         .AreaEffectLifetime = _characterStats.DurationIncreaseRate.Value() * _areaEffectLifetime,
         .IsTranscendent = IsTranscendent()});
    PlaySkillSoundEffect(position);
}

}  // namespace Vexel
