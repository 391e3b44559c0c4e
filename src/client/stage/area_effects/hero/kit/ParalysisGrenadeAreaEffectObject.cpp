/*
 * Throws a grenade along an arc, explodes it at its end point and may scatter smaller grenades
 * from there. Landing is decided by a time computed in Initialize, not by the position of the
 * moving node, so the tweens serve only the picture. After the explosion the object stays alive
 * until the explosion animation ends. Split grenades go through the same creation function as the
 * first, with changed values and splitting turned off.
 */
#include "client/stage/area_effects/hero/kit/ParalysisGrenadeAreaEffectObject.h"

#include <cmath>

#include "base/Math.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/area_effects/hero/HeroLob.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// The arc grows with the flight time: a flight of 0.8 seconds rises to 2.
constexpr float JUMP_HEIGHT_PER_SECOND = 2.5f;
constexpr float TILT_DEGREES = 30;
constexpr float SPLIT_SCALE_RATE = 0.6f;

}  // namespace

void ParalysisGrenadeAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ParalysisGrenade);
    Node& body = AddLook(GetNode(), BODY_PATH);
    _bombBodySpriteRenderer = &body.GetComponent<Engine::SpriteRenderer>();
    _shadow = &AddLook(GetNode(), SHADOW_PATH);
    // A new object counts as dead and has no explosion pending until Initialize arms it.
    _isAlive = false;
    _explosionAt = std::numeric_limits<float>::max();
}

void ParalysisGrenadeAreaEffectObject::Initialize(PlayerCharacter& owner, const ParalysisGrenadeThrow& grenade) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = grenade;
    GetNode().SetPosition(grenade.StartPosition);
    // Kept for the split, which fans out around the direction of flight.
    _travelDirection = (grenade.EndPosition - grenade.StartPosition).Normalized();
    _isRightDirection = grenade.StartPosition.X < grenade.EndPosition.X;
    _isAlive = true;
    // A grenade with no speed would never land; it lands at once instead.
    const float flightTime =
        grenade.MoveSpeed > 0 ? Distance(grenade.EndPosition, grenade.StartPosition) / grenade.MoveSpeed : 0;
    _explosionAt = Engine::GameTime::Now() + flightTime;

    Node& body = _bombBodySpriteRenderer->GetNode();
    // Needed on reuse, since the explosion of the previous throw hid the body.
    body.SetActive(true);
    body.SetLocalScale(grenade.ResourceScaleRate);
    _bombBodySpriteRenderer->FlipX = _isRightDirection;
    const float shadowScale = SHADOW_RADIUS * grenade.ResourceScaleRate;
    LobAlongGround(
        GetNode(), body, *_shadow,
        {.From = grenade.StartPosition,
         .To = grenade.EndPosition,
         .Height = JUMP_HEIGHT_PER_SECOND * flightTime,
         .FlightTime = flightTime},
        {.Offset = {}, .MaxScale = shadowScale, .MinScale = shadowScale * 1.1f, .ReturnFromScale = shadowScale * 1.2f});
    // The body turns evenly through 60 degrees in flight, from 30 to -30 when thrown right and the
    // other way when thrown left.
    const float from = _isRightDirection ? TILT_DEGREES : -TILT_DEGREES;
    body.SetLocalRotation(from);
    if (flightTime > 0)
        Engine::Tweens::LocalRotate(body, -from, flightTime).SetEase(Engine::Ease::Linear);
}

void ParalysisGrenadeAreaEffectObject::UpdateLogic(Stage& stage, float) {
    if (Engine::GameTime::Now() < _explosionAt)
        return;
    // Disarmed first, because updates can go on while the explosion animation plays and would
    // otherwise explode it again on each frame.
    _explosionAt = std::numeric_limits<float>::max();
    Explosion(stage);
}

