/*
 * Runs the daily shop: a group of six product buttons, each bound to one slot, with a red dot for
 * free chances and a few player data helpers that other shop code uses too. Initialize picks the
 * product the slot sells now and draws its card. Update then runs each frame, refills chances,
 * redraws when the availability changes and starts over when the slot moves to another product. A
 * tap goes through a confirmation popup, an advert button through its own callback, and both end
 * in RequestBuyProduct. Chances, gold and gems live in the shared player data, so what a button
 * shows is only a copy that Update keeps current.
 */
#include "base/Clock.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::DailyShopProductAvailability;

// The look-ahead of the daily refill, so that a slot is free again as the day turns.
constexpr TimeSpan DailyRefillLead = TimeSpan::FromSeconds(3);

// Counts down to the next UTC midnight and drops the seconds: at 21:30 it gives "02h 30m", and at
// 23:59:30 it gives "00h 00m".
std::string RefreshLeftTimeText(DateTime utcNow) {
    const TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
    return Format("{0:D2}h {1:D2}m", left.Hours(), left.Minutes());
}

// Hands the three labels back through the pointer references; their texts are left empty for the
// caller. The message is shifted left by 150, the width of the time label, so the two sit side by
// side. Together with the title they take 560 + 260 + 150 = 970 of the 1000 available, so widening
// one means narrowing another.
void AddRefreshHeader(Widget& group, Label*& title, Label*& refreshMessage, Label*& refreshLeftTime) {
    Widget& header = Place(group.AddChild<Widget>("_header"), {.Size = {1000, 90}});
    title = &AddText(header, "_titleText", "", HeadingText().OnOneLine(),
                     {.Size = {560, 90}, .Pin = {Anchor::Left, {0, 0}}});
    refreshMessage = &AddText(header, "_refreshMessageText", "", CaptionText().OnOneLine(),
                              {.Size = {260, 60}, .Pin = {Anchor::Right, {-150, 0}}});
    refreshLeftTime = &AddText(header, "_refreshLeftTimeText", "", NumberText().OnOneLine(),
                               {.Size = {150, 60}, .Pin = {Anchor::Right, {0, 0}}});
}

// Prefers the lobby's data and falls back on the cached copy when no lobby is open. The result can
// be null, so callers have to check it.
Shared::UserGameData* LobbyPlayerData() {
    if (auto* root = CurrentLobby())
        return &root->MutablePlayerData();
    return GameClient::CachedPlayerData();
}

// Looks for a lobby above the node first and takes the current one only if there is none, as for a
// node not yet attached. Null when neither exists.
LobbySceneUIRoot* LobbyRootOf(const Node& node) {
    if (LobbySceneUIRoot* root = LobbyAbove(node))
        return root;
    return CurrentLobby();
}

// Same fallback as the version without a node, but starting from the lobby that holds the node.
Shared::UserGameData* LobbyPlayerData(const Node& node) {
    if (LobbySceneUIRoot* root = LobbyRootOf(node))
        return &root->MutablePlayerData();
    return GameClient::CachedPlayerData();
}

// A player who never had the subscription has no entry, which counts as inactive; an existing
// entry still has to be active at the given time.
bool HasActiveVVIPSubscription(const Shared::UserGameData& data, DateTime utcNow) {
    const Shared::SubscriptionStatusData* vvip = data.Subscriptions.Find(Shared::SubscriptionId::Monthly_Gem_VVIP);
    return vvip && vvip->IsActivated(utcNow);
}

void DailyShopProductRedDotSensor::Initialize(int slotNumber) {
    InitializeBase();
    _slotNumber = slotNumber;
}

RedDotStatus DailyShopProductRedDotSensor::Check() {
    return Check(_slotNumber, GameClient::CachedPlayerData());
}

// Not a pure query: it refills the chances in the data it is given. Missing player data gives no
// dot.
RedDotStatus DailyShopProductRedDotSensor::Check(int slotNumber, Shared::UserGameData* userGameData) {
    if (!userGameData)
        return RedDotStatus::None;
    // Uses the same lead as the button, so that dot and card turn at the same moment.
    userGameData->DailyShopStatusData.CheckAndRefillChances(UIServices::Current().UtcNow() + DailyRefillLead);
    // Only a plainly free chance lights the dot. A chance that costs an advert does not, not even
    // for a VVIP player who skips it.
    return userGameData->DailyShopStatusData.CheckProductAvailability(slotNumber) == DailyShopProductAvailability::Free
               ? RedDotStatus::Updated
               : RedDotStatus::None;
}

