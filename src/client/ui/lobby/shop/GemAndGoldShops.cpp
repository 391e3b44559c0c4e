/*
 * Sells gems through the platform store and gold through the game server, and keeps the cards in
 * step with what may be bought. A gem card stays locked until the store has a price for it, then
 * sends the purchase and swaps its first top-up tag for the sale band on success. A gold card
 * reads its purchase count from the shared shop status to choose between free, ad, gem price and
 * sold out, and a finished purchase makes the group set up its three cards again. Purchase answers
 * arrive later, so their callbacks carry a handle and check that the card still exists.
 */
#include <cmath>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "shared/game_logic/ShopLogic.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::GemIAPProductId;
using Shared::GoldShopProductId;

namespace {

// Asks for the current scene's root and not the lobby's, because gem cards are also used on the
// revival popup in a stage. With no root there is nothing to show the message on, and it is
// dropped.
void ShowPurchaseFailure() {
    if (BaseSceneUIRoot* root = CurrentSceneUIRoot())
        root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"), Localize("UI_PURCHASE_FAILURE_MESSAGE"),
                                    Localize("UI_OK"), {});
}

// The percentages are fixed texts and are not worked out from the store's prices, so a change of
// price or gem amount has to be carried over here by hand. An id without a case gets an empty
// text.
const char* SaleBandTextOf(GemIAPProductId id) {
    switch (id) {
        case GemIAPProductId::gem_500: return "20% OFF";
        case GemIAPProductId::gem_1200: return "33% OFF";
        case GemIAPProductId::gem_2500: return "36% OFF";
        case GemIAPProductId::gem_6500: return "38% OFF";
        case GemIAPProductId::gem_14000: return "42% OFF";
        default: return "";
    }
}

}  // namespace

// The dot is lit only while the free gold has not been taken at all; a missing entry counts as 0.
// After the first purchase it goes out, even though the second one, by ad, is still open.
RedDotStatus GoldProductRedDotSensor::Check(const Shared::UserGameData* userGameData) {
    if (!userGameData)
        return RedDotStatus::None;
    const int* count = userGameData->GoldShopStatusData.ProductPurchaseCounts.Find(GoldShopProductId::FreeGold);
    return (count ? *count : 0) < 1 ? RedDotStatus::Updated : RedDotStatus::None;
}

void GoldProductRedDotSensor::Initialize() {
    InitializeBase();
}

RedDotStatus GoldProductRedDotSensor::Check() {
    return Check(GameClient::CachedPlayerData());
}

// Gems

GemIAPProductButton::GemIAPProductButton(GemIAPProductId productId) : _productId(productId) {
    // Narrow enough for three in a row on the stage's revival popup too.
    SetSize({260, 330});
    _button = &SecondaryButton(*this, "_button");
    _button->StretchOverParent();
    // The card places its own amount and price texts on the button, so the button's built-in label
    // would only lie across them.
    _button->ButtonText()->SetActive(false);
    _background = &AddImage(*_button, "_background", {.Input = false});
    _background->StretchOverParent({14, 14, 14, 120});
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/ShopPages/Sprites/GemProduct"));
    _icon = &AddImage(*_button, "_icon", {.Size = {110, 110}, .Pin = {Anchor::Top, {0, -50}}, .Input = false});
    _icon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_BackupIcon.png"));
    _iconAmountText = &AddText(*_button, "_iconAmountText", "", NumberText().OnOneLine().Tinted(Theme::Colors::Gem),
                               {.Size = {250, 60}, .Pin = {Anchor::Bottom, {0, 115}}, .Input = false});
    _priceText = &AddText(*_button, "_priceText", "-", ButtonText().OnOneLine(),
                          {.Size = {250, 80}, .Pin = {Anchor::Bottom, {0, 20}}, .Input = false});
    _saleBand = &AddImage(*this, "_saleBand", {.Size = {200, 50}, .Pin = {Anchor::TopLeft, {40, 10}}, .Input = false});
    _saleBand->SetShape(Theme::PillShape(Theme::Colors::Negative));
    _saleBandText = &AddText(*_saleBand, "_saleBandText", "", CaptionText().OnOneLine(), {.Size = {200, 50}});
    AddGemBonusTag();
}

