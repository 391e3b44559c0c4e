/*
 * Asks whether to watch a rewarded advert and offers the VVIP subscription beside it. Initialize
 * stores the advert's id, kind and callbacks, fills in the texts and leaves the watch and buy
 * buttons disabled. Update then enables each one: the first follows the advert's availability, the
 * second waits for the store's price. Watching hands the callbacks to the advert service, while a
 * successful purchase runs the reward and closed callbacks from here. Initialize has to come
 * before Update, which reads the subscription record it looks up.
 */
#include "client/ui/lobby/shell/WatchAdPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/StoreService.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// A subscription may have no bundle for one of its rewards; that shows as 0 gems.
std::int64_t TotalGems(const Shared::ItemWrapperStaticData* wrapper) {
    return wrapper ? wrapper->GetTotalGemAmount() : 0;
}

Label& PanelText(Widget& parent, std::string name, const TextStyle& style, Vec2 size) {
    Label& label = AddText(parent, std::move(name), "", style);
    label.SetSize(size);
    return label;
}

}  // namespace

// The two supply boxes share one message. The keys are used exactly as spelled, so a changed
// letter here needs the same change in the text table.
std::string_view WatchAdMessageKey(AdContent adContent) {
    switch (adContent) {
        case AdContent::DailyRoulette: return "UI_ADS_POPUP_DAILY_ROULLET";
        case AdContent::QuickHarvest: return "UI_ADS_POPUP_HARVEST";
        case AdContent::DailyShopFreeGem: return "UI_ADS_POPUP_DAILY_GEM";
        case AdContent::GoldShopFreeGold: return "UI_ADS_POPUP_DAILY_GOLD";
        case AdContent::NormalSupplyBox:
        case AdContent::RareSupplyBox: return "UI_ADS_POPUP_SUPPLY_BOX";
        case AdContent::StaminaShopFreeStamina: return "UI_ADS_POPUP_STAMINA";
        case AdContent::Resurrection: return "UI_ADS_POPUP_RESURRECTION";
        case AdContent::RocketFuelShopFreeRocketFuel: return "UI_ADS_POPUP_ROCKET_FUEL";
        case AdContent::QuickEscape: return "UI_ADS_POPUP_LOOT_RETRIEVAL";
        case AdContent::WatchDailyShopFreeWatchTicket: return "UI_ADS_POPUP_WATCH_TICKET";
        case AdContent::None: break;
    }
    // None and any value without a case end up here, so Initialize cannot finish for a kind that
    // has no message.
    throw NotImplementedException(Format("광고 보상 {0}이(가) 구현되지 않았습니다", EnumName(adContent)));
}

// Builds the widgets once; apart from the "?" button, their texts are set by Initialize. The
// question and its two buttons stand in the panel first, the VVIP block after them.
WatchAdPopup::WatchAdPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_watchAdTitleText", "_closeIcon");
    Image& panel = frame.Panel;
    _watchAdTitleText = &frame.Title;
    // The cancel button below closes it; the corner button is the same action.
    frame.HideCloseButton();
    _watchAdMessageText = &PanelText(panel, "_watchAdMessageText", BodyText(), {840, 120});
    Widget& buttons = AddRow(panel, "_buttons");
    _cancelButton = &SecondaryButton(buttons, "_cancelButton");
    _watchAdButton = &PrimaryButton(buttons, "_watchAdButton");

    auto& vvip = panel.AddChild<Image>("_vvipPanel", InsetShape());
    vvip.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 24, .Horizontal = Align::Center});
    Widget& header = AddRow(vvip, "_vvipHeader");
    header.EditChildLayout()->Vertical = Align::Center;
    _vvipTitleText = &PanelText(header, "_vvipTitleText", HeadingText().Tinted(Colors::Gold).OnOneLine(), {560, 90});
    _openSubscriptionPopupButton = &SecondaryButton(header, "_openSubscriptionPopupButton", "?");
    // The minimum goes first, as a larger one could keep the button from taking the narrow width
    // set next.
    _openSubscriptionPopupButton->SetMinSize({});
    _openSubscriptionPopupButton->SetWidth(SmallButtonHeight);
    Widget& perks = AddRow(vvip, "_perks");
    _noAdsText = &PanelText(perks, "_noAdsText", CaptionText().OnOneLine(), {380, 60});
    _speedUpText = &PanelText(perks, "_speedUpText", CaptionText().OnOneLine(), {380, 60});
    Widget& gems = AddRow(vvip, "_gems");
    _rightNowGemsText = &PanelText(gems, "_rightNowGemsText", CaptionText().OnOneLine(), {220, 60});
    _rightNowGemsAmountText =
        &PanelText(gems, "_rightNowGemsAmountText", NumberText().Tinted(Colors::Gem).OnOneLine(), {140, 60});
    _dailyGemsText = &PanelText(gems, "_dailyGemsText", CaptionText().OnOneLine(), {220, 60});
    _dailyGemsAmountText =
        &PanelText(gems, "_dailyGemsAmountText", NumberText().Tinted(Colors::Gem).OnOneLine(), {140, 60});
    _vvipDescriptionText = &PanelText(vvip, "_vvipDescriptionText", CaptionText().Tinted(Colors::TextDim), {780, 100});
    _buyNowButton = &PrimaryButton(vvip, "_buyNowButton");
    _buyNowButton->SetWidth(520);
    // The button's own label moves to the left to make room for the price. The two fill the width
    // of 520 exactly: 40 + 260 from the left and 180 + 40 from the right.
    _buyNowText = _buyNowButton->ButtonText();
    _buyNowText->SetName("_buyNowText");
    _buyNowText->PinTo(Anchor::Left, {40, 0});
    _buyNowText->SetSize({260, 80});
    _priceText = &PanelText(*_buyNowButton, "_priceText", ButtonText().OnOneLine(), {180, 80});
    _priceText->PinTo(Anchor::Right, {-40, 0});
}

