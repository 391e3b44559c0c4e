/*
 * Presents one periodic event product as a card and carries out its purchase, with gems or through
 * the platform store. Initialize decides the whole state of the card: rewards, reset time, stock,
 * price, discount and red dot. A store price may not be known at that moment, so Update waits for
 * the store service and fills it in once. A tap leads to PurchaseByGem or PurchaseInStore, both of
 * which check the sale period first and, on success, call the callback given to Initialize if the
 * card still exists.
 */
#include "client/ui/lobby/events/shop/EventPeriodicProductDisplayer.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::PeriodicContentType;
using Shared::PeriodicProductId;

// The table is built on the first call and shared by all cards from then on. Products that are not
// in it have no discount badge.
const std::map<PeriodicProductId, int>& EventPeriodicProductDisplayer::DISCOUNT_PERCENTAGE() {
    static const std::map<PeriodicProductId, int> percentages = [] {
        std::map<PeriodicProductId, int> table;
        // Gives the values to consecutive ids, starting at the first. For the Tavick run that id
        // gets 49 and the next three get 61, 63 and 63. This holds only while the ids of a run
        // stay consecutive in the enum; a gap or a reordering would put discounts on the wrong
        // products.
        const auto run = [&table](PeriodicProductId first, std::initializer_list<int> values) {
            int id = static_cast<int>(first);
            for (const int value : values)
                table[static_cast<PeriodicProductId>(id++)] = value;
        };
        run(PeriodicProductId::Ostrel_Package_Level2, {70, 65, 65, 27});
        run(PeriodicProductId::Tavick_Package_Level2, {49, 61, 63, 63});
        run(PeriodicProductId::Pellow_Package_Level2, {62, 61, 53, 46, 53});
        run(PeriodicProductId::FirstYear_Package_Level2, {44, 44, 44, 44, 47, 47, 51, 51, 40, 40});
        run(PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level2, {9, 12, 15});
        run(PeriodicProductId::Ostrel2_Package_Level2, {44, 44, 47, 51, 40});
        run(PeriodicProductId::Ostrel2B_Package_Level2, {44, 44, 47, 51, 40});
        run(PeriodicProductId::Cindergrave_Package_Level2, {44, 44, 44, 44, 47, 47, 51, 51, 40, 40});
        return table;
    }();
    return percentages;
}

