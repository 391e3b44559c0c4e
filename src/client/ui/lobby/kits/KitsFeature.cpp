/*
 * Hooks the kit screens and the pieces shop into the lobby at start-up. Popup and button templates
 * go into the resource pool under their paths, while callbacks go to the lobby's features, which
 * hold them until a lobby root is at hand. One callback builds the pieces shop button on the main
 * page, and others restyle it or the avatar page's identity button when content is locked or
 * unlocked. The builder and the unlock look share no pointer; they meet through the button's name.
 */
#include "client/ui/lobby/kits/KitsFeature.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarAutoPopups.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/kits/IdentityPopup.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectRerollLimitPopup.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectSlotResetPopup.h"
#include "client/ui/lobby/kits/disguise/DisguiseKitButton.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPieceButton.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointButton.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"
#include "client/ui/lobby/kits/pieces_shop/EquipmentBoxButton.h"
#include "client/ui/lobby/kits/pieces_shop/PiecesShopPopup.h"
#include "client/ui/lobby/kits/pieces_shop/RerollMoonCandyShopPopup.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"

namespace Vexel {

namespace {

constexpr const char* PiecesShopButtonIcon = "Lobbys/UIs/PiecesShops/PiecesShopButtonIcon";

// The button is searched for by name at each call, so the name must stay the same as the one given
// where the button is built. The result is null when the main page has no such button or it is of
// another type.
VexelButton* PiecesShopButton(LobbySceneUIRoot& root) {
    return dynamic_cast<VexelButton*>(root.MainPage().FindDescendant("_piecesShopButton"));
}

void RegisterPiecesShop(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<PiecesShopPopup>(PiecesShopPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<RerollMoonCandyShopPopup>(RerollMoonCandyShopPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<EquipmentBoxButton>(EquipmentBoxButton::TEMPLATE_PATH);
    pool.RegisterTemplate<CharacterPieceButton>(CharacterPieceButton::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseKitPromotionPointButton>(DisguiseKitPromotionPointButton::TEMPLATE_PATH);
    // The look is applied for both states: unlocked true takes the lock off the button, false puts
    // it on. The picture and the target go with it, the target being null when the button is not
    // there.
    features.RegisterContentLook(Shared::ContentType::PiecesShop,
                                 [](LobbySceneUIRoot& root, bool unlocked) {
                                     if (VexelButton* button = PiecesShopButton(root))
                                         ShowButtonLock(*button, !unlocked);
                                     // Runs even when the button was not found, since the groups
                                     // belong to the main page and not to this button.
                                     root.MainPage().UpdateSideButtonGroups();
                                 },
                                 {.Picture = PiecesShopButtonIcon,
                                  .Target = [](LobbySceneUIRoot& root) -> Widget* { return PiecesShopButton(root); }});
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, [](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        VexelButton& button = ScreenKit::SecondaryButton(parent, "_piecesShopButton", Localize("UI_PIECES_SHOP"));
        button.SetWidth(620);
        // Emptying the list first leaves opening the shop as the button's one click handler.
        button.onClick().Clear();
        // The root is held by reference here and in the badge below, so it must outlive the
        // button.
        button.onClick().Add([&root] { AddPiecesShopPopup(root); });
        // The badge gets a function and not a value, so each check reads the player's data, the
        // inventory and the clock afresh.
        AddBadge(button, [&root] {
            const Shared::UserGameData& data = root.PlayerData();
            // The avatar page may be absent. Its inventory is used when it is there, otherwise one
            // is built from the player's data just for this check.
            const auto* avatar = dynamic_cast<const AvatarPage*>(root.PageOf(LobbyPageType::AvatarPage));
            return CheckPiecesShopButtonRedDotStatus(root.Locker(), data,
                                                     avatar ? avatar->HeroInventory() : Shared::UserInventory(data),
                                                     UIServices::Current().UtcNow());
        });
        return button;
    });
}

}  // namespace

void RegisterKitsFeature(LobbyFeatures& features, ResourcePool& pool) {
    RegisterPiecesShop(features, pool);
    pool.RegisterTemplate<IdentityPopup>(IdentityPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseEffectSlotResetPopup>(DisguiseEffectSlotResetPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseEffectRerollLimitPopup>(DisguiseEffectRerollLimitPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseKitButton>(DisguiseKitButton::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseEffectDisplayer>(DisguiseEffectDisplayer::TEMPLATE_PATH);
    RegisterDisguiseKitAutoPopups(features);
    // The avatar page's identity button is there only while the kits are open.
    features.RegisterContentLook(Shared::ContentType::Disguise, [](LobbySceneUIRoot& root, bool unlocked) {
        // A lobby without an avatar page is skipped, as there is no button to show or hide.
        if (auto* page = dynamic_cast<AvatarPage*>(root.PageOf(LobbyPageType::AvatarPage)))
            page->_identityButton->SetActive(unlocked);
    });
}

}  // namespace Vexel
