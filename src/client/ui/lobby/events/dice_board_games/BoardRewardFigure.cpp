/*
 * Builds a tappable reward that shows either an animated rig or a still icon, depending on whether
 * ShowKit or ShowSculpture is called after construction. The press handlers switch the whole
 * button between two scales, while FaceInward mirrors just the rig inside it.
 */
#include "client/ui/lobby/events/dice_board_games/BoardRewardFigure.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using namespace ScreenKit;

BoardRewardFigure::BoardRewardFigure(ItemType itemType, float restScale, float pressedScale)
    : _itemType(itemType), _restScale(restScale), _pressedScale(pressedScale) {
    SetShape(Shape{.Top = Color{0, 0, 0, 0}, .Radius = 0});
    SetLocalScale(restScale);
    OnClick.Add([this] { BriefPopup::AddBriefPopupToUIRoot(_itemType, *this); });
}

void BoardRewardFigure::ShowKit(const std::string& animationPath) {
    SetSize({300, 600});
    _figure = &Place(AddChild<RigView>("_figure", animationPath),
                     {.Size = {300, 600}, .Pin = Anchor::Center, .Input = false});
    Rig& rig = _figure->GetRig();
    rig.SetSkins({"BasicBody", "BasicHead"});
    if (RigBone* root = rig.FindBone("root"))
        root->LocalPosition.Y -= 2.2f;
    // Idle loops on track 1 while blink and point use tracks 0 and 4, so they can overlap without
    // stopping it. The interval comes first in both sequences: the first blink is at 3 s, the
    // first point at 7 s, and both fall due at 21 s.
    rig.SetAnimation(1, "idle", true);
    // Both repeats are owned by the figure and end with it.
    Tweens::Sequence(*this)
        .AppendInterval(BLINK_PERIOD)
        .AppendCallback([this] {
            _figure->GetRig().SetAnimation(0, "blink", false);
            _figure->GetRig().AddEmptyAnimation(0);
        })
        .SetLoops(Tween::Forever)
        .SetUnscaled();
    Tweens::Sequence(*this)
        .AppendInterval(POINT_PERIOD)
        .AppendCallback([this] {
            _figure->GetRig().SetAnimation(4, "point", false);
            _figure->GetRig().AddEmptyAnimation(4);
        })
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

void BoardRewardFigure::ShowSculpture(const std::string& iconPath) {
    SetSize({150, 150});
    Image& icon = Place(AddImage(*this, "_icon"), {.Size = {150, 150}, .Pin = Anchor::Center, .Input = false});
    icon.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(iconPath));
    icon.PreservesAspect = true;
}

void BoardRewardFigure::FaceInward() {
    // A sculpture has no rig to turn, so the call does nothing for it.
    if (!_figure)
        return;
    const Vec2 scale = _figure->LocalScale();
    // Taking the absolute value first makes repeated calls harmless: at x -200 a scale of 1
    // becomes -1 and stays -1. The position has to be set before this is called.
    _figure->SetLocalScale({Position().X < 0 ? -std::abs(scale.X) : std::abs(scale.X), scale.Y});
}

void BoardRewardFigure::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    SetLocalScale(_pressedScale);
}

void BoardRewardFigure::OnPointerUp(const PointerEvent& event) {
    // The size is restored before the base class handles the release, so whatever that sets off
    // finds the figure at its resting scale.
    SetLocalScale(_restScale);
    Button::OnPointerUp(event);
}

}  // namespace Vexel
