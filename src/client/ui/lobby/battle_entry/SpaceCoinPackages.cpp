/*
 * Draws two kinds of offer and sends their purchases: a buff subscription paid in gems through the
 * game server, and packages paid through the store. Constructors build the widget trees and
 * Initialize fills them; it can run again on the same widget, so click handlers and pooled
 * children are cleared first. The group makes a pooled card for each product on sale, and a card
 * makes a pooled item for each reward it shows. A purchase ends in a redraw: the subscription card
 * initializes itself again, while a package card calls the refresh function it was given.
 */
#include "client/ui/lobby/battle_entry/SpaceCoinPackages.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/LocalizedText.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::RewardItemType;
using Shared::SpaceCoinPackageIAPProductId;

namespace {

// Looked up on each call, so the card as drawn and the price charged at the tap read the same
// static data entry.
const Shared::SubscriptionRewardsStaticData& BuffRewards() {
    return Shared::StaticDataRepository::Instance().SubscriptionRewards().GetSubscriptionRewardsData(
        Shared::SubscriptionId::SpaceDefenceBuff);
}

// Makes the label empty and with a fixed size; the constructors have no player or product data
// yet, so Initialize supplies the words.
Label& Text(Widget& parent, std::string name, const TextStyle& style, Vec2 size) {
    Label& label = AddText(parent, std::move(name), "", style);
    label.SetSize(size);
    return label;
}

// The product matters only for gems, whose picture grows with the package level; the other rewards
// have one icon each. A level and its _01 variant share a picture, so SpaceCoinPackage_Level4_01
// with Gem gives SpaceCoinPackageLevel4Gem.png.
const char* ItemIcon(SpaceCoinPackageIAPProductId id, RewardItemType type) {
    using enum SpaceCoinPackageIAPProductId;
    switch (type) {
        case RewardItemType::Gem:
            switch (id) {
                case SpaceCoinPackage_Level3:
                case SpaceCoinPackage_Level3_01:
                    return "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel3Gem.png";
                case SpaceCoinPackage_Level4:
                case SpaceCoinPackage_Level4_01:
                    return "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel4Gem.png";
                case SpaceCoinPackage_Level5:
                case SpaceCoinPackage_Level5_01:
                    return "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel5Gem.png";
                case SpaceCoinPackage_Level6:
                case SpaceCoinPackage_Level6_01:
                    return "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel6Gem.png";
                // Products without a gem picture of their own fall back to the common gem icon
                // instead of failing.
                default: return "Commons/Icon/Gem_BackupIcon.png";
            }
        case RewardItemType::PermanentSpaceCoin: return "Commons/Icon/PermanentSpaceCoinIcon.png";
        case RewardItemType::MainCharacterTicket: return "Commons/Icon/CharacterTicketIcon.png";
        case RewardItemType::SubCharacterTicket: return "Commons/Icon/SubCharacterTicketIcon.png";
        case RewardItemType::EquipmentTicket: return "Commons/Icon/Equipment_TicketIcon_Random.png";
        default: break;
    }
    // Reached by a reward type without a case above. A type newly passed to AddItem needs its icon
    // here first, or drawing the card throws.
    throw ArgumentException(Format("우주 코인 패키지 아이템은 {0}을 지원하지 않습니다.", EnumName(type)));
}

}  // namespace

// Adds one to the whole days left, so the last hours still read as a day: 2 days and 5 hours give
// 2 + 1 = 3, and 5 hours give 0 + 1 = 1. Initialize calls it only for an active subscription, so
// the end is not meant to lie in the past.
int SubscriptionLeftDays(DateTime endAt, DateTime utcNow) {
    return (endAt - utcNow).Days() + 1;
}

