// The daily attendance book: a row per day with its rewards, the gauge of the points that attending adds up, and the
// boxes that those points open. Every initialisation redraws it all from the status it is given.
#pragma once

#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/events/attendances/AttendanceBookPopup.h"
#include "client/ui/lobby/events/attendances/DailyAttendanceBar.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/RigView.h"
#include "engine/ui/Slider.h"

namespace Vexel {

class AttendancePopup final : public AttendanceBookPopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Attendances/Basics/AttendancePopup";
    static constexpr const char* REWARD_BOX_PATH = "Lobbys/UIs/Attendances/Basics/AttendanceRewardBox";
    static constexpr const char* OpensOverIt[] = {RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::Attendance,
                                         .FollowUp = LobbyPopupFollowUp::ForgetThenCheck,
                                         .BackKeyOrder = BackKeyOrder::Attendance,
                                         .BackKeyWaitsFor = OpensOverIt};
    static constexpr int PointRewardSlots = 3;

    AttendancePopup();
    void Initialize(const Shared::AttendanceStatus& status, CloseRequester closeRequester,
                    bool isCloseOnOutsideClick) override;
    const std::vector<DailyAttendanceBar*>& DayBars() const { return _dailyAttendanceBars; }

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Slider* _attendancePointSlider = nullptr;
    Label* _currentPointsText = nullptr;
    std::vector<RigView*> _rewardBoxes;
    std::vector<VexelButton*> _pointRewardButtons;
    std::vector<Image*> _pointRewardRedDots;
    std::vector<Label*> _pointRewardGoalTexts;

private:
    void InitializeTexts(const Shared::AttendanceEventStaticData& event);
    void InitializeAttendancePoints(const Shared::AttendanceStatus& status,
                                    const Shared::AttendanceEventStaticData& event);
    void InitializeDailyAttendanceBars(const Shared::AttendanceStatus& status,
                                       const Shared::AttendanceEventStaticData& event);
    void ClaimDay(VexelButton& button, const Shared::AttendanceRewardStaticData& reward);
    void ClaimPoints(VexelButton& button, Shared::AttendanceEventId eventId, int slot);

    std::vector<DailyAttendanceBar*> _dailyAttendanceBars;
};

// Opens the book, or redraws the one that is open.
void UpdateAttendancePopup(LobbySceneUIRoot& root, const Shared::AttendanceStatus& status);

}  // namespace Vexel
