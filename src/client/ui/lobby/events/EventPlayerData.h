// The player's data as the event screens read it: the cached data of the game client, or else the data that the lobby
// around `from` was built from (a lobby drawn without a server).
#pragma once

#include "engine/scene/Node.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class LobbySceneUIRoot;

Shared::UserGameData* EventPlayerData(const Node* from = nullptr);
// The lobby around `from`, else the current scene's, for the popups an event screen opens.
LobbySceneUIRoot* EventLobby(const Node* from = nullptr);

}  // namespace Vexel
