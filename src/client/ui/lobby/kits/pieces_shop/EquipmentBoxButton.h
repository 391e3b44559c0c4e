// One kind of equipment box in the pieces shop, for players with enough heroes at the highest grade: the boxes left
// today for star candies.
#pragma once

#include <cstdint>

#include "client/ui/framework/VexelButton.h"
#include "shared/types/EquipmentTypes.h"

namespace Vexel {

class CustomFuncRedDotSensor;
class RewardItemCard;

class EquipmentBoxButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/PiecesShops/EquipmentBoxButton";

    EquipmentBoxButton();
    void Initialize(Shared::PiecesShopEquipmentBoxType type, std::int64_t purchasedEquipmentBoxes);
    void RequestPurchasePiecesShopEquipmentBox(Shared::PiecesShopEquipmentBoxType type);

    VexelButton* _button = nullptr;
    Label* _equipmentBoxNameText = nullptr;
    RewardItemCard* _equipmentBoxItemCard = nullptr;
    Label* _leftBoxesText = nullptr;
    Label* _priceText = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;
    Widget* _notAvailableForPurchase = nullptr;
    Label* _soldOut = nullptr;

private:
    std::int64_t _starCandiesPerBox = 0;
};

}  // namespace Vexel
