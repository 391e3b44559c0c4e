// Buttons, toggles and bare areas that report the pointer.
#pragma once

#include "base/Event.h"
#include "engine/ui/Image.h"

namespace Engine {

// It clicks only while three switches are on: its node is active, it is enabled and it is interactable.
class Button : public Image {
public:
    Button();

    Event<> OnClick;
    // Makes this the only listener, as a widget that is filled again and again needs.
    void SetOnClick(std::function<void()> action);

    bool Interactable() const { return _interactable; }
    virtual void SetInteractable(bool interactable) { _interactable = interactable; }
    virtual bool IsClickable() const { return IsActive() && IsEnabled() && _interactable; }

    // The picture stays while the button is disabled.
    void Draw(DrawList& list, float opacity) override;
    bool TakesPresses() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual void Click() { OnClick.Invoke(); }

private:
    bool _interactable = true;
    bool _isPressed = false;
};

class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Switching on switches off the others of its group.
    void SetIsOn(bool isOn, bool notify = true);

protected:
    void Click() override;
    // Subclasses change their look here.
    virtual void ShowState() {}

private:
    bool _isOn = false;
};

// Of the toggles anywhere below it, at most one is on.
class ToggleGroup : public Image {
public:
    // Whether a click on the toggle that is on switches it off.
    bool AllowsSwitchOff = false;

    std::vector<Toggle*> Toggles() { return ComponentsInChildren<Toggle>(); }
    Toggle* ActiveToggle();
};

// An invisible widget that takes presses and drags and passes them to its listeners.
class PointerArea : public Widget {
public:
    PointerArea() { BlocksPointer = true; }

    Event<const PointerEvent&> Pressed, Released, DragBegan, Dragged, DragEnded;

    bool TakesPresses() const override { return IsEnabled(); }
    // Without a drag listener, drags go on to an enclosing scroll view.
    bool TakesDrags(Axis) const override {
        return IsEnabled() && !(DragBegan.IsEmpty() && Dragged.IsEmpty() && DragEnded.IsEmpty());
    }
    void OnPointerDown(const PointerEvent& event) override { Pressed.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { Released.Invoke(event); }
    void OnBeginDrag(const PointerEvent& event) override { DragBegan.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Invoke(event); }
};

}  // namespace Engine
