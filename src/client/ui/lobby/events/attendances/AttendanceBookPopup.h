// What the daily and the beginner attendance books share: the close button, and the requester they keep so that an
// open book redraws itself from a new status.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"
#include "shared/user_data/EventStatusData.h"

namespace Vexel {

class AttendanceBookPopup : public BasePopup {
public:
    virtual void Initialize(const Shared::AttendanceStatus& status, CloseRequester closeRequester,
                            bool isCloseOnOutsideClick) = 0;
    // Redraws the open book from a new status.
    void Refresh(const Shared::AttendanceStatus& status);

    VexelButton* _closeButton = nullptr;

protected:
    // The first step of every initialisation. The book's row of the sheet, or null when the sheet lacks it.
    const Shared::AttendanceEventStaticData* InitializeBook(const Shared::AttendanceStatus& status,
                                                            CloseRequester closeRequester, bool isCloseOnOutsideClick);

private:
    CloseRequester _close;
};

}  // namespace Vexel
