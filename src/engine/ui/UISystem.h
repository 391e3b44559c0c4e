// Runs the canvases of all loaded scenes: lays them out where they changed, hands them the player's input and draws
// them.
#pragma once

#include <set>

#include "base/ProcessWide.h"
#include "engine/platform/Input.h"
#include "engine/ui/Widget.h"

namespace Engine {

class InputField;

class UISystem {
public:
    // How far the pointer may move, in canvas units, before a press becomes a drag.
    static constexpr float DragThreshold = 20;

    // Needs the world. Without a window there is no `textInput`.
    explicit UISystem(ITextInput* textInput = nullptr);
    ~UISystem();

    static UISystem& Current() { return ProcessWide<UISystem>::Get("UISystem"); }

    void HandleEvent(const InputEvent& event);
    void UpdateLayout();
    // Over whatever the list holds.
    void Draw(DrawList& list);

    // In the order of loading, which among equal sort orders is the order of drawing.
    std::vector<Canvas*> Canvases() const;
    // The topmost widget that blocks the pointer at a point of the canvas.
    Widget* HitTest(Vec2 position);

    // Keys that go to a focused text field do not count here.
    bool IsKeyHeld(Key key) const { return _heldKeys.contains(key); }
    // True during the updates of one frame.
    bool WasKeyPressed(Key key) const { return _pressedKeys.contains(key); }
    bool WasBackPressed() const { return WasKeyPressed(Key::Escape); }

    // For screens that go on at a tap anywhere.
    bool WasPointerPressed() const { return _wasPointerPressed; }
    // Presses so far. A panel that a tap opens keeps the count, so that it can tell a later press from the tap's own,
    // which a script or test may hand over between two frames, where it counts in the frame that follows.
    std::int64_t PressCount() const { return _pressCount; }
    // Where the latest press went down, on the canvas, for panels that close at a press outside themselves.
    Vec2 PointerPressPosition() const { return _pointer.PressPosition; }
    // Hands a press that is still held, and that no widget took, to a widget that has come up under it since, as if
    // it began there now: the widget then hears its drags and its release. False when there is no such press or the
    // pointer lies outside the widget.
    bool HandHeldPressTo(Widget& widget);

    InputField* FocusedField() const { return _focused.Get(); }
    void SetFocus(InputField* field);

private:
    class FrameHook;

    void Press(Vec2 position);
    void Move(Vec2 position);
    void BeginDrag();
    void Release();
    void HandleKeyDown(const InputEvent& event);
    void EndFrame();

    ProcessWide<UISystem> _current{*this};
    ITextInput* _textInput;
    Handle<Node> _frameHook;

    PointerEvent _pointer;
    bool _isPointerHeld = false;
    bool _wasPointerPressed = false;
    std::int64_t _pressCount = 0;
    Handle<Widget> _hit;
    Handle<Widget> _pressed;
    Handle<Widget> _dragged;

    std::set<Key> _heldKeys;
    std::set<Key> _pressedKeys;
    Handle<InputField> _focused;
};

}  // namespace Engine
