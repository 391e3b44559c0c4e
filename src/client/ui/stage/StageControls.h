// The speed and auto-play buttons of the stage HUD. The speed button cycles x1.0, x1.5 and x2.0 through the scene's
// base time scale, so that every pause comes back to the chosen speed; a boss fight suspends it at x1.0.
#pragma once

#include <optional>

#include "base/Enum.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/types/StageTypes.h"

namespace Vexel {

class PlayerCharacterController;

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

private:
    void EnableButton();
    void DisableButton();

    Label* _iconText;
    AccelerationType _currentAccelerationType = AccelerationType::x1_0;
};

class AutoPlayButton : public VexelButton {
public:
    static constexpr Color AIEnableColor = Color::FromBytes(253, 196, 16, 255);

    AutoPlayButton();

    // Shown only in stages where auto-play is open to the player.
    void Initialize(bool isAutoPlayActivated, PlayerCharacterController* controller);
    void ToggleAutoPlay();
    bool IsAutoPlayActivated() const { return _isAutoPlayActivated; }

private:
    void EnableAutoPlay();
    void DisableAutoPlay();

    Label* _iconText;
    PlayerCharacterController* _controller = nullptr;
    bool _isAutoPlayActivated = false;
};

}  // namespace Vexel
