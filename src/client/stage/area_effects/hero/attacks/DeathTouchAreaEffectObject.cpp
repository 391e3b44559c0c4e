/*
 * Moves a missile along a curve to a fixed spot, deals its blast once on arrival and stays alive
 * for the length of the explosion clip. Allocation builds a normal and a transcendent set of trail
 * and explosion, and each use shows one set. Initialize fixes the curve, and UpdateLogic advances
 * along it by elapsed time. The landed flag then stops further updates and lets IsAlive start
 * counting down the explosion.
 */
#include "client/stage/area_effects/hero/attacks/DeathTouchAreaEffectObject.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/foundation/SkeletalHelper.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// Position and scale are set after parenting, so the rig sits exactly on the missile whatever
// offset its resource was saved with.
Engine::Rig& ChildRig(Node& parent, const std::string& path) {
    auto& rig = ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(path);
    rig.GetNode().SetParent(&parent, Keep::Local);
    rig.GetNode().SetLocalPosition({});
    rig.GetNode().SetLocalScale(1);
    return rig;
}

Engine::TrailRenderer& ChildTrail(Node& parent, const std::string& path) {
    auto& trail = ResourcePool::Instance().InstantiateFromResource<Engine::TrailRenderer>(path);
    trail.GetNode().SetParent(&parent, Keep::Local);
    trail.GetNode().SetLocalPosition({});
    trail.GetNode().SetLocalScale(1);
    return trail;
}

// The order is taken from the trail, so the blast draws one step above it. An explosion without a
// renderer is left as it is.
void SortAbove(Engine::Rig& explosion, const Engine::TrailRenderer& trail) {
    if (auto* renderer = explosion.GetNode().FindComponent<Engine::RigRenderer>())
        renderer->SetSorting(renderer->Layer, trail.Order + 1);
}

// At t = 0.5 the weights are 0.25, 0.5 and 0.25: the curve is pulled halfway towards p1 but does
// not pass through it. At 0 and 1 it lies exactly on p0 and p2.
Vec2 QuadraticBezier(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

}  // namespace

void DeathTouchAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::DeathTouch);
    // Created without the missile as parent, so it stays on the destination while the missile
    // flies. For the same reason it has to be shown and hidden by hand.
    Node& crosshair = Node::Create("MissileDroneCrosshairImage");
    crosshair.SetLocalScale(1);
    _crosshairImage = &SkeletalHelper::LoadSkeletal(crosshair, CROSSHAIR_PATH, SortingLayer::LowParticle);
    _crosshairImage->SetAnimation(0, "aiming", true);
    crosshair.SetActive(false);
    _normalExplosionBody = &ChildRig(GetNode(), NormalBoomEffectPath);
    _transcendExplosionBody = &ChildRig(GetNode(), TranscendentBoomEffectPath);
    _normalExplosionAnimation = _normalExplosionBody->FindAnimation("Begin");
    _transcendExplosionAnimation = _transcendExplosionBody->FindAnimation("Begin");
    _normalTrail = &ChildTrail(GetNode(), NormalTrailEffectPath);
    _transcendTrail = &ChildTrail(GetNode(), TranscendentTrailEffectPath);
    SortAbove(*_normalExplosionBody, *_normalTrail);
    SortAbove(*_transcendExplosionBody, *_transcendTrail);
    // The crosshair stands apart from the missile, and the blasts fade further than the rest.
    if (Stage::IsCurrentPlayerEffectWeak()) {
        _crosshairImage->SetColor({1, 1, 1, WEAK_CROSSHAIR_ALPHA});
        for (Engine::Rig* explosion : {_normalExplosionBody, _transcendExplosionBody})
            explosion->SetColor({1, 1, 1, WEAK_EXPLOSION_ALPHA});
        // Scales the trail's existing alpha, so it belongs here and not in Initialize, where each
        // reuse would dim the trail further: 0.35, then about 0.12 of the original.
        for (Engine::TrailRenderer* trail : {_normalTrail, _transcendTrail})
            trail->SetAlpha(trail->Alpha() * WEAK_TRAIL_ALPHA_FACTOR);
    }
}