// Builds every look of the card at once: price row, advert icon, VVIP mark and sold out text share
// the bottom of the card. UpdateProductAvailabilityAndPrice later decides which of them show.
DailyShopProductButton::DailyShopProductButton(LobbySceneUIRoot& root, int slotNumber)
    : _slotNumber(slotNumber), _root(root) {
    SetSize({320, 440});
    _background = &AddImage(*this, "_background", {.Input = false});
    _background->StretchOverParent();
    _buttonWidget = &SecondaryButton(*this, "_button");
    _buttonWidget->StretchOverParent({10, 10, 10, 10});
    // The card draws its own title and price, so the button's built-in label is hidden.
    _buttonWidget->ButtonText()->SetActive(false);
    _buttonWidget->SetShape({});
    _button = &_buttonWidget->AddComponent<VexelAdButton>(*_buttonWidget);
    // The title keeps clear of the badge in the card's top right corner, so a long name shrinks instead of
    // running under the dot.
    _productTitleText = &AddText(*this, "_productTitleText", "", BodyText().OnOneLine(),
                                 {.Size = {216, 50}, .Pin = {Anchor::Top, {0, -20}}, .Input = false});
    // The reward card comes from a template resource, so it is created apart and then attached,
    // keeping its local placement.
    _rewardItemCard = &ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    _rewardItemCard->SetParent(this, Keep::Local);
    Place(*_rewardItemCard, {.Pin = {Anchor::Center, {0, 20}}, .Input = false});
    _saleBand = &AddImage(*this, "_saleBand", {.Size = {200, 52}, .Pin = {Anchor::TopLeft, {60, -80}}, .Input = false});
    _saleBand->SetShape(Theme::PillShape(Theme::Colors::Negative));
    _saleBandText = &AddText(*_saleBand, "_saleBandText", "", CaptionText().OnOneLine(), {.Size = {200, 52}});
    Widget& price = Place(Theme::AddRow(*this, "_price"), {.Pin = {Anchor::Bottom, {0, 40}}, .Input = false});
    _priceIcon = &AddImage(price, "_priceIcon", {.Size = {56, 56}, .Input = false});
    _priceText = &AddText(price, "_priceText", "", NumberText().OnOneLine(), {.Size = {200, 60}});
    _adIcon = &AddText(*this, "_adIcon", "🎬", HeadingText(), {.Size = {80, 70}, .Pin = {Anchor::Bottom, {0, 40}}});
    _vvipIcon = &Place(Theme::AddColumn(*this, "_vvipIcon"), {.Pin = {Anchor::Bottom, {0, 30}}, .Input = false});
    _vvipIconVVIPText =
        &AddText(*_vvipIcon, "_vvipIconVVIPText", "", CaptionText().Tinted(Theme::Colors::Gold), {.Size = {260, 40}});
    _vvipIconSkipText = &AddText(*_vvipIcon, "_vvipIconSkipText", "", CaptionText(), {.Size = {260, 40}});
    _soldOutIcon = &AddText(*this, "_soldOutIcon", "SOLD OUT", HeadingText().Tinted(Theme::Colors::Negative),
                            {.Size = {300, 70}, .Pin = {Anchor::Bottom, {0, 40}}, .Input = false});
    // A child of the card, so the dot moves with it. It learns its slot only in Initialize.
    _redDotSensor = &AddChild<DailyShopProductRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-6, -6});
}

namespace {

// What the slot sells now: today's schedule by the chances it has left, the product the server checks a purchase
// against.
const Shared::DailyShopProductStaticData& ProductOnSlotNow(int slotNumber, const Shared::DailyShopStatusData& status) {
    // Falls back on the system clock when UIServices has none. The clock only serves to find
    // today's schedule. No lead is added here, so in the last seconds of a day the schedule is
    // still the old one, although the chances may already be refilled. The chances left are part
    // of the choice, so one slot can sell different products in the course of a day.
    const SystemClock system;
    const IClock& clock = UIServices::Current().Clock ? *UIServices::Current().Clock : system;
    return Shared::StaticDataRepository::Instance().Shops().GetDailyShopScheduleForToday(clock).GetProductOnSlot(
        slotNumber, status.GetLeftChance(slotNumber));
}

}  // namespace

