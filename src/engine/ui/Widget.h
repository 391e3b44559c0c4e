// A node with a rectangle: the base of everything on a canvas. Its local position is that of its pivot, so node tweens
// move and scale widgets too.
#pragma once

#include <optional>
#include <tuple>

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class DrawList;
class ScrollView;
class Widget;

// A copy of a widget's child layout to change in part; it is set on the widget, and marks it as any setter would, when
// it goes at the end of the statement that made it: `row.EditChildLayout()->Spacing = 0;`
class ChildLayoutEdit {
public:
    explicit ChildLayoutEdit(Widget& owner);
    ChildLayoutEdit(const ChildLayoutEdit&) = delete;
    ChildLayoutEdit& operator=(const ChildLayoutEdit&) = delete;
    ~ChildLayoutEdit();

    Layout* operator->() { return &_layout; }

private:
    Widget& _owner;
    Layout _layout;
};

// Points of a rectangle, as anchors and pivots name them.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

class Widget : public Node {
public:
    Widget() : Node(Traits{.HearsLocalPosition = true, .IsWidget = true}) {}

    // The node as a widget, or null.
    static Widget* Of(Node* node) { return node && node->IsWidget() ? static_cast<Widget*>(node) : nullptr; }
    static const Widget* Of(const Node* node) {
        return node && node->IsWidget() ? static_cast<const Widget*>(node) : nullptr;
    }

    // Size. It is that of the last layout; call `RebuildLayout` to read it right after changing the content.

    Vec2 Size() const { return _size; }
    // These three fix the size.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(Axis::X, width); }
    void SetHeight(float height) { SetLength(Axis::Y, height); }
    // What the content would like.
    Vec2 PreferredSize() const { return {_extents[0].Preferred, _extents[1].Preferred}; }
    // Around the pivot.
    Rect LocalRect() const { return {-_pivot.X * _size.X, -_pivot.Y * _size.Y, _size.X, _size.Y}; }
    // The upright box around the widget on the canvas.
    Rect CanvasRect() const;

    // Anchors: fractions of the parent's rectangle. Anchors that lie apart stretch a fixed size with the parent.

    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // From the anchor to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    // Where the widget's origin would lie in its parent at the given anchored position.
    Vec2 LocalPositionAt(Vec2 anchoredPosition) const { return AnchorPoint() + anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    // Both leave the parent's layout. The first puts the widget's own `anchor` point on the parent's, plus an offset.
    void PinTo(Vec2 anchor, Vec2 offset = {});
    void StretchOverParent(Insets margin = {});

    // Layout

    // Lays out the tree this widget is in now, unless nothing that its layout depends on has changed since the last.
    // Only what changed, and what it gave another size, is measured and placed again.
    void RebuildLayout();
    // For a widget whose measured content has changed in a way that none of its setters saw.
    void MarkLayoutChanged();
    // True when the children need more room than the last layout could give.
    bool IsSqueezed() const;

    // How it places its children and takes its own size. Each setter marks the layout when it changes something.
    const Layout& ChildLayout() const { return _childLayout; }
    void SetChildLayout(const Layout& layout);
    ChildLayoutEdit EditChildLayout() { return ChildLayoutEdit(*this); }
    Sizing WidthMode() const { return _widthMode; }
    void SetWidthMode(Sizing mode);
    Sizing HeightMode() const { return _heightMode; }
    void SetHeightMode(Sizing mode);
    // Its share of the room along a row or column among the children that fill.
    float FillWeight() const { return _fillWeight; }
    void SetFillWeight(float weight);
    Vec2 MinSize() const { return _minSize; }
    void SetMinSize(Vec2 size);
    Vec2 MaxSize() const { return _maxSize; }
    void SetMaxSize(Vec2 size);
    // Left out of the parent's layout, where the anchors place it.
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores);

    // For the whole subtree

    float Opacity = 1;
    bool ClipsChildren = false;
    bool ReceivesInput = true;
    // Draws and hit-tests the subtree apart from its siblings, above everything of a lower order, and unclipped.
    std::optional<int> SortOrder;

    // For this widget alone

    // A press stops here and goes to the nearest widget, from this one up, that takes presses.
    bool BlocksPointer = false;
    // A disabled image or label is not drawn and a disabled control takes no input. It keeps its room and its children.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    Widget* ParentWidget() const { return Of(Parent()); }
    // What the player reads on it, if anything.
    virtual std::string DisplayedText() const { return {}; }
    // For the draw walk, which asks every widget.
    virtual ScrollView* AsScrollView() { return nullptr; }

    // Drawing, in local coordinates: under the children and over them.

    virtual void Draw(DrawList& /*list*/, float /*opacity*/) {}
    virtual void DrawOverChildren(DrawList& /*list*/, float /*opacity*/) {}

    // The pointer. Whoever gets the press gets the release too, wherever that happens.

    virtual bool TakesPresses() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // For every widget around the pressed one.
    virtual void OnPressedInside() {}
    // A drag goes to the nearest widget that takes one along its main direction, or else along the other.
    virtual bool TakesDrags(Axis) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // False passes it to the parent.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    struct Extent {
        float Minimum = 0;
        float Preferred = 0;
    };

    // The room the widget's own content needs. Heights are asked for once the width is settled.
    virtual Extent MeasureContent(Axis) { return {}; }

    void OnParentChanged() override;
    void OnChildrenChanged() override { MarkLayoutChanged(); }
    void OnLocalPositionChanged() override;

private:
    friend class LayoutPass;

    // What the placement setters change, so that each marks the layout only when it changes something.
    using PlacementFields = std::tuple<Vec2, Vec2, Vec2, Vec2, Vec2, Sizing, Sizing, bool>;
    PlacementFields CurrentPlacement() const;
    void MarkIfMovedFrom(const PlacementFields& before);

    void SetLength(Axis axis, float length);
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    float AnchoredLength(Axis axis) const;
    // Puts the pivot at the anchored position, also where it stands there already but for a rounding.
    void MoveToAnchor();
    // The same when the anchor point has moved since the widget was last placed or moved; else it stays where it is.
    void FollowAnchor();

    Layout _childLayout;
    Sizing _widthMode = Sizing::Fit;
    Sizing _heightMode = Sizing::Fit;
    float _fillWeight = 1;
    Vec2 _minSize;
    Vec2 _maxSize{MaxFloat, MaxFloat};
    bool _ignoresLayout = false;
    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _anchoredPosition;
    Vec2 _sizeBeyondAnchors;
    Vec2 _size;
    Extent _extents[2];
    Vec2 _neededSize;
    // A grid's columns and cell, as its last layout found them.
    int _gridColumns = 1;
    Vec2 _gridCell;
    Vec2 _slot;                      // where the parent's layout wants the pivot
    std::optional<Vec2> _takenSlot;  // it is moved only when that changes, which leaves tweens alone
    // The anchor point from which the anchored position was last taken or applied.
    std::optional<Vec2> _placedFrom;
    bool _isMovingToAnchor = false;
    bool _isEnabled = true;
    // Something that the layout of its subtree depends on has changed since the last layout; the mark goes up to the
    // top of the tree, where a request to lay out looks for it.
    bool _needsLayout = true;
    // The parent's rectangle when the widget was last laid out as the top of a tree; none when it was laid out as a
    // part of a larger one.
    std::optional<Rect> _laidOutIn;
};

// The top of a tree of widgets, as large as the screen. It must be a top-level node of its scene.
class Canvas : public Widget {
public:
    Canvas();
};

}  // namespace Engine