// The bonus tag is a pill, which narrows away from its middle line. Its three lines are packed about the middle and
// each is as wide as the pill where that line is farthest from the middle, so a longer text shrinks inside the red.
// It hangs off the card's top right corner, so the gem picture under it still shows.
void GemIAPProductButton::AddGemBonusTag() {
    constexpr float LineHeight = 30;
    constexpr float Inset = 12;  // the border and a rim of red beyond the letters
    // Width of the pill at a given distance from its middle line: the straight part between the
    // round ends, plus the chord of the round ends at that height, less the inset on both sides.
    // The distance must not exceed the radius, or the root is of a negative number. In a tag 100
    // high the chord is about 95 at a distance of 15, but only about 44 at 45.
    const auto widthAt = [&](float fromMiddle) {
        const float radius = TagSize.Y / 2;
        return TagSize.X - 2 * radius + 2 * std::sqrt(radius * radius - fromMiddle * fromMiddle) - 2 * Inset;
    };
    // The middle line reaches 15 to either side of the pill's middle, so that is where it is
    // narrowest.
    const float middleWidth = widthAt(LineHeight / 2);
    // The upper and lower lines run from 15 to 45 away from the middle, and their far edge sets
    // the width. The tag therefore has to be at least 90 high for three lines of 30.
    const float outerWidth = widthAt(LineHeight * 1.5f);
    _gemBonusTag =
        &AddImage(*this, "_gemBonusTag", {.Size = TagSize, .Pin = {Anchor::TopRight, TagOverhang}, .Input = false});
    static_cast<Image*>(_gemBonusTag)->SetShape(Theme::PillShape(Theme::Colors::Negative));
    _gemBonusTag->SetChildLayout({.Kind = LayoutKind::Column});
    const TextStyle line = CaptionText().Sized(24).OnOneLine();
    _firstChargeText = &AddText(*_gemBonusTag, "_firstChargeText", "", line.Tinted(Theme::Colors::Gold),
                                {.Size = {outerWidth, LineHeight}});
    _doubleBonusText = &AddText(*_gemBonusTag, "_doubleBonusText", "", line.Tinted(Theme::Colors::Gold),
                                {.Size = {middleWidth, LineHeight}});
    _bonusAmountText = &AddText(*_gemBonusTag, "_bonusAmountText", "", line.Tinted(Theme::Colors::Text),
                                {.Size = {outerWidth, LineHeight}});
}

// Puts the card back to its waiting state, locked and with a dash for a price, so that one used
// before does not keep an old price or band. The caller still has to set the click action
// afterwards.
void GemIAPProductButton::InitializeCommon(bool withBonus) {
    _button->SetInteractable(false);
    _isPriceUpdated = false;
    _priceText->SetPlainText("-");
    SetLocalScale(1);
    const auto& product = Shared::StaticDataRepository::Instance().Shops().GetGemIAPProduct(_productId);
    _iconAmountText->SetPlainText(Format("+{0}", product.GetTotalGemAmount()));
    _gemBonusTag->SetActive(withBonus);
    _firstChargeText->SetText(Localize("UI_FIRST_CHARGE"));
    _doubleBonusText->SetText(Localize("UI_DOUBLE_BONUS"));
    // The bonus is as large as the product itself, so the same total stands on the card and on the
    // tag: a product of 500 gems shows +500 twice.
    _bonusAmountText->SetPlainText(Format("+{0}", product.GetTotalGemAmount()));
    _saleBand->SetActive(false);
    // Has to come last. If the store is ready this already unlocks the button and shows the band,
    // which depends on the tag set above and would be undone by the resets.
    UpdatePriceString();
}

void GemIAPProductButton::Initialize(bool withBonus) {
    InitializeCommon(withBonus);
    SetButtonAction();
}