// Sets the card up from scratch. Runs at opening, after a purchase and whenever Update finds that
// the slot sells another product, so nothing of the earlier product may be taken for granted.
void DailyShopProductButton::Initialize(Shared::DailyShopStatusData& userDailyShopStatus) {
    SetLocalScale(1);
    // Forgetting the last availability forces the full redraw below. Otherwise a new product with
    // the same availability as the old one would keep the old price.
    _availability.reset();
    _productStaticData = &ProductOnSlotNow(_slotNumber, userDailyShopStatus);
    _productTitleText->SetPlainText(_productStaticData->ProductName);
    // Must come before the availability update, which chooses between the advert icon and the VVIP
    // mark by this flag.
    if (const Shared::UserGameData* data = GameClient::CachedPlayerData())
        UpdateVVIPSubscription(*data);
    SetBackgroundSprite();
    // Hidden first, because the redraw only ever turns the band on, for the two free cases.
    _saleBand->SetActive(false);
    _saleBandText->SetPlainText("");
    if (_productStaticData->Items)
        _rewardItemCard->InitializeForSingleItemInItemWrapperStaticData(*_productStaticData->Items);
    _redDotSensor->Initialize(_slotNumber);
    UpdateProductAvailabilityAndPrice(userDailyShopStatus);
}

void DailyShopProductButton::UpdateVVIPSubscription(const Shared::UserGameData& userGameData) {
    _isVVIP = HasActiveVVIPSubscription(userGameData, UIServices::Current().UtcNow());
}

// Each entry holds the last id of a run, and a run starts right after the one before it. Id 12 is
// above 4 and 10 but not above 15, so it gets the blue background; id 4 is still gold and 5 is
// already black.
const char* DailyShopProductButton::BackgroundSpritePathOf(Shared::DailyShopProductId id) {
    const int value = static_cast<int>(id);
    static constexpr std::pair<int, const char*> Runs[] = {
        {4, BACKGROUND_DAILY_GOLD_SPRITE_PATH},    {10, BACKGROUND_DAILY_BLACK_SPRITE_PATH},
        {15, BACKGROUND_DAILY_BLUE_SPRITE_PATH},   {20, BACKGROUND_DAILY_RED_SPRITE_PATH},
        {40, BACKGROUND_DAILY_BLACK_SPRITE_PATH},  {60, BACKGROUND_DAILY_GREEN_SPRITE_PATH},
        {80, BACKGROUND_DAILY_BLUE_SPRITE_PATH},   {100, BACKGROUND_DAILY_RED_SPRITE_PATH},
        {111, BACKGROUND_DAILY_BLACK_SPRITE_PATH}, {123, BACKGROUND_DAILY_GREEN_SPRITE_PATH},
        {135, BACKGROUND_DAILY_BLACK_SPRITE_PATH}, {156, BACKGROUND_DAILY_GREEN_SPRITE_PATH},
        {168, BACKGROUND_DAILY_BLUE_SPRITE_PATH},  {171, BACKGROUND_DAILY_GOLD_SPRITE_PATH},
    };
    // The first match wins, so the entries have to stay in ascending order. A new run goes in by
    // its last id.
    for (const auto& [last, path] : Runs)
        if (value >= 0 && value <= last)
            return path;
    // Negative ids and ids above 171 end here, so a product added past the last run needs an entry
    // before it can be shown.
    throw NotImplementedException(Format("{0} 구현 안 됨.", id));
}

void DailyShopProductButton::SetBackgroundSprite() {
    _background->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(BackgroundSpritePathOf(_productStaticData->Id)));
}

