// The lobby opened for the shell's tests, with the main chapters it is asked to enter written down.
#pragma once

#include <vector>

#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

// From one chapter icon of the strip to the next.
inline constexpr float IconStride = BattlePageStageScroll::IconWidth + 24;

class LobbyShellTest : public LobbyFixture {
protected:
    LobbySceneUIRoot& OpenLobby(const Shared::UserGameData& data) {
        return LobbyFixture::OpenLobby(data,
                                       {.PlayMainChapter = [this](int chapter, bool) { Entered.push_back(chapter); }});
    }

    // Opens every content whose conditions the player meets, as the main page's checks would.
    void UnlockDueContents() { Lobby->MutableLocker().UnlockDueContentsSilently(*Lobby, Lobby->PlayerData()); }

    // The lobby of a player past chapter 40 at account level 60, every content it has reached open.
    LobbySceneUIRoot& OpenLobbyWithDueContents() {
        Shared::UserGameData data = Player(40);
        data.AccountLevel = 60;
        LobbySceneUIRoot& root = OpenLobby(data);
        UnlockDueContents();
        return root;
    }

    // The main page of a player at this account level, every content it has reached open, laid out.
    MainLobbyPage& OpenWithDueContents(Shared::UserGameData data, int accountLevel) {
        data.AccountLevel = accountLevel;
        MainLobbyPage& page = OpenLobby(data).MainPage();
        UnlockDueContents();
        StepSeconds(1);
        UISystem::Current().UpdateLayout();
        return page;
    }

    // The battle entry, and one button in the right column, made when the lobby opens.
    void RegisterBattleEntryWithASideButton() {
        RegisterBattleEntry(Features, Resources);
        Features.RegisterMainPageButton(MainPageSlot::RightColumn, [this](LobbySceneUIRoot& root, Widget&) -> Widget& {
            Side = &ScreenKit::SecondaryButton(root.MainPage(), "_sideButton", "Side");
            return *Side;
        });
    }

    std::vector<int> Entered;
    Widget* Side = nullptr;
};

}  // namespace Vexel