// Same card as in the shop, but with the popup's own actions: one for the click and one for a
// completed purchase. Either may be empty.
void GemIAPProductButton::InitializeWithResurrectionPopup(bool withBonus, std::function<void()> onClickAction,
                                                          std::function<void()> productBuySuccessAction) {
    InitializeCommon(withBonus);
    SetButtonActionWithResurrectionPopup(std::move(onClickAction), std::move(productBuySuccessAction));
}

void GemIAPProductButton::ShowSaleBand() {
    // Tag and band do not show together: the first top-up bonus takes precedence. The smallest
    // product has no discount text and would show an empty band.
    _saleBand->SetActive(!_gemBonusTag->IsActive() && _productId != GemIAPProductId::gem_80);
    _saleBandText->SetPlainText(SaleBandTextOf(_productId));
}

// Leaves the card locked as long as the store is not ready or has no price for this product. That
// is no error, since Update calls it again until a price comes, so nothing can be bought at an
// unknown price.
void GemIAPProductButton::UpdatePriceString() {
    const StoreService& store = StoreService::Instance();
    if (!store.HasInitialized())
        return;
    const std::string& productId =
        Shared::StaticDataRepository::Instance().Shops().GetGemIAPProduct(_productId).PlatformProductId;
    const std::string price = store.GetLocalizedPriceString(productId);
    if (price.empty())
        return;
    _priceText->SetPlainText(price);
    _isPriceUpdated = true;
    _button->SetInteractable(true);
    ShowSaleBand();
}

void GemIAPProductButton::Update() {
    Widget::Update();
    // Stops asking the store once a price is shown; InitializeCommon clears the flag and starts
    // the wait anew.
    if (!_isPriceUpdated)
        UpdatePriceString();
}

void GemIAPProductButton::SetButtonActionWithResurrectionPopup(std::function<void()> onClickAction,
                                                               std::function<void()> productBuySuccessAction) {
    // The card can be initialized many times, and a handler left over from before would start a
    // second purchase on the same click.
    _button->onClick().Clear();
    _button->SetEnabled(true);
    if (onClickAction)
        _button->onClick().Add(std::move(onClickAction));
    _button->onClick().Add([this, success = std::move(productBuySuccessAction)] {
        // Held as a copy because the store answers after this handler has returned, and the
        // failure log still needs the id.
        const std::string productId =
            Shared::StaticDataRepository::Instance().Shops().GetGemIAPProduct(_productId).PlatformProductId;
        RequestButtonLock::TrySend(*_button, [&](std::function<void()> unlock) {
            StoreService::Instance().Purchase(
                productId, [this, unlock, success, productId,
                            handle = Handle<GemIAPProductButton>(this)](Shared::DeliverStorePurchaseResultCode result) {
                    // Comes before the handle check, so that the lock is released even when the
                    // card is gone by the time the store answers.
                    unlock();
                    // Past this line the callback uses members, so a card that no longer exists
                    // must end it here, whatever the result was.
                    if (!handle)
                        return;
                    if (result != Shared::DeliverStorePurchaseResultCode::Success) {
                        Log::I().Error(Format("Failed to purchase IAP Item. ProductId[{0}]. [{1}]", productId, result));
                        ShowPurchaseFailure();
                        return;
                    }
                    // The bonus counts for the first purchase only. The tag must go before
                    // ShowSaleBand, which shows the band only if the tag is off.
                    _gemBonusTag->SetActive(false);
                    ShowSaleBand();
                    // Runs last because the callback belongs to the popup and may take this card
                    // away with it; nothing after it touches the card.
                    if (success)
                        success();
                });
        });
    });
}

GemIAPProductGroup::GemIAPProductGroup() {
    // The first top-up tags hang off their cards' corners; the cards stand that far apart, and a little more, so that
    // a tag lies in the gap and not on the next card or on the title.
    constexpr float TagGap = 6;
    SetChildLayout({.Kind = LayoutKind::Column,
                    .Spacing = GemIAPProductButton::TagOverhang.Y + TagGap,
                    .Horizontal = Align::Center,
                    .Vertical = Align::Start});
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(), {.Size = {820, 90}});
    const auto ids = EnumValues<GemIAPProductId>();
    // Three cards to a row in the order of the enum, with the rest in the last row: seven products
    // would give rows of 3, 3 and 1.
    for (std::size_t row = 0; row * 3 < ids.size(); ++row) {
        Widget& line = Theme::AddRow(*this, "_row" + std::to_string(row));
        line.EditChildLayout()->Spacing = GemIAPProductButton::TagOverhang.X + TagGap;
        for (std::size_t i = row * 3; i < std::min(ids.size(), row * 3 + 3); ++i)
            _products.push_back(&line.AddChild<GemIAPProductButton>("_" + EnumName(ids[i]), ids[i]));
    }
}

