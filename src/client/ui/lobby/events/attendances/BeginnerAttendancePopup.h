// The seven days of the beginner book, one slot a day; the seventh day's reward is told by the book's own texts.
// Each claim asks for the morning reminder of the next day.
#pragma once

#include <vector>

#include "client/ui/lobby/events/attendances/AttendanceBookPopup.h"
#include "client/ui/lobby/events/attendances/DailyBeginnerAttendanceSlot.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

class BeginnerAttendancePopup final : public AttendanceBookPopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Attendances/Beginners/BeginnerAttendancePopup";
    static constexpr const char* OpensOverIt[] = {RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::Attendance,
                                         .FollowUp = LobbyPopupFollowUp::ForgetThenCheck,
                                         .BackKeyOrder = BackKeyOrder::BeginnerAttendance,
                                         .BackKeyWaitsFor = OpensOverIt};
    static constexpr int Slots = 7;

    BeginnerAttendancePopup();
    void Initialize(const Shared::AttendanceStatus& status, CloseRequester closeRequester,
                    bool isCloseOnOutsideClick) override;
    const std::vector<DailyBeginnerAttendanceSlot*>& DaySlots() const { return _slots; }

    Label* _descriptionText = nullptr;
    Label* _day7DescriptionText = nullptr;
    Label* _day7NameText = nullptr;

private:
    void OnAcquireButtonClickEvent(VexelButton& button, const Shared::AttendanceRewardStaticData& reward);

    std::vector<DailyBeginnerAttendanceSlot*> _slots;
};

void UpdateBeginnerAttendancePopup(LobbySceneUIRoot& root, const Shared::AttendanceStatus& status);

// The next reminder: 09:00 local time on the day after `localNow`'s date.
DateTime NextBeginnerAttendanceReminder(DateTime localNow);

}  // namespace Vexel
