/*
 * Checks where the layouts put widgets, and what UIProbe reports about labels that overflow,
 * buttons that crowd each other and texts that look like keys. Each test builds a small tree on
 * the fixture's canvas, which is 1080 by 1920 with its origin at the centre and Y pointing up.
 * Expected numbers are worked out by hand from sizes, gaps and pins. Many tests first show a
 * layout that is reported, or one that is not, then change one thing and expect the opposite.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Layouts = UIFixture;

// The parent is resized after its children are placed, so they have to follow. Its top right
// corner comes to 300, 200; ten inwards on both axes puts the left and bottom of the 40 x 20 box
// at 250, 170. The insets run left, top, right, bottom, so the cover is 600 - 10 - 30 = 560 wide
// and 400 - 20 - 40 = 340 high.
TEST_F(Layouts, AnchorsFollowTheParent) {
    Widget& parent = AddBox(_canvas, "Parent", {400, 200});
    Widget& corner = AddBox(parent, "Corner", {40, 20});
    corner.PinTo(Anchor::TopRight, {-10, -10});
    Widget& cover = parent.AddChild<Widget>("Cover");
    cover.StretchOverParent({10, 20, 30, 40});

    parent.SetSize({600, 400});
    _canvas.RebuildLayout();
    EXPECT_EQ(corner.CanvasRect(), (Rect{250, 170, 40, 20}));
    EXPECT_EQ(cover.CanvasRect(), (Rect{-290, -160, 560, 340}));

    // The local position counts from the parent's centre and the anchored one from the anchor,
    // here the corner at 300, 200.
    corner.SetLocalPosition({0, 0});
    EXPECT_EQ(corner.AnchoredPosition(), (Vec2{-300, -200}));
}

// The width is the widest active child plus padding, 200 + 40, and the height is 50 + 10 + 30 + 40
// = 130. From the top at 65, the padding leads to 45, so the first child's centre is at 20.
TEST_F(Layouts, ColumnFitsItsActiveChildren) {
    Widget& column = _canvas.AddChild<Widget>("Column");
    column.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 10, .Padding = 20});
    Widget& first = AddBox(column, "First", {100, 50});
    AddBox(column, "Hidden", {500, 500}).SetActive(false);
    Widget& last = AddBox(column, "Last", {200, 30});
    column.RebuildLayout();
    EXPECT_EQ(column.Size(), (Vec2{240, 130}));
    EXPECT_EQ(first.LocalPosition(), (Vec2{0, 20}));
    EXPECT_EQ(last.LocalPosition(), (Vec2{0, -30}));

    // Only X moves; the next layout finds the same slot and must not pull the child back to it.
    first.SetLocalPosition({77, 20});
    Frame.Step();
    EXPECT_EQ(first.LocalPosition().X, 77) << "a tween may move a child while its slot stays the same";
}

// The fixed box and two gaps leave 720 - 100 - 20 = 600, shared one to two. The long text must not
// widen its label beyond its share.
TEST_F(Layouts, RowSharesWhatIsLeftByWeight) {
    Widget& row = AddBox(_canvas, "Row", {720, 100});
    row.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 10});
    AddBox(row, "Fixed", {100, 100});
    Widget& narrow = row.AddChild<Label>("Narrow", "A rather long text");
    Widget& wide = row.AddChild<Widget>("Wide");
    narrow.SetWidthMode(Sizing::Fill);
    wide.SetWidthMode(Sizing::Fill);
    wide.SetFillWeight(2);
    row.RebuildLayout();
    EXPECT_NEAR(narrow.Size().X, 200, 0.01);
    EXPECT_NEAR(wide.Size().X, 400, 0.01);
}

// Three cells and two gaps take 320 of the 330; a fourth would need 430. Five cells make two rows,
// 110 high, and the last is second in the second row: its left edge is at -165 + 110 = -55.
TEST_F(Layouts, GridTakesAsManyColumnsAsFit) {
    Widget& grid = _canvas.AddChild<Widget>("Grid");
    grid.SetWidth(330);
    grid.SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 10, .Horizontal = Align::Start, .CellSize = {100, 50}});
    for (int i = 0; i < 5; ++i)
        grid.AddChild<Widget>("Cell");
    grid.RebuildLayout();
    EXPECT_EQ(grid.Size().Y, 110);
    EXPECT_EQ(UIProbe::Get("Cell[4]").CanvasRect(), (Rect{-55, -55, 100, 50}));
}

TEST_F(Layouts, ListGivesWayBeforeTheTextAboveIt) {
    _canvas.EditChildLayout()->Kind = LayoutKind::Stack;
    Widget& panel = _canvas.AddChild<Widget>("Panel");
    panel.EditChildLayout()->Kind = LayoutKind::Column;
    auto& title = panel.AddChild<Label>("Title", "Mail", TextStyle{.Size = 80});
    auto& list = panel.AddChild<ScrollView>("List");
    list.SetHeightMode(Sizing::Fill);
    Widget& item = AddBox(list.Content(), "Item", {500, 300});
    _canvas.RebuildLayout();
    // The title's line takes 100 and the list the 300 of its item, so a filling list is no taller
    // than its content while there is room.
    EXPECT_EQ(panel.Size().Y, 400);

    // Now the content is far taller than the canvas: the title keeps its 100 and the list gets the
    // other 1820.
    item.SetHeight(5000);
    _canvas.RebuildLayout();
    EXPECT_NEAR(title.Size().Y, 100, 0.01);
    EXPECT_NEAR(list.Size().Y, 1820, 0.01);
    EXPECT_TRUE(UIProbe::FindOverflows().empty());
}

TEST_F(Layouts, LabelsWrapThenShrinkThenCountAsOverflowing) {
    auto& label = _canvas.AddChild<Label>("Label", "one two three four five six", TextStyle{.Size = 40});
    label.SetWidth(300);
    _canvas.RebuildLayout();
    EXPECT_EQ(label.Size().Y, 100);

    // Two lines needed 100 at size 40, so 70 allows about size 28, and the text still counts as
    // fitting.
    label.SetHeight(70);
    EXPECT_TRUE(UIProbe::FindOverflows().empty());
    EXPECT_LT(label.Arranged().Glyphs[0].Size, 29);

    label.SetSize({100, 30});
    EXPECT_EQ(UIProbe::FindOverflows(),
              std::vector<std::string>{"Canvas/Label: \"one two three four five six\" does not fit into 100 x 30"});
}

// Start reaches up to 50 and Raid begins at 10, so they overlap. Banner's right edge is pinned 150
// beyond the canvas edge at 540, which gives 390 to 690.
TEST_F(Layouts, OverlappingOrOffCanvasButtonsCountAsCrowded) {
    Button& start = AddBox<Button>(_canvas, "Start", {400, 100});
    start.PinTo(Anchor::Center, {0, 0});
    Button& raid = AddBox<Button>(_canvas, "Raid", {400, 100});
    raid.PinTo(Anchor::Center, {0, 60});
    Button& banner = AddBox<Button>(_canvas, "Banner", {300, 100});
    banner.PinTo(Anchor::Right, {150, -500});
    EXPECT_EQ(UIProbe::FindCrowdedButtons(),
              (std::vector<std::string>{"Canvas/Raid: overlaps Canvas/Start",
                                        "Canvas/Banner: leaves the canvas at 390, -550 to 690, -450"}));

    // Touching edges, a button inside a button, a list that scrolls its rows out of view, and a popup over the page
    // are all as meant.
    raid.PinTo(Anchor::Center, {0, 100});
    banner.PinTo(Anchor::Right, {0, -500});
    AddBox<Button>(start, "Badge", {40, 40});
    auto& list = AddBox<ScrollView>(_canvas, "List", {500, 200});
    list.PinTo(Anchor::Bottom, {0, 0});
    AddBox<Button>(list.Content(), "Row", {900, 100});
    Widget& popup = _canvas.AddChild<Widget>("Popup");
    popup.StretchOverParent();
    AddBox<Button>(popup, "Close", {400, 100}).PinTo(Anchor::Center, {0, 0});
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});
}

// A row that clips its buttons shows and takes taps on only what lies within it: a button beyond its box is out of
// view, not off the canvas, while the row itself must stay on the canvas.
TEST_F(Layouts, AClippingRowLimitsItsButtonsToItsBox) {
    // The row ends at 400 on either side. Kit spans 375 to 625 and Half -475 to -225, so both are
    // cut by the row and neither is reported.
    Widget& row = AddBox(_canvas, "Row", {800, 200});
    row.ClipsChildren = true;
    row.PinTo(Anchor::Center, {0, 0});
    AddBox<Button>(row, "Kit", {250, 200}).PinTo(Anchor::Center, {500, 0});
    AddBox<Button>(row, "Half", {250, 200}).PinTo(Anchor::Center, {-350, 0});
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});
    // The row now reaches 600, past the canvas edge at 540. Kit is reported up to 600, where the
    // row cuts it, and not up to its own 625.
    row.SetWidth(1200);
    EXPECT_EQ(UIProbe::FindCrowdedButtons(),
              (std::vector<std::string>{"Canvas/Row/Kit: leaves the canvas at 375, -100 to 600, 100"}));
}

// A figure that drifts over the page crosses its buttons by design; one that stands still over them does not.
TEST_F(Layouts, AButtonThatMovesOnItsOwnIsLeftOut) {
    AddBox<Button>(_canvas, "Start", {400, 100}).PinTo(Anchor::Center, {0, 0});
    Widget& figure = AddBox(_canvas, "Figure", {200, 200});
    figure.PinTo(Anchor::Center, {100, 0});
    AddBox<Button>(figure, "Tap", {200, 200});
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{"Canvas/Figure/Tap: overlaps Canvas/Start"});
    // The mark goes on the figure, not on the button, so the probe has to honour it for what lies
    // below.
    figure.AddComponent<UIProbe::MovesOnItsOwn>();
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});
}

// A group of buttons covered by a raised part takes no taps while its input is off, so it crowds nothing.
TEST_F(Layouts, AButtonUnderASubtreeWithoutInputIsLeftOut) {
    // Card spans -50 to 50 and Reset 0 to 100, so half of each overlaps until the group's input is
    // turned off.
    AddBox<Button>(_canvas, "Card", {400, 100}).PinTo(Anchor::Center, {0, 0});
    Widget& group = AddBox(_canvas, "Group", {400, 100});
    group.PinTo(Anchor::Center, {0, 50});
    AddBox<Button>(group, "Reset", {400, 100});
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{"Canvas/Group/Reset: overlaps Canvas/Card"});
    group.ReceivesInput = false;
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});
}

// A card drawn wholly within a product's button, and a page slid wholly out of view, are as meant; the same card
// drawn under the product, or half out of view, is not.
TEST_F(Layouts, ACardOnAProductAndAPageOutOfViewAreNotCrowded) {
    // The card spans 25 to 175, well within the product's 300 to either side, and the page ends at
    // -2240, far left of the canvas edge at -540.
    Button& product = AddBox<Button>(_canvas, "Product", {600, 300});
    product.PinTo(Anchor::Center, {0, 0});
    Button& card = AddBox<Button>(_canvas, "Card", {150, 150});
    card.PinTo(Anchor::Center, {100, 0});
    Button& page = AddBox<Button>(_canvas, "Page", {300, 100});
    page.PinTo(Anchor::Left, {-2000, 0});
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});

    card.SetActive(false);
    Button& under = AddBox<Button>(_canvas, "Under", {150, 150});
    // Index 0 puts this one behind the product, so the same place that was fine for the card now
    // counts; the report names the upper button first.
    under.SetSiblingIndex(0);
    under.PinTo(Anchor::Center, {100, 0});
    page.PinTo(Anchor::Left, {-150, 0});
    EXPECT_EQ(UIProbe::FindCrowdedButtons(),
              (std::vector<std::string>{"Canvas/Product: overlaps Canvas/Under",
                                        "Canvas/Page: leaves the canvas at -690, -50 to -390, 50"}));
}

// A list hides and takes no taps on the part of a row beyond its own box, so a button just below the list is clear
// of it until it reaches into the list.
TEST_F(Layouts, ARowIsCrowdedOnlyByWhatTheListShowsOfIt) {
    // The list spans -660 to -460 and cuts off a third of its row, which is 300 high. Chat first
    // ends at -660, touching the list from below; raised by 50, it reaches into the part that
    // shows.
    auto& list = AddBox<ScrollView>(_canvas, "List", {500, 200});
    list.PinTo(Anchor::Bottom, {0, 300});
    AddBox<Button>(list.Content(), "Row", {400, 300});
    Button& chat = AddBox<Button>(_canvas, "Chat", {400, 100});
    chat.PinTo(Anchor::Bottom, {0, 200});
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});
    chat.PinTo(Anchor::Bottom, {0, 250});
    EXPECT_EQ(UIProbe::FindCrowdedButtons().size(), 1u);
}

// Two boxes of 100 need 200 in a row 150 wide.
TEST_F(Layouts, CrowdedRowCountsAsOverflowing) {
    Widget& row = AddBox(_canvas, "Row", {150, 100});
    row.EditChildLayout()->Kind = LayoutKind::Row;
    AddBox(row, "A", {100, 100});
    AddBox(row, "B", {100, 100});
    EXPECT_EQ(UIProbe::FindOverflows().size(), 1u);
}

TEST_F(Layouts, LabelsThatShowATextKeyAreNamed) {
    const char* keys[] = {"UI_OK", "Dungeon_Name_2", "EarthGuardian_Title"};
    // None of these may be reported: among them are underscores at either end, a doubled one, one
    // between digits and one in a text with a space.
    const char* texts[] = {"OK", "Lv 8", "≡", "_", "UI_", "_UI", "A__B", "2_000", "Space Defence", "e_mail me", ""};
    for (const char* text : keys)
        _canvas.AddChild<Label>("Key", text, TextStyle{.Size = 40});
    for (const char* text : texts)
        _canvas.AddChild<Label>("Text", text, TextStyle{.Size = 40});
    // Looks like a key, but is inactive, so it must be missing from the report.
    _canvas.AddChild<Label>("Hidden", "UI_CANCEL", TextStyle{.Size = 40}).SetActive(false);
    _canvas.RebuildLayout();
    EXPECT_EQ(UIProbe::FindRawKeys(),
              (std::vector<std::string>{"Canvas/Key: shows \"UI_OK\"", "Canvas/Key: shows \"Dungeon_Name_2\"",
                                        "Canvas/Key: shows \"EarthGuardian_Title\""}));
}

}  // namespace
}  // namespace Engine
