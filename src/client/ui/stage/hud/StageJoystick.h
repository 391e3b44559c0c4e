// The on-screen joystick over the lower part of a stage. `Fixed` stays where it was laid out; `Floating` moves to
// where a press begins; `Dynamic` also follows a thumb that pushes past its rim.
#pragma once

#include "base/Enum.h"
#include "engine/ui/Image.h"

namespace Vexel {

using namespace Engine;

VEXEL_ENUM(JoystickType, Fixed = 0, Floating = 1, Dynamic = 2);

class StageJoystick : public Widget {
public:
    static constexpr const char* JOYSTICK_KEY = "JOYSTICK_TYPE";
    static constexpr float HandleRange = 150;

    StageJoystick();

    // The stored mode; `Dynamic` on a desktop when none is stored.
    static JoystickType GetCurrentJoystickTypeSetting();
    static void SetCurrentJoystickTypeSetting(JoystickType joystickType);

    // Takes the background's place as its fixed place and the stored mode.
    void Initialize();
    void Reset();
    JoystickType Type() const { return _type; }
    void SetType(JoystickType type) { _type = type; }
    // Shows or hides it. A thumb already held where it comes up steers at once, as one held down through the hero's
    // flight in expects, instead of having to be lifted first.
    void Show(bool isShown);
    // At most 1 long, zero while untouched.
    Vec2 Direction() const { return _direction; }

    bool TakesPresses() const override { return true; }
    bool TakesDrags(Axis) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { Follow(event.Position); }
    void OnDrag(const PointerEvent& event) override { Follow(event.Position); }
    void OnEndDrag(const PointerEvent& event) override { OnPointerUp(event); }

private:
    void Follow(Vec2 canvasPosition);
    Vec2 ToLocal(Vec2 canvasPosition) const;

    Image* _background;
    Image* _handle;
    Vec2 _fixedPosition;
    Vec2 _direction;
    JoystickType _type = JoystickType::Dynamic;
    bool _isTouched = false;
};

}  // namespace Vexel
