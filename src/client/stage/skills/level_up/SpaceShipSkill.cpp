/*
 * Plays a phase in two steps joined by _attackAt and _spaceShipPosition. Activate picks the place,
 * queues the shadow's three animations and sets the attack time to the end of the first one.
 * Update waits for that time and then hands the whole attack to area effects in one go, with the
 * stats read at that moment. Deactivate returns the shadow to the pool it came from.
 */
#include "client/stage/skills/level_up/SpaceShipSkill.h"

#include "base/Math.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/hero/level_up/SpaceShipIceObjects.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"

namespace Vexel {

SpaceShipSkill::SpaceShipSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _iceAttackPowerRate(inputs.Row.Parameter1),
      _iceDropRadius(inputs.Row.Parameter2),
      _iceDropCount(ToInt(inputs.Row.Parameter3)),
      _iceDropDuration(inputs.Row.Parameter4),
      _targetSearchRadius(inputs.Row.Parameter5),
      _transcendentIcePowerRate(inputs.Row.Parameter6) {}

// Attack speed divides the wait: 10 seconds at a speed of 1.25 become 8.
float SpaceShipSkill::Cooltime() const {
    return StaticData().Cooltime / _characterStats.SkillAttackSpeed.Value();
}

void SpaceShipSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    Random& random = stage.GetRandom();
    // The distance is drawn evenly from zero to the search radius, so places near the hero come up
    // more often than they would with an even spread over the circle's area.
    _spaceShipPosition = owner.Pos() + random.Direction() * random.Range(0.0f, _targetSearchRadius);
    auto& shadow = ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(SpaceShipShadowPath);
    shadow.GetNode().SetPosition(_spaceShipPosition);
    shadow.GetNode().SetLocalScale(SpaceShipShadowBasicScale);
    shadow.SetColor({1, 1, 1, stage.EffectAlpha()});
    const float begin = shadow.FindAnimation(SpaceShipBeginAnimation)->Duration;
    const float end = shadow.FindAnimation(SpaceShipEndAnimation)->Duration;
    shadow.SetAnimation(0, SpaceShipBeginAnimation, false);
    shadow.AddAnimation(0, SpaceShipRepeatAnimation, true);
    // The delay is what the phase leaves after the first and last clips. With a phase of 5 and
    // clips of 1 each it is 3, so a loop that starts at 1 gives way at 4 and the last clip ends
    // with the phase.
    shadow.AddAnimation(0, SpaceShipEndAnimation, false, Duration() - begin - end);
    _spaceShipShadow = shadow.GetNode();
    _attackAt = now + begin;
    EngineGlobal::Sounds().PlayBySoundPrefab(APPEAR_SFX_PATH, _spaceShipPosition);
}

void SpaceShipSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    if (now < _attackAt)
        return;
    // Puts the next attack out of reach, so that a phase attacks once; the next Activate sets a
    // real time again.
    _attackAt = std::numeric_limits<float>::max();
    const float r = _characterStats.AttackRangeDistanceRatio.Value();
    const float g = _characterStats.DurationIncreaseRate.Value();
    const float dropDuration = _iceDropDuration * g;
    // The duration rate scales both count and time, which keeps the pace: 10 blasts over 2 seconds
    // at a rate of 1.5 become 15 over 3.
    CreateSpaceShipIceGroup(stage, owner,
                            {.DropCount = ToInt(static_cast<float>(_iceDropCount) * g),
                             .DropDuration = dropDuration,
                             .DropPositionCenter = _spaceShipPosition,
                             .DropRadius = _iceDropRadius * r,
                             .AttackRadius = r * BasicIceAttackRadius,
                             .SlowAreaEffectDuration = SlowAreaEffectLifeTime,
                             .SlowDuration = SlowDuration,
                             .SlowRatio = SlowRatio,
                             .Damage = CombatSystem::CalculateSkillAttackDamage(_characterStats, _iceAttackPowerRate)});
    // The time passed on is the drop time plus the life of one slow area, so a drop of 3 seconds
    // gives 4.
    if (IsTranscendent())
        CreateSpaceShipTranscendentIceObject(
            stage, owner, _spaceShipPosition, dropDuration + SlowAreaEffectLifeTime, StunDuration,
            CombatSystem::CalculateSkillAttackDamage(_characterStats, _transcendentIcePowerRate),
            r * BasicTranscendentScale);
}

void SpaceShipSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Deactivate(owner, stage, now);
    // The shadow goes back under the same path it was taken with, and only if its node still
    // exists.
    if (Node* shadow = _spaceShipShadow.Get())
        ResourcePool::Instance().PutBackInstance(SpaceShipShadowPath, *shadow);
    _spaceShipShadow = nullptr;
}

}  // namespace Vexel
