/*
 * Shows one disguise kit's promotion point offer, paid in moon candies at a single price for all
 * kits. Initialize checks the kit, fills in its name, icon and price, and leaves the changing part
 * to UpdateCharacterPieceButtonStatus. A click opens the purchase popup with the kit and count
 * read at that moment, and the popup's callback leads back to the same status method.
 */
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointButton.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using Shared::GameConstants::MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT;

DisguiseKitPromotionPointButton::DisguiseKitPromotionPointButton() {
    SetPriceIcon("Commons/Icon/MoonCandyIcon");
    // The badge asks for a button that can be used, loaded player data and moon candies for at
    // least one point; exactly the price is enough.
    _disguiseKitPromotionPointButtonRedDotSensor = &AddBadge(*_button, [this] {
        const Shared::UserGameData* data = GameClient::CachedPlayerData();
        return _button->IsClickable() && _button->Interactable() && data &&
               data->MoonCandy >= MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT;
    });
}

void DisguiseKitPromotionPointButton::Initialize(const Shared::MoonCandyShopStatusData& status,
                                                 const Shared::DisguiseKitData* disguiseKitData,
                                                 Shared::DisguiseKitId disguiseKitId, std::int64_t purchaseLimit) {
    _disguiseKitId = disguiseKitId;
    SetName(Format("DisguiseKitPromotionPointButton_{0}", disguiseKitId));
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    const Shared::DisguiseKitStaticData* kit = disguises.FindDisguiseKit(disguiseKitId);
    // An unknown id and a default kit are refused alike: the error is logged and the method
    // returns before the texts, the limit and the click handler are set.
    if (!kit || kit->IsDefault) {
        Log::I().Error("잘못된 DisguiseKitID로 초기화중입니다.");
        return;
    }
    _characterNameText->SetText(kit->Name);
    _characterPieceIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        disguises.GetDisguiseKitImagePath(disguiseKitId).PromotionPointIconPath));
    // Stored before the status update, which shows it as the daily maximum; the click handler
    // reads it again later.
    _purchaseLimit = purchaseLimit;
    _priceText->SetText(std::to_string(MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT));
    // With a limit of 5 and 2 points bought, 3 are left. A null kit is passed on as it is and
    // stands for one the player does not own.
    UpdateCharacterPieceButtonStatus(disguiseKitData, purchaseLimit - status.GetPurchaseCount(disguiseKitId));
    // Clearing first keeps a button that is initialized again from opening the popup once for each
    // earlier call.
    _button->onClick().Clear();
    _button->onClick().Add([this] {
        const Shared::UserGameData& player = KitRequests::PlayerData(*this);
        // Ownership is looked up again at the click, and a kit the player does not have opens
        // nothing.
        const Shared::DisguiseKitData* owned = player.DisguiseKits.Find(_disguiseKitId);
        if (!owned)
            return;
        AddDisguiseKitPromotionPointPopup(
            *owned, _purchaseLimit - player.MoonCandyShopStatusData.GetPurchaseCount(_disguiseKitId),
            [handle = Handle<DisguiseKitPromotionPointButton>(this)](const Shared::DisguiseKitData& kitData,
                                                                     std::int64_t left) {
                // The button may be gone by the time the popup reports a purchase, so it is
                // reached through a handle.
                if (DisguiseKitPromotionPointButton* button = handle.Get())
                    button->UpdateCharacterPieceButtonStatus(&kitData, left);
            });
    });
}

// Called from Initialize and from the popup after a purchase. Grade A counts as the highest here,
// and the null test guards the read of the grade for a kit that is not owned.
void DisguiseKitPromotionPointButton::UpdateCharacterPieceButtonStatus(const Shared::DisguiseKitData* disguiseKitData,
                                                                       std::int64_t leftPurchaseCount) {
    ShowStatus({.IsOwned = disguiseKitData != nullptr,
                .Left = leftPurchaseCount,
                .DailyMaximum = _purchaseLimit,
                .IsAtHighestGrade = disguiseKitData && disguiseKitData->Grade >= Shared::DisguiseGrade::A,
                .NotOwnedKey = "UI_MOON_CANDY_SHOP_DISGUISE_KIT_NOT_OWNED"});
    // Follows ShowStatus because the badge's condition reads the button's own state.
    CheckBadgeNow(*_disguiseKitPromotionPointButtonRedDotSensor);
}

}  // namespace Vexel