// The area is centred on the planned end point. Enemies are hit even when the owner is gone, but
// breaking items and splitting both need the owner and are then skipped.
void ParalysisGrenadeAreaEffectObject::Explosion(Stage& stage) {
    _shadow->SetActive(false);
    _bombBodySpriteRenderer->GetNode().SetActive(false);
    PlayerCharacter* owner = _owner.Get();
    const CircularTargetArea area(_use.EndPosition, _use.ExplosiveAreaRadius);
    _targets.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), area, _targets);
    const float now = Engine::GameTime::Now();
    for (Character* target : _targets) {
        // With ExplosiveDamage 40 and a rate of 0.03, a target with 2000 maximum hit points takes
        // 100.
        target->Hitted(stage, owner, _use.ExplosiveDamage + target->MaxHP() * _use.ExplosiveDamagePerMaxHpRate, false,
                       {}, target->Pos(), "");
        // SlowRate is the share of speed lost, while the status takes the share that remains: 0.3
        // is passed as 0.7. Bosses are left out, and so is everyone when the duration is 0.
        if (_use.SlowDuration > 0 && !target->IsBoss())
            target->StatusEffects().AddOrUpdateStatusEffect(stage, *target, StatusEffectType::SlowMove,
                                                            _use.SlowDuration, now, 1 - _use.SlowRate, 0);
    }
    _targets.clear();
    _breakableItemObjects.clear();
    stage.FindBreakableItemObjectsInAreaExceptFence(_use.EndPosition, _use.ExplosiveAreaRadius, _breakableItemObjects);
    if (owner)
        for (IStageBreakableItem* item : _breakableItemObjects)
            item->OnBroken(*owner, _use.ExplosiveDamage, stage);
    _breakableItemObjects.clear();
    const float scale = EXPLOSION_ANIMATION_SCALE_PER_RADIUS * _use.ExplosiveAreaRadius;
    // The callback at the end of this animation clears _isAlive, so the length of the clip sets
    // how long the object remains after exploding.
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
        stage.IsPlayerEffectWeakActivated() ? EXPLOSION_WEAK_PATH : EXPLOSION_PATH,
        {.Position = _use.EndPosition,
         .Scale = {_isRightDirection ? -scale : scale, scale},
         .OnEnd = WhileAlive(*this, [this] { _isAlive = false; })});
    if (_use.IsSplit)
        SpawnSplitGrenades(stage);
}

// Cuts the fan into equal slices and draws one random angle in each, so the grenades look
// scattered but never all bunch on one side. For heading 0, angle 90 and amount 3 the slices are
// -45 to -15, -15 to 15 and 15 to 45.
void ParalysisGrenadeAreaEffectObject::SpawnSplitGrenades(Stage& stage) {
    PlayerCharacter* owner = _owner.Get();
    const int amount = _use.SplitAmount;
    // The amount test also protects the division below from zero.
    if (!owner || amount < 1)
        return;
    const float heading = std::atan2(_travelDirection.Y, _travelDirection.X) * Rad2Deg;
    const float slice = _use.SplitAngle / static_cast<float>(amount);
    for (int i = 0; i < amount; ++i) {
        const float sliceStart = heading - _use.SplitAngle / 2 + slice * static_cast<float>(i);
        const float angle = stage.GetRandom().Range(sliceStart, sliceStart + slice);
        // The copy keeps whatever is not overwritten, such as speed and slow. A split grenade that
        // flies 1.5 at speed 3 therefore lands after 0.5 seconds.
        ParalysisGrenadeThrow split = _use;
        split.StartPosition = _use.EndPosition;
        split.EndPosition = _use.EndPosition + Vec2::FromAngle(angle) * _use.SplitDistance;
        split.ResourceScaleRate = _use.ResourceScaleRate * SPLIT_SCALE_RATE;
        split.ExplosiveDamage = _use.SplitGrenadeDamage;
        split.ExplosiveDamagePerMaxHpRate = _use.SplitGrenadeDamagePerMaxHpRate;
        split.ExplosiveAreaRadius = _use.SplitGrenadeExplosiveAreaRadius;
        // Without this each split grenade would split again, without end.
        split.IsSplit = false;
        CreateParalysisGrenadeAreaEffectObject(stage, *owner, split);
    }
}

void ParalysisGrenadeAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // The flight moves several nodes, so each is stopped; a tween left running would move the
    // object during its next use.
    for (Node* node : {&GetNode(), &_bombBodySpriteRenderer->GetNode(), _shadow})
        Engine::Tweens::Kill(*node);
    _owner = nullptr;
    _targets.clear();
    _isAlive = false;
    _explosionAt = std::numeric_limits<float>::max();
}

ParalysisGrenadeAreaEffectObject& CreateParalysisGrenadeAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                         const ParalysisGrenadeThrow& grenade) {
    auto& thrown = TakeAreaEffect<ParalysisGrenadeAreaEffectObject>(stage, AreaEffectType::ParalysisGrenade);
    thrown.Initialize(owner, grenade);
    stage.AddAreaEffect(thrown);
    return thrown;
}

}  // namespace Vexel
