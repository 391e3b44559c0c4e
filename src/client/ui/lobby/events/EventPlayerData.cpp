/*
 * Finds the player data and the lobby for event code, trying a second source when the first has
 * none; callers must be ready for null from either function.
 */
#include "client/ui/lobby/events/EventPlayerData.h"

#include "client/foundation/EngineGlobal.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

Shared::UserGameData* EventPlayerData(const Node* from) {
    if (Shared::UserGameData* cached = GameClient::CachedPlayerData())
        return cached;
    LobbySceneUIRoot* root = EventLobby(from);
    return root ? &root->MutablePlayerData() : nullptr;
}

LobbySceneUIRoot* EventLobby(const Node* from) {
    // A null `from` goes straight to the current scene's lobby.
    if (auto* root = from ? const_cast<Node*>(from)->FindComponentInParents<LobbySceneUIRoot>() : nullptr)
        return root;
    return EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
}

}  // namespace Vexel