void GemIAPProductGroup::Initialize(const std::set<GemIAPProductId>& bonusReceivedGemIAPProducts) {
    _titleText->SetText(Localize("UI_SHOP_GEM_IAP_PRODUCT_GROUP_TITLE"));
    // The set holds products whose bonus has already been used up, so the tag goes to those that
    // are not in it.
    for (GemIAPProductButton* product : _products)
        product->Initialize(!bonusReceivedGemIAPProducts.contains(product->ProductId()));
}

void GemIAPProductGroup::InitializeWithResurrectionPopup(const std::set<GemIAPProductId>& bonusReceivedGemIAPProducts,
                                                         std::function<void()> onClickAction,
                                                         std::function<void()> productBuySuccessAction) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Without player data the player counts as having no gems, and the title asks for the full
    // cost.
    const std::int64_t gems = data ? data->GetTotalGemAmount() : 0;
    // Names the gems still missing, so it makes sense only while the player has fewer than the
    // cost: at a cost of 100, a player with 40 reads 60.
    _titleText->SetText(Localize("UI_RESURRECTION_NEED_GEM", Shared::GameConstants::RESURRECTION_GEM_COST - gems));
    // The two actions are copied for each card and not moved, since every card in the group needs
    // its own.
    for (GemIAPProductButton* product : _products)
        product->InitializeWithResurrectionPopup(!bonusReceivedGemIAPProducts.contains(product->ProductId()),
                                                 onClickAction, productBuySuccessAction);
}

// Gold

GoldProductButton::GoldProductButton(LobbySceneUIRoot& root) : _root(root) {
    SetSize({320, 400});
    _buttonWidget = &SecondaryButton(*this, "_button");
    _buttonWidget->StretchOverParent();
    _buttonWidget->ButtonText()->SetActive(false);
    // Both the plain click and the ad click go through this component, so the card switches
    // between them by initializing it again and not by adding handlers to the button.
    _button = &_buttonWidget->AddComponent<VexelAdButton>(*_buttonWidget);
    _harvestGoldsHoursText = &AddText(*this, "_harvestGoldsHoursText", "", BodyText().OnOneLine(),
                                      {.Size = {300, 50}, .Pin = {Anchor::Top, {0, -30}}, .Input = false});
    Image& icon = AddImage(*this, "_goldIcon", {.Size = {110, 110}, .Pin = {Anchor::Center, {0, 40}}, .Input = false});
    icon.SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gold_BackupIcon.png"));
    _amountText = &AddText(*this, "_amountText", "", NumberText().OnOneLine().Tinted(Theme::Colors::Gold),
                           {.Size = {300, 60}, .Pin = {Anchor::Center, {0, -50}}, .Input = false});
    // The price row, ad icon, VVIP column and sold out text share the same place at the bottom of
    // the card. Whoever changes the state must therefore switch all of them, or two would lie on
    // top of each other.
    Widget& price = Place(Theme::AddRow(*this, "_price"), {.Pin = {Anchor::Bottom, {0, 30}}, .Input = false});
    _gemIcon = &AddImage(price, "_gemIcon", {.Size = {56, 56}, .Input = false});
    _gemIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_BackupIcon.png"));
    _priceText = &AddText(price, "_priceText", "", NumberText().OnOneLine(), {.Size = {200, 60}});
    _adIcon = &AddText(*this, "_adIcon", "🎬", HeadingText(), {.Size = {80, 70}, .Pin = {Anchor::Bottom, {0, 30}}});
    _vvipIcon = &Place(Theme::AddColumn(*this, "_vvipIcon"), {.Pin = {Anchor::Bottom, {0, 20}}, .Input = false});
    _vvipIconVVIPText =
        &AddText(*_vvipIcon, "_vvipIconVVIPText", "", CaptionText().Tinted(Theme::Colors::Gold), {.Size = {260, 40}});
    _vvipIconSkipText = &AddText(*_vvipIcon, "_vvipIconSkipText", "", CaptionText(), {.Size = {260, 40}});
    _soldOutIcon = &AddText(*this, "_soldOutIcon", "SOLD OUT", HeadingText().Tinted(Theme::Colors::Negative),
                            {.Size = {300, 70}, .Pin = {Anchor::Bottom, {0, 30}}, .Input = false});
    // Every gold card has a sensor, but it looks at the free gold alone; Initialize turns it off
    // on the cards that cost gems.
    _goldProductRedDotSensor = &AddChild<GoldProductRedDotSensor>("_goldProductRedDotSensor");
    _goldProductRedDotSensor->PinTo(Anchor::TopRight, {-6, -6});
}