// Builds both endings of the card, the purchase button and the activated row. Initialize then
// shows one of them and hides the other.
SpaceDefenceBuffSubscription::SpaceDefenceBuffSubscription() {
    SetSize({900, 480});
    AddChild<Image>("_background", InsetShape()).StretchOverParent();
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 6, .Padding = 20, .Horizontal = Align::Center});
    Widget& header = AddRow(*this, "_header");
    _titleText = &Text(header, "_titleText", HeadingText().Tinted(Colors::Gold).OnOneLine(), {480, 70});
    _accountNameText = &Text(header, "_accountNameText", CaptionText().OnOneLine(), {340, 70});
    Widget& rewards = AddRow(*this, "_rewards");
    _rightNowText = &Text(rewards, "_rightNowText", CaptionText().OnOneLine(), {200, 50});
    _rightNowRewardAmountText =
        &Text(rewards, "_rightNowRewardAmountText", NumberText().Tinted(Colors::Gem).OnOneLine(), {180, 50});
    _dailyText = &Text(rewards, "_dailyText", CaptionText().OnOneLine(), {200, 50});
    _dailyRewardAmountText =
        &Text(rewards, "_dailyRewardAmountText", NumberText().Tinted(Colors::Gem).OnOneLine(), {180, 50});
    Widget& benefits = AddColumn(*this, "_benefits");
    benefits.EditChildLayout()->Spacing = 0;
    // Names count from 1 while the array counts from 0, giving _benefitText1 to _benefitText6, in
    // step with the numbered localization keys that Initialize reads.
    for (std::size_t i = 0; i < _benefitTexts.size(); ++i)
        _benefitTexts[i] = &Text(benefits, Format("_benefitText{0}", i + 1),
                                 CaptionText().Sized(26).Tinted(Colors::TextDim).OnOneLine(), {840, 30});
    _purchaseButton = &PrimaryButton(*this, "_purchaseButton");
    _purchaseButton->SetWidth(440);
    _purchaseButton->SetHeight(SmallButtonHeight);
    _purchaseText = _purchaseButton->ButtonText();
    _purchaseText->SetName("_purchaseText");
    // The button's own label moves to the left to make room for the price. It covers 30 to 250 of
    // the 440 width; the gem and price need 48 + 4 + 96 = 148 and end 30 before the right edge, so
    // they start near 262.
    _purchaseText->PinTo(Anchor::Left, {30, 0});
    _purchaseText->SetSize({220, 70});
    Widget& price = AddRow(*_purchaseButton, "_price");
    price.PinTo(Anchor::Right, {-30, 0});
    price.EditChildLayout()->Spacing = 4;
    Text(price, "_gemIcon", NumberText().OnOneLine(), {48, 70}).SetPlainText("💎");
    _priceText = &Text(price, "_priceText", NumberText().OnOneLine(), {96, 70});
    _activated = &AddRow(*this, "_activated");
    _activatedText = &Text(*_activated, "_activatedText", BodyText().Tinted(Colors::Positive).OnOneLine(), {400, 70});
    _leftDaysText = &Text(*_activated, "_leftDaysText", BodyText().OnOneLine(), {300, 70});
}

