/*
 * Builds the stamina and rocket fuel popups and carries each purchase from the tap to the server's
 * answer. The Add functions at the end open a popup and hand it the player's live data; Initialize
 * refills the chances, then sets the texts and buttons from the counts left. A tap, or the
 * callback of an advert button, leads to a request method, which raises _isRequesting and disables
 * the buttons until the answer. A successful answer shows the reward and runs the same button
 * setup again, so that setup must bear being repeated. Answers can arrive after the popup has
 * gone, so the callbacks test a Handle before they touch a member.
 */
#include "client/ui/lobby/shop/ConsumableShopPopups.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::StaminaShopProductId;

namespace {

// One product: a card with its picture, amount and chances over the button that buys it.
struct ProductCard {
    // The card image as a plain Widget, so that the popup can add its buy button as a child.
    Widget& Card;
    Label& Amount;
    Label& Chances;
};

// Amount and chances start empty and are filled by the popup. The texts end 300 below the top (250
// plus a height of 50), while a 120 high button pinned 24 above the bottom of the 460 high card
// starts at 316. That leaves 16 between them, so a taller button or a lower text would overlap.
ProductCard AddProductCard(Widget& row, const std::string& name, const char* icon) {
    Image& card = AddImage(row, name, {.Size = {380, 460}});
    card.SetShape(Theme::CardShape(Theme::Colors::Secondary));
    Image& picture = AddImage(card, "_icon", {.Size = {150, 150}, .Pin = {Anchor::Top, {0, -30}}, .Input = false});
    picture.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(icon));
    Label& amount = AddText(card, "_amountText", "", NumberText().OnOneLine(),
                            {.Size = {340, 60}, .Pin = {Anchor::Top, {0, -190}}, .Input = false});
    Label& chances = AddText(card, "_chancesText", "", CaptionText().OnOneLine(),
                             {.Size = {340, 50}, .Pin = {Anchor::Top, {0, -250}}, .Input = false});
    return {card, amount, chances};
}

// Creates both looks in the same centred spot, so the caller has to follow with Show to leave just
// one of them visible.
AdOrVVIPIcon AddAdOrVVIPIcon(Widget& button) {
    AdOrVVIPIcon icon;
    icon.AdIcon =
        &AddText(button, "_adIcon", "🎬", HeadingText(), {.Size = {120, 80}, .Pin = Anchor::Center, .Input = false});
    icon.VVIPIcon = &Place(Theme::AddColumn(button, "_vvipIcon"), {.Pin = Anchor::Center, .Input = false});
    icon.VVIPText = &AddText(*icon.VVIPIcon, "_vvipIconVVIPText", "", CaptionText().Tinted(Theme::Colors::Gold),
                             {.Size = {280, 40}});
    icon.SkipText = &AddText(*icon.VVIPIcon, "_vvipIconSkipText", "", CaptionText(), {.Size = {280, 40}});
    icon.VVIPText->SetText(Localize("UI_VVIP_AD_BUTTON_VVIP"));
    icon.SkipText->SetText(Localize("UI_VVIP_AD_BUTTON_SKIP"));
    return icon;
}

// Without player data the answer is no, and the advert look is the one shown.
bool IsVVIPNow() {
    const Shared::UserGameData* data = LobbyPlayerData();
    return data && HasActiveVVIPSubscription(*data, UIServices::Current().UtcNow());
}

}  // namespace

// Sets both sides on each call, so the two looks never stay on together whatever was shown before.
void AdOrVVIPIcon::Show(bool isVVIP) const {
    AdIcon->SetActive(!isVVIP);
    VVIPIcon->SetActive(isVVIP);
}

// Stamina

