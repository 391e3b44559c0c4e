/*
 * Turns a press and its release into a click, and clicks into toggle changes. The button must be
 * clickable at both moments, and a drag or a release outside the rectangle cancels the click.
 */
#include "engine/ui/Button.h"

namespace Engine {

Button::Button() {
    BlocksPointer = true;
}

void Button::SetOnClick(std::function<void()> action) {
    OnClick.Clear();
    if (action)
        OnClick.Add(std::move(action));
}

void Button::Draw(DrawList& list, float opacity) {
    constexpr Color PressedShade{0.78f, 0.78f, 0.78f};
    const Color own = GetColor();
    if (_isPressed)
        SetColor(own * PressedShade);
    DrawPicture(list, opacity);
    SetColor(own);
}

void Button::OnPointerDown(const PointerEvent&) {
    _isPressed = IsClickable();
}

void Button::OnPointerUp(const PointerEvent& event) {
    const bool wasPressed = std::exchange(_isPressed, false);
    if (wasPressed && IsClickable() && !event.IsDragging && LocalRect().Contains(InverseTransformPoint(event.Position)))
        Click();
}

void Toggle::SetIsOn(bool isOn, bool notify) {
    if (isOn == _isOn)
        return;
    // The toggle that was on goes off first, so its listeners run before this one counts as on.
    if (auto* group = FindComponentInParents<ToggleGroup>(); group && isOn)
        if (Toggle* previous = group->ActiveToggle())
            previous->SetIsOn(false, notify);
    _isOn = isOn;
    ShowState();
    if (notify)
        OnValueChanged.Invoke(isOn);
}

void Toggle::Click() {
    const auto* group = FindComponentInParents<ToggleGroup>();
    // Where switching off isn't allowed, clicking the toggle that is on asks for true again, which
    // SetIsOn ignores; the click listeners still run.
    SetIsOn(!_isOn || (group && !group->AllowsSwitchOff));
    Button::Click();
}

Toggle* ToggleGroup::ActiveToggle() {
    for (Toggle* toggle : Toggles())
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

}  // namespace Engine
