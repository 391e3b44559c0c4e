// The banner that crosses the stage HUD when the stage warns of something: a monster rush, a boss, a stage effect or
// an enraged boss; and the top strip that pulses red through a boss warning.
#pragma once

#include "base/Enum.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

VEXEL_ENUM(WarningType, None = 0, Rush = 1, Boss = 2, StageEffectMeteor = 3, StageEffectIceArea = 4,
           StageEffectSandArea = 5, StageEffectLightning = 6, BossEnraged = 7);

class TopSpace : public Image {
public:
    TopSpace();

    void Initialize();
    void OnBossWarning();
    void OffBossWarning();
    bool IsWarning() const { return _bossHud->IsActive(); }

private:
    Image* _bossHud;
    Tween _bossHudSequence;
};

class WarningPopup : public Widget {
public:
    static constexpr float EndSeconds = 0.5f;
    // The stripes scroll from the banner's left edge until they lie this far left of it, then start again.
    static constexpr float StripeScrollEnd = -3647;
    static constexpr float StripeLength = 4800;
    static constexpr const char* ALARM_SOUND = "Sounds/SoundEffects/CommonSkills/11-Warning_SFX";

    explicit WarningPopup(TopSpace& topSpace);

    void Initialize();
    // Throws for `None` and values outside the enumeration, and leaves the banner as it was.
    void StartWarning(WarningType type);
    // Closes the banner half a second later; does nothing while none is showing.
    void EndWarning();
    // Three alarms 1.2 s of real time apart at the hero, which sound to the end even if the warning ends sooner; the
    // later two are timers of `owner`, dropped with it.
    static void SoundAlarm(const TweenOwner& owner);
    bool IsDisplaying() const { return _isDisplaying; }

private:
    void OnCompleteEndSequence();

    TopSpace& _topSpace;
    Image* _warningLineUpImage;
    Image* _warningLineDownImage;
    Image* _background;
    Label* _warningBoss;
    Label* _warningBossText;
    Label* _warningRushText;
    Label* _warningStageEffectText;
    Label* _warningBossEnragedText;
    Tween _beginSequence;
    Tween _repeatLineMoveSequence;
    Tween _repeatLineFadeSequence;
    Tween _repeatBackgroundSequence;
    Tween _repeatTextScalingSequence;
    Tween _endSequence;
    bool _isDisplaying = false;
};

}  // namespace Vexel
