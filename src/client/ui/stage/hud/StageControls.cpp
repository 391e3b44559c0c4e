/*
 * Drives game speed and auto-play from two buttons that share the same look: a label, a disc and a
 * ring of dashes turned by a looping tween. Each Initialize decides whether its button shows,
 * rebuilds the ring's tween and the click handler, and switches the feature on at once. The speed
 * button cycles its state and passes it to the scene's time scale and the optional Timer, while
 * the auto-play button passes its state to the controller and a panel callback.
 */
#include "client/ui/stage/hud/StageControls.h"

#include <cmath>

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr float ControlSize = 120;

void SetTimeScale(float timeScale) {
    // With no current scene the call does nothing; the button's own state still changes.
    if (BaseScene* scene = EngineGlobal::Scenes().GetCurrentScene())
        scene->TimeScale().ChangeTimeScale(timeScale);
}

Label& AddControlLabel(VexelButton& button, const char* text) {
    button.SetShape(HudPanelShape());
    button.SetSize({ControlSize, ControlSize});
    Label& label = button.AddChild<Label>("_iconText", text, NumberText().Sized(36).OnOneLine());
    label.StretchOverParent();
    return label;
}

// A disc behind the label and a ring of dashes around it that turns while the control is on.
void AddCircles(VexelButton& button, Image*& rotateCircle, Image*& backgroundCircle) {
    backgroundCircle = &button.AddChild<Image>("_backgroundCircle", PillShape(Colors::PrimaryLip.WithAlpha(0.6f)));
    backgroundCircle->StretchOverParent(Insets(8));
    // AddControlLabel has already added the label, so the disc must move to the front of the child
    // list to be drawn behind it.
    backgroundCircle->SetAsFirstSibling();
    rotateCircle = &button.AddChild<Image>("_rotateCircle");
    rotateCircle->StretchOverParent(Insets(-6));
    rotateCircle->ReceivesInput = false;
    for (int i = 0; i < 8; ++i) {
        Image& dash = rotateCircle->AddChild<Image>(Format("_dash{0}", i), PillShape(Colors::Primary));
        dash.SetAnchors(Anchor::Center, Anchor::Center);
        dash.SetSize({16, 8});
        // Dashes stand 45 degrees apart on a circle of radius 64, and the factor turns degrees
        // into radians. Dash 2 is at 90 degrees, so at (0, 64), and is rotated by 180. The extra
        // 90 lays each dash's long side along the ring instead of pointing outwards.
        const float angle = static_cast<float>(i) * 45 * 0.017453292f;
        dash.SetAnchoredPosition({std::cos(angle) * 64, std::sin(angle) * 64});
        dash.SetLocalRotation(static_cast<float>(i) * 45 + 90);
    }
    backgroundCircle->SetActive(false);
    rotateCircle->SetActive(false);
}

// One turn a second, forever, kept for replays and paused until the control is on.
Tween RingSpin(Image& rotateCircle) {
    return Tweens::Sequence(rotateCircle)
        .Append(Tweens::LocalRotate(rotateCircle, -360, 1, Tweens::RotateMode::Full).SetEase(Ease::Linear))
        .OnComplete([&rotateCircle] { rotateCircle.SetLocalRotation(0); })
        .SetLoops(-1)
        .SetAutoKill(false)
        .Pause();
}

}  // namespace

AccelerationButton::AccelerationButton() {
    _iconText = &AddControlLabel(*this, "x1.0");
    AddCircles(*this, _rotateCircle, _backgroundCircle);
}