// Redraws everything from the player's current data, so it serves both for the first showing and
// for the change to the activated state after a purchase.
void SpaceDefenceBuffSubscription::Initialize(LobbySceneUIRoot& root) {
    _root = &root;
    const Shared::SubscriptionRewardsStaticData& rewards = BuffRewards();
    const Shared::UserGameData& data = root.PlayerData();
    const DateTime now = UIServices::Current().UtcNow();
    _titleText->SetText(Localize("UI_SPACE_DEFENCE_BUFF_TITLE"));
    _accountNameText->SetPlainText(LocalizerExtensions::TrimAndLocalizeNickname(Localizer::Instance(), data.Nickname));
    _rightNowText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_SUBREWARD"));
    // Only the permanent space coins of the immediate reward are shown, and a missing reward reads
    // "+0". The daily amount below does the same with sub character tickets.
    _rightNowRewardAmountText->SetPlainText(
        Format("+{0}", rewards.SubscriptionReward ? rewards.SubscriptionReward->PermanentSpaceCoins : 0));
    _dailyText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_DAILYREWARD"));
    _dailyRewardAmountText->SetPlainText(
        Format("+{0}", rewards.DailyReward ? rewards.DailyReward->SubCharacterTickets : 0));
    for (std::size_t i = 0; i < _benefitTexts.size(); ++i)
        _benefitTexts[i]->SetText(Localize(Format("UI_SPACE_DEFENCE_BUFF_BENEFIT{0}", i + 1)));
    // A subscription the player never had gives no status, and one that has run out gives a status
    // that is not activated; both lead to the purchase button.
    const Shared::SubscriptionStatusData* status = data.Subscriptions.Find(Shared::SubscriptionId::SpaceDefenceBuff);
    const bool active = status && status->IsActivated(now);
    _purchaseButton->SetActive(!active);
    _activated->SetActive(active);
    // Cleared before the branch, so that a redraw neither stacks a second handler, which would
    // open two confirmations for one tap, nor leaves one on an activated card.
    _purchaseButton->onClick().Clear();
    if (active) {
        _activatedText->SetText(Localize("UI_SPACE_DEFENCE_BUFF_ACTIVATED"));
        _leftDaysText->SetText(Localize("UI_LEFT_DAYS", SubscriptionLeftDays(status->EndAt, now)));
        _purchaseButton->SetInteractable(false);
        return;
    }
    _purchaseButton->SetInteractable(true);
    _purchaseText->SetText(Localize("UI_SUBSCRIBE_NOW"));
    _priceText->SetStyle(NumberText().OnOneLine().Tinted(Color::White));
    _priceText->SetPlainText(std::to_string(rewards.GemPrice));
    _purchaseButton->onClick().Add([this] {
        const std::int64_t price = BuffRewards().GemPrice;
        // The balance is read at the tap, not when the card was drawn, as gems may have been spent
        // or gained since. With a price of 500 and 350 gems the shortage is 150 and goes to the
        // popup; with exactly 500 it is 0 and the confirmation opens.
        const std::int64_t shortage = price - _root->PlayerData().GetTotalGemAmount();
        if (shortage > 0) {
            _root->AddInsufficientItemPopup(InsufficientItemType::Gem, static_cast<int>(shortage));
            return;
        }
        // Nothing is sent yet: the request goes out from the last callback. The callback before it
        // hides the popup's reward card, since this offer is described by text alone.
        _root->AddConfirmPurchasePopup(
            Localize("UI_SPACE_DEFENCE_BUFF_TITLE"), Localize("UI_CONFIRM_PURCHASE_SPACE_DEFENCE_BUFF"), price,
            ConfirmPurchasePopup::CurrencyType::Gem, [](RewardItemCard& card) { card.SetActive(false); },
            [self = Handle<SpaceDefenceBuffSubscription>(this)] {
                // The confirmation may outlast this card, so the callback goes through a handle
                // and does nothing once the card is gone.
                if (SpaceDefenceBuffSubscription* card = self.Get())
                    card->RequestPurchaseSubscriptionByGem();
            });
    });
}