// Can be called again on the same popup: every click list it adds to is cleared first, and the
// button states and the price return to their starting values.
void WatchAdPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const std::string& adUnitId,
                              AdContent adContent, std::function<void(const std::string&)> adRewardGranter,
                              std::function<void()> onAdOpened, std::function<void()> onAdClosed) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    // Only the address is kept, and Update and Buy read through it later, so the record has to
    // outlive the popup's use.
    _vvip = &Shared::StaticDataRepository::Instance().SubscriptionRewards().GetSubscriptionRewardsData(
        Shared::SubscriptionId::Monthly_Gem_VVIP);
    _adContent = adContent;
    _adUnitId = adUnitId;
    _adRewardGranter = std::move(adRewardGranter);
    _onAdOpened = std::move(onAdOpened);
    _onAdClosed = std::move(onAdClosed);

    _watchAdTitleText->SetText(Localize("UI_ADS_POPUP_TITLE"));
    _watchAdMessageText->SetText(Localize(WatchAdMessageKey(adContent)));
    _cancelButton->SetInteractable(true);
    _cancelButton->ButtonText()->SetText(Localize("UI_CANCEL"));
    CloseOnClick(*_cancelButton, false);
    _watchAdButton->ButtonText()->SetText(Localize("UI_ADS_POPUP_WATCH"));
    // Stays off until Update finds an advert available for this unit.
    _watchAdButton->SetInteractable(false);
    _watchAdButton->onClick().Clear();
    _watchAdButton->onClick().Add([this] { Watch(); });

    _vvipTitleText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_VVIP_NAME"));
    // The subscription's own popup belongs to the shop, which registers the way to it.
    const LobbyFeatures* features = ProcessWide<LobbyFeatures>::TryGet();
    // There is no offer when the features are absent or nothing has been registered; the "?"
    // button is then hidden instead of doing nothing on a tap.
    const LobbyFeatures::GoToContent* offer = features ? features->FindSubscriptionOffer() : nullptr;
    _openSubscriptionPopupButton->SetActive(offer != nullptr);
    _openSubscriptionPopupButton->SetInteractable(true);
    _openSubscriptionPopupButton->onClick().Clear();
    // The handler holds its own copy of the action, so it does not depend on the pointer found
    // here. The lobby root is looked up at the tap, and without one the tap does nothing.
    if (offer)
        _openSubscriptionPopupButton->onClick().Add([this, open = *offer] {
            if (auto* root = FindComponentInParents<LobbySceneUIRoot>())
                open(*root);
        });
    _noAdsText->SetText(Localize("UI_BOTTOM_BANNER_REMOVE_ADS"));
    _speedUpText->SetText(Localize("UI_BOTTOM_BANNER_REMOVE_SPEED_UP"));
    _rightNowGemsText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_SUBREWARD"));
    _rightNowGemsAmountText->SetPlainText(std::to_string(TotalGems(_vvip->SubscriptionReward)));
    _dailyGemsText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_DAILYREWARD"));
    _dailyGemsAmountText->SetPlainText(std::to_string(TotalGems(_vvip->DailyReward)));
    _vvipDescriptionText->SetText(Localize("UI_BOTTOM_BANNER_REMOVE_DESCRIPTION"));
    // It takes taps once the store has named its price.
    _buyNowButton->SetInteractable(false);
    _buyNowButton->onClick().Clear();
    _buyNowButton->onClick().Add([this] { Buy(); });
    _priceText->SetPlainText("-");
    _buyNowText->SetText(Localize("UI_LEVELUP_PACKAGE_BUYBUTTON_AVAILABLE"));
    // Has to go back to false together with the disabled buy button: left true from an earlier
    // opening, it would stop Update from ever enabling the button.
    _isPriceTextUpdated = false;
}

