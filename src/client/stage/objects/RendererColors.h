// The sprite renderers of a template instance with the colours the template gave them, so that each use of a pooled
// telegraph can animate them and put them back as they were.
#pragma once

#include <vector>

#include "base/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {
class Node;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

using namespace Base;

struct RendererColors {
    std::vector<Engine::SpriteRenderer*> Renderers;
    std::vector<Color> Colors;

    // Every sprite renderer in and under the node, in the template's order, moved to that sorting place.
    static RendererColors Record(Engine::Node& node, Engine::SortingLayer layer, int order);
    // Without touching the sorting.
    static RendererColors Record(Engine::Node& node);
    void Restore() const;
};

}  // namespace Vexel
