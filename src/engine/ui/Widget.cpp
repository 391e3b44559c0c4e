#include "engine/ui/Widget.h"

#include "engine/render/Renderer.h"

namespace Engine {

void Widget::SetSize(Vec2 size) {
    SetWidth(size.X);
    SetHeight(size.Y);
}

void Widget::SetLength(Axis axis, float length) {
    (axis == Axis::X ? WidthMode : HeightMode) = Sizing::Fixed;
    Along(_sizeBeyondAnchors, axis) = length - Along(ParentRect().Size() * (_anchorMax - _anchorMin), axis);
    Along(_size, axis) = length;
}

Rect Widget::CanvasRect() const {
    const Rect local = LocalRect();
    const Transform2D& transform = WorldTransform();
    const Vec2 across = transform.AxisX * local.Width, up = transform.AxisY * local.Height;
    return Rect::FromCenter(transform.Apply(local.Center()),
                            {std::abs(across.X) + std::abs(up.X), std::abs(across.Y) + std::abs(up.Y)});
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        Sizing& mode = axis == Axis::X ? WidthMode : HeightMode;
        if (Along(min, axis) != Along(max, axis))
            mode = Sizing::Fixed;
        if (mode == Sizing::Fixed)
            Along(_size, axis) = AnchoredLength(axis);
    }
    MoveToAnchor();
}

void Widget::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    MoveToAnchor();
}

void Widget::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    MoveToAnchor();
}

void Widget::PinTo(Vec2 anchor, Vec2 offset) {
    IgnoresLayout = true;
    _pivot = anchor;
    _anchoredPosition = offset;
    SetAnchors(anchor, anchor);
}

void Widget::StretchOverParent(Insets margin) {
    IgnoresLayout = true;
    _sizeBeyondAnchors = -margin.Total();
    _anchoredPosition = Vec2{margin.Left, margin.Bottom} - margin.Total() * _pivot;
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
}

bool Widget::IsSqueezed() const {
    return _neededSize.X > _size.X + 1 || _neededSize.Y > _size.Y + 1;
}

void Widget::OnParentChanged() {
    _takenSlot.reset();
    MoveToAnchor();
}

void Widget::OnLocalPositionChanged() {
    if (!_isMovingToAnchor)
        _anchoredPosition = LocalPosition() - AnchorPoint();
}

Rect Widget::ParentRect() const {
    const Widget* parent = ParentWidget();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 Widget::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

float Widget::AnchoredLength(Axis axis) const {
    const float span = Along(_anchorMax - _anchorMin, axis);
    return std::max(0.0f, Along(_sizeBeyondAnchors, axis) + (span == 0 ? 0 : span * Along(ParentRect().Size(), axis)));
}

void Widget::MoveToAnchor() {
    const Vec2 position = AnchorPoint() + _anchoredPosition;
    if (position == LocalPosition())
        return;
    _isMovingToAnchor = true;
    SetLocalPosition(position);
    _isMovingToAnchor = false;
}

Canvas::Canvas() {
    SetSize({CanvasWidth, CanvasHeight});
    AddComponent<OutsideWorld>();
}

}  // namespace Engine
