// The two small shops of the day's consumables: stamina for an advert or for gems, and one rocket fuel for an advert.
// A VVIP player gets the advert products without the advert.
#pragma once

#include "client/ui/common/VexelAdButton.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/WatchAdPopup.h"
#include "shared/user_data/ModeStatusData.h"
#include "shared/user_data/ShopStatusData.h"

namespace Vexel {

// The advert's icon, or the VVIP mark that says it is skipped.
struct AdOrVVIPIcon {
    Label* AdIcon = nullptr;
    Widget* VVIPIcon = nullptr;
    Label* VVIPText = nullptr;
    Label* SkipText = nullptr;

    void Show(bool isVVIP) const;
};

class StaminaShopPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/StaminaShops/StaminaShopPopup";
    static constexpr const char* OpensOverIt[] = {WatchAdPopup::TEMPLATE_PATH, InsufficientItemPopup::TEMPLATE_PATH,
                                                  RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::StaminaShop, .BackKeyWaitsFor = OpensOverIt};

    StaminaShopPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    Shared::StaminaShopStatusData& statusData);
    void SetButtonsInteratable();
    void RequestBuyStaminaShopProduct(Shared::StaminaShopProductId productId);

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _gemsButton = nullptr;
    Label* _gemsStaminaAmountText = nullptr;
    Label* _gemsRemainingChancesText = nullptr;
    Label* _gemsPriceText = nullptr;
    VexelButton* _adButtonWidget = nullptr;
    VexelAdButton* _adButton = nullptr;
    Label* _adStaminaAmountText = nullptr;
    Label* _adRemainingChancesText = nullptr;
    AdOrVVIPIcon _adIcon;
    Shared::StaminaShopStatusData* _statusData = nullptr;
    bool _isVVIP = false;
    // From a purchase until its answer, so that a second tap asks nothing more.
    bool _isRequesting = false;
};

class RocketFuelShopPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/RocketFuelShops/RocketFuelShopPopup";
    static constexpr const char* OpensOverIt[] = {InsufficientItemPopup::TEMPLATE_PATH,
                                                  RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::RocketFuelShop, .BackKeyWaitsFor = OpensOverIt};

    RocketFuelShopPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, Shared::RocketFuelData& data);
    void SetBuyRocketFuelButton(Shared::RocketFuelData& data);
    void RequestBuyRocketFuelShopProduct();

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _buyButtonWidget = nullptr;
    VexelAdButton* _buyButton = nullptr;
    Label* _amountText = nullptr;
    Label* _remainingChancesText = nullptr;
    AdOrVVIPIcon _adIcon;
    bool _isRequesting = false;
};

// Both open at most once, and close on a tap outside.
void AddStaminaShopPopup(LobbySceneUIRoot& root);
void AddRocketFuelShopPopup(LobbySceneUIRoot& root);

}  // namespace Vexel
