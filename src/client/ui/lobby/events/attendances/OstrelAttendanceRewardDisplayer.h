// One day of a collaboration book: the day, its item, and the claim while it is the day to claim. It claims by itself
// and hands the book the status that came back, so that the book rebuilds its rows.
#pragma once

#include <functional>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/attendances/AttendanceState.h"

namespace Vexel {

class OstrelAttendanceRewardDisplayer final : public Widget {
public:
    using Refresh = std::function<void(const Shared::AttendanceStatus&)>;

    OstrelAttendanceRewardDisplayer();
    void Initialize(const Shared::AttendanceRewardStaticData& reward, AttendanceState state, Refresh refresh);
    // False while an earlier claim of the button is unanswered.
    static bool RequestGetAttendanceReward(VexelButton& button, const Shared::AttendanceRewardStaticData& reward,
                                           Refresh refresh);
    AttendanceState State() const { return _state; }

    Label* _dayText = nullptr;
    RewardItemCard* _rewardItemCard = nullptr;
    VexelButton* _claimButton = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;
    Image* _dimmedScreen = nullptr;

private:
    AttendanceState _state = AttendanceState::Locked;
};

}  // namespace Vexel
