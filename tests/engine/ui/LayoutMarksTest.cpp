/*
 * Checks that laying out only what a change has marked gives the same placements as laying out the
 * whole tree, and that it measures no more than it must. The fixture builds one panel of nested
 * layouts, with a box beside it that counts its own measuring. Snapshots of the placements are
 * taken after RebuildLayout and again after LayOutWhole, and the two must be equal. The counts are
 * compared with that of the first layout, so they hold however often one layout measures a widget.
 */
#include <functional>

#include "engine/support/LaidOut.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

// Counts how often a layout measures it.
class CountedBox : public Widget {
public:
    // One layout may ask more than once, for instance for each axis, so the tests compare this
    // with the count after the first layout and not with 1.
    int Measured = 0;

protected:
    // The answer is the same for both axes and never changes, so the box gives no cause of its own
    // to be measured again.
    Extent MeasureContent(Axis) override {
        ++Measured;
        return {80, 80};
    }
};

// A panel as screens build them: a title, a row that shares its width, a grid, a hidden part, pinned and stretched
// widgets and a list.
class LayoutMarks : public UIFixture {
protected:
    // The widgets already exist here, since the member initialisers below run before this body.
    LayoutMarks() {
        Panel.PinTo(Anchor::Center, {0, 100});
        Panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 20, .Horizontal = Align::Stretch});
        Row.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 10});
        // Both fill, so they share the width that the icon, the badge and the gaps leave over.
        Name.SetWidthMode(Sizing::Fill);
        Other.SetWidthMode(Sizing::Fill);
        Grid.SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 8, .CellSize = {120, 80}});
        for (int i = 0; i < 5; ++i)
            AddBox(Grid, "Cell", {40, 40});
        Hidden.SetActive(false);
        Corner.PinTo(Anchor::TopRight, {-10, -10});
        Cover.StretchOverParent({4});
        // Four items of 120 make 480 in a list 300 high, which leaves something to scroll.
        List.SetHeightMode(Sizing::Fixed);
        for (int i = 0; i < 4; ++i)
            AddBox(List.Content(), "Item", {300, 120});
    }

    std::vector<Placed> Laid() const { return LaidOut(_canvas); }

    // The order of these members matters: it is the order in which siblings are added, and a
    // parent must stand above the children made from it.
    Widget& Panel = _canvas.AddChild<Widget>("Panel");
    Label& Title = Panel.AddChild<Label>("Title", "Chapter challenges", TextStyle{.Size = 48});
    Widget& Row = Panel.AddChild<Widget>("Row");
    Widget& Icon = AddBox(Row, "Icon", {100, 100});
    Label& Name = Row.AddChild<Label>("Name", "Primeval Jungle", TextStyle{.Size = 36});
    Widget& Other = Row.AddChild<Widget>("Other");
    Widget& Badge = AddBox(Row, "Badge", {60, 60});
    Widget& Grid = Panel.AddChild<Widget>("Grid");
    Widget& Hidden = AddBox(Panel, "Hidden", {200, 90});
    Label& HiddenText = Hidden.AddChild<Label>("HiddenText", "Locked", TextStyle{.Size = 30});
    Widget& Corner = AddBox(Panel, "Corner", {40, 40});
    Widget& Cover = Panel.AddChild<Widget>("Cover");
    ScrollView& List = AddBox<ScrollView>(Panel, "List", {600, 300});
    // A sibling of the panel and not a part of it, so a change inside the panel gives no reason to
    // measure it.
    CountedBox& Counted = _canvas.AddChild<CountedBox>("Counted");
};

