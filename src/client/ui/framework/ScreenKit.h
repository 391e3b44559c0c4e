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

// A popup's panel: the themed panel at the popup width, centred in the popup.
Image& PopupPanel(Widget& parent, std::string name, float width = PopupWidth);
VexelButton& PrimaryButton(Widget& parent, std::string name, const std::string& text = {});
VexelButton& SecondaryButton(Widget& parent, std::string name, const std::string& text = {});
// A one-line text field in a well.
InputField& Field(Widget& parent, std::string name);
Dropdown& Selector(Widget& parent, std::string name);
Shape GradeCardShape(Grade grade);
// A button's entrance: after `delay`, a quick swell by `scaleUpOffset` and back, on unscaled time.
Tween ButtonInitialTween(Widget& target, float delay, float scaleUpOffset);

}  // namespace Vexel::ScreenKit
