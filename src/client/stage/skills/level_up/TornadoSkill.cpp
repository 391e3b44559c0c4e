/*
 * Chooses one spot and hands a finished set of numbers to a tornado area effect. All the work
 * happens in Activate: Target finds the spot, the stats are read once, and no handle is kept, so
 * the end of the phase has nothing to clean up here. Later stat changes do not alter the numbers
 * already passed.
 */
#include "client/stage/skills/level_up/TornadoSkill.h"

#include "client/stage/area_effects/hero/level_up/TornadoAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

TornadoSkill::TornadoSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _attackPowerRate(inputs.Row.Parameter1),
      _attackRadius(inputs.Row.Parameter2),
      _attackDuration(inputs.Row.Parameter3),
      _attackPeriod(inputs.Row.Parameter4),
      _transcendentAttackPowerRate(inputs.Row.Parameter5) {}

// Divided by the same speed as the cooldown, so both shrink together: at 1.25 a phase of 5 lasts
// 4.
float TornadoSkill::Duration() const {
    return StaticData().Duration / _characterStats.SkillAttackSpeed.Value();
}

float TornadoSkill::Cooltime() const {
    return StaticData().Cooltime / _characterStats.SkillAttackSpeed.Value();
}

// Tries enemies, then the closest breakable item, then a random point within the finding radius,
// so there is a position even on an empty stage.
Vec2 TornadoSkill::Target(PlayerCharacter& owner, Stage& stage) {
    // The list is a member reused between calls. Emptying it drops pointers from an earlier phase,
    // whose characters may be gone.
    _enemies.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()), CircularTargetArea(owner.Pos(), FINDING_RADIUS),
                                    _enemies);
    // Compares current hit points, not the share of the maximum. The test is strict, so among 80,
    // 120 and 120 the first 120 is kept.
    Character* healthiest = nullptr;
    for (Character* enemy : _enemies)
        if (!healthiest || enemy->CurrentHP() > healthiest->CurrentHP())
            healthiest = enemy;
    if (healthiest)
        return healthiest->Pos();
    if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, FINDING_RADIUS))
        return item->Position();
    return owner.Pos() + stage.GetRandom().InsideUnitCircle() * FINDING_RADIUS;
}

void TornadoSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    CreateTornadoAreaEffectObject(
        stage, owner,
        {.Position = Target(owner, stage),
         .AttackDamagePerTick = CombatSystem::CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
         .AttackRadius = _attackRadius * _characterStats.AttackRangeDistanceRatio.Value(),
         .AttackDuration = _attackDuration * _characterStats.DurationIncreaseRate.Value(),
         .AttackTickPeriod = _attackPeriod / _characterStats.SkillAttackSpeed.Value(),
         .TranscendentAttackDamage =
             CombatSystem::CalculateSkillAttackDamage(_characterStats, _transcendentAttackPowerRate),
         .IsTranscendent = IsTranscendent()});
}

}  // namespace Vexel
