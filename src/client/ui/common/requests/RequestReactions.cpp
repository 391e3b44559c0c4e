/*
 * Turns a request's unexpected result into a call on EngineGlobal, passing the request's name
 * together with the application version and the cached account id that the shared GameClient
 * holds. The overloads with a code name add it to the log or give it as the reason.
 */
#include "client/ui/common/requests/RequestReactions.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/SceneActions.h"

namespace Vexel {

void ReactToInvalidSession(const std::string& requestName) {
    const CSClient& cs = GameClient::Instance().CS();
    EngineGlobal::HandleInvalidSessionInfo(requestName, cs.ApplicationVersion(), cs.CachedAccountId());
}

void ReactToSystemError(const std::string& requestName) {
    const CSClient& cs = GameClient::Instance().CS();
    // With no code name to give, the request's name fills both the reason and the request
    // argument.
    EngineGlobal::HandleInternalServerError_LogAndRestart(requestName, requestName, cs.ApplicationVersion(),
                                                          cs.CachedAccountId());
}

void ReactToSystemError(const std::string& requestName, std::string_view codeName) {
    const CSClient& cs = GameClient::Instance().CS();
    EngineGlobal::HandleInternalServerError_LogAndRestart(std::string(codeName), requestName, cs.ApplicationVersion(),
                                                          cs.CachedAccountId());
}

void ReactToAbuse(const std::string& requestName) {
    const CSClient& cs = GameClient::Instance().CS();
    EngineGlobal::HandleAbusingUser(requestName, cs.ApplicationVersion(), cs.CachedAccountId());
}

void ReactToAbuse(const std::string& requestName, std::string_view codeName) {
    Log::I().Error(Format("{0} Result Code: {1}", requestName, codeName));
    ReactToAbuse(requestName);
}

void ShowRestartMessage(const std::string& title, const std::string& message, const std::string& buttonText,
                        const std::string& requestName, std::string_view codeName) {
    // The callback runs on a later button press, so it owns copies of both strings; codeName is
    // only a view, and its characters may be gone by then.
    ShowCommonMessage(title, message, buttonText,
                      [requestName, code = std::string(codeName)] { ReactToSystemError(requestName, code); });
}

}  // namespace Vexel
