/*
 * Helpers the kit screens call around their server answers: they find the player's data, log and
 * react to refusals, close or leave the pieces shop, and redraw what a kit change touches. Nothing
 * is stored here; each helper looks up the current lobby, or the one above the given node, when it
 * runs. The helpers that act on the lobby quietly do nothing without one, while the two that
 * return a reference throw instead.
 */
#include "client/ui/lobby/kits/KitRequests.h"

#include <string_view>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"
#include "client/ui/lobby/kits/pieces_shop/PiecesShopPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/ui/Theme.h"

namespace Vexel::KitRequests {

void WarnAndHandleAbusingUser(const std::string& requestName, const std::string& codeName) {
    // Only the result code goes to the log; the request's name goes to the reaction.
    Log::I().Warn(codeName);
    ReactToAbuse(requestName);
}

const Shared::UserGameData& PlayerData(const Engine::Node& screen) {
    return MutablePlayerData(screen);
}

Shared::UserGameData* FindPlayerData(const Engine::Node& screen) {
    // The client's cache wins over the lobby's own copy, so edits made through the result land in
    // the cache whenever there is one.
    if (Shared::UserGameData* data = GameClient::CachedPlayerData())
        return data;
    if (LobbySceneUIRoot* root = LobbyAbove(screen))
        return &root->MutablePlayerData();
    return nullptr;
}

Shared::UserGameData& MutablePlayerData(const Engine::Node& screen) {
    if (Shared::UserGameData* data = FindPlayerData(screen))
        return *data;
    throw LogicErrorException("The kit screens need the player's data.");
}

void ClosePiecesShop() {
    LobbySceneUIRoot* root = CurrentLobby();
    if (!root)
        return;
    // The purchase popups come before the shop in the list, so what stands over the shop is closed
    // first.
    for (const LobbyPopupKind* kind :
         {&CharacterPiecePopup::Kind, &DisguiseKitPromotionPointPopup::Kind, &PiecesShopPopup::Kind})
        root->ClosePopupOfKind(kind->TemplatePath, true);
}

void ShowNewDayAndClosePiecesShop(std::function<void()> closePurchasePopup) {
    LobbySceneUIRoot* root = CurrentLobby();
    if (!root)
        return;
    root->AddCommonMessagePopup(Localize("UI_MOON_CANDY_SHOP_PURCHASE_FAIL_DAY_CHANGED_TITLE"),
                                Localize("UI_MOON_CANDY_SHOP_PURCHASE_FAIL_DAY_CHANGED_DESCRIPTION"), Localize("UI_OK"),
                                [closePurchasePopup = std::move(closePurchasePopup)] {
                                    // The callback may be empty. It runs before the shop closes,
                                    // and not at all when there was no lobby to show the message
                                    // in.
                                    if (closePurchasePopup)
                                        closePurchasePopup();
                                    ClosePiecesShop();
                                });
}

void GoToDailyShop() {
    ClosePiecesShop();
    LobbySceneUIRoot* root = CurrentLobby();
    if (!root)
        return;
    // Invoking the navigation button's own click takes the same path as a player's tap, and it
    // comes before the scroll so that the shop page has been switched to by then.
    if (VexelButton* shop = root->NavigationBar().ButtonOf(LobbyPageType::ShopPage))
        shop->onClick().Invoke();
    if (auto* page = dynamic_cast<ShopPage*>(root->PageOf(LobbyPageType::ShopPage)))
        page->ScrollTo(ShopPageGroup::DailyShop);
}

void RefreshAvatarPage() {
    if (LobbySceneUIRoot* root = CurrentLobby())
        if (auto* page = dynamic_cast<AvatarPage*>(root->PageOf(LobbyPageType::AvatarPage)))
            page->Refresh();
}

void SetButtonImage(VexelButton& button, const char* path) {
    // The view compares the text and not the pointers, so an equal path from elsewhere also counts
    // as grey. Any other path gets the secondary look, and a null path is not allowed.
    const bool gray = std::string_view(path) == BUTTON_GRAY;
    button.SetShape(gray ? Engine::Theme::DisabledButtonShape() : Engine::Theme::SecondaryButtonShape());
}

}  // namespace Vexel::KitRequests
