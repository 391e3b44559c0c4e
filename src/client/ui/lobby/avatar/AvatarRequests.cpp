/*
 * Sorts the answers to the avatar page's requests into success, a stale session and refusals that
 * need a restart.
 */
#include "client/ui/lobby/avatar/AvatarRequests.h"

#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"

namespace Vexel {

void ShowRestartPopup(const std::string& resultCode, const char* requestName) {
    ShowRestartMessage(Localize("UI_INVALID_REQUEST"), Localize("UI_INVALID_REQUEST_AND_RESTARTING"), Localize("UI_OK"),
                       requestName, resultCode);
}

bool IsAnsweredWithSuccess(int resultCode, const std::string& codeName, const char* requestName) {
    if (resultCode == 0)
        return true;
    if (resultCode == 1) {
        ReactToInvalidSession(requestName);
        return false;
    }
    ShowRestartPopup(codeName, requestName);
    // False also means that the refusal has been dealt with here under the request's name, so the
    // caller only has to stop.
    return false;
}

}  // namespace Vexel
