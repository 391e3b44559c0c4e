// What the client's screens add to the engine's themed vocabulary: its own pressable buttons, text fields, selectors
// and grade cards, in the same look. Each piece is named after the field that keeps it, so a script can find and tap
// it.
#pragma once

#include <string>

#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Theme.h"
#include "shared/types/Grade.h"

namespace Vexel::ScreenKit {

using namespace Engine::Theme;

inline constexpr float PopupWidth = 920;
inline constexpr float FieldHeight = 112;

// Where a widget stands on its parent and how large it is, in one record, so that a layout takes a line per widget:
// `Place(AddImage(panel, "_iconImage"), {.Size = {160, 160}, .Pin = Anchor::Center, .Input = false})`.
struct PinPoint {
    PinPoint() = default;
    PinPoint(Vec2 at, Vec2 offset = {}) : IsSet(true), At(at), Offset(offset) {}
    bool IsSet = false;
    Vec2 At;
    Vec2 Offset;
};
struct Placement {
    // A zero length keeps the widget's own.
    Vec2 Size;
    // Unset leaves the widget to the parent's layout.
    PinPoint Pin;
    bool Input = true;
};
Widget& Place(Widget& widget, const Placement& placement);
template <class W>
requires std::derived_from<W, Widget> W& Place(W& widget, const Placement& placement) {
    Place(static_cast<Widget&>(widget), placement);
    return widget;
}
Image& AddImage(Widget& parent, std::string name, const Placement& placement = {});
using Engine::Theme::AddText;
Label& AddText(Widget& parent, std::string name, std::string text, const TextStyle& style, const Placement& placement);

// A toggle of a tab row or a choice of two: the primary look while it is on, the secondary one while off.
class ThemedToggle final : public Toggle {
public:
    explicit ThemedToggle(const std::string& text = {});
    Label& Caption() const { return *_caption; }

protected:
    void ShowState() override;

private:
    Label* _caption = nullptr;
};
ThemedToggle& AddToggle(Widget& parent, std::string name, const Placement& placement = {});

// A popup's panel: the themed panel at the popup width, centred in the popup.
Image& PopupPanel(Widget& parent, std::string name, float width = PopupWidth);
VexelButton& PrimaryButton(Widget& parent, std::string name, const std::string& text = {});
VexelButton& SecondaryButton(Widget& parent, std::string name, const std::string& text = {});
// A one-line text field in a well.
InputField& Field(Widget& parent, std::string name);
Dropdown& Selector(Widget& parent, std::string name);
Shape GradeCardShape(Grade grade);
// Writes the label in its grade's colour. The darkest of those colours (the black of D, the red of A, the deep purple
// of S) take a pale rim instead of the dark one, which would swallow their letters on a panel.
void TintWithGrade(Label& label, Grade grade);

}  // namespace Vexel::ScreenKit
