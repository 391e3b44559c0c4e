// The celebration of a content or skill just opened: its icon waits under a shaking lock, the lock breaks with a burst
// and a glow, and a tap sends the icon to the content's button, or shrinks it away for a skill.
#pragma once

#include <functional>

#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace Shared {
struct SkillLockStaticData;
}  // namespace Shared

namespace Vexel {

class UnlockContentPopup final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ContentLocker/UnlockContentPopup";
    static constexpr const char* LOCK_ICON_PATH = "Lobbys/UIs/ContentLocker/Lock";
    // The stand-in lock's "lock" clip and the burst that ends with it.
    static constexpr float LockAnimationLength = 1;
    static constexpr float UnlockEffectDuration = 0.6f;
    static constexpr float SkillIconSize = 250;

    UnlockContentPopup();
    // The icon flies from the middle to `target`, a widget of the lobby, and takes its scale; without a target it
    // stays where it is.
    void InitializeForContent(const std::string& contentName, const std::string& picture, const Widget* target,
                              std::function<void()> onCompleted);
    void InitializeForSkill(const Shared::SkillLockStaticData& skillLock, std::function<void()> onCompleted);
    void Initialize(const std::string& contentName, const std::string& picture, Vec2 size, Vec2 initialPosition,
                    Vec2 initialLocalScale, Vec2 targetPosition, Vec2 targetLocalScale,
                    std::function<void()> onIconMoveSequenceCompleted);

    Label* _messageText = nullptr;
    Image* _iconImage = nullptr;
    VexelButton* _backgroundButton = nullptr;
    Image* _lockerBackground = nullptr;
    Image* _lockerIconSkeletonGraphic = nullptr;
    Label* _unlockEffect = nullptr;
    Label* _unlockGlow = nullptr;

private:
    void PlayLockShakingSequence();
    void PlayIconMoveSequence(Vec2 targetPosition, Vec2 targetLocalScale);
    // A position on the lobby's canvas as the icon's offset from the middle of the popup.
    Vec2 ToIconPosition(const Widget& target) const;

    Engine::Tween _lockShakingSequence;
    Engine::Tween _iconMoveSequence;
    std::function<void()> _onIconMoveSequenceCompleted;
};

}  // namespace Vexel
