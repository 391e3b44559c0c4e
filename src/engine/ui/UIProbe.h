// Looks at the UI and works it the way a player would, for tests and scripts.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/UISystem.h"

namespace Engine {
class ScrollView;
}

namespace Engine::UIProbe {

// Marks a widget that moves about the screen by itself, such as a figure drifting over a page: it crosses the other
// buttons as it goes, by design, so the crowding check leaves it and what lies on it out.
class MovesOnItsOwn final : public Component {};

// The last active widget of that name, so the topmost popup wins. "A/B" is a B anywhere below an A, and "B[2]" the
// third B in tree order. A name that has slashes in it, such as a template address, matches whole or by its last part.
Widget* Find(std::string_view path);
// Throws when there is none.
Widget& Get(std::string_view path);

// Presses and releases over the widget, after scrolling it into view. Throws when something else is in the way.
void Tap(Widget& widget);
void Tap(std::string_view path);
void TapAt(Vec2 position);
// Where a tap on the widget lands, after scrolling it into view, as `Tap` finds it, and only `within` where that is
// given. Throws when something else is in the way.
Vec2 TapPoint(Widget& widget, const std::optional<Rect>& within = std::nullopt);
// Where a turn of the mouse wheel over the list reaches it: a point on it that nothing covers and where no list
// inside it would take the turn instead. Throws when there is none, as under a popup.
Vec2 WheelPoint(ScrollView& list);
// Presses, moves in steps with a frame after each, and releases.
void Drag(Vec2 from, Vec2 to, int frames = 10);
void Type(std::string text);
void PressKey(Key key);

// The texts that show on a widget and below it, joined by blanks.
std::string TextOf(const Widget& widget);
// The active widgets of all canvases, indented, with their texts.
std::string DumpTree();
// One line for each label that does not fit its box and each layout whose children do not fit into it.
std::vector<std::string> FindOverflows();
// One line for each two tappable buttons of one layer that overlap, so that one hides the other, and each tappable
// button that reaches past its canvas, outside a scrolling list. A layer ends at a widget that covers the whole
// canvas and takes input, such as a popup's backdrop. A button that moves on its own, or lies in a subtree that takes
// no input, is left out.
std::vector<std::string> FindCrowdedButtons();
// One line for each label that shows a bare word joined to others by underscores, such as "UI_OK": a text key shown
// in place of its text.
std::vector<std::string> FindRawKeys();

}  // namespace Engine::UIProbe