void DeathTouchAreaEffectObject::Initialize(Stage& stage, AllianceType alliance, Character& owner,
                                            const DeathTouchMissile& missile) {
    InitializeAreaObject(alliance);
    _owner = owner;
    _use = missile;
    _isAttacked = false;
    // The control point falls in a circle around the midpoint, as wide in radius as the flight is
    // long. From {0, 0} to {4, 0} it lies within 4 of {2, 0}, and the curve's halfway point strays
    // at most 2 from there.
    const Vec2 middle = (missile.CreatePosition + missile.Destination) * 0.5f;
    _randomPosition =
        middle + stage.GetRandom().InsideUnitCircle() * Distance(missile.CreatePosition, missile.Destination);
    GetNode().SetPosition(missile.CreatePosition);
    Node& crosshair = _crosshairImage->GetNode();
    crosshair.SetActive(true);
    crosshair.SetPosition(missile.Destination);
    _moveTime = 0;
    _normalExplosionBody->GetNode().SetActive(false);
    _transcendExplosionBody->GetNode().SetActive(false);
    Engine::TrailRenderer& shown = missile.IsTranscendent ? *_transcendTrail : *_normalTrail;
    Engine::TrailRenderer& hidden = missile.IsTranscendent ? *_normalTrail : *_transcendTrail;
    shown.GetNode().SetActive(true);
    // Comes after the node has moved to the new start, so that points left from an earlier flight
    // are not drawn as a streak.
    shown.Clear();
    hidden.GetNode().SetActive(false);
    const Engine::RigClip* begin = missile.IsTranscendent ? _transcendExplosionAnimation : _normalExplosionAnimation;
    // Without the clip the duration is 0, and the object stops being alive as soon as the clock
    // passes the moment of landing.
    _explosionDuration = begin ? begin->Duration : 0;
}

// In flight the object stays alive regardless of time. The landing time is read only once
// _isAttacked is set.
bool DeathTouchAreaEffectObject::IsAlive() const {
    return !_isAttacked || GameTime::Now() <= _isAttackedAt + _explosionDuration;
}

void DeathTouchAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    if (_isAttacked)
        return;
    _moveTime += deltaTime;
    // A time of 0 or less, from a projectile speed of twice the usual or more, would never arrive: it lands at once.
    const float t = _use.MovingTime > 0 ? std::min(_moveTime / _use.MovingTime, 1.0f) : 1;
    // Since t is capped at 1, the last step ends exactly on the destination. With a MovingTime of
    // 0.3 and 0.32 elapsed, the missile does not overshoot, and the blast below is centred on the
    // marked spot.
    GetNode().SetPosition(QuadraticBezier(_use.CreatePosition, _randomPosition, _use.Destination, t));
    if (t < 1)
        return;
    if (Character* owner = _owner.Get())
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(Position(), _use.AreaEffectRadius), *owner,
                                      {.Damage = _use.Damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = Position(),
                                       .KnockBackPower = _use.KnockBackPower,
                                       .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    // Set even when the owner is gone: the missile then lands without damage, but its explosion
    // still plays and the object still ends.
    _isAttacked = true;
    _isAttackedAt = GameTime::Now();
    _crosshairImage->GetNode().SetActive(false);
    Engine::Rig& explosion = _use.IsTranscendent ? *_transcendExplosionBody : *_normalExplosionBody;
    explosion.GetNode().SetActive(true);
    if (const Engine::RigClip* begin = _use.IsTranscendent ? _transcendExplosionAnimation : _normalExplosionAnimation)
        explosion.SetAnimation(0, begin, false);
    explosion.GetNode().SetRight(stage.GetRandom().InsideUnitCircle());
    // The divisor differs because the two explosions are scaled differently for the same radius:
    // 1.2 gives a scale of 2 for the transcendent one and 1.5 for the normal one.
    explosion.GetNode().SetLocalScale(_use.AreaEffectRadius / (_use.IsTranscendent ? 0.6f : 0.8f));
}

void DeathTouchAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // Resets both explosions, so it does not matter which one was used. Advancing by 0 comes last,
    // after the tracks and the pose have been reset.
    for (Engine::Rig* explosion : {_normalExplosionBody, _transcendExplosionBody}) {
        explosion->ClearTracks();
        explosion->SetToSetupPose();
        explosion->Advance(0);
    }
    // The landing already hides it, but a missile put back in mid-flight would otherwise leave its
    // crosshair standing in the stage.
    _crosshairImage->GetNode().SetActive(false);
    _owner = nullptr;
}

DeathTouchAreaEffectObject& CreateDeathTouchEffectObject(Stage& stage, AllianceType alliance, Character& owner,
                                                         const DeathTouchMissile& missile) {
    auto& effect = TakeAreaEffect<DeathTouchAreaEffectObject>(stage, AreaEffectType::DeathTouch);
    // Setup comes before the stage gets the object, so its first update finds a curve and a landed
    // flag that belong to this use.
    effect.Initialize(stage, alliance, owner, missile);
    stage.AddAreaEffect(effect);
    return effect;
}

}  // namespace Vexel
