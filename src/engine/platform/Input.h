// What the player does, in canvas coordinates. A window produces these events; tests and scripts make their own.
#pragma once

#include <string>

#include "base/Enum.h"
#include "base/Rect.h"
#include "base/Vec2.h"

namespace Engine {

// A key by its place on the keyboard (USB usage numbers), whatever the layout prints on it.
VEXEL_ENUM(Key, None = 0, A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit1,
           Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Enter, Escape, Backspace, Tab, Space,
           Minus, Equals, BackQuote = 53, F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Home = 74, PageUp,
           Delete, End, PageDown, Right, Left, Down, Up, KeypadEnter = 88, LeftControl = 224, LeftShift, LeftAlt,
           RightControl = 228, RightShift, RightAlt);

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    // Finished text, typed or committed by the input method.
    TextInput,
    // What the input method is still composing; it replaces the last composition, and empty text ends it.
    TextComposition,
    // Keys and the pointer count as released.
    FocusLost,
    FocusGained,
};

struct InputEvent {
    InputEventType Type = InputEventType::PointerMove;
    // Of pointer and wheel events.
    Vec2 Position;
    // Notches; y is positive away from the player.
    Vec2 WheelDelta;
    Key Code = Key::None;
    bool IsRepeat = false;
    bool Control = false;
    // UTF-8.
    std::string Text;
};

// What a text field needs of the window.
class ITextInput {
public:
    virtual ~ITextInput() = default;

    // Text events arrive between these two calls. The input method shows its candidates beside `field`.
    virtual void StartTextInput(const Rect& field) = 0;
    virtual void StopTextInput() = 0;
    virtual std::string ClipboardText() const = 0;
};

}  // namespace Engine
