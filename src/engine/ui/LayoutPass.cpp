/*
 * Lays out a widget tree in two rounds, X and then Y, each measuring upwards and arranging
 * downwards. Collect first builds items for the widgets to visit, leaving unmarked subtrees
 * folded. Measure stores each visited widget's extent, and Arrange turns extents into sizes and
 * slots, unfolding a subtree when its length changes. Extents, grid cells and column counts live
 * in the widgets, so the Y round can use what the X round found and a later pass can reuse what
 * still holds. RebuildLayout is the way in.
 */
#include <deque>
#include <span>

#include "engine/ui/Widget.h"

namespace Engine {

// Widths are measured from the leaves up and handed out from the root down; then the same for heights, which for
// wrapped text and grids depend on the widths.
class LayoutPass {
public:
    static void Run(Widget& root) {
        LayoutPass pass;
        // A destroyed node is inactive too, so below the top only the top's own ancestors need asking.
        pass._isTopDestroyed = root.IsDestroyed();
        Item& top = pass.Collect(root);
        for (const Axis axis : {Axis::X, Axis::Y}) {
            pass._axis = axis;
            pass.Measure(top);
            // No parent layout sizes the top, so it is sized like an anchored child of its parent
            // rectangle.
            pass.SizeAnchored(root, Along(root.ParentRect().Size(), axis));
            pass.Arrange(top);
        }
        for (Item& item : pass._items)
            item.Self->_laidOutIn.reset();
        // Just the top remembers its rectangle. It is cleared on the collected items above, so
        // that one laid out earlier as a top of its own does not pass for current on that old
        // record.
        root._laidOutIn = root.ParentRect();
    }

    // Whether a layout now would come out as the last one did: nothing is marked, and the tree's top stands in the
    // same rectangle.
    static bool IsCurrent(const Widget& root) { return !root._needsLayout && root._laidOutIn == root.ParentRect(); }

private:
    using Extent = Widget::Extent;

    // A widget that nothing has marked since the last layout measures as it did then, and its subtree stands as it
    // stood while the widget keeps its size: it is kept folded, its children unvisited, until its parent gives it
    // another length.
    struct Item {
        Widget* Self = nullptr;
        // Children the widget's layout places, as opposed to those that follow their anchors. The
        // pointers lead into _items.
        std::vector<Item*> LaidOut;
        std::vector<Item*> Anchored;
        bool IsFolded = false;
        // The size before this pass, by which Arrange tells whether a folded subtree can stay as
        // it is.
        Vec2 SizeBefore;
    };

    Item& Collect(Widget& widget) {
        Item& item = _items.emplace_back();
        item.Self = &widget;
        item.SizeBefore = widget._size;
        // A folded widget answers its parent with the extents stored by an earlier pass.
        item.IsFolded = !widget._needsLayout && !_isTopDestroyed;
        if (!item.IsFolded)
            CollectChildren(item);
        return item;
    }

    // Runs at once for a marked widget, or later from Arrange when a folded one changes length.
    // Unmarked children are then folded in their turn, so unfolding goes one level at a time.
    void CollectChildren(Item& item) {
        Widget& widget = *item.Self;
        item.IsFolded = false;
        widget._needsLayout = false;
        for (const auto& node : widget.Children()) {
            Widget* child = Widget::Of(node.get());
            if (!child)
                continue;
            const bool isShown = child->IsActive() && !_isTopDestroyed;
            const bool isLaidOut = isShown && !child->_ignoresLayout && widget._childLayout.Kind != LayoutKind::None;
            // Forgetting the slot makes a child that later rejoins the layout take its place
            // again, even when the slot is the same.
            if (!isLaidOut)
                child->_takenSlot.reset();
            // A hidden child is not collected, so its own mark stays set.
            if (isShown)
                (isLaidOut ? item.LaidOut : item.Anchored).push_back(&Collect(*child));
        }
    }