// Final state for the day's chances: besides hiding the other price signs it takes the actions off
// the button, so that none from an earlier state remains.
void GoldProductButton::ShowSoldOut() {
    _gemIcon->SetActive(false);
    _adIcon->SetActive(false);
    _vvipIcon->SetActive(false);
    _priceText->SetActive(false);
    _soldOutIcon->SetActive(true);
    _button->SetAvailable(false);
    _button->RemoveAllButtonActions();
}

void GoldProductButton::Initialize(Shared::GoldShopStatusData& status, GoldShopProductId id, int clearedHighestChapter,
                                   std::function<void()> refreshGoldShop) {
    // Only the address is kept, and later updates read through it, so the status must live as long
    // as the card uses it.
    _goldShopStatusData = &status;
    _refreshGoldShop = std::move(refreshGoldShop);
    _id = id;
    _isFreeGold = id == GoldShopProductId::FreeGold;
    const auto& product = Shared::StaticDataRepository::Instance().Shops().GetGoldShopProduct(id);
    _goldAmount = Shared::ShopLogic::GetHarvestHoursGolds(product.HarvestGoldsHours, clearedHighestChapter);
    _harvestGoldsHoursText->SetText(Localize("UI_HARVEST_GOLDS_HOURS", product.HarvestGoldsHours));
    _amountText->SetText(Localize("UI_GOLD_AMOUNT", _goldAmount));
    _vvipIconVVIPText->SetText(Localize("UI_VVIP_AD_BUTTON_VVIP"));
    _vvipIconSkipText->SetText(Localize("UI_VVIP_AD_BUTTON_SKIP"));
    const int* counted = status.ProductPurchaseCounts.Find(id);
    // A product that was never bought has no entry, which means 0 purchases.
    const int count = counted ? *counted : 0;
    if (count >= product.PurchaseChances) {
        ShowSoldOut();
        return;
    }
    // Each purchase can have its own price, picked by how many were made before: with prices of 50
    // and 100, the first costs 50 and the second 100. A count beyond the list costs 0, which also
    // covers a product with no prices listed.
    _gemPrice = static_cast<std::size_t>(count) < product.RequiredGemsForEachPurchase.size()
                    ? product.RequiredGemsForEachPurchase[static_cast<std::size_t>(count)]
                    : 0;
    if (_isFreeGold) {
        // Must be known before the action is set, because it decides between the ad icon and the
        // VVIP skip sign. Without player data the earlier value stays.
        if (const Shared::UserGameData* data = GameClient::CachedPlayerData())
            _isVVIP = HasActiveVVIPSubscription(*data, UIServices::Current().UtcNow());
        SetFreeGoldProductButtonAction();
        _goldProductRedDotSensor->Initialize();
        return;
    }
    _isVVIP = false;
    _gemIcon->SetActive(true);
    _priceText->SetActive(true);
    _priceText->SetPlainText(std::to_string(_gemPrice));
    _adIcon->SetActive(false);
    _vvipIcon->SetActive(false);
    _soldOutIcon->SetActive(false);
    _button->SetAvailable(true);
    _button->InitializeNormalButton([this] { OpenConfirmation(_id); });
    // The sensor would otherwise light up here for free gold that is offered on another card.
    _goldProductRedDotSensor->TurnOff();
}

