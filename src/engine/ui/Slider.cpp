/*
 * Keeps a value within its range and shows it through the anchors of the fill and the knob. A
 * press or a drag becomes a fraction of the fill area and goes through SetValue.
 */
#include "engine/ui/Slider.h"

namespace Engine {

Slider::Slider(float fillMargin)
    : _fillArea(AddChild<Widget>("FillArea")),
      _fill(_fillArea.AddChild<Image>("Fill")),
      _knob(_fillArea.AddChild<Image>("Knob")) {
    _fillArea.StretchOverParent(fillMargin);
    _fill.StretchOverParent();
    _knob.BlocksPointer = true;
    ShowValue();
}

void Slider::SetValue(float value, bool notify) {
    // NaN equals nothing, so the test for an unchanged value could not stop it.
    if (std::isnan(value))
        value = _min;
    value = Clamp(WholeNumbers ? std::round(value) : value, _min, _max);
    if (value == _value)
        return;
    _value = value;
    ShowValue();
    if (notify)
        OnValueChanged.Invoke(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
    // SetValue returns early if the value still fits, yet its fraction has changed: 5 is half of 0
    // to 10 but a quarter of 0 to 20.
    ShowValue();
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect area = _fillArea.LocalRect();
    SetFillAmount(InverseLerp(area.X, area.XMax(), _fillArea.InverseTransformPoint(event.Position).X));
}

void Slider::ShowValue() {
    const float amount = FillAmount();
    _fill.SetAnchors(Anchor::BottomLeft, {amount, 1});
    _knob.SetAnchors({amount, 0.5f}, {amount, 0.5f});
}

}  // namespace Engine
