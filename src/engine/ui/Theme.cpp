/*
 * Turns the theme's colours and lengths into text styles and shapes, and those into ready widgets.
 * The style and shape functions return a fresh value on each call, so changing one result leaves
 * other widgets alone. The Add functions attach a child to the parent, dress it and return a
 * reference for further changes. ThemedButton also stores its shape, to put it back after it has
 * been disabled.
 */
#include "engine/ui/Theme.h"

namespace Engine::Theme {
namespace {

// Alpha is kept and nothing is clamped, so a factor above 1 brightens, as in InsetShape with 1.3.
constexpr Color Shade(Color color, float factor) {
    return {color.R * factor, color.G * factor, color.B * factor, color.A};
}

constexpr TextOutline ReadableOutline{.Tint = Colors::Outline, .Width = 0.1f, .Drop = 0.06f};

// Gives the styles below their common outline. Bold is the default; body and caption text ask for
// the regular weight.
TextStyle Type(float size, Color tint, FontWeight weight = FontWeight::Bold) {
    return {.Size = size, .Tint = tint, .Weight = weight, .Outline = ReadableOutline};
}

// Only the three colours vary, so the primary, secondary and disabled looks share one geometry and
// a swap between them moves nothing. LipHeight has to match the bottom padding in ThemedButton, or
// the caption leaves the middle of the face.
Shape ButtonShape(Color top, Color bottom, Color lip) {
    return {.Top = top,
            .Bottom = bottom,
            .Radius = Radius,
            .Border = Shade(lip, 0.8f),
            .BorderWidth = 4,
            .Lip = lip,
            .LipHeight = 12,
            .Gloss = 0.35f,
            .Halo = Color{0, 0, 0, 0.45f},
            .HaloWidth = 14};
}

}  // namespace

std::span<const Color> GradeColors() {
    // Static, because the returned span still points into the array after the call.
    static constexpr Color Ranks[] = {
        Color::FromHex(0x9aa3b5), Color::FromHex(0x5bd65b), Color::FromHex(0x3f8cff),
        Color::FromHex(0xb452ff), Color::FromHex(0xff9a1f), Color::FromHex(0xff3d57),
    };
    return Ranks;
}

Color GradeColor(int rank) {
    const auto ranks = GradeColors();
    // A rank outside the table takes the nearest end: -1 reads entry 0 and 9 reads entry 5. The
    // size is cast to int first, so that the clamp compares signed numbers.
    return ranks[static_cast<std::size_t>(std::clamp(rank, 0, static_cast<int>(ranks.size()) - 1))];
}

TextStyle TitleText() {
    return Type(64, Colors::Text);
}
TextStyle HeadingText() {
    return Type(48, Colors::Gold);
}
TextStyle BodyText() {
    return Type(38, Colors::Text, FontWeight::Regular);
}
TextStyle CaptionText() {
    return Type(30, Colors::TextDim, FontWeight::Regular);
}
TextStyle ButtonText() {
    return Type(46, Colors::Text).OnOneLine();
}
TextStyle NumberText() {
    return Type(40, Colors::Text).OnOneLine();
}

Shape BackdropShape() {
    return {.Top = Colors::Backdrop, .Bottom = Colors::BackdropLow};
}

Shape ScrimShape() {
    return {.Top = Colors::Scrim};
}

Shape PanelShape() {
    return {.Top = Colors::Panel,
            .Bottom = Colors::PanelLow,
            .Radius = Radius,
            .Border = Colors::PanelBorder,
            .BorderWidth = 5,
            .Gloss = 0.06f,
            .Halo = Color{0, 0, 0, 0.55f},
            .HaloWidth = 24};
}

Shape InsetShape() {
    // Dark at the top and lighter below, the reverse of a panel, so that it looks sunk in.
    return {.Top = Colors::Inset,
            .Bottom = Shade(Colors::Inset, 1.3f),
            .Radius = Radius * 0.6f,
            .Border = Color{0, 0, 0, 0.5f},
            .BorderWidth = 3};
}

Shape CardShape(Color grade) {
    // The face is the grade at 55% fading to 22%, while the frame keeps it in full and so stands
    // out.
    return {.Top = Shade(grade, 0.55f),
            .Bottom = Shade(grade, 0.22f),
            .Radius = Radius * 0.7f,
            .Border = grade,
            .BorderWidth = 7,
            .Gloss = 0.18f,
            .Halo = grade.WithAlpha(0.45f),
            .HaloWidth = 16};
}

Shape PrimaryButtonShape() {
    return ButtonShape(Colors::Primary, Colors::PrimaryLow, Colors::PrimaryLip);
}

Shape SecondaryButtonShape() {
    return ButtonShape(Colors::Secondary, Colors::SecondaryLow, Colors::SecondaryLip);
}

Shape DisabledButtonShape() {
    return ButtonShape(Colors::Disabled, Shade(Colors::Disabled, 0.8f), Colors::DisabledLip);
}

Shape PillShape(Color color) {
    return {
        .Top = color, .Bottom = Shade(color, 0.8f), .Radius = 1000, .Border = Color{0, 0, 0, 0.5f}, .BorderWidth = 3};
}

// The look is stored as well as applied, since SetInteractable replaces the shape.
ThemedButton::ThemedButton(const Shape& look, const std::string& text)
    : _look(look), _caption(AddChild<Label>("Label", text, ButtonText())) {
    SetShape(look);
    // The lip takes the bottom of the face, so the caption sits on what is left.
    SetChildLayout({.Kind = LayoutKind::Stack,
                    .Padding = Insets(Padding, 0, Padding, 12),
                    .Horizontal = Align::Stretch,
                    .Vertical = Align::Stretch});
    SetHeight(ButtonHeight);
    // 136 * 2.2 = 299.2 wide at least, so a short caption still gets a broad button.
    SetMinSize({ButtonHeight * 2.2f, ButtonHeight});
}

void ThemedButton::SetInteractable(bool interactable) {
    Button::SetInteractable(interactable);
    // Enabling brings back the stored look, not a shape set from outside in the meantime. The
    // caption's colour is reset to the theme's in the same way.
    SetShape(interactable ? _look : DisabledButtonShape());
    _caption.SetColor(interactable ? Colors::Text : Colors::TextDim);
}

Image& AddBackdrop(Widget& parent, std::string name) {
    Image& backdrop = parent.AddChild<Image>(std::move(name), BackdropShape());
    backdrop.StretchOverParent();
    return backdrop;
}

Image& AddPanel(Widget& parent, std::string name) {
    Image& panel = parent.AddChild<Image>(std::move(name), PanelShape());
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Stretch});
    return panel;
}

