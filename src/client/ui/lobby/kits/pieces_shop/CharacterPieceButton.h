// A hero of today's sale list in the pieces shop: its pieces left to buy today for star candies, and the popup that
// buys them.
#pragma once

#include "client/ui/lobby/kits/pieces_shop/PieceButtonBase.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/Inventories.h"
#include "shared/user_data/ShopStatusData.h"

namespace Vexel {

class CustomFuncRedDotSensor;

class CharacterPieceButton final : public PieceButtonBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/PiecesShops/CharacterPieceButton";

    CharacterPieceButton();
    void Initialize(const Shared::PiecesShopStatusData& piecesShopStatus, const Shared::UserInventory& heroInventory,
                    HeroType heroType);
    // None stands for a hero the player does not own.
    void UpdateCharacterPieceButtonStatus(const Shared::HeroData* heroData, std::int64_t leftCharacterPieces);

    CustomFuncRedDotSensor* _characterPieceButtonRedDotSensor = nullptr;

private:
    HeroType _heroType{};
    std::int64_t _maxPiecesPerDay = 0;
    std::int64_t _starCandiesPerPiece = 0;
};

}  // namespace Vexel
