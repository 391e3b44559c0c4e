// One day of the daily attendance book: its rewards, whether it is claimed, claimable or still ahead, and the claim.
#pragma once

#include <functional>
#include <vector>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/attendances/AttendanceState.h"

namespace Vexel {

class DailyAttendanceBar final : public Widget {
public:
    static constexpr const char* BACKGROUND_IMAGE_PATH = "Commons/Popups/CheckBoxBar.png";
    static constexpr const char* BACKGROUND_IMAGE_HIGHLIGHTED_PATH = "Commons/Popups/CheckBoxBarHighlighted.png";

    DailyAttendanceBar();
    // `claim` runs when the claimable day's button is tapped.
    void Initialize(int dayNumber, const Shared::AttendanceRewardStaticData& reward, AttendanceState state,
                    bool isHighlighted, std::function<void(VexelButton&)> claim);
    AttendanceState State() const { return _state; }
    bool IsHighlighted() const { return _isHighlighted; }
    const std::vector<RewardItemCard*>& RewardCards() const { return _rewardCards; }

    Image* _background = nullptr;
    Image* _checkIcon = nullptr;
    Label* _dayText = nullptr;
    Widget* _rewardLayoutGroup = nullptr;
    Label* _statusText = nullptr;
    Image* _lockIcon = nullptr;
    VexelButton* _claimButton = nullptr;

private:
    void InitializeRewardIcons(const Shared::AttendanceRewardStaticData& reward);

    int _dayNumber = 0;
    AttendanceState _state = AttendanceState::Locked;
    bool _isHighlighted = false;
    std::vector<RewardItemCard*> _rewardCards;
};

}  // namespace Vexel
