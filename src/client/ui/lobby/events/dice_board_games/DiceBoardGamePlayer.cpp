#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePlayer.h"

#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The token stands on the upper half of its space, so that the amount written along the bottom of the space's card
// stays in sight; the figures of kits and sculptures stand as high.
constexpr float StandHeight = 56;

}  // namespace

DiceBoardGamePlayer::DiceBoardGamePlayer() {
    SetSize({130, 130});
    _groundCircle = &Place(AddImage(*this, "_groundCircle"),
                           {.Size = {110, 36}, .Pin = {Anchor::Bottom, {0, 4 + StandHeight}}, .Input = false});
    _groundCircle->SetShape(PillShape(Colors::Outline.WithAlpha(0.55f)));
    _skeleton = &Place(AddChild<RigView>("_skeleton", RIG_PATH),
                       {.Size = {130, 130}, .Pin = {Anchor::Center, {0, 30 + StandHeight}}, .Input = false});
}

void DiceBoardGamePlayer::Initialize() {
    Rig& rig = _skeleton->GetRig();
    _idleAnimation = rig.FindAnimation(IDLE_ANIMATION);
    _moveReadyAnimation = rig.FindAnimation(MOVE_READY_ANIMATION);
    _moveAnimation = rig.FindAnimation(MOVE_ANIMATION);
    _stopAnimation = rig.FindAnimation(STOP_ANIMATION);
    rig.SetAnimation(0, _idleAnimation, true);
}

void DiceBoardGamePlayer::BeginMove(float animationDuration) {
    Rig& rig = _skeleton->GetRig();
    rig.SetAnimation(0, _moveReadyAnimation, false).StretchTo(animationDuration);
    rig.AddAnimation(0, _moveAnimation, true);
}

void DiceBoardGamePlayer::EndMove(float animationDuration) {
    Rig& rig = _skeleton->GetRig();
    rig.SetAnimation(0, _stopAnimation, false).StretchTo(animationDuration);
    rig.AddAnimation(0, _idleAnimation, true);
}

void DiceBoardGamePlayer::FlipX(bool flipX) {
    const Vec2 scale = _skeleton->LocalScale();
    _skeleton->SetLocalScale({flipX ? -std::abs(scale.X) : std::abs(scale.X), scale.Y});
}

}  // namespace Vexel
