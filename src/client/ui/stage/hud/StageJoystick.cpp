/*
 * Turns a thumb's position into a steering direction and draws the base and handle that show it.
 * Presses and drags meet in Follow, which places the handle and computes the direction, while a
 * release goes to Reset. Initialize has to come first, because it loads the stored mode and
 * records the place to which Reset returns the base.
 */
#include "client/ui/stage/hud/StageJoystick.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr float BackgroundSize = 340;
constexpr float HandleSize = 150;

}  // namespace

StageJoystick::StageJoystick() {
    // The whole lower part of the stage takes the thumb, not only the drawn base.
    BlocksPointer = true;
    _background = &AddChild<Image>("_background", Shape{.Top = Colors::Inset.WithAlpha(0.45f),
                                                        .Radius = BackgroundSize,
                                                        .Border = Colors::Secondary.WithAlpha(0.7f),
                                                        .BorderWidth = 6});
    _background->SetSize({BackgroundSize, BackgroundSize});
    _background->SetIgnoresLayout(true);
    _background->ReceivesInput = false;
    _handle = &_background->AddChild<Image>(
        "_handle",
        Shape{.Top = Colors::Secondary, .Bottom = Colors::SecondaryLow, .Radius = HandleSize, .Gloss = 0.4f});
    _handle->SetSize({HandleSize, HandleSize});
    _handle->SetIgnoresLayout(true);
}

JoystickType StageJoystick::GetCurrentJoystickTypeSetting() {
    const std::string stored = Preferences::Current().GetString(JOYSTICK_KEY, EnumName(JoystickType::Dynamic));
    if (const std::optional<JoystickType> parsed = TryParseEnum<JoystickType>(stored))
        return *parsed;
    // The warning names the mode a failed read leaves behind, the first one, as it always has.
    Log::I().Warn(Format("JoystickType 설정이 잘못됨. {0}", EnumName(JoystickType::Fixed)));
    return JoystickType::Dynamic;
}

void StageJoystick::SetCurrentJoystickTypeSetting(JoystickType joystickType) {
    Preferences::Current().SetString(JOYSTICK_KEY, EnumName(joystickType));
}

void StageJoystick::Initialize() {
    _background->SetAnchors(Anchor::Bottom, Anchor::Bottom);
    _background->SetAnchoredPosition({0, 420});
    // Read after the anchors and the offset are set, since it depends on both. Reset sends the
    // base back here after a floating or dynamic press has moved it.
    _fixedPosition = _background->LocalPosition();
    _type = GetCurrentJoystickTypeSetting();
    Reset();
}

void StageJoystick::Reset() {
    _isTouched = false;
    _direction = {};
    _background->SetLocalPosition(_fixedPosition);
    _handle->SetLocalPosition({});
}

void StageJoystick::Show(bool isShown) {
    SetActive(isShown);
    if (isShown)
        UISystem::Current().HandHeldPressTo(*this);
}

// Gives the point in the space in which the base's local position is measured, so that Follow can
// subtract one from the other.
Vec2 StageJoystick::ToLocal(Vec2 canvasPosition) const {
    return InverseTransformPoint(canvasPosition);
}

void StageJoystick::OnPointerDown(const PointerEvent& event) {
    _isTouched = true;
    // With the base centred under the thumb the first offset is zero, so the press steers nowhere
    // until the thumb moves. A fixed base stays, and a press off its centre steers at once.
    if (_type != JoystickType::Fixed)
        _background->SetLocalPosition(ToLocal(event.Position));
    Follow(event.Position);
}

void StageJoystick::OnPointerUp(const PointerEvent&) {
    Reset();
}

void StageJoystick::Follow(Vec2 canvasPosition) {
    // A drag that arrives without a press, or after the release, must not steer.
    if (!_isTouched)
        return;
    const Vec2 point = ToLocal(canvasPosition);
    Vec2 offset = point - _background->LocalPosition();
    const float length = offset.Magnitude();
    // With the thumb 200 to the right of the base, a dynamic base moves 50 to the right and the
    // handle sits 150 from its centre. In the other modes the base stays and the handle alone is
    // held at 150. The length is above zero in this branch, so the divisions are defined.
    if (length > HandleRange) {
        // A dynamic joystick drags its base along, so the thumb never leaves the rim.
        if (_type == JoystickType::Dynamic)
            _background->SetLocalPosition(point - offset * (HandleRange / length));
        offset = offset * (HandleRange / length);
    }
    _handle->SetLocalPosition(offset);
    // A thumb 75 from the centre gives a direction 0.5 long, and one at the rim or beyond gives 1.
    _direction = offset / HandleRange;
}

}  // namespace Vexel
