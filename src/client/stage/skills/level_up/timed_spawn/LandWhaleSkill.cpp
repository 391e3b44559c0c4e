/*
 * Creates two mirrored whales for each spawn of the schedule, so the row's amount counts pairs: 3
 * means six whales. Spawn plays one sound for the pair and CreateWhale builds one description from
 * the current stats, then reuses it for both whales. Pairs still due when the phase ends are
 * dropped, since the rule does not ask for the rest.
 */
#include "client/stage/skills/level_up/timed_spawn/LandWhaleSkill.h"

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/LandWhaleObjects.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

LandWhaleSkill::LandWhaleSkill(const SkillInputs& inputs)
    : TimedSpawnSkill(inputs, {.First = SpawnRule::FirstSpawn::PeriodAfterZero}),
      _attackPowerRate(inputs.Row.Parameter1),
      _whaleRadius(inputs.Row.Parameter2),
      _whaleAmount(ToInt(inputs.Row.Parameter3)),
      _whaleCreateDistance(inputs.Row.Parameter4),
      _whaleDuration(inputs.Row.Parameter5),
      _whaleMoveSpeed(inputs.Row.Parameter6) {}

void LandWhaleSkill::Spawn(PlayerCharacter& owner, Stage& stage, int /*index*/) {
    PlaySkillSoundEffect(owner.Pos());
    CreateWhale(owner, stage);
}

void LandWhaleSkill::CreateWhale(PlayerCharacter& owner, Stage& stage) {
    const float r = _characterStats.AttackRangeDistanceRatio.Value();
    // With a distance of 10 and a range stat of 1 this is about (7.66, 6.43), so the two whales
    // swim in parallel lanes some 12.9 apart, one above the hero and one below.
    const Vec2 offset = CREATE_DIRECTION * (r * _whaleCreateDistance);
    const float speed = _whaleMoveSpeed * _characterStats.ProjectileMoveSpeedIncreaseRate.Value();
    LandWhaleSwim swim{.Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _attackPowerRate),
                       .MovingSpeed = speed,
                       .KnockbackPower = WhaleKnockbackPower,
                       .ObjectRadius = r * _whaleRadius,
                       .LifeTime = _whaleDuration * _characterStats.DurationIncreaseRate.Value()};
    if (IsTranscendent()) {
        // Patch size and spacing must come from the same radius, and the speed must not be zero. A
        // radius of 1.5 at speed 6 gives a patch every 0.5 s, in which the whale moves 3, one
        // patch's width.
        const float fireRadius = r * FireRadius;
        swim.Fire = {.Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, FireAttackPowerRate),
                     .Radius = fireRadius,
                     .LifeTime = FireLifeTime * _characterStats.DurationIncreaseRate.Value(),
                     // A new patch each time the whale has moved one patch across.
                     .CreatePeriod = 2 * fireRadius / speed};
    }
    // Read once, so that both whales start at equal distances from the same point.
    const Vec2 centre = owner.CenterPos();
    for (const auto& [start, direction] : {std::pair{centre + offset, Vec2::Left}, {centre - offset, Vec2::Right}}) {
        // Only the start and the direction differ within a pair; damage, size and fire are shared.
        swim.StartPosition = start;
        swim.MovingDirection = direction;
        if (IsTranscendent())
            CreateLandWhaleTranscendentWhaleObject(stage, owner, swim);
        else
            CreateLandWhaleBasicObject(stage, owner, swim);
    }
}

}  // namespace Vexel
