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

    // Gives the player a grade C hero at level 3 and makes it the main hero.
    Shared::HeroData AddMainHero(Shared::UserGameData& data, HeroType type = HeroType::Zavod) const {
        const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                    .HeroType = type,
                                    .Grade = Grade::C,
                                    .Level = 3,
                                    .CreatedAt = Services.UtcNow()};
        data.Heroes.Add(hero.InstanceId, hero);
        data.SelectedHero = hero.InstanceId;
        return hero;
    }

    LobbyFeatures Features;
    LobbySceneUIRoot* Lobby = nullptr;
};

}  // namespace Vexel
