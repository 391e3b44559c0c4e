// What the lobby's screen tests stand on: the sample data, the lobby's own templates, the features a test registers,
// and a lobby built for a player.
#pragma once

#include <utility>

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"

namespace Vexel {

class LobbyFixture : public UITest {
protected:
    LobbyFixture() {
        SampleData();
        RegisterLobbyTemplates(Resources);
    }

    LobbySceneUIRoot& OpenLobby(const Shared::UserGameData& data, LobbySceneUIRoot::Hooks hooks = {}) {
        Lobby = &Frame.ActiveScene().CreateNode<LobbySceneUIRoot>("@LobbyUIRoot");
        Lobby->Initialize(data, std::move(hooks));
        Step();
        return *Lobby;
    }

    // Rook#77 at account level 3, in no guild.
    static Shared::UserGameData Player(int clearedHighestChapter) {
        Shared::UserGameData data;
        data.Nickname = "Rook#77";
        data.AccountLevel = 3;
        data.ClearedHighestChapter = clearedHighestChapter;
        data.GuildId = -1;
        return data;
    }

    LobbyFeatures Features;
    LobbySceneUIRoot* Lobby = nullptr;
};

}  // namespace Vexel