// Redraws the parts that depend on the slot's availability. Update calls it each frame, so it does
// the costly part only when the availability differs from the last one drawn.
void DailyShopProductButton::UpdateProductAvailabilityAndPrice(Shared::DailyShopStatusData& dailyShopStatus) {
    // At 23:59:58 the refill is asked for 00:00:01 of the next day, so the chances are back before
    // midnight.
    dailyShopStatus.CheckAndRefillChances(UIServices::Current().UtcNow() + DailyRefillLead);
    const DailyShopProductAvailability availability = dailyShopStatus.CheckProductAvailability(_slotNumber);
    if (_availability == availability)
        return;
    // Stored before the setup below, since the tap handler reads it to decide what a tap does.
    _availability = availability;
    // The two setups give the same button different behaviour, so each change of availability has
    // to go through one of them. Sold out takes the normal setup, whose handler ignores the tap.
    if (availability == DailyShopProductAvailability::FreeForWatchingAd)
        InitializeAdWatchingButton();
    else
        InitializeProductButton();
    _button->SetAvailable(availability != DailyShopProductAvailability::NotAvailable);
    const bool soldOut = availability == DailyShopProductAvailability::NotAvailable;
    _soldOutIcon->SetActive(soldOut);
    _productTitleText->SetStyle(BodyText().OnOneLine().Tinted(soldOut ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White));
    // Exactly one of the two marks shows while an advert is the price, and neither does otherwise.
    _adIcon->SetActive(availability == DailyShopProductAvailability::FreeForWatchingAd && !_isVVIP);
    _vvipIcon->SetActive(availability == DailyShopProductAvailability::FreeForWatchingAd && _isVVIP);
    _vvipIconVVIPText->SetText(Localize("UI_VVIP_AD_BUTTON_VVIP"));
    _vvipIconSkipText->SetText(Localize("UI_VVIP_AD_BUTTON_SKIP"));
    switch (availability) {
        case DailyShopProductAvailability::NotAvailable:
            _priceIcon->SetActive(false);
            _priceText->SetActive(false);
            return;
        case DailyShopProductAvailability::Available: {
            // Gems take precedence: a product with both prices shows the gem price only, although
            // Update requires both to be covered.
            const bool byGem = _productStaticData->RequiredGem >= 1;
            const bool byGold = !byGem && _productStaticData->RequiredGold >= 1;
            _priceText->SetActive(true);
            _priceIcon->SetActive(byGem || byGold);
            if (byGem || byGold) {
                _priceIcon->SetSprite(
                    ResourcePool::Instance().LoadResource<Sprite>(byGem ? GEM_ICON_PATH : GOLD_ICON_PATH));
                _priceText->SetPlainText(
                    std::to_string(byGem ? _productStaticData->RequiredGem : _productStaticData->RequiredGold));
            }
            return;
        }
        case DailyShopProductAvailability::Free:
            _priceIcon->SetActive(false);
            _priceText->SetActive(true);
            _priceText->SetText(Localize("UI_SHOP_DAILYSHOP_FREE"));
            // The free cases break instead of returning, to reach the sale band below the switch.
            break;
        case DailyShopProductAvailability::FreeForWatchingAd:
            _priceIcon->SetActive(false);
            _priceText->SetActive(false);
            break;
        default: throw NotImplementedException(Format("{0} 구현 안 됨. 구현 필요. ", availability));
    }
    _saleBand->SetActive(true);
    _saleBandText->SetActive(true);
    _saleBandText->SetPlainText("100% Off!");
}

// Keeps the card current each frame. The order matters: the subscription first, then the refill,
// then the comparison of products, which depends on the refilled chances, and last the
// affordability of whatever is now on the slot.
void DailyShopProductButton::Update() {
    Widget::Update();
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Nothing to follow before Initialize has chosen a product or while no player data is cached.
    if (!_productStaticData || !data)
        return;
    // Checked only while the flag is off, so a subscription bought with the shop open shows at
    // once. The icons are swapped by hand because the availability itself has not changed and the
    // redraw below would return early.
    if (!_isVVIP) {
        UpdateVVIPSubscription(*data);
        if (_isVVIP && _availability == DailyShopProductAvailability::FreeForWatchingAd) {
            _adIcon->SetActive(false);
            _vvipIcon->SetActive(true);
        }
    }
    UpdateProductAvailabilityAndPrice(data->DailyShopStatusData);
    // The slot follows what it sells now: past midnight the new day's product, and in the seconds before it, when the
    // refill has given the star candies back their chances, the first candy again. The server takes no other.
    if (_buttonWidget->IsEnabled() &&
        ProductOnSlotNow(_slotNumber, data->DailyShopStatusData).Id != _productStaticData->Id)
        Initialize(data->DailyShopStatusData);
    // Free and advert slots count as affordable whatever the player owns; only a priced slot is
    // measured against gems and gold.
    bool affordable = _availability != DailyShopProductAvailability::NotAvailable;
    // Both amounts must suffice. At 50 gems and 0 gold, a player with 60 gems passes with any gold
    // from 0 up, and one with 40 gems does not.
    if (_availability == DailyShopProductAvailability::Available)
        affordable = data->GetTotalGemAmount() >= _productStaticData->RequiredGem &&
                     data->Gold >= _productStaticData->RequiredGold;
    // Overrides each frame what the redraw set, so a change to the button's availability made
    // elsewhere lasts only until the next Update.
    _button->SetAvailable(affordable);
    _priceText->SetStyle(NumberText().OnOneLine().Tinted(
        affordable || _availability != DailyShopProductAvailability::Available ? Color::White
                                                                               : UnaffordablePriceColor));
}

