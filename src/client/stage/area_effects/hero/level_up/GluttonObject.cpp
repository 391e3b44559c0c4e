/*
 * Flies a drone out along one line and back by letting its speed fall through zero to negative
 * values; the direction itself does not change. Around the reversal a turn clip takes the place of
 * the idle loop, and two flags make each switch happen once per launch. Each update also strikes
 * around the drone, using a set that spares those already hit until the turn is over. IsAlive
 * looks at the lifetime alone, not at whether the drone has come back.
 */
#include "client/stage/area_effects/hero/level_up/GluttonObject.h"

#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/objects/ObjectShadow.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void GluttonObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::Glutton);
    // Rotation and fading are applied to this node, so the shadow, which hangs beside it on the
    // root, is not affected.
    _bodyImage = &GetNode().AddChild("BaldeDroneBodyImage");
    Node& normal = AddLook(*_bodyImage, NORMAL_SKELETON_PATH);
    normal.SetName("normalSkillImage");
    _normalImageSkeletonAnimation = &normal.GetComponent<Engine::Rig>();
    Node& transcendent = AddLook(*_bodyImage, TRANSCENDENT_PATH);
    _transcendImageSkeletonAnimation = &transcendent.GetComponent<Engine::Rig>();
    _transcendSkillTrailSystem = transcendent.FindComponentInChildren<Engine::TrailRenderer>();
    // Both rigs need clips named idle and turn, since the lookups are dereferenced here and, for
    // turn, in Initialize. A mix of 0 switches between them without a blend.
    for (Engine::Rig* rig : {_normalImageSkeletonAnimation, _transcendImageSkeletonAnimation}) {
        const Engine::RigClip* idle = rig->FindAnimation("idle");
        const Engine::RigClip* turn = rig->FindAnimation("turn");
        rig->SetMix(*idle, *turn, 0);
        rig->SetMix(*turn, *idle, 0);
    }
    Node& shadow = GetNode().AddChild("Shadow");
    auto& renderer = shadow.AddComponent<Engine::SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Engine::Sprite>(ObjectShadowSpritePath), SortingLayer::LowShadow);
    renderer.DrawMode = Engine::SpriteDrawMode::Simple;
    shadow.SetLocalScale({1.5f, 1});
    shadow.SetLocalPosition({0, -1});
    // Under the weak-effects option the drone fades to its own alpha while its shadow keeps half of its own.
    const bool isWeak = Stage::IsCurrentPlayerEffectWeak();
    // The option is read once, when the object is built, and Initialize does not touch it, so a
    // reused drone keeps the opacity it was built with.
    renderer.SetAlpha(isWeak ? WEAK_SHADOW_ALPHA : SHADOW_ALPHA);
    if (isWeak)
        _bodyImage->AddComponent<Engine::Opacity>().Value = WeakHeroEffectAlpha;
}

void GluttonObject::Initialize(Character& owner, const GluttonLaunch& launch) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = launch;
    _movingDirection = launch.MovingDirection;
    _movingSpeed = launch.MovingSpeed;
    _createdAt = GameTime::Now();
    GetNode().SetPosition(owner.CenterPos());
    _normalImageSkeletonAnimation->GetNode().SetActive(!launch.IsTranscend);
    _transcendImageSkeletonAnimation->GetNode().SetActive(launch.IsTranscend);
    _currentImageSkeletonAnimation =
        launch.IsTranscend ? _transcendImageSkeletonAnimation : _normalImageSkeletonAnimation;
    _currentImageSkeletonAnimation->SetAnimation(0, "idle", true);
    _turnDuration = _currentImageSkeletonAnimation->FindAnimation("turn")->Duration;
    _isPlayTurn = false;
    _isPlayTurnAfterIdle = false;
    _hittedCharacters.clear();
    // A drone put back while turning left its streak hidden.
    if (_transcendSkillTrailSystem)
        _transcendSkillTrailSystem->GetNode().SetActive(true);
}

// _isPlayTurn stays set for the rest of the flight, so the clock has to tell when the clip is
// over.
bool GluttonObject::IsTurning() const {
    return _isPlayTurn && GameTime::Now() < _turnAnimationPlayedAt + _turnDuration;
}

void GluttonObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = GameTime::Now();
    // A negative speed turns the angle round: direction (1, 0) gives 0 on the way out and 180 on
    // the way back. During the turn clip the angle is held.
    if (!IsTurning())
        _bodyImage->SetLocalRotation((_movingDirection * _movingSpeed).Angle());
    GetNode().SetPosition(GetNode().Position() + _movingDirection * deltaTime * _movingSpeed);
    _movingSpeed -= _use.OppositeDirectionAcceleration * deltaTime;
    // With a positive acceleration, speed divided by it is the time left until the drone stands
    // still. The clip starts once that time is no more than TURN_LEAD times its duration.
    if (!_isPlayTurn && _movingSpeed - _use.OppositeDirectionAcceleration * TURN_LEAD * _turnDuration <= 0) {
        _isPlayTurn = true;
        _turnAnimationPlayedAt = now;
        _currentImageSkeletonAnimation->SetAnimation(0, "turn", false);
        ShowTrail(false);
    } else if (_isPlayTurn && !_isPlayTurnAfterIdle && now > _turnAnimationPlayedAt + _turnDuration) {
        _isPlayTurnAfterIdle = true;
        _currentImageSkeletonAnimation->SetAnimation(0, "idle", true);
        // From here on the drone can hit those it already hit on the way out.
        _hittedCharacters.clear();
        ShowTrail(true);
    }
    Character* owner = _owner.Get();
    // Without an owner the drone flies on until its lifetime ends but hits nobody.
    if (!owner)
        return;
    HitOncePushingOut(
        stage, *owner, {GetNode().Position(), _use.ObjectRadius},
        {.Damage = _use.Damage, .KnockBackPower = _use.KnockBackPower, .HitSound = _use.HitSoundPrefabPath},
        _hittedCharacters);
}

// The transcendent drone's streak pauses while it turns, so that it does not fold back over itself.
void GluttonObject::ShowTrail(bool isShown) {
    if (_use.IsTranscend && _transcendSkillTrailSystem)
        _transcendSkillTrailSystem->GetNode().SetActive(isShown);
}

bool GluttonObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _use.LifeTime;
}

void GluttonObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _owner = nullptr;
    _hittedCharacters.clear();
}

GluttonObject& CreateGluttonObject(Stage& stage, Character& owner, const GluttonLaunch& launch) {
    auto& drone = TakeAreaEffect<GluttonObject>(stage, AreaEffectType::Glutton);
    drone.Initialize(owner, launch);
    stage.AddAreaEffect(drone);
    return drone;
}

}  // namespace Vexel
