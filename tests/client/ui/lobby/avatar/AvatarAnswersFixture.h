// The avatar page with its requests answered by a refusing server, on the morning these tests are set in.
#pragma once

#include "client/services/ClientSettings.h"
#include "client/services/GameService.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"

namespace Vexel {

class AvatarAnswersFixture : public LobbyAnswersFixture {
protected:
    AvatarAnswersFixture() : LobbyAnswersFixture(DateTime(2026, 3, 4, 9, 0, 0)) {
        RegisterAvatarFeature(Features, Resources);
    }

    // The page marks the pieces the player has seen, which the game service keeps.
    const ClientSettings Settings;
    GameService Game{GameServiceDevice{.Settings = &Settings}};
};

}  // namespace Vexel
