// The initial data of the scenes that start from the player's data.
#pragma once

#include "client/foundation/scenes/SceneType.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

// The lobby opens on a copy of the player's data as it was read at start.
struct LobbySceneInitialData final : ISceneInitialData {
    explicit LobbySceneInitialData(Shared::UserGameData userGameData) : UserGameData(std::move(userGameData)) {}

    Shared::UserGameData UserGameData;
};

}  // namespace Vexel
