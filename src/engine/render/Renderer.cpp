/*
 * Each frame's world pass walks the scene trees into a flat queue, sorts it back to front and
 * draws each entry through the main camera's view. Opacity is gathered on the way down, so a
 * queued renderer needs nothing more from its ancestors. The queue holds raw pointers and lives
 * only for one call.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct Queued {
    // Layer in the high 32 bits, order added below: layer 1 with order -1 gives 4294967295, still
    // above layer 0 with the highest int order, 2147483647.
    std::int64_t Depth;
    const Renderer* Item;
    float Opacity;
};

void Collect(const Node& node, std::vector<Queued>& queue, float opacity) {
    if (!node.IsActiveInHierarchy())
        return;
    // A separate first pass, so that an Opacity listed after a renderer still affects it. 0.5
    // under 0.5 gives 0.25.
    for (const auto& component : node.Components())
        if (const auto* own = dynamic_cast<const Opacity*>(component.get()); own && own->IsEnabled())
            opacity *= own->Value;
    const std::size_t before = queue.size();
    for (const auto& component : node.Components()) {
        if (typeid(*component) == typeid(OutsideWorld)) {
            // Renderers listed ahead of the OutsideWorld are already queued, so they are taken
            // back out.
            queue.resize(before);
            return;
        }
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get()); renderer && renderer->IsRunning())
            queue.push_back({(std::int64_t{ToNumber(renderer->Layer)} << 32) + renderer->Order, renderer, opacity});
    }
    for (const auto& child : node.Children())
        Collect(*child, queue, opacity);
}

}  // namespace

void Renderer::DrawInto(DrawList& list, const Transform2D& worldToCanvas, float opacity,
                        const Transform2D* nodeToWorld) const {
    list.SetTransform(IsInWorldSpace() ? worldToCanvas
                                       : worldToCanvas * (nodeToWorld ? *nodeToWorld : GetNode().WorldTransform()));
    if (_color.A * opacity > 0 && list.IsVisible(LocalBounds())) {
        list.SetOpacity(opacity);
        Draw(list);
        list.SetOpacity(1);
    }
}

void WholeFirstFrame::Draw(DrawList& list) const {
    if (!std::exchange(_hasHeld, true))
        list.HoldUntilWhole();
}

void DrawWorld(DrawList& list) {
    const Camera* camera = Camera::FindMain();
    if (!camera)
        return;
    std::vector<Queued> queue;
    for (const auto& scene : World::Current().Scenes())
        for (const auto& root : scene->Roots())
            Collect(*root, queue, 1);
    // Stability keeps equal depths in tree order.
    std::ranges::stable_sort(queue, {}, &Queued::Depth);

    list.SetTransform({});
    list.AddRect(Rect::FromCenter({}, {CanvasWidth, CanvasHeight}), camera->Background);
    const Transform2D view = camera->ShakenView();
    for (const Queued& queued : queue)
        queued.Item->DrawInto(list, view, queued.Opacity);
    list.SetTransform({});
}

}  // namespace Engine
