/*
 * Instantiates templates as centred children of a hero effect, either as a prepared and hidden
 * sprite clip or as a plain node.
 */
#include "client/stage/area_effects/hero/HeroEffectLooks.h"

#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"

namespace Vexel {

// The clip is hidden last, after its resources and initialization are done, so the effect has only
// to activate and play it.
SpriteAnimationHandler& AddHiddenClip(Node& parent, const char* path, float localScale) {
    auto& look = ResourcePool::Instance().InstantiateFromResource<SpriteAnimationHandler>(path);
    look.AllocateSharedResources(path);
    look.GetNode().SetParent(&parent, Engine::Keep::Local);
    look.GetNode().SetLocalPosition({});
    look.GetNode().SetLocalScale(localScale);
    look.InitializeOnly();
    look.GetNode().SetActive(false);
    return look;
}

Node& AddLook(Node& parent, const char* path) {
    Node& look = ResourcePool::Instance().InstantiateFromResource(path);
    look.SetParent(&parent, Engine::Keep::Local);
    look.SetLocalPosition({});
    // Replaces whatever scale the template had, so the look's size follows its parent alone.
    look.SetLocalScale(1);
    return look;
}

}  // namespace Vexel
