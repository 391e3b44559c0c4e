/*
 * Puts sprite and skeletal projectile bodies behind one interface, so a projectile can scale, turn
 * and fade either kind. The factory picks the kind from the components on the node and remembers
 * the node's original scale. After that, Initialize opens each use and PuttingBackToPool clears
 * what the use left behind. Skeletal bodies also need UpdateLogic on each update for their draw
 * order and for animations that speed up.
 */
#include "client/stage/objects/projectiles/ProjectileBody.h"

#include "base/Errors.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/objects/ObjectShadow.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigDefinition.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Vexel {

std::unique_ptr<ProjectileBodyBase> ProjectileBodyBase::AllocateProjectileBody(Engine::Node& body) {
    // The sprite is looked for first, so a body with both a sprite and a rig becomes a sprite
    // body.
    if (auto* spriteRenderer = body.FindComponent<Engine::SpriteRenderer>()) {
        auto sprite = std::make_unique<ProjectileSpriteBody>();
        sprite->_body = &body;
        sprite->_originSize = body.LocalScale();
        sprite->AllocateSharedResources(*spriteRenderer);
        return sprite;
    }
    if (auto* rig = body.FindComponent<Engine::Rig>()) {
        auto skeleton = std::make_unique<ProjectileSkeletonAnimationBody>();
        // The node is set before the allocation, which hangs a shadow under it.
        skeleton->_body = &body;
        skeleton->_originSize = body.LocalScale();
        skeleton->AllocateSharedResources(*rig);
        return skeleton;
    }
    throw NotImplementedException("구현 안됨. 구현해주세요.");
}

void ProjectileBodyBase::Initialize(float bodyResourceSizeRate) {
    Fade(1);
    // Scales from the original size, not the current one, so reuse doesn't add up: an original of
    // 2 at rate 1.5 gives 3 every time.
    _body->SetLocalScale(_originSize * bodyResourceSizeRate);
}

void ProjectileBodyBase::SetImageRight(Vec2 right) {
    _body->SetRight(right);
}

// Sprites

void ProjectileSpriteBody::AllocateSharedResources(Engine::SpriteRenderer& spriteRenderer) {
    _spriteRenderer = &spriteRenderer;
    _trailRenderers = spriteRenderer.GetNode().ComponentsInChildren<Engine::TrailRenderer>();
}

void ProjectileSpriteBody::Fade(float value) {
    _spriteRenderer->SetAlpha(value);
}

void ProjectileSpriteBody::PuttingBackToPool() {
    // Otherwise the next use could draw a streak from where the last one ended.
    for (Engine::TrailRenderer* trail : _trailRenderers)
        trail->Clear();
}

// Skeletal bodies

void ProjectileSkeletonAnimationBody::AllocateSharedResources(Engine::Rig& skeletonAnimation) {
    _skeletonAnimation = &skeletonAnimation;
    _skeletonAnimation->ClearTracks();
    _skeletonAnimation->SetToSetupPose();
    // May be null; SortingOrder then reports 0 and UpdateLogic leaves the order alone.
    _meshRenderer = skeletonAnimation.GetNode().FindComponent<Engine::RigRenderer>();

    _shadow = &_body->AddChild("Shadow");
    auto& shadowRenderer = _shadow->AddComponent<Engine::SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Engine::Sprite>(ObjectShadowSpritePath), Engine::SortingLayer::LowShadow);
    shadowRenderer.SetAlpha(0.5f);
    shadowRenderer.DrawMode = Engine::SpriteDrawMode::Simple;
    // Makes the shadow 6 wide before the body's own scale, whatever the sprite's size: a width of
    // 3 gives a scale of 2 by 1.6. A sprite without width keeps its scale, which avoids dividing
    // by zero.
    const float width = shadowRenderer.Size().X;
    if (width > 0)
        _shadow->SetLocalScale(Vec2{6 / width, 0.8f * 6 / width});
    // Hidden until ActivateShadow asks for it.
    _shadow->SetActive(false);
}

void ProjectileSkeletonAnimationBody::Initialize(float bodyResourceSizeRate) {
    ProjectileBodyBase::Initialize(bodyResourceSizeRate);
    _skeletonAnimation->SetAnimation(0, "idle", true);
}

int ProjectileSkeletonAnimationBody::SortingOrder() const {
    return _meshRenderer ? _meshRenderer->Order : 0;
}

void ProjectileSkeletonAnimationBody::UpdateLogic(float deltaTime) {
    if (_meshRenderer)
        _meshRenderer->Order = static_cast<int>(-100 * _body->Position().Y);
    if (_isTimeScaleAcceleration)
        _skeletonAnimation->TimeScale += _timeScaleAcceleration * deltaTime;
}

const Engine::RigClip* ProjectileSkeletonAnimationBody::FindAnimation(std::string_view animationName) const {
    return _skeletonAnimation->FindAnimation(animationName);
}

void ProjectileSkeletonAnimationBody::PlayAnimation(const Engine::RigClip* animation, bool isLoop, float duration) {
    if (!isLoop && animation) {
        Engine::TrackEntry& entry = _skeletonAnimation->SetAnimation(0, animation, false);
        // Fits the clip into the wanted time: a 2 second clip over 0.5 seconds plays at 4. The
        // scale is set on this entry, not on the rig, and duration must not be zero.
        entry.TimeScale = animation->Duration / duration;
    }
    _isTimeScaleAcceleration = false;
}

void ProjectileSkeletonAnimationBody::PlayAnimation(const Engine::RigClip* beginAnimation,
                                                    const Engine::RigClip* repeatAnimation, float startTimeScale,
                                                    float timeScaleAcceleration) {
    // Plays the first clip once and queues the second to loop after it. The time scale is the
    // rig's, so it covers both, and UpdateLogic keeps adding to it: an acceleration of 2 adds 0.2
    // over 0.1 seconds.
    _skeletonAnimation->SetAnimation(0, beginAnimation, false);
    _skeletonAnimation->AddAnimation(0, repeatAnimation, true, 0);
    _skeletonAnimation->TimeScale = startTimeScale;
    _isTimeScaleAcceleration = true;
    _timeScaleAcceleration = timeScaleAcceleration;
}

void ProjectileSkeletonAnimationBody::SetShadowScale(float scale) {
    // Keeps the flattening used at allocation, but takes the scale as given, without regard to the
    // sprite's width.
    _shadow->SetLocalScale(Vec2{scale, 0.8f * scale});
}

void ProjectileSkeletonAnimationBody::ActivateShadow() {
    _shadow->SetActive(true);
}

void ProjectileSkeletonAnimationBody::Fade(float value) {
    _skeletonAnimation->SetColor(Color{1, 1, 1, value});
}

void ProjectileSkeletonAnimationBody::PuttingBackToPool() {
    _skeletonAnimation->ClearTracks();
    _skeletonAnimation->SetToSetupPose();
    _skeletonAnimation->Advance(0);
    // An accelerated animation leaves this changed, and Initialize starts "idle" without setting
    // it.
    _skeletonAnimation->TimeScale = 1;
    _isTimeScaleAcceleration = false;
}

}  // namespace Vexel
