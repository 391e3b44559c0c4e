/*
 * Celebrates an unlock on one reusable popup, in two stages. InitializeForContent and
 * InitializeForSkill reduce their subject to a picture, a size and a target pose, and Initialize
 * resets the widgets and starts the lock stage at once. The icon stage runs only from a tap on the
 * full-screen background button, which is live from the start, so a tap can cut the lock stage
 * short. Each stage kills the tweens it would collide with before it starts its own. The caller's
 * callback runs last, after the popup has hidden itself.
 */
#include "client/ui/lobby/shell/UnlockContentPopup.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// 150 of 255: the dark copy of the icon under the lock.
constexpr Color LockerBackgroundColor{0, 0, 0, 150 / 255.0f};

// The box is twice the font size each way, 520 by 520 for a size of 260. It takes no input, so
// taps pass through to the background button.
Label& Effect(Widget& parent, std::string name, const char* look, float size) {
    Label& effect = AddText(parent, std::move(name), look, TitleText().Sized(size));
    effect.SetSize({size * 2, size * 2});
    effect.PinTo(Anchor::Center);
    effect.ReceivesInput = false;
    return effect;
}

}  // namespace

// The order of creation is the stacking order: scrim button, glow, icon, dark copy, lock, burst,
// message. Everything but the button refuses input, so a tap anywhere on the popup counts.
UnlockContentPopup::UnlockContentPopup() {
    StretchOverParent();
    _backgroundButton = &AddChild<VexelButton>("_backgroundButton");
    _backgroundButton->SetShape(ScrimShape());
    _backgroundButton->StretchOverParent();
    _backgroundButton->SetButtonScale({1, 1});
    _unlockGlow = &Effect(*this, "_unlockGlow", "✨", 260);
    _iconImage = &AddChild<Image>("_iconImage");
    _iconImage->PinTo(Anchor::Center);
    _iconImage->ReceivesInput = false;
    _lockerBackground = &AddChild<Image>("_lockerBackground");
    _lockerBackground->PinTo(Anchor::Center);
    _lockerBackground->ReceivesInput = false;
    _lockerIconSkeletonGraphic = &AddChild<Image>("_lockerIconSkeletonGraphic");
    _lockerIconSkeletonGraphic->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(LOCK_ICON_PATH));
    _lockerIconSkeletonGraphic->SetSize({160, 160});
    _lockerIconSkeletonGraphic->PinTo(Anchor::Center);
    _lockerIconSkeletonGraphic->ReceivesInput = false;
    _unlockEffect = &Effect(*this, "_unlockEffect", "💥", 200);
    _messageText = &AddText(*this, "_messageText", "", TitleText().Tinted(Colors::Gold));
    _messageText->SetSize({960, 200});
    _messageText->PinTo(Anchor::Center, {0, -330});
    _messageText->ReceivesInput = false;
}

// The icon is pinned to the popup's middle, so its offset counts from there. The target's centre
// goes out to the canvas, back into the popup's own space, and loses the popup's centre: in a 1000
// by 2000 popup whose rectangle starts at 0, 0, the point 800, 300 becomes 300, -700.
Vec2 UnlockContentPopup::ToIconPosition(const Widget& target) const {
    const Rect rect = target.LocalRect();
    const Vec2 onCanvas = target.TransformPoint({rect.X + rect.Width / 2, rect.Y + rect.Height / 2});
    const Rect own = LocalRect();
    return InverseTransformPoint(onCanvas) - Vec2{own.X + own.Width / 2, own.Y + own.Height / 2};
}

// The target is read only during this call and its pointer is not kept. Without one the move still
// plays, but from offset zero to zero and from scale one to one.
void UnlockContentPopup::InitializeForContent(const std::string& contentName, const std::string& picture,
                                              const Widget* target, std::function<void()> onCompleted) {
    const Vec2 size = target ? target->Size() : Vec2{SkillIconSize, SkillIconSize};
    const Vec2 targetPosition = target ? ToIconPosition(*target) : Vec2{};
    const Vec2 targetScale = target ? target->LocalScale() : Vec2{1, 1};
    Initialize(contentName, picture, size, {}, {1, 1}, targetPosition, targetScale, std::move(onCompleted));
}

// Level 1 supplies the name and icon. The target scale of zero at the middle is what makes the
// shared move sequence shrink the icon away.
void UnlockContentPopup::InitializeForSkill(const Shared::SkillLockStaticData& skillLock,
                                            std::function<void()> onCompleted) {
    const auto& skill = Shared::StaticDataRepository::Instance().Skills().Get({.Id = skillLock.SkillId, .Level = 1});
    Initialize(skill.Name, skill.IconResourcePath, {SkillIconSize, SkillIconSize}, {}, {1, 1}, {}, {0, 0},
               std::move(onCompleted));
}