// Creates a fixed set of widgets, including all the reward cards. Initialize later fills, shows or
// hides them and creates none itself, so a card can be given another product.
EventPeriodicProductDisplayer::EventPeriodicProductDisplayer() {
    SetSize({900, 260});
    _background = &AddImage(*this, "_background");
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    Widget& cards = Place(AddRow(*this, "_rewardItemCards"), {.Pin = {Anchor::Left, {24, 0}}});
    cards.EditChildLayout()->Spacing = 12;
    for (std::size_t i = 0; i < CardCount; ++i)
        _rewardItemCards[i] =
            &Place(cards.AddChild<RewardItemCard>(Format("_rewardItemCard{0}", i + 1)), {.Size = {150, 150}});
    _remainingTimeText = &AddText(*this, "_remainingTimeText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                                  {.Size = {340, 50}, .Pin = {Anchor::TopRight, {-20, -16}}, .Input = false});
    _stockText = &AddText(*this, "_stockText", "", CaptionText().OnOneLine(),
                          {.Size = {340, 50}, .Pin = {Anchor::TopRight, {-20, -66}}, .Input = false});
    _purchaseButton = &Place(PrimaryButton(*this, "_purchaseButton"),
                             {.Size = {300, SmallButtonHeight}, .Pin = {Anchor::BottomRight, {-24, 20}}});
    // This is the button's own label under a new name, not a second text, so writing the price
    // replaces the button caption.
    _priceText = _purchaseButton->ButtonText();
    _priceText->SetName("_priceText");
    _gemIcon = &Place(AddImage(*_purchaseButton, "_gemIcon"),
                      {.Size = {56, 56}, .Pin = {Anchor::Left, {20, 0}}, .Input = false});
    _gemIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_Icon.png"));
    _discountBackground = &Place(AddImage(*this, "_discountBackground"),
                                 {.Size = {170, 60}, .Pin = {Anchor::TopLeft, {10, -6}}, .Input = false});
    _discountBackground->SetShape(PillShape(Colors::Negative));
    _discountText = &AddText(*_discountBackground, "_discountText", "", CaptionText().OnOneLine(),
                             {.Size = {170, 60}, .Pin = Anchor::Center, .Input = false});
    // The badge gets no real condition here; Initialize supplies it once the product is known.
    _redDot = &AddBadge(*_purchaseButton, {});
}

// The lower bound of each step belongs to the larger picture: 999 gems give the first, 1000 and
// 2999 the second, 3000 the third.
const char* EventPeriodicProductDisplayer::GemIconPath(std::int64_t gems) {
    if (gems < 1000)
        return "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel4Gem.png";
    if (gems < 3000)
        return "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel5Gem.png";
    return "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel6Gem.png";
}

// Counts down to the next reset, which falls at midnight UTC, so utcNow must be in UTC too. The
// result is a snapshot: the text changes only when Initialize runs again.
std::string EventPeriodicProductDisplayer::RemainingTimeText(PeriodicContentType period, DateTime utcNow) {
    switch (period) {
        case PeriodicContentType::Daily: {
            // At 21:30 the next midnight is 2 hours and 30 minutes away, so the text gets 2 and
            // 30.
            const TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
            return Localize("UI_REMAINING_TIME_FOR_RESET_HORUS_DAYS", left.Hours(), left.Minutes());
        }
        case PeriodicContentType::Weekly: {
            // The search starts with tomorrow, so on the reset day itself it finds the one a week
            // later. At noon on that day 6 days and 12 hours remain.
            DateTime reset = utcNow.Date().AddDays(1);
            while (reset.DayOfWeek() != Shared::GameConstants::WEEKLY_CONTENTS_UPDATE_DAY)
                reset = reset.AddDays(1);
            const TimeSpan left = reset - utcNow;
            // Under a full day the text switches to hours and minutes, since a day count of 0
            // would tell the player little.
            if (left.Days() < 1)
                return Localize("UI_REMAINING_TIME_FOR_RESET_HORUS_DAYS", left.Hours(), left.Minutes());
            return Localize("UI_REMAINING_TIME_FOR_RESET_DAYS_HORUS", left.Days(), left.Hours());
        }
        case PeriodicContentType::Lifetime: return {};
    }
    // The switch has no default, so a period without a case of its own ends up here, and
    // Initialize fails with it.
    throw NotImplementedException(Format("[{0}] 구현 안 됨.", EnumName(period)));
}

// Fills the cards from the left in a fixed order: dice, gems, package box key, roulette ticket.
// Each dice entry takes a card of its own, whereas all gems share one.
void EventPeriodicProductDisplayer::ShowRewards(const Shared::ItemWrapperStaticData& wrapper) {
    std::size_t next = 0;
    // Hands out the next free card, or logs an error and returns null when none is left. Callers
    // must test the result; a reward beyond the last card is left off the display, which does not
    // change what the purchase grants.
    const auto nextCard = [&]() -> RewardItemCard* {
        if (next < CardCount)
            return _rewardItemCards[next++];
        Log::I().Error("EventPeriodicProductDisplayer는 3개 이내의 아이템을 진열합니다. [" + wrapper.Id +
                       "]에 3개 이상의 아이템이 들어있음. 무시합니다.");
        return nullptr;
    };
    for (const auto& [eventName, amount] : wrapper.Dices)
        if (RewardItemCard* card = nextCard())
            card->Initialize(Shared::GameConstants::GetBoardGameDiceRewardItemType(eventName), amount);
    ResourcePool& pool = ResourcePool::Instance();
    // The gem amount is a total over the wrapper, and a total of zero takes up no card.
    if (const std::int64_t gems = wrapper.GetTotalGemAmount(); gems > 0)
        if (RewardItemCard* card = nextCard())
            card->InitializeForCustomItem(pool.LoadResource<Sprite>(GEM_BACKGROUND_PATH),
                                          pool.LoadResource<Sprite>(GemIconPath(gems)), Format("{0}", gems),
                                          ItemType::Gem);
    // Only the first entry gets a card here, and the same goes for the tickets below.
    if (!wrapper.PackageBoxKeys.empty())
        if (RewardItemCard* card = nextCard())
            card->InitializeForPackageBoxKey(wrapper.PackageBoxKeys.front().first,
                                             wrapper.PackageBoxKeys.front().second);
    if (!wrapper.EventRoulettesTickets.empty())
        if (RewardItemCard* card = nextCard())
            card->Initialize(RewardItemType::EventRouletteTicket, wrapper.EventRoulettesTickets.front().second);
    // After two rewards next is 2, so cards 0 and 1 show and the rest are hidden, including any
    // left over from an earlier product.
    for (std::size_t i = 0; i < CardCount; ++i)
        _rewardItemCards[i]->SetActive(i < next);
}

// Sets up the card in one of three ways: sold out, bought with gems, or bought in the store. Sold
// out is tested first and so wins over both sale types. The product is kept by pointer and read
// again at purchase time, so it must outlive its use by this card; the status is read only during
// the call.
void EventPeriodicProductDisplayer::Initialize(const Shared::PeriodicProductStaticData& product,
                                               const Shared::PeriodicProductStatusData& status,
                                               std::function<void()> onPurchaseCompleted) {
    _product = &product;
    _onPurchaseCompleted = std::move(onPurchaseCompleted);
    if (product.RewardItemWrapper)
        ShowRewards(*product.RewardItemWrapper);
    const DateTime now = UIServices::Current().UtcNow();
    const std::string remaining = RemainingTimeText(product.ResetPeriod, now);
    _remainingTimeText->SetActive(product.ResetPeriod != PeriodicContentType::Lifetime);
    _remainingTimeText->SetText(remaining);

    // No entry means nothing bought yet. With 3 chances and 2 bought, 1 is left; with 3 bought, 0
    // are left and the product is sold out.
    const int* bought = status.PurchaseCounts.Find(product.Id);
    const int left = product.PurchaseChances - (bought ? *bought : 0);
    // A negative number of chances means no limit: the stock text is hidden and the product cannot
    // sell out.
    _stockText->SetActive(product.PurchaseChances >= 0);
    _stockText->SetText(Localize("UI_EVENT_SHOP_REMAINING_PURCHASE_CHANCES", left, product.PurchaseChances));
    _isSoldOut = product.PurchaseChances >= 0 && left < 1;
    // Clears the handler of an earlier call, so that one tap cannot start two purchases; a sold
    // out card gets no new one.
    _purchaseButton->onClick().Clear();
    if (_isSoldOut) {
        _purchaseButton->SetInteractable(false);
        _gemIcon->SetActive(false);
        _priceText->SetText(Localize("UI_EVENT_SHOP_SOLDOUT"));
        // The empty id and the set flag both stop Update from switching the button on again and
        // writing a store price over the sold out text.
        _iapProductId.clear();
        _isPriceTextUpdated = true;
    } else if (product.ProductSaleType == Shared::ProductSaleType::ByGem) {
        _purchaseButton->SetInteractable(true);
        _purchaseButton->onClick().Add([this] { PurchaseByGem(); });
        _gemIcon->SetActive(product.GemPrice >= 1);
        _priceText->SetText(product.GemPrice < 1 ? Localize("UI_EVENT_SHOP_FREE") : Format("{0}", product.GemPrice));
        _iapProductId.clear();
        _isPriceTextUpdated = true;
    } else {
        // The button stays off and the price a dash until Update has a price to show. Clearing the
        // flag is what starts that wait.
        _purchaseButton->SetInteractable(false);
        _purchaseButton->onClick().Add([this] { PurchaseInStore(); });
        _gemIcon->SetActive(false);
        _priceText->SetText("-");
        _isPriceTextUpdated = false;
        _iapProductId = product.IapProductId;
    }
    // Has to follow the branches above, because it overrides the button they switched on. A price
    // equal to the gems held is still affordable: 300 against 300 passes, 301 does not. Without
    // player data the product counts as affordable.
    const Shared::UserGameData* data = EventPlayerData(this);
    const bool unaffordable = product.ProductSaleType == Shared::ProductSaleType::ByGem && data &&
                              product.GemPrice > data->GetTotalGemAmount();
    if (unaffordable)
        _purchaseButton->SetInteractable(false);
    _priceText->SetColor(unaffordable ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});

    const auto discount = DISCOUNT_PERCENTAGE().find(product.Id);
    // A product missing from the table gets 0, which hides the badge and the text on it.
    const int percent = discount == DISCOUNT_PERCENTAGE().end() ? 0 : discount->second;
    _discountText->SetText(Format("{0}% Off!", percent));
    _discountBackground->SetActive(percent > 0);

    // The background tells the reset period: white for daily, red for weekly, yellow for anything
    // else.
    const char* background = product.ResetPeriod == PeriodicContentType::Daily
                                 ? "Lobbys/UIs/Events/Cindergrave/Sprites/EventPeriodicProductBackground_White.png"
                             : product.ResetPeriod == PeriodicContentType::Weekly
                                 ? "Lobbys/UIs/Events/Cindergrave/Sprites/EventPeriodicProductBackground_Red.png"
                                 : "Lobbys/UIs/Events/Cindergrave/Sprites/EventPeriodicProductBackground_Yellow.png";
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(background));
    const bool isFree =
        product.ProductSaleType == Shared::ProductSaleType::ByGem && !_isSoldOut && product.GemPrice == 0;
    // The result is captured by value, so the dot does not follow later changes until Initialize
    // runs again.
    _redDot->Initialize([isFree] { return isFree; });
}

