// The speed and auto-play buttons of the stage HUD. The speed button cycles x1.0, x1.5 and x2.0 through the scene's
// base time scale, so that every pause comes back to the chosen speed; a boss fight suspends it at x1.0.
#pragma once

#include <optional>

#include "base/Enum.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "shared/types/StageTypes.h"

namespace Vexel {

class PlayerCharacterController;
class StageTimer;

VEXEL_ENUM(AccelerationType, x1_0 = 0, x1_5 = 1, x2_0 = 2);

class AccelerationButton : public VexelButton {
public:
    static constexpr Color AccelerationColor = Color::FromBytes(253, 196, 16, 255);

    AccelerationButton();

    // Shown only where the player may speed up; such a stage starts at x1.5.
    void Initialize(Shared::StageType stageType, std::optional<int> chapterNumber, std::optional<int> defenceNumber);
    void ChangeStageAccleration();
    void PauseAccelerationButton();
    void ResumeAccelerationButton();
    AccelerationType CurrentAccelerationType() const { return _currentAccelerationType; }
    bool IsSpinning() const { return _rotateCircleSequence.IsPlaying(); }
    // The clock that shows the speed; the root sets it.
    StageTimer* Timer = nullptr;

private:
    void EnableButton();
    void DisableButton();

    Label* _iconText;
    Image* _rotateCircle;
    Image* _backgroundCircle;
    bool _isButtonEnable = false;
    AccelerationType _currentAccelerationType = AccelerationType::x1_0;
    Tween _rotateCircleSequence;
};

class AutoPlayButton : public VexelButton {
public:
    static constexpr Color AIEnableColor = Color::FromBytes(253, 196, 16, 255);

    AutoPlayButton();

    // Shown only in stages where auto-play is open to the player. The panel slides in and out with it.
    void Initialize(bool isAutoPlayActivated, PlayerCharacterController* controller,
                    std::function<void(bool shown)> showAutoPlayUI = {});
    void ToggleAutoPlay();
    bool IsAutoPlayActivated() const { return _isAutoPlayActivated; }

private:
    void EnableAutoPlay();
    void DisableAutoPlay();

    Label* _iconText;
    Image* _rotateCircle;
    Image* _backgroundCircle;
    PlayerCharacterController* _controller = nullptr;
    std::function<void(bool)> _showAutoPlayUI;
    bool _isAutoPlayActivated = false;
    Tween _rotateCircleSequence;
};

}  // namespace Vexel
