/*
 * Builds small shared widgets out of images and tweens. The constructors create the child nodes
 * once and keep plain pointers to them, while Initialize and Play can be called again on the same
 * widget to change the hero or restart the sweep. AddWheelSpokes stands apart and adds its lines
 * to a wheel that the caller owns.
 */
#include "client/ui/common/CommonWidgets.h"

#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr float IconSize = 100;
constexpr float StarsScale = 0.55f;
constexpr float BarMoveSeconds = 0.45f;
constexpr float FlashFadeSeconds = 0.75f;

}  // namespace

void CustomActionButton::OnPointerDown(const PointerEvent& event) {
    // The base class handles the press first, so the action runs after the button has updated
    // itself. With no action set this is an ordinary button.
    Button::OnPointerDown(event);
    if (_pointerDownAction)
        _pointerDownAction(event);
}

void CustomActionButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (_pointerUpAction)
        _pointerUpAction(event);
}

PlayerProfileIcon::PlayerProfileIcon() {
    SetSize({IconSize, IconSize});
    _profileImage = &AddChild<Image>("_profileImage", Theme::PillShape(Theme::Colors::Inset));
    _profileImage->StretchOverParent();
    _elementIcon = &AddChild<Image>("_elementIcon");
    // The offset pushes the icon 8 units out over the portrait's top left corner.
    _elementIcon->PinTo(Anchor::TopLeft, {-8, 8});
    _elementIcon->SetSize({IconSize * 0.38f, IconSize * 0.38f});
    _gradeStarDisplayer = &AddChild<CharacterGradeStarDisplayer>("_gradeStarDisplayer");
    _gradeStarDisplayer->PinTo(Anchor::Bottom, {0, -10});
    // Four stars of the displayer's own size would overhang the portrait.
    _gradeStarDisplayer->SetLocalScale(StarsScale);
}

// Can be called again for another hero: sprites, tints and stars are all replaced. The portrait is
// that of the hero's default disguise kit, whatever kit a player may have chosen.
void PlayerProfileIcon::Initialize(HeroType heroType, Grade grade) {
    _grade = grade;
    const StaticDataRepository& data = StaticDataRepository::Instance();
    const DisguiseKitId kit = data.Disguises().GetDefaultKitId(heroType);
    ResourcePool& pool = ResourcePool::Instance();
    _profileImage->SetSprite(pool.LoadResource<Sprite>(data.Disguises().GetDisguiseKitImagePath(kit).SD_FaceImagePath));
    // Until now the image was a tinted pill. White leaves the sprite in its own colours.
    _profileImage->SetColor(Color::White);
    _elementIcon->SetSprite(
        pool.LoadResource<Sprite>(IconPathExtensions::IconPath(data.Heroes().Get(heroType).ElementType)));
    _elementIcon->SetColor(Color::White);
    _gradeStarDisplayer->Initialize(grade, false);
}

WhiteWipeEffect::WhiteWipeEffect() {
    StretchOverParent();
    // The bar starts and ends at fixed heights, and clipping hides whatever part of it lies
    // outside this widget.
    ClipsChildren = true;
    ReceivesInput = false;
    _whiteScreen = &AddChild<Image>("_whiteScreen", Shape{.Top = Color::White});
    _whiteScreen->StretchOverParent();
    _whiteScreen->SetColor(Color::White.WithAlpha(0));
    _whiteBar = &AddChild<Image>("_whiteBar", Shape{.Top = Color::White, .Bottom = Color::White.WithAlpha(0.4f)});
    _whiteBar->SetSize({CanvasWidth, 60});
    _whiteBar->SetLocalPosition({0, BarStartY});
}

void WhiteWipeEffect::Play() {
    // A sweep still running would go on moving the bar and fading the screen against the new one,
    // so it is killed before both are put back to their start.
    Tweens::Kill(*this);
    _whiteBar->SetLocalPosition({_whiteBar->LocalPosition().X, BarStartY});
    _whiteScreen->SetColor(Color::White.WithAlpha(0));
    Image& screen = *_whiteScreen;
    // The steps run one after another: the bar rises for 0.45 seconds, the screen turns white at
    // once through a fade of no length, then clears over 0.75 seconds.
    Tweens::Sequence(*this)
        .Append(Tweens::LocalMoveY(*_whiteBar, BarEndY, BarMoveSeconds))
        .Append(Tweens::Fade(screen, 1, 0))
        .Append(Tweens::Fade(screen, 0, FlashFadeSeconds));
}

void AddWheelSpokes(Widget& wheel, int count, float firstDegrees, float length) {
    const float segment = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        Image& spoke = wheel.AddChild<Image>(Format("_spoke{0}", i), Shape{.Top = {1, 1, 1, 0.35f}});
        spoke.PinTo(Anchor::Center);
        spoke.SetSize({6, length});
        spoke.ReceivesInput = false;
        // Pivoted at its foot, so that it turns about the wheel's middle to the edge between two segments.
        spoke.SetPivot({0.5f, 0});
        // Rotation counts anticlockwise, hence the minus, and half a segment moves the line from a
        // segment's centre to its edge. With 6 segments and the first at 0 degrees, the spokes
        // stand at 30, -30, -90 and so on.
        spoke.SetLocalRotation(-(firstDegrees + segment * static_cast<float>(i)) + segment / 2);
    }
}

}  // namespace Vexel
