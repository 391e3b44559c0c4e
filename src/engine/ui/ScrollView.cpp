/*
 * Scrolls a content widget by setting its anchored position along one axis; the offset is read
 * back from that position. Drag events place the content directly, while Animate measures the
 * speed of the drag or, once it is released, lets Coast carry the content on and pull it back
 * inside its ends. The setters and the wheel lay out, clamp and stop any flick. Animate raises
 * OnValueChanged by comparing the offset with the one it last saw.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/GameTime.h"

namespace Engine {
namespace {

constexpr float SpeedLeftAfterOneSecond = 0.135f;
constexpr float SpringRate = 14;  // per second
constexpr float RestingSpeed = 5;
constexpr float WheelStep = 140;

// How far the content follows a pull past its end: ever less, and never beyond half the view.
float Resist(float pull, float viewLength) {
    // At least 1, so a view of no length does not divide by zero. In a view 400 long a pull of 200
    // moves the content 200 * 200 / 600, about 67.
    const float limit = std::max(1.0f, viewLength / 2);
    return pull * limit / (std::abs(pull) + 2 * limit);
}

}  // namespace

ScrollView::ScrollView(Axis axis) : _axis(axis), _content(AddChild<Widget>("Content")) {
    BlocksPointer = true;
    ClipsChildren = true;
    _content.PinTo(Anchor::TopLeft);
    if (axis == Axis::Y) {
        _content.SetWidthMode(Sizing::Fill);
        _content.SetChildLayout({.Kind = LayoutKind::Column, .Horizontal = Align::Stretch});
    } else {
        _content.SetHeightMode(Sizing::Fill);
        _content.SetChildLayout({.Kind = LayoutKind::Row});
    }
}

Widget::Extent ScrollView::MeasureContent(Axis axis) {
    const float length = Along(_content.PreferredSize(), axis);
    return {axis == Axis::Y && _axis == Axis::X ? length : 0, length};
}

float ScrollView::Offset() const {
    return Along(_content.AnchoredPosition(), _axis) * Direction();
}

Vec2 ScrollView::RestingContentPosition() const {
    Vec2 resting = _content.AnchoredPosition();
    Along(resting, _axis) = 0;
    return _content.LocalPositionAt(resting);
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, Along(_content.Size() - Size(), _axis));
}

void ScrollView::MoveTo(float offset) {
    Vec2 position = _content.AnchoredPosition();
    Along(position, _axis) = offset * Direction();
    _content.SetAnchoredPosition(position);
}

void ScrollView::SetOffset(float offset) {
    RebuildLayout();
    Velocity = {};
    MoveTo(Clamp(offset, 0, MaxOffset()));
}

Vec2 ScrollView::NormalizedPosition() const {
    // Content that fits has no range to divide by and counts as being at its start: x 0, or y 1.
    const float fraction = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
    return _axis == Axis::X ? Vec2{fraction, 0} : Vec2{0, 1 - fraction};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RebuildLayout();
    Velocity = {};
    MoveTo(Clamp01(_axis == Axis::X ? position.X : 1 - position.Y) * MaxOffset());
}

void ScrollView::ScrollTo(const Widget& item) {
    RebuildLayout();
    // Summed from local positions, since a popup that is scaling in may have no size on the canvas yet.
    Vec2 middle = item.LocalRect().Center();
    for (const Node* node = &item; node && node != &_content; node = node->Parent())
        middle = node->LocalPosition() + middle * node->LocalScale();
    // In a vertical list a middle at -500 in a view 400 high gives 500 - 200 = 300, which
    // SetOffset then clamps to the ends.
    SetOffset(-Along(middle, _axis) * Direction() - Along(Size(), _axis) / 2);
}

void ScrollView::AdjustScrollPosition(Vec2 offset) {
    const float shift = Along(offset, _axis) * Direction();
    MoveTo(Offset() + shift);
    // Both remembered offsets move along, or the next drag event would undo the shift and Animate
    // would take it for speed.
    _grabOffset += shift;
    _lastOffset += shift;
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
    return Along(InverseTransformPoint(event.Position), _axis) * Direction();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    // Stays constant through the drag: in a vertical list an offset of 100 grabbed at -50 gives
    // 150, so a pointer at -20 asks for 130.
    _grabOffset = Offset() - PointerOffset(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _grabOffset + PointerOffset(event);
    const float inside = Clamp(wanted, 0, MaxOffset());
    MoveTo(inside + (IsElastic ? Resist(wanted - inside, Along(Size(), _axis)) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
    if (!HasInertia)
        Velocity = {};
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!IsEnabled() || MaxOffset() <= 0)
        return false;
    SetOffset(Offset() + (notches.X - notches.Y) * WheelStep);
    return true;
}

void ScrollView::Animate() {
    const float seconds = GameTime::UnscaledDelta();
    if (seconds <= 0)
        return;
    float& speed = Along(Velocity, _axis);
    // Smoothed, so that one uneven frame does not decide the flick: a frame of 0.01 s moves the
    // speed a fifth of the way to the new measurement.
    if (_isDragging)
        speed = Lerp(speed, (Offset() - _lastOffset) * Direction() / seconds, seconds * 20);
    else
        Coast(seconds);

    if (Offset() == _lastOffset)
        return;
    _lastOffset = Offset();
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    float& speed = Along(Velocity, _axis);
    // A power of the time, so the slowing does not depend on the frame rate: 1000 becomes 135
    // after a second.
    speed *= std::pow(SpeedLeftAfterOneSecond, seconds);
    if (std::abs(speed) < RestingSpeed)
        speed = 0;

    float offset = Offset() + speed * Direction() * seconds;
    if (offset < 0 || offset > MaxOffset())
        RebuildLayout();  // the content may just have grown
    const float inside = Clamp(offset, 0, MaxOffset());
    if (offset != inside) {
        // A frame of 0.05 s keeps about half of the overshoot and a quarter of the speed. Without
        // elasticity both drop to 0 and the content stops at its end.
        const float kept = IsElastic ? std::exp(-SpringRate * seconds) : 0;
        speed *= kept * kept;
        const float beyond = (offset - inside) * kept;
        // The decay alone would never quite arrive, so the last half unit is dropped.
        offset = inside + (std::abs(beyond) < 0.5f ? 0 : beyond);
    }
    if (offset != Offset())
        MoveTo(offset);
}

void ScrollView::DrawOverChildren(DrawList& list, float opacity) {
    constexpr float Thickness = 6, Margin = 3, ShortestBar = 48;
    if (IndicatorColor.A <= 0 || MaxOffset() < 1)
        return;
    const Rect track = LocalRect().Expanded(-Margin);
    const float room = Along(track.Size(), _axis);
    // The bar is to the track as the view is to the content: a track of 400 with 1200 to scroll
    // gets 400 * 400 / 1600 = 100.
    const float length = std::min(room, std::max(ShortestBar, room * room / (room + MaxOffset())));
    const float start = (room - length) * Clamp01(Offset() / MaxOffset());
    const Rect bar = _axis == Axis::X
                         ? Rect{track.X + start, track.Y, length, Thickness}
                         : Rect{track.XMax() - Thickness, track.YMax() - start - length, Thickness, length};
    const Color color = IndicatorColor.WithAlpha(IndicatorColor.A * opacity);
    list.AddRoundedRect(bar, Thickness, color, color);
}

}  // namespace Engine
