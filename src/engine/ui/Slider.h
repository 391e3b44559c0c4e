// A horizontal bar that shows a value and, when it is interactable, lets the player set it.
#pragma once

#include "base/Event.h"
#include "engine/ui/Image.h"

namespace Engine {

class Slider : public Image {
public:
    // The fill keeps `fillMargin` from the edge of the track.
    explicit Slider(float fillMargin = 0);

    Event<float> OnValueChanged;
    bool WholeNumbers = false;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    // 0 to 1 at first.
    void SetRange(float min, float max);
    // The value as a fraction of the range.
    float FillAmount() const { return InverseLerp(_min, _max, _value); }
    void SetFillAmount(float amount) { SetValue(Lerp(_min, _max, amount)); }

    bool Interactable() const { return BlocksPointer; }
    void SetInteractable(bool interactable) { BlocksPointer = interactable; }

    Image& FillImage() { return _fill; }
    // It rides on the end of the fill and shows nothing until it is given a size and a look.
    Image& Knob() { return _knob; }

    bool TakesPresses() const override { return Interactable() && IsEnabled(); }
    bool TakesDrags(Axis) const override { return TakesPresses(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue();

    Widget& _fillArea;
    Image& _fill;
    Image& _knob;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace Engine