// The button stays locked until the answer, so a double tap cannot pay twice.
void SpaceDefenceBuffSubscription::RequestPurchaseSubscriptionByGem() {
    // The request is built and sent inside the callback, so it depends on the lock being taken.
    // The unlock function it receives has to be called when the answer arrives.
    RequestButtonLock::TrySend(*_purchaseButton, [this](std::function<void()> unlock) {
        Shared::PurchaseSubscriptionByGemRequest request;
        request.SubscriptionId = Shared::SubscriptionId::SpaceDefenceBuff;
        auto onCompleted =
            [lobby = Handle<LobbySceneUIRoot>(_root), unlock,
             self = Handle<SpaceDefenceBuffSubscription>(this)](Shared::PurchaseSubscriptionByGemResponse& response) {
                // Comes before the result is looked at, so that success and both error branches
                // release the button. It also precedes Initialize below, which then has the last
                // word on whether the button can be pressed.
                unlock();
                constexpr const char* Name = "PurchaseSubscriptionByGemRequest";
                using Code = Shared::PurchaseSubscriptionByGemResultCode;
                switch (response.ResultCode) {
                    case Code::Success: break;
                    case Code::SystemError: ReactToSystemError(Name); return;
                    // Result codes other than success and system error are all handled as an
                    // invalid session, including any added later.
                    default: ReactToInvalidSession(Name); return;
                }
                // The purchase is already in the player's data; a lobby left while the request was retried shows
                // nothing.
                LobbySceneUIRoot* root = lobby.Get();
                if (!root)
                    return;
                // The lobby may still exist without being the scene on show, so the rewards appear
                // only if it is the current one. An answer without items passes an empty wrapper.
                if (EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>() == root)
                    root->DisplayAcquiredItems(response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{}));
                // The shop can be closed while the lobby stays open, so the card is checked apart
                // from the lobby. The redraw swaps the purchase button for the activated row.
                if (SpaceDefenceBuffSubscription* card = self.Get())
                    card->Initialize(*root);
            };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

SpaceCoinPackageItem::SpaceCoinPackageItem() {
    SetSize({120, 150});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 0, .Horizontal = Align::Center});
    _iconImage = &AddChild<Image>("_iconImage");
    _iconImage->SetSize({90, 90});
    _amountText = &Text(*this, "_amountText", CaptionText().OnOneLine(), {120, 50});
}

// Sets both the icon and the amount on every use, because a pooled item still shows those of its
// previous package.
void SpaceCoinPackageItem::Initialize(SpaceCoinPackageIAPProductId id, RewardItemType rewardItemType,
                                      std::int64_t amount) {
    _iconImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(ItemIcon(id, rewardItemType)));
    _amountText->SetPlainText(Format("X {0:N0}", amount));
}

SpaceCoinPackageIAPProduct::SpaceCoinPackageIAPProduct() {
    SetSize({300, 470});
    _backgroundImage = &AddChild<Image>("_backgroundImage", CardShape(Colors::Secondary));
    _backgroundImage->StretchOverParent();
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 6, .Padding = 14, .Horizontal = Align::Center});
    // Inside the product's picture, which is narrower than the card.
    _nameText = &Text(*this, "_nameText", BodyText().OnOneLine(), {240, 60});
    _itemsBackground = &AddChild<Widget>("_itemsBackground");
    // Two items of 120 with a gap of 6 take 246 of the 260 width, so a third column would not fit.
    _itemsBackground->SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 6, .Columns = 2});
    _itemsBackground->SetSize({260, 250});
    _purchaseButton = &PrimaryButton(*this, "_purchaseButton");
    _purchaseButton->SetSize({270, SmallButtonHeight - 20});
    _purchaseText = _purchaseButton->ButtonText();
    _purchaseText->SetName("_purchaseText");
    _purchaseText->PinTo(Anchor::Left, {16, 0});
    _purchaseText->SetSize({140, 60});
    _priceText = &Text(*_purchaseButton, "_priceText", NumberText().OnOneLine(), {100, 60});
    _priceText->PinTo(Anchor::Right, {-16, 0});
}

