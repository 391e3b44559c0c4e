// The one step before something is bought with an in-game currency: the product, the price beside the player's
// balance, and a buy button that works only while the balance covers the price. It asks the server nothing itself.
#pragma once

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"

namespace Vexel {

VEXEL_ENUM(ConfirmPurchaseCurrencyType, Gem = 0, Gold = 1, SpaceCoin = 2, StarCandy = 3, EnergyCore = 4);

class ConfirmPurchasePopup final : public BasePopup {
public:
    using CurrencyType = ConfirmPurchaseCurrencyType;
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/ConfirmPurchasePopup";
    static constexpr const char* GEM_ICON_PATH = "Commons/Icon/Gem_BackupIcon.png";
    static constexpr const char* GOLD_ICON_PATH = "Commons/Icon/Gold_BackupIcon.png";
    static constexpr const char* SPACE_COIN_ICON_PATH = "Commons/Icon/SpaceCoinIcon.png";
    static constexpr const char* STAR_CANDY_ICON_PATH = "Commons/Icon/StarCandyBackupIcon.png";
    static constexpr const char* ENERGY_CORE_ICON_PATH = "Commons/Icon/EnergyCoreIcon.png";

    ConfirmPurchasePopup();
    // The balance is read once, here. `purchaseAction` runs after the popup has asked to close.
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const std::string& name,
                    const std::string& description, std::int64_t price, CurrencyType currencyType,
                    const std::function<void(RewardItemCard&)>& initializeRewardItemCard,
                    std::function<void()> purchaseAction);

    Image* _currencyIcon = nullptr;
    Label* _currencyAmountText = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _nameText = nullptr;
    RewardItemCard* _rewardItemCard = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _purchaseButton = nullptr;
    Image* _priceIcon = nullptr;
    Label* _priceText = nullptr;
};

}  // namespace Vexel
