// A window onto content that is larger than it, moved by dragging, flicking or the wheel.
#pragma once

#include "base/Event.h"
#include "engine/ui/Image.h"

namespace Engine {

class ScrollView : public Image {
public:
    explicit ScrollView(Axis axis = Axis::Y);

    // Holds the items: a column or a row until it is given another layout. Its top left corner is anchored to the
    // view's.
    Widget& Content() const { return _content; }

    // With the normalised position, in every frame in which the content has moved.
    Event<Vec2> OnValueChanged;
    // Canvas units a second.
    Vec2 Velocity;
    bool HasInertia = true;
    // Lets the content be pulled past its ends and spring back.
    bool IsElastic = true;
    // The thin bar that shows where the view is.
    Color IndicatorColor = Color::Clear;

    // Distance from the left or top end. The setters lay out first, so they may follow a change of content at once.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    // x runs from 0 at the left end to 1, y from 1 at the top to 0.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToEnd() { SetOffset(MaxFloat); }
    // Brings a widget of the content as near to the middle of the view as the ends allow.
    void ScrollTo(const Widget& item);
    // Moves the content without disturbing a drag or a flick.
    void AdjustScrollPosition(Vec2 offset);
    bool IsDragging() const { return _isDragging; }
    Axis ScrollAxis() const { return _axis; }
    // The content's local position at the offset 0. The content is drawn from there, moved by the offset rounded to
    // whole output pixels, so that a list that moves paints the same pixels a whole pixel further on and a frame can
    // take them from the one before; the offset itself keeps its fractions.
    Vec2 RestingContentPosition() const;

    ScrollView* AsScrollView() override { return this; }
    void Animate() override;
    void DrawOverChildren(DrawList& list, float opacity) override;
    void OnPressedInside() override { Velocity = {}; }
    bool TakesDrags(Axis axis) const override { return IsEnabled() && axis == _axis; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

protected:
    Extent MeasureContent(Axis axis) override;

private:
    // Which way the content moves as the offset grows.
    float Direction() const { return _axis == Axis::X ? -1.0f : 1.0f; }
    float PointerOffset(const PointerEvent& event) const;
    void MoveTo(float offset);
    void Coast(float seconds);

    Axis _axis;
    Widget& _content;
    bool _isDragging = false;
    float _grabOffset = 0;
    float _lastOffset = 0;
};

}  // namespace Engine
