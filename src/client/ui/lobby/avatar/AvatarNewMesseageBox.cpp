/*
 * Builds the bubble once, then on each update hangs it on one of three parents: the left anchor,
 * the right anchor or the target itself. The choice depends on how far the target reaches past the
 * canvas edges. Until a target is given, the tails and the text stay hidden.
 */
#include "client/ui/lobby/avatar/AvatarNewMesseageBox.h"

#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

AvatarNewMesseageBox::AvatarNewMesseageBox() {
    SetSize({300, 110});
    ReceivesInput = false;
    _messeageBoxImage = &AddImage(*this, "_messeageBoxImage", {.Input = false});
    _messeageBoxImage->SetShape(Theme::PillShape(Color::White));
    _messeageBoxImage->StretchOverParent();
    // Each tail is a one-glyph label pinned to an edge of the bubble and shifted 24 outwards.
    const auto tail = [this](const char* name, const char* glyph, Vec2 pin, Vec2 offset) {
        return &AddText(*this, name, glyph, CaptionText().Tinted(Color::White).OnOneLine(),
                        {.Size = {40, 40}, .Pin = {pin, offset}, .Input = false});
    };
    _leftTail = tail("_leftTail", "◀", Anchor::Left, {-24, 0});
    _rightTail = tail("_rightTail", "▶", Anchor::Right, {24, 0});
    _upTail = tail("_upTail", "▲", Anchor::Top, {0, 24});
    TextStyle dark = CaptionText().Tinted(Theme::Colors::TextOnLight).OnOneLine();
    dark.Outline = {};
    _text = &AddText(*this, "_text", "", dark, {.Size = {280, 90}, .Pin = Anchor::Center, .Input = false});
}

void AvatarNewMesseageBox::Initialize(Widget& target, Widget& leftPosition, Widget& rightPosition,
                                      const std::string& text) {
    _target = &target;
    _leftPositionTransform = &leftPosition;
    _rightPositionTransform = &rightPosition;
    _text->SetText(text);
}

void AvatarNewMesseageBox::AttachTo(Widget& parent, Vec2 anchoredPosition) {
    // Runs on each update, so the parent is changed only when the place has really changed.
    if (Parent() != &parent)
        SetParent(&parent, Keep::Local);
    SetLocalScale(1);
    PinTo(Anchor::Center, anchoredPosition);
}

void AvatarNewMesseageBox::ShowTails(bool left, bool right, bool up) {
    _leftTail->SetActive(left);
    _rightTail->SetActive(right);
    _upTail->SetActive(up);
    // The text goes with the tails: with all three off it is hidden too.
    _text->SetActive(left || right || up);
}

void AvatarNewMesseageBox::Update() {
    if (!_messeageBoxImage->IsEnabled() || !_target) {
        ShowTails(false, false, false);
        return;
    }
    const Rect target = _target->CanvasRect();
    const float left = target.X;
    const float right = target.X + target.Width;
    // Canvas positions count from the centre, so the edges lie at -540 and 540. A target 200 wide
    // may overhang by 0.4 * 200 = 80: the bubble moves beside it once its left edge is below -620
    // or its right edge above 620.
    if (left + HalfViewWidth < -OverhangShare * target.Width) {
        AttachTo(*_leftPositionTransform, {0, 0});
        ShowTails(true, false, false);
    } else if (right - HalfViewWidth > OverhangShare * target.Width) {
        AttachTo(*_rightPositionTransform, {0, 0});
        ShowTails(false, true, false);
    } else {
        // For a target 200 high the offset is 180 downwards.
        AttachTo(*_target, {0, -0.9f * _target->Size().Y});
        ShowTails(false, false, true);
    }
}

}  // namespace Vexel