StaminaShopPopup::StaminaShopPopup() {
    // Only builds the widgets and keeps pointers to them. Whatever depends on the player or on
    // static data waits for Initialize.
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Widget& row = Theme::AddRow(frame.Panel, "_products");
    const ProductCard ad = AddProductCard(row, "_adProduct", "Commons/Icon/Stamina_Icon.png");
    _adStaminaAmountText = &ad.Amount;
    _adRemainingChancesText = &ad.Chances;
    _adButtonWidget =
        &Place(SecondaryButton(ad.Card, "_adButton"), {.Size = {320, 120}, .Pin = {Anchor::Bottom, {0, 24}}});
    // The component drives the widget it sits on. Both pointers are kept: the widget places and
    // parents things, the component handles availability and the advert.
    _adButton = &_adButtonWidget->AddComponent<VexelAdButton>(*_adButtonWidget);
    _adIcon = AddAdOrVVIPIcon(*_adButtonWidget);
    const ProductCard gems = AddProductCard(row, "_gemsProduct", "Commons/Icon/Stamina_Icon.png");
    _gemsStaminaAmountText = &gems.Amount;
    _gemsRemainingChancesText = &gems.Chances;
    _gemsButton =
        &Place(PrimaryButton(gems.Card, "_gemsButton"), {.Size = {320, 120}, .Pin = {Anchor::Bottom, {0, 24}}});
    // The button's own label gives way to the row of gem icon and price added next.
    _gemsButton->ButtonText()->SetActive(false);
    Widget& price = Place(Theme::AddRow(*_gemsButton, "_price"), {.Pin = Anchor::Center, .Input = false});
    Image& gem = AddImage(price, "_gemIcon", {.Size = {56, 56}, .Input = false});
    gem.SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_BackupIcon.png"));
    _gemsPriceText = &AddText(price, "_gemsPriceText", "", NumberText().OnOneLine(), {.Size = {160, 60}});
}

// Keeps a pointer to statusData and reads it again after each purchase, so the caller must pass
// data that outlives the popup, not a temporary copy.
void StaminaShopPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                  Shared::StaminaShopStatusData& statusData) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    // Has to precede SetButtonsInteratable, which picks the icon by it. The value is taken once
    // here and is not read again after a purchase.
    _isVVIP = IsVVIPNow();
    CloseOnClick(*_closeButton, true);
    _titleText->SetText(Localize("UI_STAMINASHOP_TITLE"));
    _statusData = &statusData;
    // Refill before the counts are read, or chances that are due back would still count as spent
    // and leave the buttons disabled.
    _statusData->CheckAndRefillChances(UIServices::Current().UtcNow());
    const auto& shops = Shared::StaticDataRepository::Instance().Shops();
    const auto& byGems = shops.GetStaminaShopProduct(StaminaShopProductId::ByGems);
    // Amounts and price come from static data and are set once; the counts of chances change, so
    // they are left to SetButtonsInteratable.
    _gemsStaminaAmountText->SetPlainText(Format("X {0}", byGems.Stamina));
    _gemsPriceText->SetPlainText(std::to_string(byGems.RequiredGems));
    _adStaminaAmountText->SetPlainText(
        Format("X {0}", shops.GetStaminaShopProduct(StaminaShopProductId::ByWatchingAd).Stamina));
    SetButtonsInteratable();
}

// Brings both buttons in line with the counts in _statusData. Runs at opening and after each
// successful purchase.
void StaminaShopPopup::SetButtonsInteratable() {
    // Without the Clear each run would add one more handler. After two runs a single tap would
    // call the purchase twice: _isRequesting would stop a second send, but a player short of gems
    // would get two popups.
    _gemsButton->onClick().Clear();
    _gemsButton->onClick().Add([this] { RequestBuyStaminaShopProduct(StaminaShopProductId::ByGems); });
    _gemsButton->SetInteractable(_statusData->RemainingChancesForByGems > 0);
    _gemsRemainingChancesText->SetText(Localize("UI_STAMINASHOP_LEFT_CHANCES", _statusData->RemainingChancesForByGems));
    // With no chance left no advert is set up, and the disabled button shows the advert icon even
    // to a VVIP player.
    if (_statusData->RemainingChancesForByWatchingAd < 1) {
        _adButton->SetAvailable(false);
        _adIcon.Show(false);
    } else {
        _adIcon.Show(_isVVIP);
        _adButton->SetAvailable(true);
        // The callback can come after the popup has closed, so it goes through a Handle and then
        // does nothing.
        _adButton->InitializeAdsButton(AdContent::StaminaShopFreeStamina,
                                       [handle = Handle<StaminaShopPopup>(this)](const std::string&) {
                                           if (handle)
                                               handle->RequestBuyStaminaShopProduct(StaminaShopProductId::ByWatchingAd);
                                       },
                                       {}, {});
    }
    _adRemainingChancesText->SetText(
        Localize("UI_STAMINASHOP_LEFT_CHANCES", _statusData->RemainingChancesForByWatchingAd));
}

