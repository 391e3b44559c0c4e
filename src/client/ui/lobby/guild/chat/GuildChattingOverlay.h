// The guild chat's shortcuts outside the guild popup: one on the main page and the lobby's own over the other pages,
// both shown only while the chat sits in its channel and messages wait that no open chat showed.
#pragma once

#include <cstdint>

#include "client/ui/lobby/guild/chat/GuildChattingButton.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"

namespace Vexel {

// The main page's shortcut.
bool ShowsMainPageGuildChattingButton(bool hasChattingChannel, std::int64_t unreadChattingMessageCount);
// The lobby's own: the same, on every page but the main page, which has its own, and the battle page.
bool ShowsLobbyGuildChattingButton(LobbyPageType currentPage, bool hasChattingChannel,
                                   std::int64_t unreadChattingMessageCount);

class GuildChattingOverlay final : public LobbyOverlay {
public:
    explicit GuildChattingOverlay(LobbySceneUIRoot& root);
    void UpdateLogic() override;

    // The lobby's own, over the pages' lower right corner, above the navigation bar.
    GuildChattingButton* _guildChattingButton = nullptr;
    // On the main page, above its event banners; it goes with the page.
    GuildChattingButton* _mainPageGuildChattingButton = nullptr;

private:
    LobbySceneUIRoot& _root;
};

}  // namespace Vexel