    Sizing ModeOf(const Widget& widget) const { return _axis == Axis::X ? widget._widthMode : widget._heightMode; }
    Extent& ExtentOf(Widget& widget) const { return widget._extents[static_cast<int>(_axis)]; }
    Align AlignOf(const Layout& layout) const { return _axis == Axis::X ? layout.Horizontal : layout.Vertical; }
    // A row counts here in the X round alone; in the Y round its children are fitted across it
    // like those of a stack.
    bool RunsAlongAxis(const Layout& layout) const {
        return layout.Kind == (_axis == Axis::X ? LayoutKind::Row : LayoutKind::Column);
    }
    float Limit(const Widget& widget, float length) const {
        return Clamp(length, Along(widget._minSize, _axis), Along(widget._maxSize, _axis));
    }
    // Three children at spacing 10 have gaps of 20; none have 0, not -10.
    static float Gaps(const Layout& layout, int count) { return layout.Spacing * std::max(0, count - 1); }
    static float Share(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

    void Measure(Item& item) {
        if (item.IsFolded)
            return;
        // Children go first, as the widget's extent is built from theirs. Anchored ones do not
        // count towards it, but are sized from their own extents later.
        for (Item* child : item.LaidOut)
            Measure(*child);
        for (Item* child : item.Anchored)
            Measure(*child);

        Widget& widget = *item.Self;
        const Extent own = widget.MeasureContent(_axis), children = MeasureChildren(item);
        Along(widget._neededSize, _axis) = item.LaidOut.empty() ? 0 : children.Minimum;
        if (ModeOf(widget) == Sizing::Fixed) {
            // Content has no say in a fixed size, and a negative length counts as 0.
            const float length = std::max(0.0f, Along(widget._sizeBeyondAnchors, _axis));
            ExtentOf(widget) = {length, length};
        } else {
            ExtentOf(widget) = {Limit(widget, std::max(own.Minimum, children.Minimum)),
                                Limit(widget, std::max(own.Preferred, children.Preferred))};
        }
    }

    Extent MeasureChildren(Item& item) const {
        const Layout& layout = item.Self->_childLayout;
        Extent sum, largest;
        for (Item* child : item.LaidOut) {
            const Extent extent = ExtentOf(*child->Self);
            sum = {sum.Minimum + extent.Minimum, sum.Preferred + extent.Preferred};
            largest = {std::max(largest.Minimum, extent.Minimum), std::max(largest.Preferred, extent.Preferred)};
        }
        const float padding = Along(layout.Padding.Total(), _axis);
        // Lengths add up along the line and the largest counts across it. A row of widths 100, 50
        // and 80 with spacing 10 and padding 5 on each side needs 230 + 20 + 10 = 260.
        if (RunsAlongAxis(layout)) {
            const float spare = padding + Gaps(layout, std::ssize(item.LaidOut));
            return {sum.Minimum + spare, sum.Preferred + spare};
        }
        if (layout.Kind == LayoutKind::Grid)
            largest = MeasureGrid(item, largest);
        return {largest.Minimum + padding, largest.Preferred + padding};
    }

    Extent MeasureGrid(Item& item, Extent cell) const {
        const Layout& layout = item.Self->_childLayout;
        const int count = std::ssize(item.LaidOut);
        if (const float given = Along(layout.CellSize, _axis); given > 0)
            cell = {given, given};
        // Kept for ArrangeGrid, which places the cells from it.
        Along(item.Self->_gridCell, _axis) = cell.Preferred;
        const auto span = [&](float length, int cells) { return length * cells + Gaps(layout, cells); };
        if (_axis == Axis::Y) {
            // The X round has settled the columns by now. Seven children in three columns make (7
            // + 2) / 3 = 3 rows.
            const int columns = item.Self->_gridColumns;
            const float height = span(cell.Preferred, (count + columns - 1) / columns);
            return {height, height};
        }
        if (layout.Columns > 0)
            return {span(cell.Minimum, layout.Columns), span(cell.Preferred, layout.Columns)};
        // With a free column count the grid can shrink to a single column, but prefers one row of
        // all its children.
        return {cell.Preferred, span(cell.Preferred, count)};
    }

    void SizeAnchored(Widget& widget, float parentLength) const {
        const Sizing mode = ModeOf(widget);
        Along(widget._size, _axis) = mode == Sizing::Fixed  ? widget.AnchoredLength(_axis)
                                     : mode == Sizing::Fill ? Limit(widget, parentLength)
                                                            : ExtentOf(widget).Preferred;
    }

    void Arrange(Item& item) {
        Widget& widget = *item.Self;
        if (item.IsFolded) {
            // The parent has set the new size already. An unchanged length leaves the subtree
            // alone; a changed one unfolds it, and in the X round that also makes the Y round
            // measure it again, as wrapped text needs.
            if (Along(widget._size, _axis) == Along(item.SizeBefore, _axis))
                return;
            CollectChildren(item);
        }
        const Layout& layout = widget._childLayout;
        const Rect area = layout.Padding.Shrink(widget.LocalRect());
        if (RunsAlongAxis(layout)) {
            ArrangeLine(item, area);
        } else if (layout.Kind == LayoutKind::Grid) {
            ArrangeGrid(item, area);
        } else {
            for (Item* child : item.LaidOut)
                FitInto(*child->Self, area, 0, Along(area.Size(), _axis), AlignOf(layout));
        }

        for (Item* child : item.LaidOut) {
            // Positions are set in the Y round, when both coordinates of the slot are known.
            if (_axis == Axis::Y)
                TakeSlot(*child->Self);
            Arrange(*child);
        }
        for (Item* child : item.Anchored) {
            // Anchored children are sized against the whole widget, without its padding.
            SizeAnchored(*child->Self, Along(widget._size, _axis));
            if (_axis == Axis::Y)
                child->Self->FollowAnchor();
            Arrange(*child);
        }
    }

    static void TakeSlot(Widget& child) {
        // Compares with the slot last taken, not with the present position, so a child moved since
        // then, say by an animation, is not pulled back while its slot stays the same.
        if (child._takenSlot == child._slot)
            return;
        child._takenSlot = child._slot;
        child.SetLocalPosition(child._slot);
    }

    // `offset` counts from the left or from the top of the area.
    void Place(Widget& child, const Rect& area, float offset, float length) const {
        Along(child._size, _axis) = length;
        // Y grows upwards, so an offset from the top is turned round: top 200, offset 30 and
        // length 50 give a low edge of 120, and a pivot of 0.5 puts the slot at 145.
        const float low = _axis == Axis::X ? area.X + offset : area.YMax() - offset - length;
        Along(child._slot, _axis) = low + length * Along(child._pivot, _axis);
    }

    void FitInto(Widget& child, const Rect& area, float offset, float room, Align align) const {
        const Extent extent = ExtentOf(child);
        const Sizing mode = ModeOf(child);
        const bool stretches = mode == Sizing::Fill || (mode == Sizing::Fit && align == Align::Stretch);
        // The minimum wins over the room: a minimum of 100 in a room of 80 overhangs by 20, split
        // evenly when centred.
        const float length =
            std::max(extent.Minimum, stretches ? Limit(child, room) : std::min(extent.Preferred, room));
        Place(child, area, offset + (room - length) * Share(align), length);
    }

    void ArrangeLine(Item& item, const Rect& area) const {
        const Layout& layout = item.Self->_childLayout;
        const int count = std::ssize(item.LaidOut);
        float spare = Along(area.Size(), _axis) - Gaps(layout, count);
        const std::vector<float> lengths = Distribute(item.LaidOut, spare);
        for (const float length : lengths)
            spare -= length;

        // Spreading puts the leftover into the gaps: 60 left among three children widens both gaps
        // by 30. A lone child is centred instead.
        const bool spreads = AlignOf(layout) == Align::Stretch && count > 1 && spare > 0;
        float offset = spreads ? 0 : spare * Share(AlignOf(layout));
        for (int i = 0; i < count; ++i) {
            Place(*item.LaidOut[i]->Self, area, offset, lengths[i]);
            offset += lengths[i] + layout.Spacing + (spreads ? spare / (count - 1) : 0);
        }
    }

    // When room is short, children that fill give way first, then those that fit.
    std::vector<float> Distribute(std::span<Item* const> children, float room) const {
        std::vector<float> lengths;
        // Becomes the preferred total less the room: positive when children must shrink, negative
        // when some room is left.
        float excess = -room;
        for (Item* child : children)
            excess += lengths.emplace_back(ExtentOf(*child->Self).Preferred);

        for (const bool fills : {true, false}) {
            const auto slackOf = [&](std::size_t i) {
                Widget& child = *children[i]->Self;
                // How far a child can still shrink in this round; those of the other kind give
                // nothing.
                return (ModeOf(child) == Sizing::Fill) == fills ? lengths[i] - ExtentOf(child).Minimum : 0;
            };
            float slack = 0;
            for (std::size_t i = 0; i < children.size(); ++i)
                slack += slackOf(i);
            // Along a row the filling children always start from their minimum, so that equal weights give equal
            // widths.
            const float taken = fills && _axis == Axis::X ? slack : std::min(slack, excess);
            // Also keeps the division below from meeting a slack of zero.
            if (taken <= 0)
                continue;
            for (std::size_t i = 0; i < children.size(); ++i)
                lengths[i] -= slackOf(i) * taken / slack;
            excess -= taken;
        }
        if (excess < 0)
            Grow(children, lengths, -excess);
        return lengths;
    }

    // Shares the room by weight among the filling children; one that already has more than its share keeps what it has.
    void Grow(std::span<Item* const> children, std::vector<float>& lengths, float spare) const {
        std::vector<std::size_t> growing;
        for (std::size_t i = 0; i < children.size(); ++i)
            if (ModeOf(*children[i]->Self) == Sizing::Fill && children[i]->Self->_fillWeight > 0)
                growing.push_back(i);

        float perWeight = 0;
        const auto shareOf = [&](std::size_t i) { return perWeight * children[i]->Self->_fillWeight; };
        // Repeats because dropping a child that has more than its share lowers the share of the
        // rest. With equal weights, lengths 100, 20 and 0 and 90 to spare, the first share is 210
        // / 3 = 70. The child at 100 drops out, and the others get 110 / 2 = 55. An empty list
        // gives a share of 0 and ends the loop.
        do {
            float pool = spare, weight = 0;
            for (const std::size_t i : growing) {
                pool += lengths[i];
                weight += children[i]->Self->_fillWeight;
            }
            perWeight = weight > 0 ? pool / weight : 0;
        } while (std::erase_if(growing, [&](std::size_t i) { return shareOf(i) < lengths[i]; }) > 0);
        for (const std::size_t i : growing)
            lengths[i] = Limit(*children[i]->Self, shareOf(i));
    }

    void ArrangeGrid(Item& item, const Rect& area) const {
        const Layout& layout = item.Self->_childLayout;
        const int count = std::ssize(item.LaidOut);
        if (count == 0)
            return;
        Widget& grid = *item.Self;
        int& columns = grid._gridColumns;
        if (_axis == Axis::X) {
            // Adding one spacing to the width gives each column its own gap: a width of 320 with
            // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps
            // rounding from losing a column that fits exactly.
            const int fitting = FloorToInt((area.Width + layout.Spacing + 0.01f) / (grid._gridCell.X + layout.Spacing));
            columns = layout.Columns > 0 ? layout.Columns : Clamp(fitting, 1, count);
            if (layout.Columns > 0 && layout.CellSize.X <= 0)
                grid._gridCell.X = (area.Width - Gaps(layout, columns)) / columns;
        }
        const int cells = _axis == Axis::X ? columns : (count + columns - 1) / columns;
        const float cell = Along(grid._gridCell, _axis);
        const float start = (Along(area.Size(), _axis) - cell * cells - Gaps(layout, cells)) * Share(AlignOf(layout));
        for (int i = 0; i < count; ++i) {
            // Children fill row by row: in three columns, the child at index 4 stands in column 1
            // of row 1.
            const int index = _axis == Axis::X ? i % columns : i / columns;
            // Children in Fit or Fill mode take up the cell; others are centred in it.
            FitInto(*item.LaidOut[i]->Self, area, start + index * (cell + layout.Spacing), cell, Align::Stretch);
        }
    }

    // A deque, because items refer to each other by address and more are added during Arrange; a
    // vector would move them as it grew.
    std::deque<Item> _items;
    Axis _axis = Axis::X;
    // When set, no child is shown and nothing is folded, so the top is laid out alone.
    bool _isTopDestroyed = false;
};

void Widget::RebuildLayout() {
    Widget* root = this;
    // Climbs as far as active widgets lead, since a widget's size can depend on its parents and
    // siblings.
    while (root->IsActive() && root->ParentWidget())
        root = root->ParentWidget();
    // The pass would not reach into an inactive branch, so that is laid out as a tree of its own.
    if (!LayoutPass::IsCurrent(*root))
        LayoutPass::Run(*root);
}

}  // namespace Engine