// Cards come from a pool, so whatever an earlier product left on them has to be replaced here:
// items, click handler, price and button state.
void SpaceCoinPackageIAPProduct::Initialize(const Shared::SpaceCoinPackageIAPProductStaticData& product,
                                            std::function<bool()> checkAndOpenResettingPopup,
                                            std::function<void()> refreshPurchaseShopGroup) {
    // Kept as a pointer, not a copy, so the product data must outlive the card's use. It has to be
    // set before AddItem and ShowPrice, which read it.
    _product = &product;
    _checkAndOpenResettingPopup = std::move(checkAndOpenResettingPopup);
    _refreshPurchaseShopGroup = std::move(refreshPurchaseShopGroup);
    _backgroundImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(product.BackgroundPath + ".png"));
    _nameText->SetText(product.Name);
    ClearItems();
    if (const Shared::ItemWrapperStaticData* wrapper = product.RewardItemWrapper) {
        // The order of these calls is the order in the grid. Rewards the package lacks need no
        // check here, because AddItem drops amounts below 1.
        AddItem(RewardItemType::Gem, wrapper->GetTotalGemAmount());
        AddItem(RewardItemType::PermanentSpaceCoin, wrapper->PermanentSpaceCoins);
        AddItem(RewardItemType::MainCharacterTicket, wrapper->MainCharacterTickets);
        AddItem(RewardItemType::SubCharacterTicket, wrapper->SubCharacterTickets);
        for (const Shared::PackageBoxIdAndAmount& box : wrapper->PackageBoxes)
            if (box.Id == Shared::PackageBoxId::EquipmentReinforceTicketBox) {
                // Only the first box with this id is shown; other kinds of boxes in the wrapper
                // get no item.
                AddItem(RewardItemType::EquipmentTicket, box.Amount);
                break;
            }
    }
    _purchaseButton->onClick().Clear();
    _purchaseButton->onClick().Add([this] { RequestPurchaseSpaceCoinPackageIAPProduct(); });
    _purchaseText->SetText(Localize("UI_LEVELUP_PACKAGE_BUYBUTTON_AVAILABLE"));
    _purchaseButton->SetInteractable(false);
    _priceText->SetPlainText("-");
    // Must be reset before ShowPrice. A reused card would otherwise count as priced, and stay at
    // "-" with a locked button. If the store is ready, the call below fills the price at once.
    _isPriceTextUpdated = false;
    ShowPrice();
}

// The store may become ready after the card is drawn, so the card asks again on each update until
// it has its price.
void SpaceCoinPackageIAPProduct::Update() {
    Widget::Update();
    ShowPrice();
}

// Works once per Initialize. The flag does more than save work: without it the next Update would
// enable the button again while a purchase is still waiting for the store.
void SpaceCoinPackageIAPProduct::ShowPrice() {
    const StoreService& store = StoreService::Instance();
    if (_isPriceTextUpdated || !_product || !store.HasInitialized())
        return;
    _purchaseButton->SetInteractable(true);
    _priceText->SetPlainText(store.GetLocalizedPriceString(_product->PlatformProductId));
    _isPriceTextUpdated = true;
}

// The button state is checked here as well as by the tap, since the method is public and can be
// called without one. A card still waiting for its price therefore cannot start a purchase.
void SpaceCoinPackageIAPProduct::RequestPurchaseSpaceCoinPackageIAPProduct() {
    if (!_product || !_purchaseButton->Interactable())
        return;
    // A new shop period closes the shop and announces the reset instead.
    if (_checkAndOpenResettingPopup && _checkAndOpenResettingPopup())
        return;
    // Locked from the tap: a second tap before the store answers would buy the package twice.
    _purchaseButton->SetInteractable(false, false);
    // The callback takes copies of the product id and both functions, because the card may be gone
    // or already showing another product when the store answers.
    StoreService::Instance().Purchase(
        _product->PlatformProductId,
        [handle = Handle<SpaceCoinPackageIAPProduct>(this), productId = _product->PlatformProductId,
         check = _checkAndOpenResettingPopup,
         refresh = _refreshPurchaseShopGroup](Shared::DeliverStorePurchaseResultCode result) {
            if (result == Shared::DeliverStorePurchaseResultCode::Success) {
                // The package is among the period's purchases by now, so the rebuilt group leaves it out.
                if (refresh)
                    refresh();
                // The card is not touched after the refresh, which may have put it back in the
                // pool. Its button needs no unlocking here, as Initialize sets the state for the
                // next use.
                return;
            }
            // The period may have changed while the store was open, so a failure checks it again.
            // The answer is not used: the log, the unlocking and the message follow either way.
            if (check)
                check();
            Log::I().Error(Format("Failed to purchase IAP Item. Product Id: [{0}]. Result Code: [{1}]", productId,
                                  EnumName(result)));
            if (SpaceCoinPackageIAPProduct* card = handle.Get())
                card->_purchaseButton->SetInteractable(true);
            // Asks for the root of the scene now on show, not the lobby the purchase began in, so
            // the player sees the failure even after leaving.
            if (BaseSceneUIRoot* root = CurrentSceneUIRoot())
                root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                            Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
        });
}

