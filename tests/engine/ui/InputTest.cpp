/*
 * Drives the interface with simulated pointer, wheel, key and text input and checks what the
 * controls make of it. Events go in through Send, _ui.HandleEvent or UIProbe, and buttons made by
 * AddButton add their names to _clicks, so that string tells both who was clicked and in which
 * order. Positions have their origin in the middle of the canvas with Y pointing up, so an empty
 * position hits a widget that was added without being moved. Where a test relies on layout or on
 * scrolling over time, it steps the frame first.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

class Controls : public UIFixture {
protected:
    Button& AddButton(Widget& parent, const std::string& name) {
        auto& button = AddBox<Button>(parent, name, {400, 100});
        // The name is captured by value, because the click comes long after this function has
        // returned.
        button.OnClick.Add([this, name] { _clicks += name; });
        return button;
    }

    // 400 high, with 2000 of buttons in it.
    ScrollView& AddList() {
        auto& list = AddBox<ScrollView>(_canvas, "List", {400, 400});
        for (int i = 0; i < 20; ++i)
            AddButton(list.Content(), std::to_string(i));
        // Lets the layout place the buttons, so that the content has its full height before a test
        // scrolls it.
        Frame.Step();
        return list;
    }

    std::string _clicks;
};

TEST_F(Controls, ButtonNeedsAllThreeSwitches) {
    Button& button = AddButton(_canvas, "A");
    button.SetInteractable(false);
    UIProbe::TapAt({});
    button.SetInteractable(true);
    button.SetEnabled(false);
    UIProbe::TapAt({});
    button.SetEnabled(true);
    // The press lands on a working button, but its canvas is hidden before the release, so it must
    // not end in a click.
    Send(InputEventType::PointerDown, {});
    _canvas.SetActive(false);
    Send(InputEventType::PointerUp, {});
    EXPECT_EQ(_clicks, "");

    _canvas.SetActive(true);
    UIProbe::Tap("A");
    EXPECT_EQ(_clicks, "A");
}

// A widget that comes up under a held press may take it over, but only a press that is held, that nobody took and
// that lies on it; its release is then a click.
TEST_F(Controls, AHeldPressThatNobodyTookGoesToAWidgetThatComesUpUnderIt) {
    Button& late = AddButton(_canvas, "Late");
    late.SetActive(false);
    EXPECT_FALSE(_ui.HandHeldPressTo(late)) << "no press held";

    // The button is 100 high around the middle, so a press at 300 is well clear of it.
    Send(InputEventType::PointerDown, {0, 300});
    late.SetActive(true);
    EXPECT_FALSE(_ui.HandHeldPressTo(late)) << "the press lies off it";
    Send(InputEventType::PointerUp, {0, 300});

    Button& taken = AddButton(_canvas, "Taken");
    taken.SetLocalPosition({0, -200});
    Frame.Step();
    late.SetActive(false);
    // Taken gets this press while Late is hidden. Late then comes up on the same spot and must
    // still not get it.
    Send(InputEventType::PointerDown, {0, -200});
    late.SetActive(true);
    late.SetLocalPosition({0, -200});
    EXPECT_FALSE(_ui.HandHeldPressTo(late)) << "another widget has it";
    // Released away from Taken, so that it adds no click of its own to the string checked at the
    // end.
    Send(InputEventType::PointerUp, {0, 500});

    taken.SetActive(false);
    late.SetActive(false);
    Send(InputEventType::PointerDown, {0, 300});
    // The press began on empty canvas and moved to -180, inside Late's span of -250 to -150. What
    // counts is where the pointer is now, not where it went down.
    Send(InputEventType::PointerMove, {0, -180});
    late.SetActive(true);
    EXPECT_TRUE(_ui.HandHeldPressTo(late));
    Send(InputEventType::PointerUp, {0, -180});
    EXPECT_EQ(_clicks, "Late");
}

TEST_F(Controls, ButtonMayDestroyItselfInItsClick) {
    Button& button = AddButton(_canvas, "A");
    button.OnClick.Add([&button] { button.Destroy(); });
    UIProbe::TapAt({});
    // Comes before the frame has stepped, so a button destroyed within its own click must already
    // be deaf to a second one.
    UIProbe::TapAt({});
    Frame.Step();
    UIProbe::TapAt({});
    EXPECT_EQ(_clicks, "A");
}

TEST_F(Controls, SortOrderGovernsDrawingAndHitTestingAlike) {
    Button& under = AddButton(_canvas, "Red");
    under.SetShape(Shape{.Top = Color::Red});
    AddButton(_canvas, "Blue").SetShape(Shape{.Top = Color::Blue});
    // Draws the canvas at 108 by 192 and reads the pixel in its centre, where both buttons lie.
    const auto middlePixel = [this] {
        DrawList list({108, 192});
        _ui.Draw(list);
        return Rasterize(list).At(54, 96);
    };
    EXPECT_EQ(middlePixel().B, 255);
    // With equal sort orders the later sibling lies on top, and the probe throws rather than tap a
    // covered widget.
    EXPECT_THROW(UIProbe::Tap("Red"), LogicErrorException);

    under.SortOrder = 1;
    EXPECT_EQ(middlePixel().R, 255);
    UIProbe::TapAt({});
    // Red is still drawn on top but lets the tap through to Blue, hence "RedBlue".
    under.ReceivesInput = false;
    UIProbe::TapAt({});
    EXPECT_EQ(_clicks, "RedBlue");
}

TEST_F(Controls, DragFromAButtonScrollsItsListAndDoesNotClick) {
    ScrollView& list = AddList();
    UIProbe::Drag({0, -150}, {0, 150});
    EXPECT_NEAR(list.Offset(), 270, 0.1);  // the first step of 30 only starts the drag
    EXPECT_EQ(_clicks, "");

    Frame.Run(5);
    EXPECT_GT(list.Offset(), 700) << "a flick coasts";
    // After five seconds the velocity must be exactly zero, not merely small, so that the list
    // truly comes to rest.
    EXPECT_EQ(list.Velocity, Vec2{});
}

// The wheel turns the list it lands on, so a script's turn must land on the list itself: not on a panel over it, nor
// on a sideways strip inside it that would take the turn.
TEST_F(Controls, WheelPointLandsOnTheListAndNotOnWhatCoversItOrAStripInside) {
    // From the top: a button, a strip 150 high over the middle, and more buttons.
    auto& list = AddBox<ScrollView>(_canvas, "List", {400, 400});
    AddButton(list.Content(), "first");
    auto& strip = list.Content().AddChild<ScrollView>("Strip", Axis::X);
    strip.SetSize({400, 150});
    strip.Content().SetChildLayout({.Kind = LayoutKind::Grid, .Columns = 5, .CellSize = {200, 150}});
    for (int i = 0; i < 5; ++i)
        AddButton(strip.Content(), "s" + std::to_string(i));
    for (int i = 0; i < 10; ++i)
        AddButton(list.Content(), std::to_string(i));
    Frame.Step();
    // The strip covers 100 to 250 below the top of the list and the list's centre is at 200, so
    // simply aiming at the centre would turn the strip. The test proves nothing unless this holds.
    ASSERT_TRUE(strip.CanvasRect().Contains(list.CanvasRect().Center()));

    const Vec2 point = UIProbe::WheelPoint(list);
    EXPECT_FALSE(strip.CanvasRect().Contains(point));
    _ui.HandleEvent({.Type = InputEventType::Wheel, .Position = point, .WheelDelta = {0, -1}});
    EXPECT_GT(list.Offset(), 0);
    EXPECT_EQ(strip.Offset(), 0);

    auto& panel = AddBox(_canvas, "Panel", {500, 500});
    panel.BlocksPointer = true;
    // The failure is reported without throwing, so the handler sees just the probe's own
    // exception. Its message must give the path of the widget in the way.
    try {
        UIProbe::WheelPoint(list);
        ADD_FAILURE() << "the wheel reached a covered list";
    } catch (const LogicErrorException& error) {
        EXPECT_NE(std::string(error.what()).find("Canvas/Panel"), std::string::npos) << error.what();
    }
}

TEST_F(Controls, SidewaysStripReportsAndTakesItsNormalisedPosition) {
    auto& strip = _canvas.AddChild<ScrollView>("Strip", Axis::X);
    strip.SetSize({400, 100});
    strip.Content().SetChildLayout({.Kind = LayoutKind::Grid, .Columns = 5, .CellSize = {200, 100}});
    for (int i = 0; i < 5; ++i)
        AddButton(strip.Content(), std::to_string(i));
    std::vector<Vec2> reported;
    strip.OnValueChanged.Add([&](Vec2 position) { reported.push_back(position); });
    Frame.Step();
    // Five cells of 200 make 1000, less the 400 in view.
    EXPECT_FLOAT_EQ(strip.MaxOffset(), 600);

    strip.SetNormalizedPosition({0.5f, 0});
    EXPECT_FLOAT_EQ(strip.Offset(), 300);
    EXPECT_TRUE(IsNear(strip.NormalizedPosition(), {0.5f, 0}));
    Frame.Step();  // reported once a frame
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(IsNear(reported.back(), {0.5f, 0}));

    // 300 to the left, of which the first step of 30 only starts the drag: about 300 + 270 = 570
    // of 600, or 0.95.
    UIProbe::Drag({150, 0}, {-150, 0});
    EXPECT_GT(strip.NormalizedPosition().X, 0.9f) << "dragging to the left shows what lies to the right";
    EXPECT_EQ(_clicks, "");
    // Otherwise the speed left over from the drag would carry the strip away from 0 during the
    // next second.
    strip.Velocity = {};
    strip.SetNormalizedPosition({0, 0});
    Frame.Run(1);
    EXPECT_EQ(strip.Offset(), 0);
}

TEST_F(Controls, ListSpringsBackAndHidesWhatIsOutside) {
    ScrollView& list = AddList();
    // The list is already at its top, so pulling down takes the offset below zero until it is let
    // go.
    UIProbe::Drag({0, 150}, {0, -150});
    EXPECT_LT(list.Offset(), -20);
    Frame.Run(1);
    EXPECT_EQ(list.Offset(), 0);

    // The list ends at -200. Button 4 reaches from there to -300 but is cut off, so a tap on that
    // part must not click it.
    UIProbe::TapAt({0, -250});
    EXPECT_EQ(_clicks, "");
    // Button 19 starts far outside the view, so the probe has to scroll it in. The list is then at
    // its end, where the normalised Y is 0.
    UIProbe::Tap("19");
    EXPECT_EQ(_clicks, "19");
    EXPECT_EQ(list.NormalizedPosition().Y, 0);
}

TEST_F(Controls, ShiftedContentDoesNotJumpBackUnderADrag) {
    ScrollView& list = AddList();
    Send(InputEventType::PointerDown, {});
    Send(InputEventType::PointerMove, {0, 50});
    // The drag has to take the shift into its own reckoning: 500 plus the 10 moved since gives
    // 510. Measured from the old start, the next move would throw the list back to 10.
    list.AdjustScrollPosition({0, 500});
    Send(InputEventType::PointerMove, {0, 60});
    EXPECT_EQ(list.Offset(), 510);
}

TEST_F(Controls, ToggleGroupKeepsOneOn) {
    auto& group = _canvas.AddChild<ToggleGroup>("Group");
    // Side by side, or the second toggle would cover the first and take its taps.
    group.EditChildLayout()->Kind = LayoutKind::Row;
    for (const std::string name : {"A", "B"})
        AddBox<Toggle>(group, name, {100, 100}).OnValueChanged.Add([this, name](bool isOn) {
            _clicks += name + (isOn ? "+" : "-");
        });
    for (const char* name : {"A", "B", "B"})
        UIProbe::Tap(name);
    // The old toggle reports off before the new one reports on, and a second tap on B changes
    // nothing, as one must stay on.
    EXPECT_EQ(_clicks, "A+A-B+");
}

TEST_F(Controls, SliderFollowsThePointerOnlyWhenInteractable) {
    auto& slider = AddBox<Slider>(_canvas, "Slider", {400, 40});
    slider.SetRange(10, 20);
    UIProbe::TapAt({100, 0});
    EXPECT_EQ(slider.Value(), 10);
    slider.SetInteractable(true);
    UIProbe::TapAt({100, 0});
    // The slider spans -200 to 200, so a tap at 100 is (100 + 200) / 400 = 0.75 of the way: 10 +
    // 0.75 * 10 = 17.5, with 0.75 * 400 = 300 filled.
    EXPECT_EQ(slider.Value(), 17.5f);
    EXPECT_EQ(slider.FillImage().Size().X, 300);
    // The pointer leaves the slider on both axes, yet goes on steering it, and the value stops at
    // the end of the range.
    UIProbe::Drag({}, {900, 300});
    EXPECT_EQ(slider.Value(), 20);
}

TEST_F(Controls, DropdownListLiesOverLaterWidgets) {
    auto& dropdown = AddBox<Dropdown>(_canvas, "Dropdown", {400, 80});
    // Lies where the list opens and was added later, so it would take the option's tap if the list
    // were not raised above it.
    AddButton(_canvas, "Below").SetLocalPosition({0, -180});
    dropdown.SetOptions({"Low", "High"});
    UIProbe::Tap("Dropdown");
    UIProbe::Tap("Option1");
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("Dropdown/Caption")), "High");

    UIProbe::Tap("Dropdown");
    // A tap elsewhere closes the list and takes its options away.
    UIProbe::TapAt({0, 700});
    EXPECT_EQ(UIProbe::Find("Option0"), nullptr);
    EXPECT_EQ(_clicks, "");
}

TEST_F(Controls, InputTakesComposedHangul) {
    auto& field = AddBox<InputField>(_canvas, "Name", {400, 80});
    UIProbe::Tap("Name");
    // Text still being composed is displayed but is no part of the value until it is committed.
    _ui.HandleEvent({.Type = InputEventType::TextComposition, .Text = "하"});
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(field.DisplayedText(), "하");
    UIProbe::Type("한");
    _ui.HandleEvent({.Type = InputEventType::TextComposition, .Text = "글"});
    UIProbe::PressKey(Key::Backspace);  // the input method's own
    // Leaving the field commits the pending syllable, so it joins the one typed before.
    UIProbe::TapAt({0, 500});
    EXPECT_EQ(field.Text(), "한글");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Controls, InputFiltersLimitsAndMasks) {
    auto& field = AddBox<InputField>(_canvas, "Password", {400, 80});
    field.IsPassword = true;
    field.CharacterLimit = 4;
    // Returning 0 refuses the character.
    field.OnValidateInput = [](const std::string&, int, char32_t added) { return added == U' ' ? 0 : added; };
    field.Focus();
    // The space is refused, the line break is dropped, and the limit of 4 cuts off e and f, which
    // leaves "abcd". Moving left puts the caret before d, so Backspace takes out c.
    UIProbe::Type("a b\ncdef");
    UIProbe::PressKey(Key::Left);
    UIProbe::PressKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "abd");
    EXPECT_EQ(UIProbe::DumpTree(), "Canvas\n  Password \"•••\"\n");

    UIProbe::PressKey(Key::Escape);
    EXPECT_FALSE(_ui.WasBackPressed()) << "the first one only leaves the field";
    UIProbe::PressKey(Key::Escape);
    EXPECT_TRUE(_ui.WasBackPressed());
    Frame.Step();
    // A back press is seen for one frame and is then forgotten.
    EXPECT_FALSE(_ui.WasBackPressed());
}

}  // namespace
}  // namespace Engine