void StaminaShopPopup::RequestBuyStaminaShopProduct(StaminaShopProductId productId) {
    // A second tap before the answer would be refused once the first had spent the last chance, as tampering.
    if (_isRequesting)
        return;
    // Counts the shortfall before sending. At a price of 100 with 70 gems, missing is 30 and the
    // popup asks for 30; with 120 gems it is -20 and the request goes out. Without a lobby the
    // gems count as 0, so a product with a gem price ends here without a message.
    auto* root = CurrentLobby();
    const auto& product = Shared::StaticDataRepository::Instance().Shops().GetStaminaShopProduct(productId);
    const std::int64_t gems = root ? root->PlayerData().GetTotalGemAmount() : 0;
    const std::int64_t missing = product.RequiredGems - gems;
    if (missing > 0) {
        if (root)
            root->AddInsufficientItemPopup(InsufficientItemType::Gem, static_cast<int>(missing));
        return;
    }
    // Raised only after the gem check, because the return above has no answer to lower it again.
    _isRequesting = true;
    _gemsButton->SetInteractable(false);
    _adButton->SetAvailable(false);
    Shared::BuyStaminaShopProductRequest request;
    request.StaminaShopProductId = productId;
    auto onCompleted = [this, missing,
                        handle = Handle<StaminaShopPopup>(this)](Shared::BuyStaminaShopProductResponse& response) {
        using Code = Shared::BuyStaminaShopProductResultCode;
        // Without the popup only what it would show is lost: a stale session or a restart still happens.
        if (!handle && (response.ResultCode == Code::Success || response.ResultCode == Code::InsufficientGems))
            return;
        // Writing through this is valid only while the handle holds; the cases that get past the
        // check above without a popup use no member.
        if (handle)
            _isRequesting = false;
        // Looked up again rather than captured, since the lobby may have changed while the request
        // was under way.
        auto* root = CurrentLobby();
        switch (response.ResultCode) {
            case Code::Success:
                if (root)
                    root->AddRewardDisplayerPopup(
                        {Shared::RewardItemData{.RewardItemType = Shared::RewardItemType::Stamina,
                                                .Amount = response.RewardStamina.value_or(0)}});
                // Restores the buttons the request disabled, as far as _statusData still has
                // chances. It runs even when no lobby is there to show the reward.
                SetButtonsInteratable();
                return;
            case Code::InvalidSessionInfo: ReactToInvalidSession("RequestBuyStaminaShopProduct"); return;
            case Code::SystemError: ReactToSystemError("RequestBuyStaminaShopProduct"); return;
            case Code::InsufficientGems:
                // The buttons stay as the request left them; the shortfall's popup leads to the gems. The shortfall
                // counted before sending was not above zero, or the request would not have gone: at least one is
                // missing by the server's count.
                if (root)
                    root->AddInsufficientItemPopup(InsufficientItemType::Gem,
                                                   static_cast<int>(std::max<std::int64_t>(missing, 1)));
                return;
            // Catches every code not named above, so a new result code that is harmless needs its
            // own case.
            default: ReactToAbuse("RequestBuyStaminaShopProduct"); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// Rocket fuel

RocketFuelShopPopup::RocketFuelShopPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    // A single product, so the card goes straight under the panel without a row.
    const ProductCard fuel = AddProductCard(frame.Panel, "_product", "Commons/Icon/RocketFuelIcon.png");
    _amountText = &fuel.Amount;
    _remainingChancesText = &fuel.Chances;
    _buyButtonWidget =
        &Place(SecondaryButton(fuel.Card, "_buyButton"), {.Size = {320, 120}, .Pin = {Anchor::Bottom, {0, 24}}});
    _buyButton = &_buyButtonWidget->AddComponent<VexelAdButton>(*_buyButtonWidget);
    _adIcon = AddAdOrVVIPIcon(*_buyButtonWidget);
}

// The data is passed on and not stored; the refresh after a purchase fetches it from the cached
// player data instead.
void RocketFuelShopPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                     Shared::RocketFuelData& data) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize("UI_ROCKET_FUEL_SHOP_TITLE"));
    CloseOnClick(*_closeButton, false);
    SetBuyRocketFuelButton(data);
}

