/*
 * Shows the steering hint and decides frame by frame whether it should be visible. Initialize
 * builds a fade-in and a fade-out that are kept and replayed, and starts with the hint shown.
 * UpdateLogic then reads the joystick and the keys, and switches between the two sequences through
 * `_isEnableTutorial`. Clear kills both sequences and drops their handles.
 */
#include "client/ui/stage/hud/TutorialControllerGroup.h"

#include "client/foundation/Localize.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/ui/stage/hud/StageJoystick.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

TutorialControllerGroup::TutorialControllerGroup() {
    // The group covers its whole parent, so it must not take the presses meant for the joystick.
    ReceivesInput = false;
    StretchOverParent();
    // Over the joystick's area, below the hero.
    _tutorialControllerAnimation = &AddChild<RigView>("_tutorialControllerAnimation", ANIMATION_PATH);
    _tutorialControllerAnimation->SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
    _tutorialControllerAnimation->SetSize({200, 200});
    _tutorialTextBackground = &AddChild<Image>("_tutorialTextBackground", PillShape(Colors::Inset.WithAlpha(0.85f)));
    _tutorialTextBackground->SetAnchors({0.5f, 0.38f}, {0.5f, 0.38f});
    _tutorialTextBackground->SetSize({640, 84});
    _tutorialText = &_tutorialTextBackground->AddChild<Label>("_tutorialText", "", BodyText().OnOneLine());
    _tutorialText->StretchOverParent(Insets(20, 4));
}

void TutorialControllerGroup::Initialize(const StageJoystick& joystick, const IStageInput& keys) {
    _playerJoystick = &joystick;
    _keys = &keys;
    _prevTutorialTextBackgroundAlpha = _tutorialTextBackground->Alpha();
    _tutorialText->SetText(Localize("UI_TUTORIAL_JOYSTICK"));
    // The sequences are built not to end themselves, so those of an earlier call have to be killed
    // before their handles are overwritten.
    _tutorialGroupFadeInSequence.Kill();
    _tutorialGroupFadeOutSequence.Kill();
    // Paused when built, and kept after completion, because UpdateLogic restarts it whenever the
    // hint comes back. The callback starts the looping hand animation again on each replay.
    _tutorialGroupFadeInSequence =
        Tweens::Sequence(*this)
            .AppendCallback([this] { _tutorialControllerAnimation->Play("animation", true); })
            .Append(Tweens::Fade(*_tutorialControllerAnimation, 1, FADEINTIME).From(0.0f))
            .Join(Tweens::Fade(*_tutorialText, 1, FADEINTIME).From(0.0f))
            .Join(Tweens::Fade(*_tutorialTextBackground, _prevTutorialTextBackgroundAlpha, FADEINTIME).From(0.0f))
            .SetAutoKill(false)
            .Pause();
    _tutorialGroupFadeOutSequence = Tweens::Sequence(*this)
                                        .Append(Tweens::Fade(*_tutorialControllerAnimation, 0, FADEOUTTIME))
                                        .Join(Tweens::Fade(*_tutorialText, 0, FADEOUTTIME))
                                        .Join(Tweens::Fade(*_tutorialTextBackground, 0, FADEOUTTIME))
                                        .SetAutoKill(false)
                                        .Pause();
    _nonControlledTime = 0;
    _isEnableTutorial = true;
    _tutorialGroupFadeInSequence.Restart();
}

void TutorialControllerGroup::UpdateLogic(float stageRunningTime, float deltaTime) {
    // Nothing to do before Initialize. It sets the keys together with the joystick, so one check
    // covers both pointers.
    if (!_playerJoystick)
        return;
    // Hide clears the flag, so the fade-out is started once and later frames just return.
    if (stageRunningTime > ShownSeconds) {
        if (_isEnableTutorial)
            Hide();
        return;
    }
    // Squared lengths spare the root: 1e-10 corresponds to a direction 0.00001 long. Both sources
    // must be at rest to count as idle.
    const bool idle =
        _playerJoystick->Direction().SqrMagnitude() < 1e-10f && KeyboardDirection(*_keys).SqrMagnitude() < 1e-10f;
    if (idle && !_isEnableTutorial) {
        _nonControlledTime += deltaTime;
        // At 60 frames a second this takes 80 frames, 1.333 s.
        if (_nonControlledTime > IdleSecondsBeforeShowing) {
            _isEnableTutorial = true;
            _tutorialGroupFadeInSequence.Restart();
            _tutorialGroupFadeOutSequence.Pause();
        }
    } else if (!idle && !_isEnableTutorial) {
        // Steering while the hint is hidden starts the count over, so only an unbroken idle spell
        // brings it back.
        _nonControlledTime = 0;
    } else if (!idle) {
        Hide();
    }
}

// The fade-in is paused first, because both sequences drive the same alphas and would otherwise
// pull against each other.
void TutorialControllerGroup::Hide() {
    _tutorialGroupFadeInSequence.Pause();
    _tutorialGroupFadeOutSequence.Restart();
    _nonControlledTime = 0;
    _isEnableTutorial = false;
}

void TutorialControllerGroup::Clear() {
    _tutorialGroupFadeInSequence.Kill();
    _tutorialGroupFadeOutSequence.Kill();
    _tutorialGroupFadeInSequence = {};
    _tutorialGroupFadeOutSequence = {};
}

}  // namespace Vexel
