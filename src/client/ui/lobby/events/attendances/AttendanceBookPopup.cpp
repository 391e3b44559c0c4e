/*
 * Keeps the close requester of an attendance book, so that the open book can be initialised again
 * with a new status alone.
 */
#include "client/ui/lobby/events/attendances/AttendanceBookPopup.h"

#include "client/ui/lobby/events/attendances/AttendanceState.h"

namespace Vexel {

void AttendanceBookPopup::Refresh(const Shared::AttendanceStatus& status) {
    Initialize(status, _close, IsCloseOnOutsideClick());
}

const Shared::AttendanceEventStaticData* AttendanceBookPopup::InitializeBook(const Shared::AttendanceStatus& status,
                                                                             CloseRequester closeRequester,
                                                                             bool isCloseOnOutsideClick) {
    // The copy is kept before the next line moves the requester away; in the other order Refresh
    // would pass on a moved-from one.
    _close = closeRequester;
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, true);
    return FindAttendanceEvent(status.Id);
}

}  // namespace Vexel
