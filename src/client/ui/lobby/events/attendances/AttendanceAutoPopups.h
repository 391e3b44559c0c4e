// The lobby visit's state of the attendance checks among the automatic popups: whether the books were fetched in this
// visit, and which books were considered since the main page was last entered.
#pragma once

#include <set>

#include "engine/ui/Widget.h"
#include "shared/types/EventTypes.h"

namespace Vexel {

class LobbySceneUIRoot;

class AttendanceAutoPopups final : public Widget {
public:
    static constexpr const char* NodeName = "_attendanceAutoPopups";

    // The root's own, made on first use, so that a new lobby starts afresh.
    static AttendanceAutoPopups& Of(LobbySceneUIRoot& root);

    // The fetch of the books, once per visit and only on the main page; true when it was sent.
    bool CheckAttendanceStatuses(LobbySceneUIRoot& root);
    // A book that is considered once per entry of the main page; true when it opened or must end the pass.
    bool CheckAndOpenAttendancePopup(LobbySceneUIRoot& root, Shared::AttendanceEventId id);

private:
    // False when the book was already considered in this entry of the main page.
    bool TakeTurn(LobbySceneUIRoot& root, Shared::AttendanceEventId id);

    bool _isAttendanceStatusesChecked = false;
    // The books wait for the answer, refused or not: a pass that another trigger starts meanwhile would show
    // yesterday's status.
    bool _areAttendanceStatusesAnswered = false;
    int _mainPageEntry = -1;
    std::set<Shared::AttendanceEventId> _opened;
};

}  // namespace Vexel
