#include "client/ui/lobby/events/EventPlayerData.h"

#include "client/foundation/EngineGlobal.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

Shared::UserGameData* EventPlayerData(const Node* from) {
    if (Shared::UserGameData* cached = GameClient::CachedPlayerData())
        return cached;
    auto* root = from ? const_cast<Node*>(from)->FindComponentInParents<LobbySceneUIRoot>() : nullptr;
    if (!root)
        root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
    return root ? &root->MutablePlayerData() : nullptr;
}

}  // namespace Vexel