// Every change that can move or resize a widget is laid out by the marks it leaves exactly as a whole new layout
// lays it out; a change that forgot its mark would leave the tree as it was, and the whole layout would differ.
TEST_F(LayoutMarks, EveryKindOfChangeIsLaidOutAsAWholeLayoutWould) {
    // The changes pile up on one tree, so their order counts: "child destroyed" looks up the box
    // that "child added" made, and "child deleted" is the frame step after it. An entry put in
    // between, or moved, may find another tree or move nothing.
    const struct {
        const char* Change;
        std::function<void()> Make;
    } changes[] = {
        {"size",
         [&] {
             Icon.SetSize({140, 100});
         }},
        {"width", [&] { Badge.SetWidth(90); }},
        {"height", [&] { Icon.SetHeight(130); }},
        {"anchors", [&] { Corner.SetAnchors(Anchor::TopLeft, Anchor::TopRight); }},
        {"pivot", [&] { Panel.SetPivot(Anchor::Top); }},
        {"pin",
         [&] {
             Corner.PinTo(Anchor::BottomLeft, {10, 10});
         }},
        {"stretch", [&] { Cover.StretchOverParent({30}); }},
        {"anchored position",
         [&] {
             Corner.SetAnchoredPosition({25, 35});
         }},
        {"moved by a tween",
         [&] {
             Corner.SetLocalPosition({0.1f, -0.3f});
         }},
        {"child added",
         [&] {
             AddBox(Row, "Extra", {50, 50});
         }},
        {"child destroyed", [&] { UIProbe::Get("Extra").Destroy(); }},
        {"child deleted", [&] { Frame.Step(); }},
        {"child moved among its siblings", [&] { Badge.SetAsFirstSibling(); }},
        {"child moved to another parent", [&] { Badge.SetParent(&Panel, Keep::Local); }},
        {"deactivated", [&] { Icon.SetActive(false); }},
        {"activated", [&] { Hidden.SetActive(true); }},
        {"text", [&] { Title.SetText("Chapter challenges of every era, hard, nightmare and hell"); }},
        {"plain text", [&] { Name.SetPlainText("<size=90>Primeval Jungle of the first era</size>"); }},
        {"font size", [&] { Title.SetStyle(Title.Style().Sized(64)); }},
        {"a hidden part changed, then shown",
         [&] {
             // The text changes while its parent is hidden, and a layout runs before the parent is
             // shown. What the change left behind must outlast that layout, or the part would
             // appear with its old size.
             Hidden.SetActive(false);
             _canvas.RebuildLayout();
             HiddenText.SetText("Opens after clearing chapter 12 on hard");
             _canvas.RebuildLayout();
             Hidden.SetActive(true);
         }},
        {"list grew",
         [&] {
             AddBox(List.Content(), "Item", {700, 400});
         }},
        {"list scrolled", [&] { List.SetOffset(150); }},
        {"spacing", [&] { Row.EditChildLayout()->Spacing = 40; }},
        {"padding", [&] { Panel.EditChildLayout()->Padding = 50; }},
        {"columns", [&] { Grid.EditChildLayout()->Columns = 2; }},
        {"cell size",
         [&] {
             Grid.EditChildLayout()->CellSize = {150, 60};
         }},
        {"alignment", [&] { Panel.EditChildLayout()->Horizontal = Align::End; }},
        {"layout kind", [&] { Row.EditChildLayout()->Kind = LayoutKind::Column; }},
        {"width mode", [&] { Other.SetWidthMode(Sizing::Fit); }},
        {"height mode", [&] { List.SetHeightMode(Sizing::Fit); }},
        {"fill weight",
         [&] {
             // An earlier entry turned this row into a column; it is turned back and laid out
             // before the weight is set.
             Row.EditChildLayout()->Kind = LayoutKind::Row;
             _canvas.RebuildLayout();
             Name.SetFillWeight(3);
         }},
        {"least size",
         [&] {
             Other.SetMinSize({120, 120});
         }},
        {"largest size",
         [&] {
             // Only the width is limited; the largest float leaves the height free.
             Panel.SetMaxSize({700, MaxFloat});
         }},
        {"leaves the layout", [&] { Other.SetIgnoresLayout(true); }},
        {"child layout", [&] { Grid.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 4, .Vertical = Align::End}); }},
        {"several parts of the child layout at once",
         [&] {
             // One edit object takes both changes and ends with the lambda, before the layout
             // runs.
             ChildLayoutEdit edit = Panel.EditChildLayout();
             edit->Spacing = 30;
             edit->Horizontal = Align::Start;
         }},
        {"a list item's width mode", [&] { UIProbe::Get("Item[2]").SetWidthMode(Sizing::Fill); }},
    };
    // Without this, the first snapshot would be of a tree not yet laid out, and the first change
    // would seem to move things whatever it did.
    _canvas.RebuildLayout();
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Change);
        const std::vector<Placed> before = Laid();
        change.Make();
        _canvas.RebuildLayout();
        const std::vector<Placed> byMarks = Laid();
        EXPECT_NE(byMarks, before) << "the change moves nothing, so it shows nothing";
        // Must come after the `byMarks` snapshot, since it lays out everything and would hide a
        // change that left no mark. It also gives the next entry a correct tree to start from.
        LayOutWhole(_canvas);
        EXPECT_EQ(byMarks, Laid());
    }
}

