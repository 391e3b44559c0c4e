/*
 * Walks a subtree depth first and calls PaintAhead on the sprite or rig of each image and renderer
 * it meets, passing over those without a sprite.
 */
#include "engine/ui/PaintAhead.h"

#include "engine/render/AnimatedRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Engine {

void PaintAheadUnder(const Node& node) {
    if (const auto* image = dynamic_cast<const Image*>(&node); image && image->GetSprite())
        image->GetSprite()->PaintAhead();
    for (const auto& component : node.Components()) {
        if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
            renderer && renderer->GetSprite())
            renderer->GetSprite()->PaintAhead();
        if (const auto* rig = dynamic_cast<const RigRenderer*>(component.get()))
            rig->PaintAhead();
    }
    // No test of active state here, so children still switched off are covered.
    for (const auto& child : node.Children())
        PaintAheadUnder(*child);
}

}  // namespace Engine