// One handler serves every state but the advert. It reads availability and product at the moment
// of the tap, so it stays right when they change after it was set.
void DailyShopProductButton::InitializeProductButton() {
    _button->InitializeNormalButton([this] {
        if (!_buttonWidget->IsEnabled())
            return;
        // Checks the money again at the tap and names the currency that is short; a free chance
        // skips both checks.
        const Shared::UserGameData& data = _root.PlayerData();
        if (_availability == DailyShopProductAvailability::Available) {
            if (data.GetTotalGemAmount() < _productStaticData->RequiredGem) {
                _root.AddCommonMessagePopup(Localize("UI_FAILED"), Localize("UI_SHORT_ON_GEM"), Localize("UI_OK"), {});
                return;
            }
            if (data.Gold < _productStaticData->RequiredGold) {
                _root.AddCommonMessagePopup(Localize("UI_FAILED"), Localize("UI_SHORT_ON_GOLD"), Localize("UI_OK"), {});
                return;
            }
        }
        // Leaves only the priced and the free state; a sold out slot opens no popup.
        if (_availability != DailyShopProductAvailability::Available &&
            _availability != DailyShopProductAvailability::Free)
            return;
        // Both stay empty when the item has no entry, and the purchase goes on without name and
        // description.
        std::string name, description;
        if (const auto* brief = Shared::StaticDataRepository::Instance().BriefPopupData().FindBriefPopupStaticData(
                _rewardItemCard->GetItemType())) {
            name = brief->itemName;
            description = brief->itemDescription;
        }
        const bool byGem = _productStaticData->RequiredGem >= 1;
        const Shared::ItemWrapperStaticData* items = _productStaticData->Items;
        // A free chance costs nothing, even of a product that is priced once the free chances are gone.
        const std::int64_t price = _availability == DailyShopProductAvailability::Free ? 0
                                   : byGem                                             ? _productStaticData->RequiredGem
                                           : _productStaticData->RequiredGold;
        // The popup may outlast this button, so the card setup captures only the items pointer
        // into static data, and the confirmation goes through a Handle.
        _root.AddConfirmPurchasePopup(
            name, description, price,
            byGem ? ConfirmPurchasePopup::CurrencyType::Gem : ConfirmPurchasePopup::CurrencyType::Gold,
            [items](RewardItemCard& card) {
                if (items)
                    card.InitializeForSingleItemInItemWrapperStaticData(*items);
            },
            [handle = Handle<DailyShopProductButton>(this)] {
                if (handle)
                    handle->RequestBuyProduct();
            });
    });
}

// Skips the confirmation popup: once the advert button calls back, the purchase is sent straight
// away.
void DailyShopProductButton::InitializeAdWatchingButton() {
    _button->InitializeAdsButton(AdContent::DailyShopFreeGem,
                                 [handle = Handle<DailyShopProductButton>(this)](const std::string&) {
                                     if (handle)
                                         handle->RequestBuyProduct();
                                 },
                                 {}, {});
}

