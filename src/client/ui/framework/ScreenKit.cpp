/*
 * Builds the screens' widgets from theme shapes and text styles. Each builder adds a child to the
 * given parent, which keeps it, and returns a reference for further setting up. Placement runs
 * through the one Place that takes a Widget; the typed template in the header forwards to it.
 */
#include "client/ui/framework/ScreenKit.h"

#include "client/foundation/display/GradeExtension.h"

namespace Vexel::ScreenKit {

namespace {

// The shared body of PrimaryButton and SecondaryButton, which differ only in shape. The minimum
// width is 2.4 times the height, so a short or empty caption still leaves a broad button.
VexelButton& Button(Widget& parent, std::string name, const Shape& shape, const std::string& text) {
    auto& button = parent.AddChild<VexelButton>(std::move(name));
    button.SetShape(shape);
    // The lip takes the bottom of the face, so the caption sits on what is left.
    button.SetChildLayout({.Kind = LayoutKind::Stack,
                           .Padding = Insets(Padding, 0, Padding, 12),
                           .Horizontal = Align::Stretch,
                           .Vertical = Align::Stretch});
    button.SetHeight(ButtonHeight);
    button.SetMinSize({ButtonHeight * 2.4f, ButtonHeight});
    button.AddChild<Label>("Label", text, ButtonText());
    return button;
}

}  // namespace

// Zero or negative lengths and an unset pin change nothing, but `ReceivesInput` is written each
// time, so a default Placement turns input on.
Widget& Place(Widget& widget, const Placement& placement) {
    if (placement.Size.X > 0)
        widget.SetWidth(placement.Size.X);
    if (placement.Size.Y > 0)
        widget.SetHeight(placement.Size.Y);
    if (placement.Pin.IsSet)
        widget.PinTo(placement.Pin.At, placement.Pin.Offset);
    widget.ReceivesInput = placement.Input;
    return widget;
}

Image& AddImage(Widget& parent, std::string name, const Placement& placement) {
    return Place(parent.AddChild<Image>(std::move(name)), placement);
}

Label& AddText(Widget& parent, std::string name, std::string text, const TextStyle& style, const Placement& placement) {
    return Place(Theme::AddText(parent, std::move(name), std::move(text), style), placement);
}

ThemedToggle::ThemedToggle(const std::string& text) {
    SetSize({300, SmallButtonHeight});
    _caption = &AddChild<Label>("Label", text, ButtonText().Sized(40).OnOneLine());
    _caption->StretchOverParent({12, 0, 12, 8});
    // The call in the constructor gives the toggle its look before any change of state. It reaches
    // this class's own ShowState, as the base part is already built.
    ShowState();
}

void ThemedToggle::ShowState() {
    SetShape(IsOn() ? PrimaryButtonShape() : SecondaryButtonShape());
}

ThemedToggle& AddToggle(Widget& parent, std::string name, const Placement& placement) {
    return Place(parent.AddChild<ThemedToggle>(std::move(name)), placement);
}

Image& PopupPanel(Widget& parent, std::string name, float width) {
    Image& panel = AddPanel(parent, std::move(name));
    panel.SetWidth(width);
    panel.SetHeightMode(Sizing::Hug);
    // Taps on the panel are the popup's own, not taps beside it.
    panel.BlocksPointer = true;
    return panel;
}

VexelButton& PrimaryButton(Widget& parent, std::string name, const std::string& text) {
    return Button(parent, std::move(name), PrimaryButtonShape(), text);
}

VexelButton& SecondaryButton(Widget& parent, std::string name, const std::string& text) {
    return Button(parent, std::move(name), SecondaryButtonShape(), text);
}

InputField& Field(Widget& parent, std::string name) {
    TextStyle style = BodyText().OnOneLine();
    style.Horizontal = TextAlign::Left;
    auto& field = parent.AddChild<InputField>(std::move(name), style);
    field.SetShape(InsetShape());
    field.SetHeight(FieldHeight);
    return field;
}

Dropdown& Selector(Widget& parent, std::string name) {
    const DropdownStyle style{.Text = BodyText().OnOneLine(),
                              .List = PanelShape(),
                              .SelectedOption = SecondaryButtonShape(),
                              .OptionHeight = FieldHeight};
    auto& selector = parent.AddChild<Dropdown>(std::move(name), style);
    selector.SetShape(InsetShape());
    selector.SetHeight(FieldHeight);
    return selector;
}

Shape GradeCardShape(Grade grade) {
    return CardShape(GradeExtension::ToColor(grade));
}

void TintWithGrade(Label& label, Grade grade) {
    const Color color = GradeExtension::ToColor(grade);
    // The Rec. 709 weights, by which green counts most and blue least. Pure red gives 0.2126,
    // below 0.3, and takes the pale rim; pure green gives 0.7152 and keeps the dark one.
    const float luminance = 0.2126f * color.R + 0.7152f * color.G + 0.0722f * color.B;
    TextStyle style = label.Style();
    style.Tint = color;
    style.Outline.Tint = luminance < 0.3f ? Colors::TextDim : Colors::Outline;
    label.SetStyle(style);
}

}  // namespace Vexel::ScreenKit
