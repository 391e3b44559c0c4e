/*
 * Keeps a widget's size and position in step with its anchors, and marks the tree for layout when
 * something the layout depends on changes. Setters compare old and new values first, so setting
 * the same value again costs no layout. Position has two sources: setters change the anchored
 * position and move the node to it, while a move from outside is turned back into an anchored
 * position.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Renderer.h"

namespace Engine {

namespace {

template <typename T>
void SetLayoutField(Widget& widget, T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    widget.MarkLayoutChanged();
}

}  // namespace

void Widget::SetChildLayout(const Layout& layout) {
    SetLayoutField(*this, _childLayout, layout);
}

void Widget::SetWidthMode(Sizing mode) {
    SetLayoutField(*this, _widthMode, mode);
}

void Widget::SetHeightMode(Sizing mode) {
    SetLayoutField(*this, _heightMode, mode);
}

void Widget::SetFillWeight(float weight) {
    SetLayoutField(*this, _fillWeight, weight);
}

void Widget::SetMinSize(Vec2 size) {
    SetLayoutField(*this, _minSize, size);
}

void Widget::SetMaxSize(Vec2 size) {
    SetLayoutField(*this, _maxSize, size);
}

void Widget::SetIgnoresLayout(bool ignores) {
    SetLayoutField(*this, _ignoresLayout, ignores);
}

ChildLayoutEdit::ChildLayoutEdit(Widget& owner) : _owner(owner), _layout(owner.ChildLayout()) {}

ChildLayoutEdit::~ChildLayoutEdit() {
    // Writes the whole copy back, so of two edits alive at once the last to go overwrites the
    // other's changes. The widget must outlive the edit.
    _owner.SetChildLayout(_layout);
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.X);
    SetHeight(size.Y);
}

void Widget::SetLength(Axis axis, float length) {
    Sizing& mode = axis == Axis::X ? _widthMode : _heightMode;
    // Stores what the anchors do not supply: 600 wide in a parent of 1000 with anchors at 0.25 and
    // 0.75 leaves 600 - 500 = 100. If the parent grows to 1200, AnchoredLength gives 100 + 600 =
    // 700.
    const float beyond = length - Along(ParentRect().Size() * (_anchorMax - _anchorMin), axis);
    if (mode == Sizing::Fixed && Along(_sizeBeyondAnchors, axis) == beyond && Along(_size, axis) == length)
        return;
    mode = Sizing::Fixed;
    Along(_sizeBeyondAnchors, axis) = beyond;
    Along(_size, axis) = length;
    MarkLayoutChanged();
}

Widget::PlacementFields Widget::CurrentPlacement() const {
    return {_anchorMin, _anchorMax, _pivot, _sizeBeyondAnchors, _size, _widthMode, _heightMode, _ignoresLayout};
}

void Widget::MarkIfMovedFrom(const PlacementFields& before) {
    if (CurrentPlacement() != before)
        MarkLayoutChanged();
}

void Widget::MarkLayoutChanged() {
    // Stopping at a marked widget relies on everything above it being marked too; a mark cleared
    // higher up alone would hide later changes from the top.
    for (Widget* widget = this; widget && !widget->_needsLayout; widget = widget->ParentWidget())
        widget->_needsLayout = true;
}

Rect Widget::CanvasRect() const {
    const Rect local = LocalRect();
    const Transform2D& transform = WorldTransform();
    // Summing both axes covers rotation: 100 by 40 turned a quarter gives a box of 40 by 100.
    const Vec2 across = transform.AxisX * local.Width, up = transform.AxisY * local.Height;
    return Rect::FromCenter(transform.Apply(local.Center()),
                            {std::abs(across.X) + std::abs(up.X), std::abs(across.Y) + std::abs(up.Y)});
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    const PlacementFields before = CurrentPlacement();
    _anchorMin = min;
    _anchorMax = max;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        Sizing& mode = axis == Axis::X ? _widthMode : _heightMode;
        // Stretching needs a fixed size. The stored excess stays: 200 wide at a single anchor
        // becomes 1200 when stretched across a parent of 1000.
        if (Along(min, axis) != Along(max, axis))
            mode = Sizing::Fixed;
        if (mode == Sizing::Fixed)
            Along(_size, axis) = AnchoredLength(axis);
    }
    MoveToAnchor();
    MarkIfMovedFrom(before);
}

void Widget::SetPivot(Vec2 pivot) {
    const PlacementFields before = CurrentPlacement();
    _pivot = pivot;
    MoveToAnchor();
    MarkIfMovedFrom(before);
}

void Widget::SetAnchoredPosition(Vec2 position) {
    // Position is no part of PlacementFields, so moving a widget marks no layout.
    _anchoredPosition = position;
    MoveToAnchor();
}

void Widget::PinTo(Vec2 anchor, Vec2 offset) {
    const PlacementFields before = CurrentPlacement();
    _ignoresLayout = true;
    _pivot = anchor;
    _anchoredPosition = offset;
    SetAnchors(anchor, anchor);
    // Compares with the state before the pivot and _ignoresLayout changed, which SetAnchors,
    // taking its own copy later, cannot see.
    MarkIfMovedFrom(before);
}

void Widget::StretchOverParent(Insets margin) {
    const PlacementFields before = CurrentPlacement();
    _ignoresLayout = true;
    _sizeBeyondAnchors = -margin.Total();
    // With margins of 30 left and 10 right, pivot 0.5 and a parent 1000 wide, the width is 960 and
    // the offset 30 - 20 = 10; the pivot lies 510 from the parent's left edge, and the widget's
    // left edge at 510 - 480 = 30.
    _anchoredPosition = Vec2{margin.Left, margin.Bottom} - margin.Total() * _pivot;
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    MarkIfMovedFrom(before);
}

bool Widget::IsSqueezed() const {
    return _neededSize.X > _size.X + 1 || _neededSize.Y > _size.Y + 1;
}

void Widget::OnParentChanged() {
    // Forgotten so that the new parent's layout places the widget even if its slot has the same
    // value as the old one.
    _takenSlot.reset();
    MoveToAnchor();
    MarkLayoutChanged();
}

// A tween or a script moved it: the anchored position follows, and a layout leaves it where it is until the anchor
// point moves.
void Widget::OnLocalPositionChanged() {
    if (_isMovingToAnchor)
        return;
    const Vec2 anchor = AnchorPoint();
    _anchoredPosition = LocalPosition() - anchor;
    _placedFrom = anchor;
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
    // Margins wider than the parent give zero, not a negative length.
    return std::max(0.0f, Along(_sizeBeyondAnchors, axis) + (span == 0 ? 0 : span * Along(ParentRect().Size(), axis)));
}

void Widget::MoveToAnchor() {
    const Vec2 anchor = AnchorPoint();
    // Recorded before the early return, or FollowAnchor would see a moved anchor again each time.
    _placedFrom = anchor;
    const Vec2 position = anchor + _anchoredPosition;
    if (position == LocalPosition())
        return;
    // Keeps OnLocalPositionChanged from working the anchored position back out of this move, which
    // could add rounding errors to it.
    _isMovingToAnchor = true;
    SetLocalPosition(position);
    _isMovingToAnchor = false;
}

void Widget::FollowAnchor() {
    if (_placedFrom != AnchorPoint())
        MoveToAnchor();
}

Canvas::Canvas() {
    SetSize({CanvasWidth, CanvasHeight});
    AddComponent<OutsideWorld>();
}

}  // namespace Engine