// Sends the slot together with the product id shown on the card, which lets the server refuse a
// card that no longer matches the slot.
void DailyShopProductButton::RequestBuyProduct() {
    const Shared::UserGameData& before = _root.PlayerData();
    // Copied before sending, because the analytics entry compares them with the balances after the
    // purchase.
    const std::int64_t gold = before.Gold;
    const std::int64_t gems = before.GetTotalGemAmount();
    // The lock stands in for a flag of this class: the request is built only inside the callback,
    // which receives the function that releases the button.
    RequestButtonLock::TrySend(*_buttonWidget, [&](std::function<void()> unlock) {
        Shared::BuyDailyShopProductRequest request;
        request.SlotNumber = _slotNumber;
        request.DailyShopProductId = _productStaticData->Id;
        // Everything is captured by value, since the answer arrives long after this method has
        // returned.
        auto onCompleted = [this, unlock, gold, gems, handle = Handle<DailyShopProductButton>(this)](
                               Shared::BuyDailyShopProductResponse& response) {
            using Code = Shared::BuyDailyShopProductResultCode;
            // Called ahead of the check on the handle, so the lock is released for every answer,
            // whatever its result.
            unlock();
            // Without the button only what it would show is lost: a stale session, a forged request or a restart
            // still happens.
            if (!handle && (response.ResultCode == Code::Success || response.ResultCode == Code::InsufficientGem ||
                            response.ResultCode == Code::InsufficientGold))
                return;
            switch (response.ResultCode) {
                case Code::Success: {
                    Shared::UserGameData& data = *GameClient::CachedPlayerData();
                    // Analytics may not be running; the purchase is handled the same without it.
                    if (AnalyticsClient* analytics = ProcessWide<AnalyticsClient>::TryGet()) {
                        analytics->CheckAndLogMoneyChanged(
                            MoneyChangeReason::BuyDailyShopProduct, MoneyChangeCategory::Content,
                            EnumName(response.DailyShopProductId), static_cast<int>(response.DailyShopProductId), gems,
                            gold, data);
                    }
                    if (response.AcquiredItemWrapper) {
                        AnalyticsClient::LogGainEquipments(response.AcquiredItemWrapper->AcquiredEquipments,
                                                           MoneyChangeReason::BuyDailyShopProduct,
                                                           MoneyChangeCategory::Content, &data);
                        _root.DisplayAcquiredItems(*response.AcquiredItemWrapper);
                    }
                    // Comes after the reward is shown and sets the card up anew, since a chance
                    // less can mean another product, another price or a sold out slot.
                    Initialize(data.DailyShopStatusData);
                    return;
                }
                case Code::InvalidSessionInfo: ReactToInvalidSession("BuyDailyShopProductRequest"); return;
                // These two are treated as abuse because Update keeps product and chances current,
                // so a normal tap should not lead to them.
                case Code::InvalidProductId:
                case Code::NoChanceLeft: ReactToAbuse("BuyDailyShopProductRequest"); return;
                // The same messages as before sending, for when the server counts less money than
                // the client did.
                case Code::InsufficientGem:
                    _root.AddCommonMessagePopup(Localize("UI_FAILED"), Localize("UI_SHORT_ON_GEM"), Localize("UI_OK"),
                                                {});
                    return;
                case Code::InsufficientGold:
                    _root.AddCommonMessagePopup(Localize("UI_FAILED"), Localize("UI_SHORT_ON_GOLD"), Localize("UI_OK"),
                                                {});
                    return;
                // Any other code is reported as a system error along with its name, so a new
                // result code lands here until it has a case of its own.
                default: ReactToSystemError("BuyDailyShopProductRequest", EnumName(response.ResultCode)); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// Creates the buttons but leaves them without a product; Initialize must follow before they show
// anything.
DailyShopProductGroup::DailyShopProductGroup(LobbySceneUIRoot& root) {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Start});
    SetWidth(1080);
    AddRefreshHeader(*this, _titleText, _refreshMessageText, _refreshLeftTimeText);
    for (int row = 0; row < 2; ++row) {
        Widget& line = Theme::AddRow(*this, "_row" + std::to_string(row));
        for (int column = 0; column < 3; ++column) {
            // Slots count from 1, row by row: row 0 holds 1 to 3, and row 1 with column 2 gives 1
            // * 3 + 2 + 1 = 6.
            const int slot = row * 3 + column + 1;
            _products.push_back(&line.AddChild<DailyShopProductButton>("_product" + std::to_string(slot), root, slot));
        }
    }
}

void DailyShopProductGroup::Initialize(Shared::DailyShopStatusData& userDailyShopStatus) {
    _titleText->SetText(Localize("UI_SHOP_DAILYSHOP_PRODUCT_GROUP_TITLE"));
    _refreshMessageText->SetText(Localize("UI_SHOP_DAILYSHOP_REFRESH_MESSAGE"));
    _refreshLeftTimeText->SetPlainText(RefreshLeftTimeText(UIServices::Current().UtcNow()));
    // Each button gets the same status object, so a refill made by the first is already there for
    // the rest.
    for (DailyShopProductButton* product : _products)
        product->Initialize(userDailyShopStatus);
}

}  // namespace Vexel