// Does its work once per store product and returns early otherwise. The wait ends when the store
// service has initialized; until then each call tries again. A product with an empty store id
// keeps its dash and a disabled button.
void EventPeriodicProductDisplayer::Update() {
    if (_isPriceTextUpdated || _iapProductId.empty() || !StoreService::Instance().HasInitialized())
        return;
    _purchaseButton->SetInteractable(true);
    _priceText->SetText(StoreService::Instance().GetLocalizedPriceString(_iapProductId));
    _isPriceTextUpdated = true;
}

// Both ends belong to the period, so a purchase exactly at EndAt still passes. Needs the product
// set by Initialize.
bool EventPeriodicProductDisplayer::IsInSalePeriod() const {
    const DateTime now = UIServices::Current().UtcNow();
    return _product->StartAt <= now && now <= _product->EndAt;
}

// Shows the message only while the lobby is on screen and does nothing elsewhere.
void EventPeriodicProductDisplayer::ShowPurchaseFailure() const {
    if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
        root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"), Localize("UI_PURCHASE_FAILURE_MESSAGE"),
                                    Localize("UI_OK"), {});
}

// The period is checked at the tap, because a card may stay on screen after its sale has ended.
// The gem balance is not checked again here; the server answers with NotEnoughGem if it falls
// short.
void EventPeriodicProductDisplayer::PurchaseByGem() {
    if (!IsInSalePeriod()) {
        Log::I().Warn("테이블에서 명시된 기간 외에 구매를 시도했습니다. 구매 처리 하지 않습니다.");
        ShowPurchaseFailure();
        return;
    }
    // Keeps a second tap from sending another request while this one is under way.
    _purchaseButton->SetInteractable(false);
    Shared::PurchasePeriodicProductByGemRequest request;
    request.TargetPeriodicProductId = _product->Id;
    // The reply may come after the card is gone. It therefore uses a Handle and its own copy of
    // the callback, and never touches the card's members.
    auto onCompleted = [self = Handle<EventPeriodicProductDisplayer>(this), onPurchaseCompleted = _onPurchaseCompleted](
                           Shared::PurchasePeriodicProductByGemResponse& response) {
        using Code = Shared::PurchasePeriodicProductByGemResultCode;
        constexpr const char* Name = "PurchasePeriodicProductByGemRequest";
        switch (response.ResultCode) {
            case Code::Success:
                // The acquired items are shown even if the card has gone, since the purchase went
                // through all the same.
                if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
                    root && response.AcquiredItemWrapper)
                    root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
                // The callback runs only while the card exists.
                if (self.Get() && onPurchaseCompleted)
                    onPurchaseCompleted();
                return;
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            // The button state and the period check already guard against several of these
            // refusals, so they go to the abuse reaction, with the exact code logged first.
            case Code::InvalidId:
            case Code::NotOnSale:
            case Code::InvalidProductSaleType:
            case Code::NoRemainingPurchaseChance:
            case Code::NotEnoughGem:
                Log::I().Error(
                    Format("PurchasePeriodicProductByGem Result Code: [{0}]", EnumName(response.ResultCode)));
                ReactToAbuse(Name);
                return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// Follows the same steps as PurchaseByGem, but the store service reports a single result code, and
// every failure ends in the same message to the player.
void EventPeriodicProductDisplayer::PurchaseInStore() {
    if (!IsInSalePeriod()) {
        Log::I().Warn("테이블에서 명시된 기간 외에 구매를 시도했습니다. 구매 처리 하지 않습니다.");
        ShowPurchaseFailure();
        return;
    }
    _purchaseButton->SetInteractable(false);
    // A copy of the id, as the callback logs it after the card, and with it _product, may be out
    // of reach.
    const std::string product = _product->IapProductId;
    StoreService::Instance().Purchase(
        product, [self = Handle<EventPeriodicProductDisplayer>(this), product,
                  onPurchaseCompleted = _onPurchaseCompleted](Shared::DeliverStorePurchaseResultCode code) {
            // On success the button is left off here; the next Initialize decides its state from
            // the new purchase count.
            if (code == Shared::DeliverStorePurchaseResultCode::Success) {
                if (self.Get() && onPurchaseCompleted)
                    onPurchaseCompleted();
                return;
            }
            // A failed purchase leaves the card buyable again.
            if (EventPeriodicProductDisplayer* card = self.Get())
                card->_purchaseButton->SetInteractable(true);
            Log::I().Error(
                Format("Failed to purchase IAP Item. Product Id: [{0}]. Result Code: [{1}]", product, EnumName(code)));
            // The popup is built directly instead of through ShowPurchaseFailure, which is a
            // member and would need the card to be alive.
            if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
                root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                            Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
        });
}

}  // namespace Vexel
