// What the lobby's screen tests stand on: the sample data, the lobby's own templates, the features a test registers,
// and a lobby built for a player.
#pragma once

#include <utility>

#include "client/services/GameClient.h"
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

    // Lets the client hand over what its transport has answered, over five frames of the lobby's scene.
    void AnswerRequests(GameClient& client) {
        for (int frame = 0; frame < 5; ++frame) {
            client.Update(SceneType::Lobby);
            Step();
        }
    }

    // Ends the lobby with nothing let in after it: what it sent stays unanswered.
    void DestroyLobby() {
        Lobby->Destroy();
        Lobby = nullptr;
        Step();
    }

    // Leaves the lobby while its requests are still on their way, as a stage or a restart would, and then lets their
    // answers in: what the screens asked for must still reach the player's data and the shared handlers. A lobby that
    // stood as the scene's root hands that name to the test's root, which then takes the popups the answers open.
    void DestroyLobbyAndAnswer(GameClient& client) {
        const bool wasSceneRoot = Lobby->Name() == ISceneUIRoot::NodeName;
        Lobby->Destroy();
        Lobby = nullptr;
        if (wasSceneRoot)
            Root->SetName(ISceneUIRoot::NodeName);
        Step();
        AnswerRequests(client);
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

    // Where a label's letters stand on the canvas, as it draws them within its box.
    static Rect LettersOf(Label& label) {
        const Rect box = label.CanvasRect();
        const float scale = box.Width / label.LocalRect().Width;
        const Vec2 size = label.Arranged().Size * scale;
        const float across = static_cast<float>(label.Style().Horizontal) / 2;
        const Align vertical = label.Style().Vertical;
        const float down = vertical == Align::Start ? 0 : vertical == Align::End ? 1 : 0.5f;
        const Vec2 spare = box.Size() - size;
        return Rect::FromCorners({box.X + spare.X * across, box.YMax() - spare.Y * down - size.Y},
                                 {box.X + spare.X * across + size.X, box.YMax() - spare.Y * down});
    }

    LobbyFeatures Features;
    LobbySceneUIRoot* Lobby = nullptr;
};

}  // namespace Vexel