void AccelerationButton::Initialize(Shared::StageType stageType, std::optional<int> chapterNumber,
                                    std::optional<int> defenceNumber) {
    _currentAccelerationType = AccelerationType::x1_0;
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Stays true when there is no player data, so the button is offered then too; the error is
    // logged only if a GameClient exists.
    bool available = true;
    if (!data && ProcessWide<GameClient>::TryGet()) {
        Log::I().Error("GameClient.CS.UserGameData가 비어있습니다. 확인이 필요합니다.");
    } else if (data) {
        switch (stageType) {
            case Shared::StageType::Chapter:
                // The chapter itself must have been cleared: with 4 as the highest, chapter 4
                // qualifies and chapter 5 does not. An absent chapter number counts as not
                // available.
                available = chapterNumber && data->ClearedHighestChapter >= *chapterNumber;
                break;
            case Shared::StageType::ChapterChallenge:
            case Shared::StageType::Raid: available = true; break;
            case Shared::StageType::Defence:
                available = defenceNumber && data->ClearedHighestDefenceNumber >= *defenceNumber;
                break;
            case Shared::StageType::Dungeon:
            case Shared::StageType::Laboratory: available = false; break;
            default: Log::I().Error(Format("{0}이 구현되지 않았습니다.", stageType)); available = false;
        }
    }
    if (!available) {
        DisableButton();
        if (Timer)
            Timer->DisableAccelerationText();
        return;
    }
    // EnableButton resets the state to x1.0, so the single step after it lands on x1.5 whatever
    // speed an earlier stage ended with.
    EnableButton();
    ChangeStageAccleration();
}

void AccelerationButton::EnableButton() {
    // A repeated Initialize would otherwise leave two tweens turning the same ring.
    _rotateCircleSequence.Kill();
    _rotateCircleSequence = RingSpin(*_rotateCircle);
    _rotateCircle->SetActive(false);
    _backgroundCircle->SetActive(false);
    // Handlers add up, so without the clear a second Initialize would make one click advance two
    // steps.
    onClick().Clear();
    onClick().Add([this] { ChangeStageAccleration(); });
    _currentAccelerationType = AccelerationType::x1_0;
    _iconText->SetText("x1.0");
    _iconText->SetStyle(NumberText().Sized(36).Tinted(Colors::Text).OnOneLine());
    _isButtonEnable = true;
    SetInteractable(true);
    SetActive(true);
}

void AccelerationButton::DisableButton() {
    // With the flag down, PauseAccelerationButton and ResumeAccelerationButton return at once, so
    // a boss fight cannot change the time scale through a button that is not offered.
    _isButtonEnable = false;
    SetActive(false);
    _rotateCircle->SetActive(false);
    _backgroundCircle->SetActive(false);
    _rotateCircleSequence.Pause();
}

void AccelerationButton::ChangeStageAccleration() {
    struct Step {
        AccelerationType Next;
        float TimeScale;
        const char* Text;
    };
    // Indexed by the current speed, each row holds what comes after it, so the rows must follow
    // the numbering of AccelerationType. From x2_0, which is 2, the third row leads back to x1.0.
    static constexpr Step steps[] = {{AccelerationType::x1_5, 1.5f, "x1.5"},
                                     {AccelerationType::x2_0, 2.0f, "x2.0"},
                                     {AccelerationType::x1_0, 1.0f, "x1.0"}};
    const Step& step = steps[ToNumber(_currentAccelerationType)];
    _currentAccelerationType = step.Next;
    SetTimeScale(step.TimeScale);
    const bool fast = step.Next != AccelerationType::x1_0;
    _iconText->SetText(step.Text);
    _iconText->SetStyle(NumberText().Sized(36).Tinted(fast ? AccelerationColor : Colors::Text).OnOneLine());
    if (Timer) {
        if (fast)
            Timer->EnableAccelerationText(step.Text);
        else
            Timer->DisableAccelerationText();
    }
    _rotateCircle->SetActive(fast);
    _backgroundCircle->SetActive(fast);
    if (fast) {
        // The ring turns faster at the higher speed: one turn per second of the tween's time at
        // x1.5, one and a half at x2.0.
        _rotateCircleSequence.Restart();
        _rotateCircleSequence.SetSpeed(step.Next == AccelerationType::x1_5 ? 1.0f : 1.5f);
    } else {
        _rotateCircleSequence.Pause();
    }
}

