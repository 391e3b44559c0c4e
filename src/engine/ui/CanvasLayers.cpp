/*
 * Cuts the node tree into layers, draws them from the lowest sort order up and hit-tests them the
 * other way round. Collect starts a layer at a widget that has a sort order or no parent, and the
 * recursive functions leave out children with a sort order, as these come up as layers themselves.
 * Opacity and input from the ancestors are gathered at construction, while transforms are read
 * when drawing or testing. The layers hold plain pointers, so their widgets must outlive them.
 */
#include "engine/ui/CanvasLayers.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

bool BelongsToLayer(const Node& node) {
    if (!node.IsActiveInHierarchy())
        return false;
    // The test is whether a sort order is set, not its value: a widget with order 0 is a layer of
    // its own too.
    const Widget* widget = Widget::Of(&node);
    return !widget || !widget->SortOrder;
}

void DrawRenderer(Renderer& renderer, DrawList& list, float opacity, const Transform2D& transform) {
    const float alpha = renderer.Alpha();
    // The opacity goes in through the renderer's own alpha, which is put back afterwards, or it
    // would shrink with each frame.
    renderer.SetAlpha(alpha * opacity);
    renderer.DrawInto(list, {}, 1, &transform);
    renderer.SetAlpha(alpha);
}

Transform2D LocalTransform(const Node& node, Vec2 position) {
    return Transform2D::From(position, node.LocalRotation(), node.LocalScale());
}

void DrawSubtree(Node& node, DrawList& list, float opacity, const Transform2D& transform);

// Under a scrolled part the nodes are drawn from their parents' transforms as drawn, not from where they lie.
void DrawChild(Node& child, DrawList& list, float opacity, const Transform2D& parent) {
    if (list.IsInScrolledPart())
        DrawSubtree(child, list, opacity, parent * LocalTransform(child, child.LocalPosition()));
    else
        DrawSubtree(child, list, opacity, child.WorldTransform());
}

// The content from where it lies at rest, moved by its offset in whole output pixels.
void DrawScrolledContent(const ScrollView& view, DrawList& list, float opacity, const Transform2D& transform) {
    Widget& content = view.Content();
    // Within a scrolled part, a nested view's content simply moves with its transform, and no
    // second scrolled part is begun.
    if (list.IsInScrolledPart())
        return DrawChild(content, list, opacity, transform);
    // The content is drawn at rest and the list gets the offset separately, rounded: 10.4 output
    // pixels become 10.
    const Transform2D resting = transform * LocalTransform(content, view.RestingContentPosition());
    const Transform2D moved = transform * LocalTransform(content, content.LocalPosition());
    const Vec2 shift = list.Output().ToOutput(moved.Origin) - list.Output().ToOutput(resting.Origin);
    list.BeginScrolled(&view, RoundToInt(shift.X), RoundToInt(shift.Y));
    DrawSubtree(content, list, opacity, resting);
    list.EndScrolled();
}

void DrawSubtree(Node& node, DrawList& list, float opacity, const Transform2D& transform) {
    Widget* widget = Widget::Of(&node);
    if (widget)
        opacity *= widget->Opacity;
    if (opacity <= 0 || transform.Determinant() == 0)
        return;

    list.SetTransform(transform);
    const bool clips = widget && widget->ClipsChildren;
    // Only a clipping widget can be skipped with its whole subtree, since the children of others
    // may reach outside the rectangle.
    if (clips && !list.IsVisible(widget->LocalRect()))
        return;
    if (widget)
        widget->Draw(list, opacity);
    for (const auto& component : node.Components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->IsRunning())
            DrawRenderer(*renderer, list, opacity, transform);

    // Set again because the drawing above may have changed it, and the clip rectangle is in this
    // widget's coordinates.
    list.SetTransform(transform);
    if (clips)
        list.PushClip(widget->LocalRect());
    const ScrollView* scroll = widget ? widget->AsScrollView() : nullptr;
    for (const auto& child : node.Children()) {
        if (!BelongsToLayer(*child))
            continue;
        if (scroll && child.get() == &scroll->Content())
            DrawScrolledContent(*scroll, list, opacity, transform);
        else
            DrawChild(*child, list, opacity, transform);
    }
    if (clips)
        list.PopClip();

    if (!widget)
        return;
    // The children left their own transforms in the list. The clip is already gone, so this
    // drawing may cross the widget's edge.
    list.SetTransform(transform);
    widget->DrawOverChildren(list, opacity);
}

Widget* HitSubtree(Node& node, Vec2 position) {
    Widget* widget = Widget::Of(&node);
    if (node.WorldTransform().Determinant() == 0 || (widget && !widget->ReceivesInput))
        return nullptr;
    const bool isInside = widget && widget->LocalRect().Contains(node.InverseTransformPoint(position));
    if (widget && widget->ClipsChildren && !isInside)
        return nullptr;

    // The last child is drawn last and lies on top, so it is asked first; the widget itself lies
    // under its children and comes after them.
    for (int i = node.ChildCount() - 1; i >= 0; --i)
        if (Widget* hit = BelongsToLayer(node.Child(i)) ? HitSubtree(node.Child(i), position) : nullptr)
            return hit;
    return isInside && widget->BlocksPointer ? widget : nullptr;
}

}  // namespace

CanvasLayers::CanvasLayers(const std::vector<Canvas*>& canvases) {
    for (Canvas* canvas : canvases)
        Collect(*canvas, {});
    // A layer without a sort order counts as 0. Equal orders keep the order of collection, in
    // which a parent comes before its descendants and so is drawn beneath them.
    std::ranges::stable_sort(_layers, {}, [](const Layer& layer) { return layer.Root->SortOrder.value_or(0); });
}

void CanvasLayers::Collect(Node& node, Layer inherited) {
    if (Widget* widget = Widget::Of(&node)) {
        // Stored before the widget's own opacity and input are worked in, because drawing and
        // hit-testing apply those at the root. With 0.5 on both parent and widget, the layer holds
        // 0.5 and is drawn at 0.25.
        if (widget->SortOrder || !widget->Parent())
            _layers.push_back({widget, inherited.Opacity, inherited.ReceivesInput});
        inherited.Opacity *= widget->Opacity;
        inherited.ReceivesInput &= widget->ReceivesInput;
    }
    for (const auto& child : node.Children())
        if (child->IsActiveInHierarchy())
            Collect(*child, inherited);
}

void CanvasLayers::Draw(DrawList& list) const {
    for (const Layer& layer : _layers)
        DrawSubtree(*layer.Root, list, layer.Opacity, layer.Root->WorldTransform());
    list.SetTransform({});
}

Widget* CanvasLayers::HitTest(Vec2 position) const {
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer)
        if (Widget* hit = layer->ReceivesInput ? HitSubtree(*layer->Root, position) : nullptr)
            return hit;
    return nullptr;
}

}  // namespace Engine
