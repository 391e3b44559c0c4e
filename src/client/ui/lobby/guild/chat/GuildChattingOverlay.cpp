/*
 * Decides when the lobby's two guild chat shortcuts are visible. The constructor puts one button
 * on the overlay and one on the main page, then runs UpdateLogic at once, so that neither stays
 * visible before its condition has been checked. UpdateLogic reads the channel and the unread
 * count from the client and hands them to two free functions, which hold the rules and need
 * neither client nor widgets.
 */
#include "client/ui/lobby/guild/chat/GuildChattingOverlay.h"

#include "client/services/GameClient.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

namespace {

// The lobby's button stands this far above the navigation bar; the main page's stands 2 * 20 + 180
// + 20 = 240 above it.
constexpr float EdgeMargin = 20;
// The main page's event banners stand above the navigation bar; its shortcut stands above them.
constexpr float AboveMainPageBanners = NavigationBarHeight + 2 * EdgeMargin + 180 + EdgeMargin;

}  // namespace

bool ShowsMainPageGuildChattingButton(bool hasChattingChannel, std::int64_t unreadChattingMessageCount) {
    return hasChattingChannel && unreadChattingMessageCount >= 1;
}

bool ShowsLobbyGuildChattingButton(LobbyPageType currentPage, bool hasChattingChannel,
                                   std::int64_t unreadChattingMessageCount) {
    return ShowsMainPageGuildChattingButton(hasChattingChannel, unreadChattingMessageCount) &&
           currentPage != LobbyPageType::MainLobbyPage && currentPage != LobbyPageType::BattlePage;
}

GuildChattingOverlay::GuildChattingOverlay(LobbySceneUIRoot& root) : _root(root) {
    // The layer itself lets taps through to the page; only its button catches them.
    StretchOverParent();
    _guildChattingButton = &AddChild<GuildChattingButton>("_guildChattingButton");
    _guildChattingButton->PinTo(Anchor::BottomRight, {-EdgeMargin, NavigationBarHeight + EdgeMargin});
    _guildChattingButton->Initialize(root);
    _mainPageGuildChattingButton = &root.MainPage().AddChild<GuildChattingButton>("_guildChattingButton");
    _mainPageGuildChattingButton->PinTo(Anchor::BottomRight, {-EdgeMargin, AboveMainPageBanners});
    _mainPageGuildChattingButton->Initialize(root);
    root.MainPage().KeepRightColumnAbove(*_mainPageGuildChattingButton);
    UpdateLogic();
}

void GuildChattingOverlay::UpdateLogic() {
    const GameClient* client = RunningClient();
    // Without a running client the inputs become no channel and 0 unread, which turns both buttons
    // off.
    const bool hasChannel = client && client->CI().ChattingChannel();
    const std::int64_t unread = client ? client->UnreadChattingMessageCount : 0;
    _guildChattingButton->SetActive(ShowsLobbyGuildChattingButton(_root.CurrentPage(), hasChannel, unread));
    // Needs no test of the current page, because the button is a child of the main page.
    _mainPageGuildChattingButton->SetActive(ShowsMainPageGuildChattingButton(hasChannel, unread));
}

}  // namespace Vexel
