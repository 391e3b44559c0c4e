#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/support/UITesting.h"

namespace Vexel {
namespace {

using namespace ScreenKit;
using TitledPopupPanelTest = UITest;

float SmallestGlyph(Label& label) {
    float smallest = label.Style().Size;
    for (const PlacedGlyph& glyph : label.Arranged().Glyphs)
        smallest = std::min(smallest, glyph.Size);
    return smallest;
}

// The middle of the title's words, from the panel's middle.
float TitleOffset(const TitledPopupPanel& frame) {
    return frame.Title.CanvasRect().Center().X - frame.Panel.CanvasRect().Center().X;
}

// A title stands in the panel's middle while it fits there at full size. A longer one moves left into the room across
// from the close button before it shrinks, and never reaches under the button.
TEST_F(TitledPopupPanelTest, TheTitleStandsInTheMiddleAndMovesLeftBeforeItShrinks) {
    const float middleRoom = PopupWidth - 2 * (Padding + ButtonHeight + Spacing);
    const float leftRoom = PopupWidth - 2 * Padding - ButtonHeight - 2 * Spacing;
    const struct {
        const char* Text;
        bool InTheMiddle;
    } cases[] = {
        {"Guild", true},
        {"길드 만들기", true},
        {"Create a guild", true},
        {"Season ranking rewards", false},
        {"시즌 랭킹 보상을 확인하세요", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Widget& popup = Root->AddChild<Widget>("Popup");
        const TitledPopupPanel frame = AddTitledPopupPanel(popup, "_titleText");
        frame.Title.SetText(c.Text);
        Input.UpdateLayout();
        const float width = frame.Title.PreferredWidth();
        ASSERT_EQ(width <= middleRoom, c.InTheMiddle) << width;
        ASSERT_LE(width, leftRoom);
        EXPECT_FLOAT_EQ(SmallestGlyph(frame.Title), frame.Title.Style().Size);
        if (c.InTheMiddle)
            EXPECT_NEAR(TitleOffset(frame), 0, 0.5f);
        else
            EXPECT_LT(TitleOffset(frame), -1);
        EXPECT_NEAR(frame.CloseButton.CanvasRect().XMax(), frame.Panel.CanvasRect().XMax() - Padding, 0.5f);
        EXPECT_LE(frame.Title.CanvasRect().XMax(), frame.CloseButton.CanvasRect().X - Spacing + 0.5f);
        EXPECT_GE(frame.Title.CanvasRect().X, frame.Panel.CanvasRect().X + Padding - 0.5f);
        popup.Destroy();
        Step();
    }
}

TEST_F(TitledPopupPanelTest, WithoutItsCloseButtonTheTitleStaysInTheMiddle) {
    Widget& popup = Root->AddChild<Widget>("Popup");
    const TitledPopupPanel frame = AddTitledPopupPanel(popup, "_titleText");
    frame.Title.SetText("Watch an advert");
    frame.HideCloseButton();
    Input.UpdateLayout();
    EXPECT_FALSE(frame.CloseButton.IsActive());
    EXPECT_NEAR(TitleOffset(frame), 0, 0.5f);
}

}  // namespace
}  // namespace Vexel
