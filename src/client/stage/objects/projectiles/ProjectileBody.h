// What a projectile looks like: the instance of its body template, either a plain sprite (with any trails beneath
// it) or a skeletal animation with a drop shadow. Templates are drawn facing right; every use scales from the
// template's own scale, so sizes never compound.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Vec2.h"

namespace Engine {
class Node;
class Rig;
class RigRenderer;
class SpriteRenderer;
class TrailRenderer;
struct RigClip;
}  // namespace Engine

namespace Vexel {

using namespace Base;

class ProjectileBodyBase {
public:
    virtual ~ProjectileBodyBase() = default;

    // Wraps a freshly made body; throws the not-implemented error for one that is neither a sprite nor a rig.
    static std::unique_ptr<ProjectileBodyBase> AllocateProjectileBody(Engine::Node& body);

    // Full opacity, scaled by the rate from the template's own scale.
    virtual void Initialize(float bodyResourceSizeRate);
    // 0 to 1.
    virtual void Fade(float value) = 0;
    virtual void UpdateLogic(float /*deltaTime*/) {}
    virtual void PuttingBackToPool() = 0;

    void SetImageRight(Vec2 right);
    Engine::Node& Body() const { return *_body; }

protected:
    Engine::Node* _body = nullptr;
    Vec2 _originSize{1, 1};
};

class ProjectileSpriteBody final : public ProjectileBodyBase {
public:
    void AllocateSharedResources(Engine::SpriteRenderer& spriteRenderer);
    void Fade(float value) override;
    // A reused shot draws no streak from where it last flew.
    void PuttingBackToPool() override;

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    std::vector<Engine::TrailRenderer*> _trailRenderers;
};

class ProjectileSkeletonAnimationBody final : public ProjectileBodyBase {
public:
    void AllocateSharedResources(Engine::Rig& skeletonAnimation);
    // Also loops "idle".
    void Initialize(float bodyResourceSizeRate) override;
    // Draws lower bodies in front, and speeds the playback up or down while asked to.
    void UpdateLogic(float deltaTime) override;
    const Engine::RigClip* FindAnimation(std::string_view animationName) const;
    // Once, stretched to last `duration`; a looping request only stops the speeding up.
    void PlayAnimation(const Engine::RigClip* animation, bool isLoop, float duration);
    void PlayAnimation(const Engine::RigClip* beginAnimation, const Engine::RigClip* repeatAnimation,
                       float startTimeScale, float timeScaleAcceleration);
    void SetShadowScale(float scale);
    void ActivateShadow();
    void Fade(float value) override;
    void PuttingBackToPool() override;

    Engine::Rig& SkeletonAnimation() const { return *_skeletonAnimation; }
    Engine::Node& Shadow() const { return *_shadow; }
    int SortingOrder() const;

private:
    Engine::Rig* _skeletonAnimation = nullptr;
    Engine::RigRenderer* _meshRenderer = nullptr;
    Engine::Node* _shadow = nullptr;
    bool _isTimeScaleAcceleration = false;
    float _timeScaleAcceleration = 0;
};

}  // namespace Vexel