// Compares the price with the player's gems at the moment of the click, not at the time the card
// was drawn. At a price of 100 and 70 gems it reports 30 missing and stops; a price of 0 goes
// straight on to the confirmation.
void GoldProductButton::OpenConfirmation(GoldShopProductId id) {
    const std::int64_t missing = _gemPrice - _root.PlayerData().GetTotalGemAmount();
    if (missing > 0) {
        _root.AddInsufficientItemPopup(InsufficientItemType::Gem, static_cast<int>(missing));
        return;
    }
    // Both stay empty if there is no static text for gold, and the confirmation still opens.
    std::string name, description;
    if (const auto* brief = Shared::StaticDataRepository::Instance().BriefPopupData().FindBriefPopupStaticData(
            Shared::ItemType::Gold)) {
        name = brief->itemName;
        description = brief->itemDescription;
    }
    // A copy lets the function that fills the reward card work without this button.
    const std::int64_t amount = _goldAmount;
    _root.AddConfirmPurchasePopup(
        name, description, _gemPrice, ConfirmPurchasePopup::CurrencyType::Gem,
        [amount](RewardItemCard& card) { card.Initialize(Shared::RewardItemType::Gold, amount); },
        [id, handle = Handle<GoldProductButton>(this)] {
            // The confirmation belongs to the root and can be answered after the card has gone;
            // then nothing is bought.
            if (handle)
                handle->RequestBuyGoldShopProduct(id);
        });
}

// Chooses the free card's state from its count: 0 gives a purchase without an ad, 1 gives one
// through the ad button, and from 2 on it is sold out.
void GoldProductButton::SetFreeGoldProductButtonAction() {
    // Refilling comes before the count is read, so that chances which have come back are not shown
    // as used.
    _goldShopStatusData->CheckAndRefillChances(UIServices::Current().UtcNow());
    const int* counted = _goldShopStatusData->ProductPurchaseCounts.Find(GoldShopProductId::FreeGold);
    const int n = counted ? *counted : 0;
    _gemIcon->SetActive(false);
    if (n == 0) {
        _adIcon->SetActive(false);
        _vvipIcon->SetActive(false);
        _soldOutIcon->SetActive(false);
        _priceText->SetActive(true);
        _priceText->SetText(Localize("UI_SHOP_DAILYSHOP_FREE"));
        _button->SetAvailable(true);
        _button->InitializeNormalButton([this] { OpenConfirmation(GoldShopProductId::FreeGold); });
        return;
    }
    if (n == 1) {
        // A VVIP member sees the skip sign in place of the ad icon; both stand for the same second
        // purchase.
        _adIcon->SetActive(!_isVVIP);
        _vvipIcon->SetActive(_isVVIP);
        _soldOutIcon->SetActive(false);
        _priceText->SetActive(false);
        _button->InitializeAdsButton(AdContent::GoldShopFreeGold,
                                     [handle = Handle<GoldProductButton>(this)](const std::string&) {
                                         // The card may have been removed while the ad was
                                         // running, so the request is sent only if it still
                                         // exists.
                                         if (handle)
                                             handle->RequestBuyGoldShopProduct(GoldShopProductId::FreeGold);
                                     },
                                     {}, {});
        return;
    }
    ShowSoldOut();
}

// Catches a VVIP subscription bought while the card is on display, which would otherwise keep
// showing the ad icon. Once it is found the first check ends the search, so the action is set
// again just once; the next Initialize decides afresh.
void GoldProductButton::Update() {
    Widget::Update();
    if (!_isFreeGold || _isVVIP || !_goldShopStatusData)
        return;
    if (const Shared::UserGameData* data = GameClient::CachedPlayerData()) {
        _isVVIP = HasActiveVVIPSubscription(*data, UIServices::Current().UtcNow());
        if (_isVVIP)
            SetFreeGoldProductButtonAction();
    }
}