// Updates the fuel data first, with the player's subscriptions, then sets button, icon and count
// from the result. Without player data the counts are used as they stand.
void RocketFuelShopPopup::SetBuyRocketFuelButton(Shared::RocketFuelData& data) {
    const DateTime now = UIServices::Current().UtcNow();
    if (const Shared::UserGameData* player = LobbyPlayerData())
        data.CheckAndUpdateFuels(now, player->Subscriptions);
    if (data.RemainingChancesToRefuel < 1) {
        _buyButton->SetAvailable(false);
        _adIcon.Show(false);
    } else {
        _buyButton->SetAvailable(true);
        _buyButton->InitializeAdsButton(AdContent::RocketFuelShopFreeRocketFuel,
                                        [handle = Handle<RocketFuelShopPopup>(this)](const std::string&) {
                                            if (handle)
                                                handle->RequestBuyRocketFuelShopProduct();
                                        },
                                        {}, {});
        // Asked afresh on each run, so a subscription that began or ended since the last one shows
        // here.
        _adIcon.Show(IsVVIPNow());
    }
    // Fixed, and to be kept equal to the Amount of 1 in the reward popup below.
    _amountText->SetPlainText("X 1");
    _remainingChancesText->SetText(Localize("UI_STAMINASHOP_LEFT_CHANCES", data.RemainingChancesToRefuel));
}

// Has no price to check, so the only guard before sending is the request already under way.
void RocketFuelShopPopup::RequestBuyRocketFuelShopProduct() {
    // One fuel a day: a second tap before the answer would be taken for tampering.
    if (_isRequesting)
        return;
    _isRequesting = true;
    _buyButton->SetAvailable(false);
    Shared::BuyRocketFuelShopProductRequest request;
    auto onCompleted = [this, handle = Handle<RocketFuelShopPopup>(this)](
                           Shared::BuyRocketFuelShopProductResponse& response) {
        using Code = Shared::BuyRocketFuelShopProductResultCode;
        // Without the popup only the reward it would show is lost: every refusal ends in a new login or a restart.
        if (!handle && response.ResultCode == Code::Success)
            return;
        if (handle)
            _isRequesting = false;
        switch (response.ResultCode) {
            case Code::Success: {
                if (auto* root = CurrentLobby())
                    root->AddRewardDisplayerPopup(
                        {Shared::RewardItemData{.RewardItemType = Shared::RewardItemType::RocketFuel, .Amount = 1}});
                // If no player data is cached, the refresh is skipped and the button stays
                // unavailable as the request left it.
                Shared::UserGameData* player = GameClient::CachedPlayerData();
                if (player)
                    SetBuyRocketFuelButton(player->RocketFuelData);
                return;
            }
            case Code::SystemError: ReactToSystemError("RequestBuyRocketFuelShopProduct"); return;
            case Code::InvalidSessionInfo: ReactToInvalidSession("RequestBuyRocketFuelShopProduct"); return;
            default: ReactToAbuse("RequestBuyRocketFuelShopProduct"); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// AddPopupOfKind comes first because it supplies both the popup and the close callback that
// Initialize needs. A null popup means none was opened, and nothing is set up.
void AddStaminaShopPopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<StaminaShopPopup>(StaminaShopPopup::Kind, close))
        popup->Initialize(close, true, root.MutablePlayerData().StaminaShopStatusData);
}

// Passes the lobby's own mutable data, because the setup refills the fuel in place.
void AddRocketFuelShopPopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<RocketFuelShopPopup>(RocketFuelShopPopup::Kind, close))
        popup->Initialize(close, true, root.MutablePlayerData().RocketFuelData);
}

}  // namespace Vexel
