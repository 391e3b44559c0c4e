// The one place that decides how screens look: a dark, saturated palette, rounded panels, large type and the colours
// of the grades. Screens are put together from the small vocabulary at the end, never from raw colours and sizes.
#pragma once

#include <span>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Engine::Theme {

namespace Colors {
inline constexpr Color Backdrop = Color::FromHex(0x1b1440);
inline constexpr Color BackdropLow = Color::FromHex(0x0c0a1c);
inline constexpr Color Panel = Color::FromHex(0x2e2566);
inline constexpr Color PanelLow = Color::FromHex(0x221b4d);
inline constexpr Color PanelBorder = Color::FromHex(0x6b5cd6);
inline constexpr Color Inset = Color::FromHex(0x150f33);
inline constexpr Color Text = Color::FromHex(0xffffff);
inline constexpr Color TextDim = Color::FromHex(0xbdb4ec);
inline constexpr Color TextOnLight = Color::FromHex(0x2a1300);
inline constexpr Color Outline = Color::FromHex(0x0b0720);
inline constexpr Color Primary = Color::FromHex(0xffc43a);
inline constexpr Color PrimaryLow = Color::FromHex(0xff8a12);
inline constexpr Color PrimaryLip = Color::FromHex(0xa84a00);
inline constexpr Color Secondary = Color::FromHex(0x4fb3ff);
inline constexpr Color SecondaryLow = Color::FromHex(0x2f6ee6);
inline constexpr Color SecondaryLip = Color::FromHex(0x18378a);
inline constexpr Color Disabled = Color::FromHex(0x6d6a80);
inline constexpr Color DisabledLip = Color::FromHex(0x3d3b4a);
inline constexpr Color Positive = Color::FromHex(0x52e38a);
inline constexpr Color Negative = Color::FromHex(0xff4f6e);
inline constexpr Color Gold = Color::FromHex(0xffd54a);
inline constexpr Color Gem = Color::FromHex(0x5ef2ff);
// Laid over the screen under a popup.
inline constexpr Color Scrim{0.02f, 0.01f, 0.06f, 0.72f};
}  // namespace Colors

// From the lowest rank to the highest: grey, green, blue, purple, orange and red. Bright enough to read on a panel.
std::span<const Color> GradeColors();
// Clamped to the ranks there are.
Color GradeColor(int rank);

// Lengths in canvas units (the canvas is 1080 wide).
inline constexpr float ScreenMargin = 40;
inline constexpr float Padding = 36;
inline constexpr float Spacing = 24;
inline constexpr float Radius = 44;
inline constexpr float ButtonHeight = 136;
inline constexpr float SmallButtonHeight = 100;
inline constexpr float IconSize = 120;
inline constexpr float CardWidth = 200;
inline constexpr float CardHeight = 260;

// Type, outlined so that it reads on any picture.
TextStyle TitleText();
TextStyle HeadingText();
TextStyle BodyText();
TextStyle CaptionText();
TextStyle ButtonText();
// Amounts and counters.
TextStyle NumberText();

Shape BackdropShape();
Shape ScrimShape();
Shape PanelShape();
// A well inside a panel, for lists and fields.
Shape InsetShape();
// A card framed and lit in the colour of its grade.
Shape CardShape(Color grade);
Shape PrimaryButtonShape();
Shape SecondaryButtonShape();
Shape DisabledButtonShape();
// A small rounded tag, such as a count or a "New" badge.
Shape PillShape(Color color);

// A themed button that swaps to the disabled look while it is not interactable.
class ThemedButton : public Button {
public:
    ThemedButton(const Shape& look, const std::string& text);

    Label& Caption() const { return _caption; }
    void SetInteractable(bool interactable) override;

private:
    Shape _look;
    Label& _caption;
};

// The vocabulary. Each call adds a widget of that name as the last child of `parent`, for its layout to place.

// The full-screen background of a screen.
Image& AddBackdrop(Widget& parent, std::string name);
// A rounded panel that stacks its children in a padded column.
Image& AddPanel(Widget& parent, std::string name);
Label& AddTitle(Widget& parent, std::string name, std::string text);
Label& AddText(Widget& parent, std::string name, std::string text, const TextStyle& style = BodyText());
// Children side by side, or one above the other, with the theme's spacing.
Widget& AddRow(Widget& parent, std::string name);
Widget& AddColumn(Widget& parent, std::string name);
// A scrolling list in a well. Add the items to `Content()`.
ScrollView& AddList(Widget& parent, std::string name, Axis axis = Axis::Y);
// A fixed-size card in the grade's colour; it holds its children in a column.
Button& AddCard(Widget& parent, std::string name, Color grade);
ThemedButton& AddPrimaryButton(Widget& parent, std::string name, const std::string& text);
ThemedButton& AddSecondaryButton(Widget& parent, std::string name, const std::string& text);
// An icon with an amount beside it, on a dark pill: gold, gems, tickets. The label is named "Amount".
Image& AddIconWithAmount(Widget& parent, std::string name, const Sprite* icon, const std::string& amount);

}  // namespace Engine::Theme
