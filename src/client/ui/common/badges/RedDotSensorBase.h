// The red dot that tells the player something waits behind a button: a reward to claim, a chance to use, an item not
// yet looked at. A sensor is never told of changes: once initialised it asks its own condition at most every 0.33 s of
// game time, shows the new dot or the plain one, and pulses on a beat that every dot shares.
#pragma once

#include <array>

#include "base/Enum.h"
#include "engine/ui/Label.h"

namespace Vexel {

VEXEL_ENUM(RedDotStatus, None = 0, New = 1, Updated = 2);

class RedDotSensorBase : public Widget {
public:
    static constexpr float CHECK_PERIOD = 0.33f;
    struct ScaleSegment {
        float StartTime, EndTime, StartScale, EndScale;
    };
    static const std::array<ScaleSegment, 8>& RED_DOT_SCALE_DATAS();
    static float RED_DOT_SCALE_DATAS_DURATION();

    // A dot shows nothing until its screen initialises it.
    explicit RedDotSensorBase(bool hasNewText = true);

    virtual RedDotStatus Check() = 0;
    virtual void TurnOff();
    virtual void TurnOn();
    void Update() override;
    void OnEnable() override;

    // The beat at a moment of the game clock.
    static float CalculateRedDotScale(float now);

    RedDotStatus CurrentStatus() const { return _currentStatus; }
    bool IsInitialized() const { return _isInitialized; }
    Image& NewRedDot() const { return *_newRedDot; }
    Image& UpdatedRedDot() const { return *_updatedRedDot; }

protected:
    // Every concrete initialiser calls it first.
    virtual void InitializeBase();

private:
    void ForceDisable();
    void ForceUpdate();
    void EnableNewRedDot(bool enable);
    void EnableUpdatedRedDot(bool enable);
    RedDotStatus GetRedDotStatus(float now);
    void UpdateRedDotStatus(RedDotStatus status);
    void UpdateRedDotSequence(float now);

    Image* _newRedDot;
    Label* _newRedDotText = nullptr;
    Image* _updatedRedDot;
    bool _isInitialized = false;
    float _lastCheckedAt = 0;
    RedDotStatus _currentStatus = RedDotStatus::None;
};

// A badge whose condition belongs to the screen that shows it.
class CustomFuncRedDotSensor : public RedDotSensorBase {
public:
    using RedDotSensorBase::RedDotSensorBase;

    void Initialize(std::function<bool()> customFunc);
    RedDotStatus Check() override;

private:
    std::function<bool()> _customFunc;
};

// The badge widget at the upper right of a button, checking `check`.
CustomFuncRedDotSensor& AddBadge(Widget& button, std::function<bool()> check);
// Stands `badge` over the button's upper right corner, half outside it, so that it stays clear of a caption that
// fills the button's width.
void PinBadgeOnCorner(Widget& badge);

// The badges of the lobby's navigation bar, which its buttons initialise.
class NavigationButtonRedDotSensorBase : public RedDotSensorBase {
public:
    using RedDotSensorBase::RedDotSensorBase;

    virtual void Initialize() { InitializeBase(); }
};

}  // namespace Vexel
