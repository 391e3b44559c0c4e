/*
 * Plays a button's states by overwriting its own scale and tint from a remembered rest look. The
 * first press, release or switch reads that look from the node; a press derives its smaller,
 * darker look from it and a release puts it back. The greyed state is a flag that the drawing
 * reads, so the stored shape keeps its colours.
 */
#include "client/ui/framework/VexelButton.h"

#include "client/foundation/EngineGlobal.h"

namespace Vexel {

namespace {

// The weights add up to 1, so white stays white and black stays black; an orange of (1, 0.5, 0)
// becomes 0.299 + 0.2935 = 0.5925 in all three channels. Alpha is kept.
Color Greyed(Color color) {
    const float luma = 0.299f * color.R + 0.587f * color.G + 0.114f * color.B;
    return {luma, luma, luma, color.A};
}

// The same face without its colour: the grey tint then darkens it as it would any picture.
Shape Greyed(Shape shape) {
    for (Color* color : {&shape.Top, &shape.Bottom, &shape.Border, &shape.Lip, &shape.Halo})
        *color = Greyed(*color);
    return shape;
}

}  // namespace

Label* VexelButton::ButtonText() {
    // A null result is not remembered, so a label added after a failed search is found by the next
    // call.
    if (!_buttonText)
        _buttonText = FindComponentInChildren<Label>();
    return _buttonText;
}

void VexelButton::InitializeJustOnce() {
    if (_isInitialized)
        return;
    // Read again during a press, the rest scale would be the shrunken one, and the next press
    // would go down to 0.96 * 0.96 = 0.9216.
    _isInitialized = true;
    _interactable = true;
    Button::SetInteractable(true);
    ButtonText();
    _originLocalScale = LocalScale();
    _originLocalSmallingScale = _originLocalScale * ButtonDownScalingRate;
    _originColor = GetColor();
}

void VexelButton::SetInteractable(bool interactable, bool willDarkenIfNotInteractable) {
    InitializeJustOnce();
    _interactable = interactable;
    _isGreyed = !interactable && willDarkenIfNotInteractable;
    Button::SetInteractable(interactable);
    // Goes to the graphic directly: this class's own SetColor would store the grey as the rest
    // colour.
    Graphic::SetColor(_isGreyed ? NotInteractableColor : _originColor);
}

void VexelButton::SetButtonScale(Vec2 originLocalScale) {
    SetLocalScale(originLocalScale);
    _originLocalScale = originLocalScale;
    _originLocalSmallingScale = originLocalScale * ButtonDownScalingRate;
}

void VexelButton::SetColor(Color color) {
    _originColor = color;
    if (_interactable)
        Graphic::SetColor(color);
}

bool VexelButton::IsActive() const {
    return Node::IsActive() && IsEnabled() && _interactable;
}

void VexelButton::Draw(DrawList& list, float opacity) {
    if (!_isGreyed || !GetShape()) {
        Button::Draw(list, opacity);
        return;
    }
    DrawOwnShape(list, opacity, Greyed(*GetShape()));
    DrawSprite(list, opacity);
}

void VexelButton::ShowRest() {
    SetLocalScale(_originLocalScale);
    Graphic::SetColor(_originColor);
}

void VexelButton::OnPointerDown(const PointerEvent&) {
    InitializeJustOnce();
    if (!IsActive())
        return;
    SetLocalScale(_originLocalSmallingScale);
    const Color c = _originColor;
    Graphic::SetColor({c.R * PressedShade, c.G * PressedShade, c.B * PressedShade, c.A});
    EngineGlobal::Sounds().PlayBySoundTemplate(ButtonSound);
}

void VexelButton::OnPointerUp(const PointerEvent& event) {
    InitializeJustOnce();
    if (!IsActive())
        return;
    // The rest look returns before the drag test, so a drag that ends here lifts the button
    // without clicking it.
    ShowRest();
    if (event.IsDragging)
        return;
    // The point is pulled in by the press scale, so a finger that ends just past the edge still counts.
    const Vec2 local = InverseTransformPoint(event.Position) * ButtonDownScalingRate;
    const Rect rect = LocalRect();
    const bool inside =
        local.X >= rect.X && local.X < rect.X + rect.Width && local.Y >= rect.Y && local.Y < rect.Y + rect.Height;
    if (inside)
        OnClick.Invoke();
}

}  // namespace Vexel
