/*
 * Routes input to the widgets and keeps the canvases laid out. A press finds the topmost widget
 * under the pointer and climbs to the nearest parent that takes presses; once the pointer has
 * moved far enough, the same climb finds a taker for the drag. Handles remember these widgets
 * until the release. Keys go to the focused text field or else into the key sets, and a hook node
 * ends the frame by clearing the presses that counted for it.
 */
#include "engine/ui/UISystem.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/InputField.h"

namespace Engine {
namespace {

// Starts with the widget itself; null when none matches. The predicate may also act: the wheel
// case passes OnWheel, which ends the climb where it returns true.
template <class Predicate>
Widget* NearestFrom(Widget* widget, Predicate matches) {
    while (widget && !matches(*widget))
        widget = widget->ParentWidget();
    return widget;
}

bool StillTakesInput(const Widget& widget) {
    for (const Widget* above = &widget; above; above = above->ParentWidget())
        if (!above->ReceivesInput)
            return false;
    return widget.IsActiveInHierarchy();
}

}  // namespace

// Holds a plain reference to the UISystem, whose destructor therefore has to destroy this node.
class UISystem::FrameHook : public Node {
public:
    explicit FrameHook(UISystem& ui) : _ui(ui) {}
    void LateUpdate() override { _ui.EndFrame(); }

private:
    UISystem& _ui;
};

UISystem::UISystem(ITextInput* textInput)
    : _textInput(textInput), _frameHook(World::Current().PersistentScene().CreateNode<FrameHook>("UISystem", *this)) {}

UISystem::~UISystem() {
    if (_frameHook)
        _frameHook->Destroy();
}

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> canvases;
    // Looks at top-level nodes alone: a canvas further down its scene is not listed, nor is an
    // inactive one.
    for (const auto& scene : World::Current().Scenes())
        for (const auto& root : scene->Roots())
            if (auto* canvas =
                    root->IsActiveInHierarchy() && root->IsWidget() ? dynamic_cast<Canvas*>(root.get()) : nullptr)
                canvases.push_back(canvas);
    return canvases;
}

void UISystem::UpdateLayout() {
    for (Canvas* canvas : Canvases())
        canvas->RebuildLayout();
}

void UISystem::Draw(DrawList& list) {
    UpdateLayout();
    CanvasLayers(Canvases()).Draw(list);
}

Widget* UISystem::HitTest(Vec2 position) {
    UpdateLayout();
    return CanvasLayers(Canvases()).HitTest(position);
}

void UISystem::EndFrame() {
    // A press counts until here even when its release has already come, so a tap shorter than a
    // frame is still seen.
    _pressedKeys.clear();
    _wasPointerPressed = false;
    UpdateLayout();
}

void UISystem::HandleEvent(const InputEvent& event) {
    switch (event.Type) {
        case InputEventType::PointerDown: Press(event.Position); break;
        case InputEventType::PointerMove: Move(event.Position); break;
        case InputEventType::PointerUp:
            // Moving first makes a distant release a drag: down at (100, 100) and up at (130, 100)
            // is 30 units, past the threshold of 20, even with no move event between.
            Move(event.Position);
            Release();
            break;
        case InputEventType::Wheel:
            NearestFrom(HitTest(event.Position), [&](Widget& widget) { return widget.OnWheel(event.WheelDelta); });
            break;
        case InputEventType::KeyDown: HandleKeyDown(event); break;
        case InputEventType::KeyUp: _heldKeys.erase(event.Code); break;
        case InputEventType::TextInput:
        case InputEventType::TextComposition:
            if (_focused)
                _focused->HandleEvent(event);
            break;
        case InputEventType::FocusLost:
            _heldKeys.clear();
            _pointer.IsDragging = true;  // so that the release is no click
            Release();
            break;
        case InputEventType::FocusGained: break;
    }
}

void UISystem::Press(Vec2 position) {
    _pointer.IsDragging = true;
    Release();  // a press whose release never came

    _pointer = {.Position = position, .PressPosition = position};
    _isPointerHeld = _wasPointerPressed = true;
    ++_pressCount;
    _hit = HitTest(position);
    _pressed = NearestFrom(_hit.Get(), [](Widget& widget) { return widget.TakesPresses(); });
    // A press on the focused field keeps its focus; one anywhere else, or on nothing, ends the
    // edit.
    if (_pressed.Get() != _focused.Get())
        SetFocus(nullptr);
    for (Widget* around = _hit.Get(); around; around = around->ParentWidget())
        around->OnPressedInside();
    if (_pressed)
        _pressed->OnPointerDown(_pointer);
}

