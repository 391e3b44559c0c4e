/*
 * Checks a button's press feedback, click area and switched-off look. Pointer input goes to one
 * button at the canvas centre, and the tests compare its scale, colour and click count with what
 * the constructor set. The last test rasterizes a themed button instead, since the loss of colour
 * shows in the pixels and not in the colour the button reports.
 */
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/support/UITesting.h"
#include "engine/render/Bitmap.h"

namespace Vexel {
namespace {

class VexelButtonTest : public UITest {
protected:
    VexelButtonTest() {
        Button.SetSize({200, 100});
        Button.SetColor({0.8f, 0.6f, 0.4f, 1});
        Button.onClick().Add([this] { ++Clicks; });
        Step();
    }

    void Send(InputEventType type, Vec2 at) { Input.HandleEvent({.Type = type, .Position = at}); }

    VexelButton& Button = Root->AddChild<VexelButton>("Button");
    int Clicks = 0;
};

TEST_F(VexelButtonTest, ShrinksAndDarkensWhileHeldAndClicksOnAReleaseJustPastItsEdge) {
    Send(InputEventType::PointerDown, {90, 0});
    EXPECT_EQ(Button.LocalScale(), (Vec2{0.96f, 0.96f}));
    // While held, the colour falls to a fifth, 0.8 * 0.2 = 0.16, and alpha stays whole.
    EXPECT_NEAR(Button.GetColor().R, 0.16f, 1e-5f);
    EXPECT_EQ(Button.GetColor().A, 1);
    Send(InputEventType::PointerUp, {102, 0});  // outside, but inside once pulled in by 0.96
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Button.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(Button.GetColor(), (Color{0.8f, 0.6f, 0.4f, 1}));

    // Pressed near the edge, so that the release is no drag.
    const struct {
        // A release is scaled by 0.96 before it is held against the face, which spans -100 to 100
        // and -50 to 50. So -104 becomes -99.84 and clicks, while 100 / 0.96 lands on the edge
        // itself. The edge at the low end of each axis counts as inside, the one at the high end
        // as outside.
        Vec2 Press, Release;
        int Clicks;
    } edges[] = {{{-90, 0}, {-104, 0}, 1},
                 {{90, 0}, {100 / 0.96f, 0}, 0},
                 {{0, 45}, {0, 50 / 0.96f}, 0},
                 {{0, -45}, {0, -50 / 0.96f}, 1}};
    for (const auto& edge : edges) {
        Clicks = 0;
        Send(InputEventType::PointerDown, edge.Press);
        Send(InputEventType::PointerUp, edge.Release);
        EXPECT_EQ(Clicks, edge.Clicks) << edge.Release.X << ", " << edge.Release.Y;
    }
}

TEST_F(VexelButtonTest, ADragThatEndsOnItRestoresItWithoutAClick) {
    // Press and release both lie on the button; the 80 units between them make it a drag, which
    // must still undo the pressed look.
    UIProbe::Drag({0, -40}, {0, 40}, 4);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Button.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(Button.GetColor(), (Color{0.8f, 0.6f, 0.4f, 1}));
}

TEST_F(VexelButtonTest, GreysOnlyWhenAskedAndRemembersAColourSetWhileOff) {
    Button.SetInteractable(false, false);
    EXPECT_EQ(Button.GetColor(), (Color{0.8f, 0.6f, 0.4f, 1}));
    UIProbe::TapAt({0, 0});
    EXPECT_EQ(Clicks, 0);
    Button.SetInteractable(false);
    EXPECT_EQ(Button.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    Button.SetColor(Color::White);
    EXPECT_EQ(Button.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    Button.SetInteractable(true);
    EXPECT_EQ(Button.GetColor(), Color::White);
    UIProbe::TapAt({0, 0});
    EXPECT_EQ(Clicks, 1);
}

// Halving an orange face gives brown, which still looks pressable; a greyed face has lost its colour.
TEST_F(VexelButtonTest, ASwitchedOffButtonShowsItsFaceInGrey) {
    // Both buttons sit in the middle, so the fixture's own is hidden to keep it out of the sampled
    // picture.
    Button.SetActive(false);
    VexelButton& primary = ScreenKit::PrimaryButton(*Root, "Primary");
    ScreenKit::Place(primary, {.Size = {400, 160}, .Pin = Anchor::Center});
    const auto face = [this] {
        Input.UpdateLayout();
        DrawList list({540, 960});
        Input.Draw(list);
        return Rasterize(list).At(270, 470);
    };
    const Pixel on = face();
    EXPECT_GT(on.R, on.B + 80) << "the primary face is warm";

    primary.SetInteractable(false);
    const Pixel off = face();
    EXPECT_LE(std::abs(off.R - off.B), 6);
    EXPECT_LE(std::abs(off.R - off.G), 6);
    EXPECT_LT(off.R, on.R) << "and darker";
    EXPECT_GT(off.R, 60) << "but still a button on the panel";
    EXPECT_EQ(primary.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));

    // The button is grey at this point, so the call must also take away a grey already shown, not
    // merely add none.
    primary.SetInteractable(false, false);
    EXPECT_EQ(face(), on) << "switched off without the grey";
    primary.SetInteractable(true);
    EXPECT_EQ(face(), on);
}

}  // namespace
}  // namespace Vexel