// Sets the scene to x1.0 but leaves _currentAccelerationType alone, since ResumeAccelerationButton
// reads the chosen speed from it. The ring and the Timer's label are not touched; only the
// button's text is dimmed and its input cut.
void AccelerationButton::PauseAccelerationButton() {
    if (!_isButtonEnable)
        return;
    SetTimeScale(1);
    SetInteractable(false);
    _iconText->SetStyle(NumberText().Sized(36).Tinted(Colors::Text.WithAlpha(0.4f)).OnOneLine());
}

void AccelerationButton::ResumeAccelerationButton() {
    if (!_isButtonEnable)
        return;
    // In the order of AccelerationType, and in step with the scales in ChangeStageAccleration: a
    // pause at x2.0 has index 2 and resumes at 2.0.
    static constexpr float timeScales[] = {1.0f, 1.5f, 2.0f};
    const bool fast = _currentAccelerationType != AccelerationType::x1_0;
    _iconText->SetStyle(NumberText().Sized(36).Tinted(fast ? AccelerationColor : Colors::Text).OnOneLine());
    SetTimeScale(timeScales[ToNumber(_currentAccelerationType)]);
    SetInteractable(true);
}

AutoPlayButton::AutoPlayButton() {
    _iconText = &AddControlLabel(*this, "AUTO");
    _iconText->SetStyle(NumberText().Sized(30).OnOneLine());
    AddCircles(*this, _rotateCircle, _backgroundCircle);
}

// The controller and callback are stored first, but neither is called when the button ends up
// hidden for want of player data or because auto-play is not open.
void AutoPlayButton::Initialize(bool isAutoPlayActivated, PlayerCharacterController* controller,
                                std::function<void(bool shown)> showAutoPlayUI) {
    _controller = controller;
    _showAutoPlayUI = std::move(showAutoPlayUI);
    if (!GameClient::CachedPlayerData()) {
        if (ProcessWide<GameClient>::TryGet())
            Log::I().Warn("GameClient.CS.UserGameData가 비어있습니다. 확인이 필요합니다.");
        SetActive(false);
        return;
    }
    _isAutoPlayActivated = isAutoPlayActivated;
    if (!isAutoPlayActivated) {
        SetActive(false);
        return;
    }
    _rotateCircleSequence.Kill();
    _rotateCircleSequence = RingSpin(*_rotateCircle);
    onClick().Clear();
    onClick().Add([this] { ToggleAutoPlay(); });
    SetInteractable(true);
    SetActive(true);
    // Calls EnableAutoPlay directly because _isAutoPlayActivated is already true here;
    // ToggleAutoPlay would switch it off.
    EnableAutoPlay();
}

void AutoPlayButton::ToggleAutoPlay() {
    if (_isAutoPlayActivated)
        DisableAutoPlay();
    else
        EnableAutoPlay();
}

// Sets the state and look before telling the controller and then the panel. Either may be absent,
// in which case the button still changes. DisableAutoPlay mirrors these steps in the same order.
void AutoPlayButton::EnableAutoPlay() {
    _isAutoPlayActivated = true;
    _iconText->SetStyle(NumberText().Sized(30).Tinted(AIEnableColor).OnOneLine());
    _rotateCircle->SetActive(true);
    _backgroundCircle->SetActive(true);
    _rotateCircleSequence.Restart();
    if (_controller)
        _controller->SwitchAutoPlay(true);
    if (_showAutoPlayUI)
        _showAutoPlayUI(true);
}

void AutoPlayButton::DisableAutoPlay() {
    _isAutoPlayActivated = false;
    _iconText->SetStyle(NumberText().Sized(30).OnOneLine());
    _rotateCircle->SetActive(false);
    _backgroundCircle->SetActive(false);
    _rotateCircleSequence.Pause();
    if (_controller)
        _controller->SwitchAutoPlay(false);
    if (_showAutoPlayUI)
        _showAutoPlayUI(false);
}

}  // namespace Vexel
