/*
 * Plays one-off sprite effects on pooled nodes. The manager takes an instance, makes sure it has a
 * clip, places it, starts it and lists it; `Update` later polls the list and returns ended ones to
 * the pool. The manager holds handles, since a node may be destroyed while its entry is still
 * listed.
 */
#include "client/foundation/SpriteAnimations.h"

#include "client/foundation/ResourcePool.h"
#include "engine/assets/AssetLibrary.h"

namespace Vexel {

void SpriteAnimationHandler::Awake() {
    _clip = GetNode().FindComponent<SpriteClip>();
}

// Does nothing once a clip is known, so an instance reused from the pool keeps the one it got the
// first time.
void SpriteAnimationHandler::AllocateSharedResources(std::string_view resourcePath) {
    if (!_clip)
        _clip = &AssetLibrary::Current().AddSpriteClipTo(GetNode(), resourcePath);
}

// The lookup covers a clip that `Awake` did not find or has not yet looked for.
SpriteClip& SpriteAnimationHandler::Clip() const {
    return _clip ? *_clip : GetNode().GetComponent<SpriteClip>();
}

void SpriteAnimationHandler::InitializeAndPlay(Handler hitEventHandler, Handler endEventHandler) {
    Clip().OnHit = std::move(hitEventHandler);
    Clip().OnEnd = std::move(endEventHandler);
    Play();
}

void SpriteAnimationHandler::InitializeOnly() {
    Clip().OnHit = Clip().OnEnd = nullptr;
}

void SpriteAnimationManager::CreateAndPlaySpriteAnimation(std::string_view resourcePath, SpriteAnimationParams params) {
    auto& animation = ResourcePool::Instance().InstantiateFromResource<SpriteAnimationHandler>(resourcePath);
    animation.AllocateSharedResources(resourcePath);

    Node& node = animation.GetNode();
    // A reused instance comes as its last user left it, so parent, placement and flips are all set
    // anew.
    node.SetParent(params.Parent, Keep::Local);
    node.SetPosition(params.Position);
    node.SetLocalScale(params.Scale);
    node.SetRight(params.RightVector);
    if (auto* sprite = node.FindComponent<SpriteRenderer>()) {
        sprite->FlipX = params.FlipX;
        sprite->FlipY = params.FlipY;
        // A lower position gets a higher order: Y 1.5 gives -150, Y -2 gives 200. Other layers
        // keep their own order.
        if (sprite->Layer == SortingLayer::Object)
            sprite->Order = ToInt(-100 * params.Position.Y);
    }

    animation.InitializeAndPlay(std::move(params.OnHit), std::move(params.OnEnd));
    _aliveSprites.push_back({std::string(resourcePath), animation});
}

void SpriteAnimationManager::CreateAndPlaySpriteAnimation(std::string_view resourcePath, Vec2 position, Vec2 scale,
                                                          Node* parent) {
    CreateAndPlaySpriteAnimation(resourcePath, {.Position = position, .Scale = scale, .Parent = parent});
}

void SpriteAnimationManager::Update() {
    Release([](SpriteAnimationHandler& animation) { return !animation.IsAlive(); });
}

void SpriteAnimationManager::ClearBeforeChangingScene(const Scene& scene) {
    Release([&](SpriteAnimationHandler& animation) { return &animation.GetNode().GetScene() == &scene; });
}

void SpriteAnimationManager::Release(const std::function<bool(SpriteAnimationHandler&)>& isOver) {
    std::erase_if(_aliveSprites, [&](const AliveSprite& sprite) {
        // A stale handle has nothing to put back, and must be caught before `isOver` dereferences
        // it.
        if (!sprite.Animation)
            return true;
        if (!isOver(*sprite.Animation))
            return false;
        // Dropping the handlers keeps an idle instance from holding on to what they captured.
        sprite.Animation->InitializeOnly();
        ResourcePool::Instance().PutBackInstance(sprite.ResourcePath, *sprite.Animation);
        return true;
    });
}

}  // namespace Vexel
