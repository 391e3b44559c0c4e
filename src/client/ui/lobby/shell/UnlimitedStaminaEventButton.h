// The unlimited-stamina event on the main page: a figure that drifts across the page while an event runs, offering
// the day's start, and counting down while the player's start lasts. A main chapter then costs one chapter less.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "shared/user_data/EventStatusData.h"

namespace Vexel {

class UnlimitedStaminaEventButton final : public Widget {
public:
    static constexpr int UnlockChapter = 8;

    UnlimitedStaminaEventButton();
    void Initialize(const Shared::UnlimitedStaminaEventStatusData& unlimitedStaminaEventStatusData,
                    int clearedHighestChapter);
    void RequestStartUnlimitedStaminaEvent();
    void Update() override;

    VexelButton* _button = nullptr;
    Label* _animation = nullptr;
    Label* _descriptionText = nullptr;
    Label* _remainingTimeText = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;

private:
    void StopTaking();

    DateTime _endAt;
    bool _canStart = false;
    Tween _vertical;
    Tween _horizontal;
    Vec2 _drift{300, 550};
};

// The countdown's minutes and seconds, two digits each; the hours are left out.
std::string UnlimitedStaminaRemainingText(TimeSpan remaining);

}  // namespace Vexel