Label& AddTitle(Widget& parent, std::string name, std::string text) {
    return parent.AddChild<Label>(std::move(name), std::move(text), TitleText());
}

Label& AddText(Widget& parent, std::string name, std::string text, const TextStyle& style) {
    return parent.AddChild<Label>(std::move(name), std::move(text), style);
}

Widget& AddRow(Widget& parent, std::string name) {
    Widget& row = parent.AddChild<Widget>(std::move(name));
    row.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing});
    return row;
}

Widget& AddColumn(Widget& parent, std::string name) {
    Widget& column = parent.AddChild<Widget>(std::move(name));
    column.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = Spacing, .Horizontal = Align::Stretch});
    return column;
}

ScrollView& AddList(Widget& parent, std::string name, Axis axis) {
    ScrollView& list = parent.AddChild<ScrollView>(std::move(name), axis);
    list.SetShape(InsetShape());
    list.IndicatorColor = Colors::PanelBorder;
    // Edits the layout that ScrollView's constructor gave the content, which keeps the direction
    // and alignment chosen for the axis. The pointer is used unchecked, so the content must
    // already have a layout.
    list.Content().EditChildLayout()->Spacing = Spacing;
    list.Content().EditChildLayout()->Padding = Spacing;
    // The size comes from the parent and not from the items: a view as long as its content would
    // have nothing to scroll.
    list.SetWidthMode(Sizing::Fill);
    list.SetHeightMode(Sizing::Fill);
    return list;
}

Button& AddCard(Widget& parent, std::string name, Color grade) {
    Button& card = parent.AddChild<Button>(std::move(name));
    card.SetShape(CardShape(grade));
    card.SetSize({CardWidth, CardHeight});
    card.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing / 2, .Padding = Spacing, .Horizontal = Align::Stretch});
    return card;
}

ThemedButton& AddPrimaryButton(Widget& parent, std::string name, const std::string& text) {
    return parent.AddChild<ThemedButton>(std::move(name), PrimaryButtonShape(), text);
}

ThemedButton& AddSecondaryButton(Widget& parent, std::string name, const std::string& text) {
    return parent.AddChild<ThemedButton>(std::move(name), SecondaryButtonShape(), text);
}

Image& AddIconWithAmount(Widget& parent, std::string name, const Sprite* icon, const std::string& amount) {
    Image& pill = parent.AddChild<Image>(std::move(name), PillShape(Colors::Inset));
    pill.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing / 2, .Padding = Insets(12, 8, 28, 8)});
    Image& picture = pill.AddChild<Image>("Icon");
    picture.SetSprite(icon);
    // 120 * 0.6 = 72 units a side, whatever the sprite's own size.
    picture.SetSize({IconSize * 0.6f, IconSize * 0.6f});
    pill.AddChild<Label>("Amount", amount, NumberText());
    return pill;
}

}  // namespace Engine::Theme
