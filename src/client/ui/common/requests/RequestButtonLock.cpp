/*
 * Switches the button off before handing the request over, and on again through an unlock that
 * holds a handle, not a reference.
 */
#include "client/ui/common/requests/RequestButtonLock.h"

namespace Vexel {

bool RequestButtonLock::TrySend(VexelButton& button, const std::function<void(std::function<void()> unlock)>& send) {
    if (!button.IsEnabled())
        return false;
    button.SetEnabled(false);
    send([handle = Handle<VexelButton>(&button)] {
        if (VexelButton* alive = handle.Get())
            alive->SetEnabled(true);
    });
    return true;
}

}  // namespace Vexel
