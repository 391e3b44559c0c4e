/*
 * Shows one product with its price and turns a tap on the buy button into the caller's action. The
 * constructor lays out the widgets; Initialize picks the icon and balance for the currency,
 * compares the balance with the price and sets the button, colours and texts from the result. The
 * popup takes nothing from the balance itself; whatever the purchase does lies in the action
 * passed in.
 */
#include "client/ui/common/popups/ConfirmPurchasePopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/UITweenExtension.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

struct Currency {
    const char* Icon;
    std::int64_t Balance;
};

// Without player data every balance is 0, so nothing with a price above 0 can be bought then.
Currency CurrencyOf(ConfirmPurchaseCurrencyType type, const Shared::UserGameData* data) {
    using enum ConfirmPurchaseCurrencyType;
    switch (type) {
        case Gem: return {ConfirmPurchasePopup::GEM_ICON_PATH, data ? data->GetTotalGemAmount() : 0};
        case Gold: return {ConfirmPurchasePopup::GOLD_ICON_PATH, data ? data->Gold : 0};
        case SpaceCoin: return {ConfirmPurchasePopup::SPACE_COIN_ICON_PATH, data ? data->GetTotalSpaceCoinAmount() : 0};
        case StarCandy: return {ConfirmPurchasePopup::STAR_CANDY_ICON_PATH, data ? data->StarCandy : 0};
        case EnergyCore: return {ConfirmPurchasePopup::ENERGY_CORE_ICON_PATH, data ? data->EnergyCore : 0};
    }
    // Reached only by a value that has no case above; a new currency needs its own case.
    throw NotImplementedException(Format("재화 타입 {0}에 대한 처리가 구현되지 않았습니다.", EnumName(type)));
}

Image& Icon(Widget& parent, std::string name, float size) {
    auto& icon = parent.AddChild<Image>(std::move(name));
    icon.SetSize({size, size});
    return icon;
}

}  // namespace

ConfirmPurchasePopup::ConfirmPurchasePopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_nameText");
    Image& panel = frame.Panel;
    _nameText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Widget& balance = AddRow(panel, "_balance");
    balance.EditChildLayout()->Vertical = Align::Center;
    _currencyIcon = &Icon(balance, "_currencyIcon", 60);
    _currencyAmountText = &AddText(balance, "_currencyAmountText", "", NumberText().OnOneLine());
    _currencyAmountText->SetSize({260, 60});
    _rewardItemCard = &panel.AddChild<RewardItemCard>("_rewardItemCard");
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    _descriptionText->SetSize({840, 130});
    _purchaseButton = &PrimaryButton(panel, "_purchaseButton");
    _purchaseButton->SetWidth(440);
    // The button's own label makes way for the row of icon and price added below.
    _purchaseButton->ButtonText()->SetActive(false);
    Widget& price = AddRow(*_purchaseButton, "_price");
    price.PinTo(Anchor::Center);
    price.EditChildLayout()->Vertical = Align::Center;
    // Lets taps pass through the row to the button beneath it.
    price.ReceivesInput = false;
    _priceIcon = &Icon(price, "_priceIcon", 64);
    _priceText = &AddText(price, "_priceText", "", NumberText().OnOneLine());
    _priceText->SetSize({240, 80});
}

void ConfirmPurchasePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                      const std::string& name, const std::string& description, std::int64_t price,
                                      CurrencyType currencyType,
                                      const std::function<void(RewardItemCard&)>& initializeRewardItemCard,
                                      std::function<void()> purchaseAction) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    _nameText->SetPlainText(name);
    _descriptionText->SetPlainText(description);
    const Currency currency = CurrencyOf(currencyType, GameClient::CachedPlayerData());
    const Sprite* icon = ResourcePool::Instance().LoadResource<Sprite>(currency.Icon);
    _currencyIcon->SetSprite(icon);
    _priceIcon->SetSprite(icon);
    _currencyAmountText->SetPlainText(std::to_string(currency.Balance));
    // The caller decides what the card shows; without a callback the card is left as it was.
    if (initializeRewardItemCard)
        initializeRewardItemCard(*_rewardItemCard);
    // An exact match is enough: a balance of 300 covers a price of 300, 299 does not, and a free
    // product passes with a balance of 0.
    const bool affordable = currency.Balance >= price;
    _purchaseButton->SetInteractable(affordable);
    _purchaseButton->onClick().Clear();
    _purchaseButton->onClick().Add([this, action = std::move(purchaseAction)] {
        // Closes first, unlike the dialogs in CommonPopup.cpp, so a popup that the action opens
        // comes after this one's close request.
        Close(false);
        if (action)
            action();
    });
    UITweenExtension::DOButtonInitialTween(*_purchaseButton);
    _priceText->SetStyle(NumberText().OnOneLine().Tinted(affordable ? Color::White : Color{1, 0, 0, 1}));
    // A price of 500 shows the icon and "500"; a price of 0 hides the icon and shows the localised
    // text for a free product.
    _priceIcon->SetActive(price > 0);
    _priceText->SetPlainText(price > 0 ? std::to_string(price) : Localize("UI_SHOP_DAILYSHOP_FREE"));
}

}  // namespace Vexel