// Returns the items to the pool and forgets them, so a second call does nothing. The group calls
// it before giving up a card; otherwise the items would go into the pool still attached to it.
void SpaceCoinPackageIAPProduct::ClearItems() {
    for (SpaceCoinPackageItem* item : _items)
        ResourcePool::Instance().PutBackInstance(SpaceCoinPackageItem::TEMPLATE_PATH, item);
    _items.clear();
}

// Needs _product to be set, since the item's icon depends on the product id.
void SpaceCoinPackageIAPProduct::AddItem(RewardItemType rewardItemType, std::int64_t amount) {
    if (amount < 1)
        return;
    auto& item =
        ResourcePool::Instance().InstantiateFromResource<SpaceCoinPackageItem>(SpaceCoinPackageItem::TEMPLATE_PATH);
    item.SetParent(_itemsBackground, Keep::Local);
    // A pooled item may keep the scale and position of its last use, so both are reset under the
    // new parent.
    item.SetLocalScale(1);
    item.SetLocalPosition({});
    item.Initialize(_product->Id, rewardItemType, amount);
    _items.push_back(&item);
}

SpaceCoinPackageIAPProductGroup::SpaceCoinPackageIAPProductGroup() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Horizontal = Align::Center});
    _titleText = &Text(*this, "_titleText", HeadingText().OnOneLine(), {900, 70});
    // Cards are 300 wide with gaps of 12, so three need 924 and exceed the 900 shown; from the
    // third on the row has to scroll. The height of 490 holds a card's 470.
    auto& scroll = AddChild<ScrollView>("_packagesScroll", Axis::X);
    scroll.SetSize({900, 490});
    _packagesBackground = &scroll.Content();
    _packagesBackground->SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 12});
}

// Rebuilds the whole row instead of removing single cards, so the same call serves the first
// showing and the refresh after a purchase.
void SpaceCoinPackageIAPProductGroup::Initialize(
    const std::vector<SpaceCoinPackageIAPProductId>& purchasedSpaceCoinPackages,
    const std::function<bool()>& checkAndOpenResettingPopup, const std::function<void()>& refreshPurchaseShopGroup) {
    for (SpaceCoinPackageIAPProduct* package : _packages) {
        package->ClearItems();
        // The card's items went back first, so the pool receives an empty card.
        ResourcePool::Instance().PutBackInstance(SpaceCoinPackageIAPProduct::TEMPLATE_PATH, package);
    }
    _packages.clear();
    const auto& shops = Shared::StaticDataRepository::Instance().SpaceCoinExchangeShops();
    // Cards follow the order of the enum values. A value without static data is skipped, as is one
    // bought in this period: if the first of three products is purchased, cards appear for the
    // second and third.
    for (const SpaceCoinPackageIAPProductId id : EnumValues<SpaceCoinPackageIAPProductId>()) {
        const auto* product = shops.FindSpaceCoinPackageIAPProduct(id);
        if (!product || std::ranges::find(purchasedSpaceCoinPackages, id) != purchasedSpaceCoinPackages.end())
            continue;
        auto& card = ResourcePool::Instance().InstantiateFromResource<SpaceCoinPackageIAPProduct>(
            SpaceCoinPackageIAPProduct::TEMPLATE_PATH);
        card.SetParent(_packagesBackground, Keep::Local);
        card.SetLocalScale(1);
        card.SetLocalPosition({});
        // Each card stores its own copies of both functions, so the caller's need not outlive this
        // call.
        card.Initialize(*product, checkAndOpenResettingPopup, refreshPurchaseShopGroup);
        _packages.push_back(&card);
        _titleText->SetText(Localize("UI_SPACE_DEFENCE_SHOP_PACKAGE_TITLE"));
    }
}

}  // namespace Vexel