TEST_F(LayoutMarks, ATreeIsLaidOutOnceUntilSomethingChanges) {
    _canvas.RebuildLayout();
    const int once = Counted.Measured;
    EXPECT_GT(once, 0);
    _canvas.RebuildLayout();
    Frame.Step();
    // A hit test needs placements too, so it is one more caller that must find the layout done.
    _ui.HitTest({0, 0});
    EXPECT_EQ(Counted.Measured, once) << "asked again with nothing changed between";

    // This one does move the corner, and the tint below does change the title, but neither alters
    // a size. The other calls hand back the value just read.
    Corner.SetLocalPosition({5, 5});
    Icon.SetSize(Icon.Size());
    Title.SetText(Title.Text());
    Title.SetStyle(Title.Style().Tinted(Color::Red));
    Row.SetChildLayout(Row.ChildLayout());
    Panel.EditChildLayout()->Spacing = Panel.ChildLayout().Spacing;
    Other.SetWidthMode(Other.WidthMode());
    List.SetHeightMode(List.HeightMode());
    Name.SetFillWeight(Name.FillWeight());
    Other.SetMinSize(Other.MinSize());
    Panel.SetMaxSize(Panel.MaxSize());
    Corner.SetIgnoresLayout(Corner.IgnoresLayout());
    Frame.Step();
    EXPECT_EQ(Counted.Measured, once) << "moves, and setters that change nothing a layout reads";

    Title.SetText("Chapter 2");
    Frame.Step();
    EXPECT_EQ(Counted.Measured, once) << "a change in the panel beside it";
    // Wider than the 80 the box measures, so this is a real change, and it must cost exactly one
    // more round of measuring.
    Counted.SetMinSize({90, 0});
    Frame.Step();
    EXPECT_EQ(Counted.Measured, 2 * once);
}

// A screen that fills a list card by card lays the tree out after each card, as it reads each card's size: each of
// those layouts measures the cards' row and what holds it, not the rest of the screen, and gives what a whole layout
// gives.
TEST_F(LayoutMarks, EachOfManyLayoutsInARowMeasuresOnlyWhatChangedAndGivesWhatAWholeLayoutGives) {
    _canvas.RebuildLayout();
    const int once = Counted.Measured;
    for (int i = 0; i < 6; ++i) {
        Label& card = Row.AddChild<Label>("Card", "Card " + std::to_string(i), TextStyle{.Size = 30});
        // Asked of the card alone, yet the row's size read next must already be right.
        card.RebuildLayout();
        const Vec2 size = card.Size(), rowSize = Row.Size();
        EXPECT_GT(size.X, 0);
        const std::vector<Placed> laid = Laid();
        LayOutWhole(_canvas);
        EXPECT_EQ(laid, Laid()) << "card " << i;
        EXPECT_EQ(card.Size(), size);
        EXPECT_EQ(Row.Size(), rowSize);
        // Follows a whole layout with nothing changed between, so it must add nothing to the
        // count.
        _canvas.RebuildLayout();
    }
    // The first layout and the six whole ones in the loop make seven; the twelve other calls to
    // RebuildLayout add none.
    EXPECT_EQ(Counted.Measured, 7 * once) << "once at first, then only in the whole layouts";
}

}  // namespace
}  // namespace Engine