// The advert's availability is read on every call, since it can change while the popup is open.
// The price is read only until the store has given one.
void WatchAdPopup::Update() {
    const UIServices* services = UIServices::TryCurrent();
    // Missing services or an unset function count as no advert, which keeps the watch button
    // disabled.
    const bool available = services && services->Ads.IsAdAvailable && services->Ads.IsAdAvailable(_adUnitId);
    _watchAdButton->SetInteractable(available);
    const StoreService& store = StoreService::Instance();
    if (_isPriceTextUpdated || !store.HasInitialized())
        return;
    const std::string price = store.GetLocalizedPriceString(_vvip->IAPProductId);
    // An empty price means there is nothing to show yet; the flag stays false, so the next Update
    // asks again.
    if (price.empty())
        return;
    _priceText->SetPlainText(price);
    _buyNowButton->SetInteractable(true);
    // From here on Update leaves the buy button alone. Otherwise it would enable the button again
    // while Buy has it disabled for a purchase in progress.
    _isPriceTextUpdated = true;
}

// Bought while the question is open, the subscription does away with this advert too: its reward comes at once.
void WatchAdPopup::Buy() {
    // Blocks a second purchase while the first awaits its result; a failure enables the button
    // again below.
    _buyNowButton->SetInteractable(false);
    const std::string productId = _vvip->IAPProductId;
    StoreService::Instance().Purchase(
        productId, [productId, self = Handle<WatchAdPopup>(this)](Shared::DeliverStorePurchaseResultCode result) {
            // The result can arrive after the popup is gone, so the handle is tested before any
            // member is touched.
            if (!self)
                return;
            if (result == Shared::DeliverStorePurchaseResultCode::Success) {
                self->GiveAdRewardAndClose(true);
                return;
            }
            self->_buyNowButton->SetInteractable(true);
            // Every result other than Success is logged and shown as a failure, and the popup
            // stays open so that the player can try again or watch the advert instead.
            Log::I().Error(Format("Failed to purchase IAP Item. SubscriptionId[{0}]. [{1}]", productId, result));
            if (auto* root = self->FindComponentInParents<BaseSceneUIRoot>())
                root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                            Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
        });
}

// Once the advert has started, its reward is the business of the service, which receives the
// granter and both callbacks. Missing services, an unset function and a refusal all count as not
// played.
void WatchAdPopup::Watch() {
    const UIServices* services = UIServices::TryCurrent();
    const bool played = services && services->Ads.TryPlayAdUnit &&
                        services->Ads.TryPlayAdUnit(_adUnitId, _adRewardGranter, _onAdOpened, _onAdClosed);
    // A refused advert has the service load one for the next try.
    if (!played)
        if (auto* root = FindComponentInParents<BaseSceneUIRoot>())
            root->AddCommonMessagePopup("Preparing Ads Now", "Please retry it again, later.", "OK", [] {});
    // Closes whether or not the advert played, so after the message a new try means opening the
    // popup again.
    Close(true);
}

// Stands in for a watched advert: the reward is granted under the kind's name, then the closed
// callback runs as if the advert had ended, and the popup closes last. The opened callback is not
// called. Either callback may be empty and is then skipped.
void WatchAdPopup::GiveAdRewardAndClose(bool skipAnimation) {
    if (_adRewardGranter)
        _adRewardGranter(EnumName(_adContent));
    if (_onAdClosed)
        _onAdClosed();
    Close(skipAnimation);
}

}  // namespace Vexel