bool UISystem::HandHeldPressTo(Widget& widget) {
    if (!_isPointerHeld || _pressed || _dragged)
        return false;
    Widget* hit = HitTest(_pointer.Position);
    if (!NearestFrom(hit, [&widget](const Widget& around) { return &around == &widget; }))
        return false;
    _hit = hit;
    // The threshold counts from here now: pressed at (100, 100) and handed over at (160, 100), the
    // drag begins beyond 20 units from (160, 100). IsDragging may be set from an earlier move that
    // found no taker.
    _pointer.PressPosition = _pointer.Position;
    _pointer.IsDragging = false;
    _pressed = &widget;
    widget.OnPointerDown(_pointer);
    return true;
}

void UISystem::Move(Vec2 position) {
    if (position == _pointer.Position)
        return;
    _pointer.Delta = position - _pointer.Position;
    _pointer.Position = position;
    if (!_isPointerHeld)
        return;
    if (!_pointer.IsDragging && Distance(position, _pointer.PressPosition) > DragThreshold)
        BeginDrag();
    if (_dragged && StillTakesInput(*_dragged))
        _dragged->OnDrag(_pointer);
}

void UISystem::BeginDrag() {
    _pointer.IsDragging = true;
    const Vec2 moved = _pointer.Position - _pointer.PressPosition;
    const auto takerOf = [this](Axis axis) {
        return NearestFrom(_hit.Get(), [axis](Widget& widget) { return widget.TakesDrags(axis); });
    };
    Widget* preferred = takerOf(Axis::X);
    Widget* other = takerOf(Axis::Y);
    // Moved by (12, -18), the vertical taker comes first and the horizontal one is the fallback; a
    // tie stays horizontal.
    if (std::abs(moved.Y) > std::abs(moved.X))
        std::swap(preferred, other);
    _dragged = preferred ? preferred : other;
    if (!_dragged)
        return;

    // Lets go early, with IsDragging set, so this widget hears no second release. One that takes
    // both press and drag hears OnPointerUp, then OnEndDrag.
    if (_pressed && _pressed != _dragged)
        std::exchange(_pressed, nullptr)->OnPointerUp(_pointer);
    if (_dragged)
        _dragged->OnBeginDrag(_pointer);
}

void UISystem::Release() {
    if (!std::exchange(_isPointerHeld, false))
        return;
    // Emptied before the callbacks run, so that one which calls back into this class finds no
    // press left to release.
    const Handle<Widget> pressed = std::exchange(_pressed, nullptr), dragged = std::exchange(_dragged, nullptr);
    PointerEvent event = _pointer;
    if (pressed) {
        // A widget that was hidden or switched off under the finger lets go without a click.
        event.IsDragging |= !StillTakesInput(*pressed);
        pressed->OnPointerUp(event);
    }
    if (dragged)
        dragged->OnEndDrag(event);
}

void UISystem::HandleKeyDown(const InputEvent& event) {
    if (_focused && event.Control && event.Code == Key::V) {
        // Without an ITextInput the paste is dropped, not passed on as a key.
        if (_textInput)
            _focused->Type(_textInput->ClipboardText());
    } else if (_focused) {
        _focused->HandleEvent(event);
    } else if (!event.IsRepeat) {
        _heldKeys.insert(event.Code);
        _pressedKeys.insert(event.Code);
    }
}

void UISystem::SetFocus(InputField* field) {
    if (field == _focused.Get())
        return;
    // Swapped before EndEdit runs, so the old field already finds the new focus in place, and
    // clearing a focus that is already null returns at the top.
    const Handle<InputField> previous = std::exchange(_focused, field);
    _heldKeys.clear();
    if (_textInput && previous)
        _textInput->StopTextInput();
    if (_textInput && field)
        _textInput->StartTextInput(field->CanvasRect());
    if (previous && !previous->IsDestroyed())
        previous->EndEdit();
}

}  // namespace Engine
