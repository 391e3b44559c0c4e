/*
 * Remembers sprite colours in two parallel lists, filled by Record and read back by index in
 * Restore.
 */
#include "client/stage/objects/RendererColors.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Vexel {

RendererColors RendererColors::Record(Engine::Node& node) {
    RendererColors recorded;
    recorded.Renderers = node.ComponentsInChildren<Engine::SpriteRenderer>();
    for (const Engine::SpriteRenderer* renderer : recorded.Renderers)
        recorded.Colors.push_back(renderer->GetColor());
    return recorded;
}

RendererColors RendererColors::Record(Engine::Node& node, Engine::SortingLayer layer, int order) {
    RendererColors recorded = Record(node);
    for (Engine::SpriteRenderer* renderer : recorded.Renderers)
        renderer->SetSorting(layer, order);
    return recorded;
}

// The renderers are held by plain pointer, so the recorded node and its children must still exist.
// Both lists must keep their length and order, as index i pairs a renderer with its colour.
void RendererColors::Restore() const {
    for (std::size_t i = 0; i < Renderers.size(); ++i)
        Renderers[i]->SetColor(Colors[i]);
}

}  // namespace Vexel
