/*
 * Builds the skeletal bodies and sprite clips that hang under an effect's node and resets the
 * skeletal ones for reuse. Both makers instantiate a template by its path, attach it to the parent
 * and centre it there. A rig body is hidden and takes the caller's scale, while a clip keeps its
 * template's scale and active state.
 */
#include "client/stage/area_effects/hero/HeroEffectBodies.h"

#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "engine/render/AnimatedRenderers.h"

namespace Vexel {

Engine::Rig& MakeRigBody(Node& parent, std::string_view path, Vec2 localScale) {
    auto& body = ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(path);
    body.GetNode().SetParent(&parent, Keep::Local);
    body.GetNode().SetLocalPosition({});
    body.GetNode().SetLocalScale(localScale);
    body.GetNode().SetActive(false);
    return body;
}

SpriteAnimationHandler& MakeClipBody(Node& parent, std::string_view path) {
    auto& clip = ResourcePool::Instance().InstantiateFromResource<SpriteAnimationHandler>(path);
    clip.AllocateSharedResources(path);
    clip.InitializeOnly();
    clip.GetNode().SetParent(&parent, Keep::Local);
    clip.GetNode().SetLocalPosition({});
    return clip;
}

// Tracks are cleared first, so no animation is left to pose the body again when Advance(0) runs
// after the setup pose, without any time passing.
void ResetRigBody(Engine::Rig& body) {
    body.ClearTracks();
    body.SetToSetupPose();
    body.Advance(0);
    body.GetNode().SetActive(false);
}

float ClipLength(const Engine::Rig& body, std::string_view clip) {
    const Engine::RigClip* found = body.FindAnimation(clip);
    return found ? found->Duration : 0;
}

// Changes only the order and keeps the layer; a body without a RigRenderer is left alone.
void SetRigOrder(Engine::Rig& body, int order) {
    if (auto* renderer = body.GetNode().FindComponent<Engine::RigRenderer>())
        renderer->SetSorting(renderer->Layer, order);
}

}  // namespace Vexel