void UnlockContentPopup::Initialize(const std::string& contentName, const std::string& picture, Vec2 size,
                                    Vec2 initialPosition, Vec2 initialLocalScale, Vec2 targetPosition,
                                    Vec2 targetLocalScale, std::function<void()> onIconMoveSequenceCompleted) {
    SetActive(true);
    SetAsLastSibling();
    // A 200 by 100 picture in a 250 by 250 box scales by min(1.25, 2.5) and becomes 250 by 125. An
    // empty path gives no sprite and leaves the box as passed; the size checks keep a zero side
    // out of the division.
    const Sprite* sprite = picture.empty() ? nullptr : ResourcePool::Instance().LoadResource<Sprite>(picture);
    // A content's button is seldom as square as its picture: the picture fills as much of it as its own shape
    // allows, unsquashed.
    if (sprite && sprite->Size().X > 0 && sprite->Size().Y > 0)
        size = sprite->Size() * std::min(size.X / sprite->Size().X, size.Y / sprite->Size().Y);
    _iconImage->SetSprite(sprite);
    // Size, place and scale are all set again, because an earlier run leaves the icon at its
    // target pose.
    _iconImage->SetSize(size);
    _iconImage->PinTo(Anchor::Center, initialPosition);
    _iconImage->SetLocalScale(initialLocalScale);
    _lockerBackground->SetSprite(sprite);
    _lockerBackground->SetSize(size);
    _lockerBackground->PinTo(Anchor::Center, initialPosition);
    _backgroundButton->SetEnabled(true);
    // The popup is reused, so the handler of the last unlock must go, or a tap would also send the
    // icon to the old target.
    _backgroundButton->onClick().Clear();
    _backgroundButton->onClick().Add(
        [this, targetPosition, targetLocalScale] { PlayIconMoveSequence(targetPosition, targetLocalScale); });
    _messageText->SetText(contentName + " " + Localize("UI_CONTENT_OPEN_POPUP_MESSAGE"));
    _onIconMoveSequenceCompleted = std::move(onIconMoveSequenceCompleted);
    PlayLockShakingSequence();
}

// The burst ends exactly as the lock's clip does.
void UnlockContentPopup::PlayLockShakingSequence() {
    _unlockGlow->SetActive(false);
    _unlockEffect->SetActive(false);
    _messageText->SetActive(false);
    // The whole colour is set, here and on the lock, because the end of an earlier run left both
    // at alpha zero.
    _lockerBackground->SetColor(LockerBackgroundColor);
    Image& lock = *_lockerIconSkeletonGraphic;
    // Killed before the rotation is reset, or a shake still running would turn the lock again.
    Tweens::Kill(lock);
    lock.SetActive(true);
    lock.SetLocalRotation(0);
    lock.SetColor(Color::White);
    Tweens::ShakeRotation(lock, LockAnimationLength, {.Strength = 25, .Vibrato = 14}).SetUnscaled().OnComplete([this] {
        _lockerIconSkeletonGraphic->SetAlpha(0);
        _lockerBackground->SetAlpha(0);
    });
    _lockShakingSequence.Kill();
    // With the present constants the burst appears at 1 - 0.6 = 0.4 seconds, grows for 0.6 and
    // goes at 1 second, as the shake completes and hides the lock.
    _lockShakingSequence = Tweens::Sequence(*this)
                               .AppendInterval(LockAnimationLength - UnlockEffectDuration)
                               .AppendCallback([this] {
                                   _unlockEffect->SetActive(true);
                                   _unlockEffect->SetLocalScale(0.3f);
                                   // This tween is not part of the sequence, so
                                   // PlayIconMoveSequence has to kill it separately.
                                   Tweens::Scale(*_unlockEffect, 1.2f, UnlockEffectDuration).SetUnscaled();
                               })
                               .AppendInterval(UnlockEffectDuration)
                               .AppendCallback([this] {
                                   _unlockEffect->SetActive(false);
                                   _unlockGlow->SetActive(true);
                                   _messageText->SetActive(true);
                               })
                               .SetUnscaled();
}

void UnlockContentPopup::PlayIconMoveSequence(Vec2 targetPosition, Vec2 targetLocalScale) {
    // A second tap would restart the move; Initialize enables the button again.
    _backgroundButton->SetEnabled(false);
    _lockShakingSequence.Kill();
    Tweens::Kill(*_lockerIconSkeletonGraphic);
    Tweens::Kill(*_unlockEffect);
    _unlockEffect->SetActive(false);
    // Set by hand, because the tap may come before the shake's completion has hidden the lock and
    // the dark copy. The same holds for the glow and message below.
    _lockerIconSkeletonGraphic->SetAlpha(0);
    _lockerBackground->SetAlpha(0);
    _unlockGlow->SetActive(true);
    _messageText->SetActive(true);
    _iconMoveSequence.Kill();
    // The glow holds for 0.5 seconds, the icon moves and scales together for 0.2, then rests for
    // 0.5, so the popup closes 1.2 seconds after the tap.
    _iconMoveSequence = Tweens::Sequence(*this)
                            .AppendInterval(0.5f)
                            .AppendCallback([this] {
                                _unlockGlow->SetActive(false);
                                _messageText->SetActive(false);
                            })
                            .Append(Tweens::AnchorMove(*_iconImage, targetPosition, 0.2f))
                            .Join(Tweens::Scale(*_iconImage, targetLocalScale, 0.2f))
                            .AppendInterval(0.5f)
                            .OnComplete([this] {
                                SetActive(false);
                                // The member is emptied before the call, so a callback that opens
                                // this popup for the next unlock can store its own callback
                                // without losing it.
                                if (auto onCompleted = std::exchange(_onIconMoveSequenceCompleted, {}))
                                    onCompleted();
                            })
                            .SetUnscaled();
}

}  // namespace Vexel