void GoldProductButton::RequestBuyGoldShopProduct(GoldShopProductId id) {
    // The function captures by reference, the product id among others, so it has to run before
    // TrySend returns. What the answer needs later is captured by value in onCompleted.
    RequestButtonLock::TrySend(*_buttonWidget, [&](std::function<void()> unlock) {
        _button->SetAvailable(false);
        Shared::BuyGoldShopProductRequest request;
        request.GoldShopProductId = id;
        auto onCompleted = [this, unlock,
                            handle = Handle<GoldProductButton>(this)](Shared::BuyGoldShopProductResponse& response) {
            using Code = Shared::BuyGoldShopProductResultCode;
            // Released first and without looking at the handle, so that no path below can leave
            // the lock on.
            unlock();
            // Without the button only the reward it would show is lost: every refusal ends in a new login or a restart.
            if (!handle && response.ResultCode == Code::Success)
                return;
            if (handle)
                _button->SetAvailable(true);
            switch (response.ResultCode) {
                case Code::Success: {
                    // The refresh ends in Initialize on this same card, which assigns a new
                    // function to the member. Calling a local copy keeps the running function
                    // alive until it returns.
                    const auto refresh = _refreshGoldShop;
                    // An answer without a gold amount is shown as 0.
                    _root.AddRewardDisplayerPopup({Shared::RewardItemData{
                        .RewardItemType = Shared::RewardItemType::Gold, .Amount = response.RewardGolds.value_or(0)}});
                    if (refresh)
                        refresh();
                    return;
                }
                case Code::InvalidSessionInfo: ReactToInvalidSession("BuyGoldShopProductRequest"); return;
                case Code::SystemError: ReactToSystemError("BuyGoldShopProductRequest"); return;
                // Takes in all remaining result codes, including any added later, so a new
                // harmless refusal needs a case of its own above.
                default: ReactToAbuse("BuyGoldShopProductRequest"); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

GoldProductGroup::GoldProductGroup(LobbySceneUIRoot& root) {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Start});
    SetWidth(1080);
    // Creates the three header texts and sets the members passed to it, so it must run before
    // Initialize uses them.
    AddRefreshHeader(*this, _titleText, _refreshMessageText, _refreshLeftTimeText);
    Widget& line = Theme::AddRow(*this, "_row");
    _freeGoldButton = &line.AddChild<GoldProductButton>("_freeGoldButton", root);
    _smallGoldButton = &line.AddChild<GoldProductButton>("_smallGoldButton", root);
    _largeGoldButton = &line.AddChild<GoldProductButton>("_largeGoldButton", root);
}

void GoldProductGroup::Initialize(Shared::GoldShopStatusData& status, int clearedHighestChapter) {
    _titleText->SetText(Localize("UI_GOLD_PRODUCT_GROUP_TITLE"));
    _refreshMessageText->SetText(Localize("UI_SHOP_DAILYSHOP_REFRESH_MESSAGE"));
    // One reading of the clock serves both the time left and the refill, so the two cannot fall on
    // different sides of midnight.
    const DateTime now = UIServices::Current().UtcNow();
    _refreshLeftTimeText->SetPlainText(RefreshLeftTimeText(now));
    // Must precede the cards' Initialize, which take their counts and prices from this status.
    status.CheckAndRefillChances(now);
    // Sets up all three cards again after a purchase on any of them. The status is held by
    // reference and must outlive the cards, while the chapter is a copy: gold amounts keep to that
    // chapter until someone calls Initialize with a new one.
    const auto refresh = [this, &status, clearedHighestChapter] { Initialize(status, clearedHighestChapter); };
    _freeGoldButton->Initialize(status, GoldShopProductId::FreeGold, clearedHighestChapter, refresh);
    _smallGoldButton->Initialize(status, GoldShopProductId::SmallGold, clearedHighestChapter, refresh);
    _largeGoldButton->Initialize(status, GoldShopProductId::LargeGold, clearedHighestChapter, refresh);
}

}  // namespace Vexel
