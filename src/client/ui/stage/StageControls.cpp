/*
 * Runs the stage's speed and auto-play buttons. Each one's Initialize decides from the cached
 * player data and its arguments whether the button shows, and replaces its click handler. The
 * speed button then steps a small state through a table and writes the matching scale to the
 * current scene, while the auto-play button flips a flag and passes it to the hero's controller.
 * Pausing the speed leaves the chosen step in place, and resuming reads it back.
 */
#include "client/ui/stage/StageControls.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr float ControlSize = 120;

// Null where no client runs, as in previews.
const Shared::UserGameData* CachedUserGameData() {
    GameClient* client = ProcessWide<GameClient>::TryGet();
    return client ? client->CS().UserGameData() : nullptr;
}

// Does nothing when there is no current scene, so the button's own step can change without a scene
// to apply it to.
void SetTimeScale(float timeScale) {
    if (BaseScene* scene = EngineGlobal::Scenes().GetCurrentScene())
        scene->TimeScale().ChangeTimeScale(timeScale);
}

// Gives both buttons the same shape and size and returns the label, which the caller keeps to
// restyle later.
Label& AddControlLabel(VexelButton& button, const char* text) {
    button.SetShape(PillShape(Colors::Inset.WithAlpha(0.85f)));
    button.SetSize({ControlSize, ControlSize});
    Label& label = button.AddChild<Label>("_iconText", text, NumberText().Sized(36).OnOneLine());
    label.StretchOverParent();
    return label;
}

}  // namespace

AccelerationButton::AccelerationButton() {
    _iconText = &AddControlLabel(*this, "x1.0");
}

void AccelerationButton::Initialize(Shared::StageType stageType, std::optional<int> chapterNumber,
                                    std::optional<int> defenceNumber) {
    // Reset first because the call at the end of this method steps on from here: x1.0 becomes
    // x1.5.
    _currentAccelerationType = AccelerationType::x1_0;
    const Shared::UserGameData* data = CachedUserGameData();
    bool available = true;
    if (!data && ProcessWide<GameClient>::TryGet()) {
        Log::I().Error("GameClient.CS.UserGameData가 비어있습니다. 확인이 필요합니다.");
    } else if (data) {
        switch (stageType) {
            case Shared::StageType::Chapter:
                // The cleared chapter must be at least this one: with 5 as the highest cleared,
                // chapter 5 may speed up and chapter 6 may not. An absent number also counts as
                // unavailable, and testing it first keeps the dereference valid.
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
        return;
    }
    EnableButton();
    ChangeStageAccleration();
}

void AccelerationButton::EnableButton() {
    SetActive(true);
    SetInteractable(true);
    // Cleared before adding, since a second Initialize would otherwise leave two handlers and one
    // tap would move two steps, from x1.0 straight to x2.0.
    onClick().Clear();
    onClick().Add([this] { ChangeStageAccleration(); });
}

void AccelerationButton::DisableButton() {
    SetActive(false);
}

void AccelerationButton::ChangeStageAccleration() {
    struct Step {
        AccelerationType Next;
        float TimeScale;
        const char* Text;
    };
    // Indexed by the current type and holding the next one, so the rows must follow the enum's
    // numbering. At x2_0, which is 2, the third row leads back to x1.0.
    static constexpr Step steps[] = {{AccelerationType::x1_5, 1.5f, "x1.5"},
                                     {AccelerationType::x2_0, 2.0f, "x2.0"},
                                     {AccelerationType::x1_0, 1.0f, "x1.0"}};
    const Step& step = steps[ToNumber(_currentAccelerationType)];
    _currentAccelerationType = step.Next;
    SetTimeScale(step.TimeScale);
    _iconText->SetText(step.Text);
    _iconText->SetStyle(NumberText()
                            .Sized(36)
                            .Tinted(step.Next == AccelerationType::x1_0 ? Colors::Text : AccelerationColor)
                            .OnOneLine());
}

void AccelerationButton::PauseAccelerationButton() {
    // The scale drops to 1 but _currentAccelerationType is left alone, because
    // ResumeAccelerationButton restores the speed from it.
    SetTimeScale(1);
    SetInteractable(false);
    _iconText->SetStyle(NumberText().Sized(36).Tinted(Colors::Text.WithAlpha(0.4f)).OnOneLine());
}

void AccelerationButton::ResumeAccelerationButton() {
    // Indexed by the current type itself, unlike the table in ChangeStageAccleration, which gives
    // the step after it. Resuming at x1_5 therefore gives 1.5 again.
    static constexpr float timeScales[] = {1.0f, 1.5f, 2.0f};
    const bool fast = _currentAccelerationType != AccelerationType::x1_0;
    _iconText->SetStyle(NumberText().Sized(36).Tinted(fast ? AccelerationColor : Colors::Text).OnOneLine());
    SetTimeScale(timeScales[ToNumber(_currentAccelerationType)]);
    SetInteractable(true);
}

AutoPlayButton::AutoPlayButton() {
    _iconText = &AddControlLabel(*this, "AUTO");
    _iconText->SetStyle(NumberText().Sized(30).OnOneLine());
}

void AutoPlayButton::Initialize(bool isAutoPlayActivated, PlayerCharacterController* controller) {
    // Kept as a raw pointer and used on later taps, so the controller must stay alive until the
    // button is gone or is initialized with another. Null is allowed and leaves only the label
    // changing.
    _controller = controller;
    if (!CachedUserGameData()) {
        if (ProcessWide<GameClient>::TryGet())
            Log::I().Warn("GameClient.CS.UserGameData가 비어있습니다. 확인이 필요합니다.");
        SetActive(false);
        return;
    }
    // Stored before the early return, so IsAutoPlayActivated answers false for a stage where the
    // button is hidden.
    _isAutoPlayActivated = isAutoPlayActivated;
    if (!isAutoPlayActivated) {
        SetActive(false);
        return;
    }
    onClick().Clear();
    onClick().Add([this] { ToggleAutoPlay(); });
    SetInteractable(true);
    SetActive(true);
    // A stage that offers auto-play starts with it on; this also tells the controller and tints
    // the label.
    EnableAutoPlay();
}

void AutoPlayButton::ToggleAutoPlay() {
    if (_isAutoPlayActivated)
        DisableAutoPlay();
    else
        EnableAutoPlay();
}

void AutoPlayButton::EnableAutoPlay() {
    _isAutoPlayActivated = true;
    _iconText->SetStyle(NumberText().Sized(30).Tinted(AIEnableColor).OnOneLine());
    if (_controller)
        _controller->SwitchAutoPlay(true);
}

void AutoPlayButton::DisableAutoPlay() {
    _isAutoPlayActivated = false;
    _iconText->SetStyle(NumberText().Sized(30).OnOneLine());
    if (_controller)
        _controller->SwitchAutoPlay(false);
}

}  // namespace Vexel
