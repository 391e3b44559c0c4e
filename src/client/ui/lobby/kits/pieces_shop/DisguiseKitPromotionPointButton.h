// A kit of the moon-candy catalogue in the pieces shop: its promotion points left to buy of the catalogue's number,
// for moon candies, and the popup that buys them.
#pragma once

#include "client/ui/lobby/kits/pieces_shop/PieceButtonBase.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/ShopStatusData.h"

namespace Vexel {

class CustomFuncRedDotSensor;

class DisguiseKitPromotionPointButton final : public PieceButtonBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/PiecesShops/DisguiseKitPromotionPointButton";

    DisguiseKitPromotionPointButton();
    // None stands for a kit the player does not own.
    void Initialize(const Shared::MoonCandyShopStatusData& moonCandyShopStatusData,
                    const Shared::DisguiseKitData* disguiseKitData, Shared::DisguiseKitId disguiseKitId,
                    std::int64_t purchaseLimit);
    void UpdateCharacterPieceButtonStatus(const Shared::DisguiseKitData* disguiseKitData,
                                          std::int64_t leftPurchaseCount);
    Shared::DisguiseKitId DisguiseKitId() const { return _disguiseKitId; }

    CustomFuncRedDotSensor* _disguiseKitPromotionPointButtonRedDotSensor = nullptr;

private:
    Shared::DisguiseKitId _disguiseKitId{};
    std::int64_t _purchaseLimit = 0;
};

}  // namespace Vexel
