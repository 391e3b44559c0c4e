// Frame-by-frame effects: the handler on each animated sprite, and the manager that plays one-off animations.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SpriteClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Vexel {

// The resource pool puts one beside every sprite clip that it instantiates.
class SpriteAnimationHandler : public Component {
public:
    using Handler = std::function<void()>;

    void Awake() override;
    // Gives a node that has no clip of its own the timing of that address.
    void AllocateSharedResources(std::string_view resourcePath);

    float AnimationDuration() const { return Clip().Length(); }
    float HitTimeOnAnimation() const { return Clip().HitTime(); }
    // False once the animation has ended.
    bool IsAlive() const { return !Clip().HasEnded(); }
    SpriteRenderer& GetSpriteRenderer() const { return GetNode().GetComponent<SpriteRenderer>(); }
    SpriteClip& Clip() const;

    void InitializeAndPlay(Handler hitEventHandler = {}, Handler endEventHandler = {});
    // Drops the handlers without restarting.
    void InitializeOnly();
    void Play() { Clip().Play(); }

private:
    SpriteClip* _clip = nullptr;
};

struct SpriteAnimationParams {
    Vec2 Position;
    Vec2 RightVector = Vec2::Right;
    Vec2 Scale = Vec2::One;
    bool FlipX = false;
    bool FlipY = false;
    Node* Parent = nullptr;
    // The animation may outlast whoever started it: wrap these in `WhileAlive`.
    SpriteAnimationHandler::Handler OnHit;
    SpriteAnimationHandler::Handler OnEnd;
};

class SpriteAnimationManager {
public:
    // Plays a pooled animation once; it goes back to its pool when it has ended.
    void CreateAndPlaySpriteAnimation(std::string_view resourcePath, SpriteAnimationParams params);
    void CreateAndPlaySpriteAnimation(std::string_view resourcePath, Vec2 position, Vec2 scale, Node* parent = nullptr);

    void Update();
    void ClearBeforeChangingScene(const Scene& scene);
    int AliveCount() const { return static_cast<int>(_aliveSprites.size()); }

private:
    struct AliveSprite {
        std::string ResourcePath;
        Handle<SpriteAnimationHandler> Animation;
    };

    void Release(const std::function<bool(SpriteAnimationHandler&)>& isOver);

    std::vector<AliveSprite> _aliveSprites;
};

}  // namespace Vexel
