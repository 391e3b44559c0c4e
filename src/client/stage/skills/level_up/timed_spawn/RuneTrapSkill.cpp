/*
 * Lays one trap per spawn near where the hero stands at that moment, so the traps of a phase
 * follow the hero's path while leftovers share one centre. InstallMine works out the trap's values
 * first, because the blast radius also sets how far from the hero it may lie. The level then
 * decides which kind of object receives them.
 */
#include "client/stage/skills/level_up/timed_spawn/RuneTrapSkill.h"

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/RuneTrapAreaEffects.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

RuneTrapSkill::RuneTrapSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::AtActivation, .SpawnsRestOnDeactivation = true}),
      _damageRate(inputs.Row.Parameter1),
      _trapCount(ToInt(inputs.Row.Parameter2)),
      _boomRadius(inputs.Row.Parameter3),
      _trapLifeDuration(inputs.Row.Parameter4),
      _knockBackPower(inputs.Row.Parameter5) {}

void RuneTrapSkill::InstallMine(Stage& stage, PlayerCharacter& owner) {
    const float radius = _boomRadius * _characterStats.AttackRangeDistanceRatio.Value();
    const RuneTrapLaying trap{
        .Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _damageRate),
        .Radius = radius,
        .LifeTime = _trapLifeDuration * _characterStats.DurationIncreaseRate.Value(),
        .KnockBackPower = CombatSystem::CalculateSkillAttackKnockBackPower(_characterStats, _knockBackPower),
        .HitSoundPrefabPath = StaticData().SkillHitSFXPath};
    Random& random = stage.GetRandom();
    // 0 puts the trap on the horizontal line, anything else on the vertical one.
    const int axis = random.Range(0, 2);
    // A row radius of 2 and a range stat of 1.2 make a blast of 2.4, so the trap lies at most 3.6
    // to either side.
    const float reach = _installRangeRatio * radius;
    const float offset = random.Range(-reach, reach);
    const Vec2 position = owner.Pos() + (axis == 0 ? Vec2{offset, 0} : Vec2{0, offset});
    PlaySkillSoundEffect(position);
    if (IsTranscendent()) {
        CreateRuneTrapBombTranscendentAreaEffectObject(stage, owner, position, trap);
    } else {
        RuneTrapBombAreaEffectObject& mine = CreateRuneTrapBombAreaEffectObject(stage, owner, trap);
        // The basic trap's create call takes no position, so it has to be moved into place
        // afterwards.
        mine.GetNode().SetPosition(position);
    }
}

}  // namespace Vexel
