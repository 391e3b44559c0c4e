#include "client/ui/lobby/kits/KitRequests.h"

#include <string_view>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "engine/ui/Theme.h"

namespace Vexel::KitRequests {

void HandleInvalidSession(const std::string& requestName) {
    const CSClient& cs = GameClient::Instance().CS();
    EngineGlobal::HandleInvalidSessionInfo(requestName, cs.ApplicationVersion(), cs.CachedAccountId());
}

void HandleSystemError(const std::string& requestName) {
    HandleInternalError(requestName, requestName);
}

void HandleInternalError(const std::string& codeName, const std::string& requestName) {
    const CSClient& cs = GameClient::Instance().CS();
    EngineGlobal::HandleInternalServerError_LogAndRestart(codeName, requestName, cs.ApplicationVersion(),
                                                          cs.CachedAccountId());
}

void HandleAbusingUser(const std::string& requestName, const std::string& codeName) {
    Log::I().Error(Format("{0} Result Code: {1}", requestName, codeName));
    const CSClient& cs = GameClient::Instance().CS();
    EngineGlobal::HandleAbusingUser(requestName, cs.ApplicationVersion(), cs.CachedAccountId());
}

LobbySceneUIRoot* Lobby() {
    return dynamic_cast<LobbySceneUIRoot*>(CurrentSceneUIRoot());
}

const Shared::UserGameData& PlayerData(const Engine::Node& screen) {
    if (const Shared::UserGameData* data = GameClient::CachedPlayerData())
        return *data;
    for (const Engine::Node* node = &screen; node; node = node->Parent())
        if (const auto* root = dynamic_cast<const LobbySceneUIRoot*>(node))
            return root->PlayerData();
    throw LogicErrorException("The kit screens need the player's data.");
}

void RefreshAvatarPage() {
    if (LobbySceneUIRoot* root = Lobby())
        if (auto* page = dynamic_cast<AvatarPage*>(root->PageOf(LobbyPageType::AvatarPage)))
            page->Refresh();
}

void SetButtonImage(VexelButton& button, const char* path) {
    const bool gray = std::string_view(path) == BUTTON_GRAY;
    button.SetShape(gray ? Engine::Theme::DisabledButtonShape() : Engine::Theme::SecondaryButtonShape());
}

}  // namespace Vexel::KitRequests
