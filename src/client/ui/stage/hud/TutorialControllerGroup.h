// The joystick hint of the tutorial: a hand that shows how to steer. It fades out as soon as the player steers,
// comes back after a short idle spell, and goes for good once the stage has run 30 seconds.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"

namespace Vexel {

using namespace Engine;

class StageJoystick;
class IStageInput;

class TutorialControllerGroup : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/HUDs/TutorialController/TutorialControllerGroup";
    static constexpr const char* ANIMATION_PATH = "Stages/UIs/HUDs/TutorialController/TutorialControllerAnimation";
    static constexpr float ShownSeconds = 30;
    static constexpr float IdleSecondsBeforeShowing = 1.33f;

    TutorialControllerGroup();

    // The keys steer as the joystick does, so holding one sends the hint away too.
    void Initialize(const StageJoystick& joystick, const IStageInput& keys);
    // Every frame, with the stage's running time and the frame's time.
    void UpdateLogic(float stageRunningTime, float deltaTime);
    void Clear();
    bool IsEnabled() const { return _isEnableTutorial; }

    float FADEINTIME = 0.25f;
    float FADEOUTTIME = 0.1f;

private:
    void Hide();

    RigView* _tutorialControllerAnimation;
    Image* _tutorialTextBackground;
    Label* _tutorialText;
    const StageJoystick* _playerJoystick = nullptr;
    const IStageInput* _keys = nullptr;
    Tween _tutorialGroupFadeInSequence;
    Tween _tutorialGroupFadeOutSequence;
    bool _isEnableTutorial = false;
    float _nonControlledTime = 0;
    float _prevTutorialTextBackgroundAlpha = 1;
};

}  // namespace Vexel
