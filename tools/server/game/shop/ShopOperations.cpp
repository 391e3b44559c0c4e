// Shops and offers: the daily shop, the gold shop, the stamina shop, rocket fuel, the limited-time offers with their
// sale windows, the periodic products and the consumable packages, for gems.
#include "shared/protocols/ShopOperations.h"
#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/shop/StoreDeliveries.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/game_logic/ShopLogic.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {
namespace {

// The consumable packages: a stamina refill up to the maximum, and a sack of gold, each for gems.
constexpr std::int64_t ConsumablePackageGemPrice = 100;
constexpr std::int64_t GoldPackageGolds = 10000;

BuyConsumableProductResponse BuyConsumableProduct(OperationContext& context,
                                                  const BuyConsumableProductRequest& request) {
    using Code = BuyConsumableProductResultCode;
    // Has to come first: below, every id other than the stamina package is treated as the gold
    // package, so an undefined id would otherwise be sold as gold.
    if (!IsDefined(request.ConsumableProductId))
        return {.ResultCode = Code::SystemError};
    UserGameData& data = context.Player();
    // The stored stamina is only the amount at the stored time. The present amount has to be
    // worked out from both, and comparing the stored figure with the maximum could sell a refill
    // to a player who has recovered in the meantime.
    const int stamina =
        StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, context.Now);
    const int maxStamina = StaminaLogic::CalculateMaxStamina(data.Subscriptions, context.Now);
    const bool isStamina = request.ConsumableProductId == ConsumableProductId::StaminaPackage;
    // Refused before any gems are taken, since a refill at or above the maximum would give nothing
    // or even lower the stamina. Gold has no such ceiling.
    if (isStamina && stamina >= maxStamina)
        return {.ResultCode = Code::FullOfProduct};
    if (data.GetTotalGemAmount() < ConsumablePackageGemPrice)
        return {.ResultCode = Code::InsufficientGem};
    SpendGems(data, ConsumablePackageGemPrice);
    context.Achieve(AchievementId::ConsumeGem, ConsumablePackageGemPrice);
    if (isStamina) {
        // Amount and time are a pair and change together. If the old time stayed, the hours before
        // the purchase would be counted as recovery a second time.
        data.Stamina = maxStamina;
        data.StaminaLastUsedAt = context.Now;
    } else {
        data.Gold += GoldPackageGolds;
    }
    // The stamina returned is the stored amount, so it has to be read along with the time beside
    // it. After a gold purchase both are unchanged, and the current stamina may be higher than the
    // figure shown.
    return {.ResultCode = Code::Success,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .ResultGold = data.Gold,
            .ResultStamina = data.Stamina,
            .StaminaLastUsedAt = data.StaminaLastUsedAt,
            .UpdatedAchievements = context.TakeAchievements()};
}

BuyStaminaShopProductResponse BuyStaminaShopProduct(OperationContext& context,
                                                    const BuyStaminaShopProductRequest& request) {
    using Code = BuyStaminaShopProductResultCode;
    if (!IsDefined(request.StaminaShopProductId))
        return {.ResultCode = Code::SystemError};
    const StaminaShopProductStaticData& product =
        StaticDataRepository::Instance().Shops().GetStaminaShopProduct(request.StaminaShopProductId);
    UserGameData& data = context.Player();
    StaminaShopStatusData& status = data.StaminaShopStatusData;
    // Chances are refilled before they are read, or a player who used them up earlier would be
    // refused although new ones are due.
    status.CheckAndRefillChances(context.Now);
    const bool byAdvert = request.StaminaShopProductId == StaminaShopProductId::ByWatchingAd;
    // A reference into the account's status, so the decrement further down is written straight to
    // the right counter. Adverts and gems have separate chances, and using up one leaves the other
    // untouched.
    int& chances = byAdvert ? status.RemainingChancesForByWatchingAd : status.RemainingChancesForByGems;
    if (chances < 1)
        return {.ResultCode = Code::NoChancesRemaining};
    // The advert product is free whatever gem price its static data holds. It still follows the
    // paid path from here on, spending and reporting zero gems, and earns the guild contribution
    // as well.
    const std::int64_t price = byAdvert ? 0 : product.RequiredGems;
    if (data.GetTotalGemAmount() < price)
        return {.ResultCode = Code::InsufficientGems};
    SpendGems(data, price);
    context.Achieve(AchievementId::ConsumeGem, price);
    Contribute(context, ContributionPointCategory::BuyStaminaShopProduct);
    --chances;
    // Recovered stamina is settled first and the product added on top, with no cap applied to the
    // sum: 25 now and a product of 15 give 40, even if the maximum is 30. The old time is needed
    // for this, so it may only be overwritten afterwards.
    data.Stamina =
        StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, context.Now) +
        product.Stamina;
    data.StaminaLastUsedAt = context.Now;
    return {.ResultCode = Code::Success,
            .StaminaShopStatusData = status,
            .RewardStamina = product.Stamina,
            .ResultStamina = data.Stamina,
            .StaminaLastUsedAt = data.StaminaLastUsedAt,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Each slot sells the product of the day's schedule; the first chances of the first two slots are free.
BuyDailyShopProductResponse BuyDailyShopProduct(OperationContext& context, const BuyDailyShopProductRequest& request) {
    using Code = BuyDailyShopProductResultCode;
    // Refusals carry the requested product id back, so the client can tell which purchase was
    // turned down.
    const auto refuse = [&](Code code) {
        return BuyDailyShopProductResponse{.ResultCode = code, .DailyShopProductId = request.DailyShopProductId};
    };
    // Slots are numbered from 1. The range is checked before the number is used to look up chances
    // or the schedule.
    if (request.SlotNumber < 1 || request.SlotNumber > GameConstants::DAILY_SHOP_MAX_SLOTS)
        return refuse(Code::InvalidProductId);
    UserGameData& data = context.Player();
    DailyShopStatusData& status = data.DailyShopStatusData;
    // The shop screen refills its slots three seconds before midnight, and a purchase in those seconds is honest.
    status.CheckAndRefillChances(context.Now + TimeSpan::FromSeconds(3));
    const ShopStaticDataRepository& shops = StaticDataRepository::Instance().Shops();
    // Turns the week so that day value 1 becomes 0 and day value 0 becomes 6: (1 + 6) % 7 = 0 and
    // (0 + 6) % 7 = 6. The schedule is indexed by this shifted number.
    const int dayNumber = (static_cast<int>(context.Now.DayOfWeek()) + 6) % 7;
    // Read after the refill and before the purchase lowers it, because the same figure picks the
    // product and is the base for the new count.
    const int left = status.GetLeftChance(request.SlotNumber);
    // The chances left help choose the product, so one slot can sell different things in the
    // course of a day as its chances are used up.
    const DailyShopProductStaticData& product =
        shops.GetDailyShopSchedule(dayNumber).GetProductOnSlot(request.SlotNumber, left);
    // The client names the product it showed. If the slot has moved on since, for example after a
    // purchase sent twice, the request is refused rather than charged for something the player did
    // not pick.
    if (product.Id != request.DailyShopProductId || !product.Items)
        return refuse(Code::InvalidProductId);
    const DailyShopProductAvailability availability = status.CheckProductAvailability(request.SlotNumber);
    if (availability == DailyShopProductAvailability::NotAvailable)
        return refuse(Code::NoChanceLeft);
    // Both free kinds are handled alike from here on: no gems and no gold, but a chance is still
    // used up.
    const bool isFree = availability == DailyShopProductAvailability::Free ||
                        availability == DailyShopProductAvailability::FreeForWatchingAd;
    const std::int64_t gems = isFree ? 0 : product.RequiredGem;
    const std::int64_t golds = isFree ? 0 : product.RequiredGold;
    // A product may ask for gems and gold at once, so both balances are checked before either is
    // touched.
    if (data.GetTotalGemAmount() < gems)
        return refuse(Code::InsufficientGem);
    if (data.Gold < golds)
        return refuse(Code::InsufficientGold);
    SpendGems(data, gems);
    data.Gold -= golds;
    status.LeftChances.Set(request.SlotNumber, left - 1);
    context.Achieve(AchievementId::ConsumeGem, gems);
    context.Achieve(AchievementId::ConsumeGold, golds);
    context.Achieve(AchievementId::BuyDailyShopProduct, 1);
    Contribute(context, ContributionPointCategory::BuyDailyShopProduct);
    if (product.Id == DailyShopProductId::FreeGem)
        context.Achieve(AchievementId::BuyDailyShopFreeGem, 1);
    // This achievement goes by slot and not by product id: it counts any free purchase from slot
    // 2, whatever the schedule puts there.
    if (isFree && request.SlotNumber == 2)
        context.Achieve(AchievementId::BuyDailyShopFreeStarCandy, 1);
    // The wrapper is applied to the account as the client applies it, so the totals follow it.
    AcquiredItemWrapper items = GrantItemWrapper(context, *product.Items);
    return {.ResultCode = Code::Success,
            .DailyShopProductId = product.Id,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .ResultGold = data.Gold,
            .AcquiredItemWrapper = std::move(items),
            .DailyShopStatus = status,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Gold as much as the player's harvest yields in the product's hours; each purchase of the day costs more.
BuyGoldShopProductResponse BuyGoldShopProduct(OperationContext& context, const BuyGoldShopProductRequest& request) {
    using Code = BuyGoldShopProductResultCode;
    if (!IsDefined(request.GoldShopProductId))
        return {.ResultCode = Code::SystemError};
    const GoldShopProductStaticData& product =
        StaticDataRepository::Instance().Shops().GetGoldShopProduct(request.GoldShopProductId);
    UserGameData& data = context.Player();
    GoldShopStatusData& status = data.GoldShopStatusData;
    // Brings the purchase counts up to date before one is read, since that count decides both
    // whether the product can still be bought and what it costs.
    status.CheckAndRefillChances(context.Now);
    const int bought = status.ProductPurchaseCounts.GetOr(request.GoldShopProductId);
    if (bought >= product.PurchaseChances)
        return {.ResultCode = Code::NoRemainingChances};
    const std::vector<std::int64_t>& prices = product.RequiredGemsForEachPurchase;
    // The number of earlier purchases is the index into the price list, and the last price holds
    // for all purchases beyond its end. With prices 50 and 100, the first costs 50, the second 100
    // and the fourth, at index min(3, 1), also 100. An empty list means free, and testing for it
    // first keeps size() - 1 from wrapping around.
    const std::int64_t gems =
        prices.empty() ? 0 : prices[std::min<std::size_t>(static_cast<std::size_t>(bought), prices.size() - 1)];
    if (data.GetTotalGemAmount() < gems)
        return {.ResultCode = Code::InsufficientGems};
    SpendGems(data, gems);
    context.Achieve(AchievementId::ConsumeGem, gems);
    status.ProductPurchaseCounts.Set(request.GoldShopProductId, bought + 1);
    Contribute(context, ContributionPointCategory::BuyGoldShopProduct);
    // The amount depends on the highest chapter cleared at the moment of purchase, so the same
    // product can yield more later on. It is returned separately from the new total so the client
    // can show the gain.
    const std::int64_t golds = ShopLogic::GetHarvestHoursGolds(product.HarvestGoldsHours, data.ClearedHighestChapter);
    data.Gold += golds;
    return {.ResultCode = Code::Success,
            .GoldShopStatusData = status,
            .RewardGolds = golds,
            .ResultGolds = data.Gold,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .UpdatedAchievements = context.TakeAchievements()};
}

// One fuel for an advert, once a day, as the shop shows it and as its reward says.
BuyRocketFuelShopProductResponse BuyRocketFuelShopProduct(OperationContext& context,
                                                          const BuyRocketFuelShopProductRequest&) {
    UserGameData& data = context.Player();
    RocketFuelData& fuel = data.RocketFuelData;
    // Updates the fuel data to the current time and the player's subscriptions first, so that the
    // check below sees today's chances and the added fuel lands on a current count.
    fuel.CheckAndUpdateFuels(context.Now, data.Subscriptions);
    if (fuel.RemainingChancesToRefuel < 1)
        return {.ResultCode = BuyRocketFuelShopProductResultCode::NoChancesRemaining};
    --fuel.RemainingChancesToRefuel;
    ++fuel.RocketFuels;
    return {.ResultCode = BuyRocketFuelShopProductResultCode::Success, .RocketFuelData = fuel};
}

// The sale runs for its wished length, but never past the end of the window it opened in.
StartLimitedTimeIAPProductSaleResponse StartSale(OperationContext& context, LimitedTimeIAPProductId id, DateTime now) {
    using Code = StartLimitedTimeIAPProductSaleResultCode;
    if (!IsDefined(id))
        return {.ResultCode = Code::SystemError};
    const LimitedTimeIAPProductStaticData& product =
        StaticDataRepository::Instance().Shops().GetLimitedTimeIAPProduct(id);
    // Besides refusing early starts, this keeps the time since opening from being negative in the
    // window calculation below.
    if (now < product.OpeningDay)
        return {.ResultCode = Code::BeforeOpeningDay};
    DateTime windowStart = product.OpeningDay;
    // Whole periods since the opening day are counted with integer division and added back on.
    // With a period of 7 days, day 15 gives 15 / 7 = 2, so the window starts on day 14. Without a
    // period the first window is the only one, and the test also prevents a division by zero.
    if (product.SalePeriod > TimeSpan())
        windowStart = windowStart + TimeSpan((now - product.OpeningDay).Ticks() / product.SalePeriod.Ticks() *
                                             product.SalePeriod.Ticks());
    // The end is exclusive. With a period of 7 days and a duration of 2, the window that starts on
    // day 14 admits day 15, but from day 16 on a start is refused until day 21.
    const DateTime windowEnd = windowStart + product.SaleDuration;
    if (now >= windowEnd)
        return {.ResultCode = Code::NotInSaleDuration};
    UserGameData& data = context.Player();
    if (const LimitedTimeIAPProductStatusData* status = data.LimitedTimeIAPProductStatusesData.Find(id)) {
        // A bought offer that cannot be repurchased is refused for good, in later windows too. A
        // repurchasable one goes on to the check on its last sale.
        if (status->HasPurchased && !product.IsRepurchasable)
            return {.ResultCode = Code::NotRepurchasable};
        // A sale that ended inside this window has had its turn; only the next period may start it again.
        if (status->EndOfSaleAt > now || (windowStart <= status->EndOfSaleAt && status->EndOfSaleAt <= windowEnd))
            return {.ResultCode = Code::SaleAlreadyStarted};
    }
    // An offer without a length of its own runs for the full sale duration, which the window's end
    // then cuts short.
    const TimeSpan wished =
        product.DesiredSaleDuration > TimeSpan() ? product.DesiredSaleDuration : product.SaleDuration;
    // Started half a day before the window closes, a sale that wishes for a full day gets only the
    // half. The purchase mark starts out false, so a repurchasable offer started again in a later
    // period can be bought once more.
    const LimitedTimeIAPProductStatusData status{
        .TargetLimitedTimeIAPProduct = id, .EndOfSaleAt = std::min(now + wished, windowEnd), .HasPurchased = false};
    data.LimitedTimeIAPProductStatusesData.Set(id, status);
    return {.ResultCode = Code::Success, .LimitedTimeIAPProductStatusData = status};
}

StartLimitedTimeIAPProductSaleResponse StartLimitedTimeIAPProductSale(
    OperationContext& context, const StartLimitedTimeIAPProductSaleRequest& request) {
    return StartSale(context, request.TargetLimitedTimeIAPProduct, context.Now);
}

StartLimitedTimeIAPProductSaleResponse TestStartLimitedTimeIAPProductSale(
    OperationContext& context, const TEST_StartLimitedTimeIAPProductSaleRequest& request) {
    // The requested time takes the place of the current time in all of the sale's checks, and the
    // stored end of sale is reckoned from it. The context's own time is left alone.
    return StartSale(context, request.TargetLimitedTimeIAPProduct, request.TestTime);
}

// The trial is VVIP for its days, with the first day's reward already paid by the offer itself.
void StartVvipTrial(UserGameData& data, DateTime now) {
    if (data.Subscriptions.Find(SubscriptionId::Monthly_Gem_VVIP))
        return;
    data.Subscriptions.Set(SubscriptionId::Monthly_Gem_VVIP,
                           SubscriptionStatusData{.Id = SubscriptionId::Monthly_Gem_VVIP,
                                                  .EndAt = now + TimeSpan::FromDays(AccountLogic::VVIP_TRIAL_APPLY_DAY),
                                                  .RewardReceivedAt = now});
}

// A started offer sold for gems, bought once before its sale ends.
// Null while the offer's sale runs and it has not been bought; the status is then the offer's own.
std::optional<PurchaseLimitedTimeIAPProductByGemResultCode> CheckOfferOnSale(OperationContext& context,
                                                                             LimitedTimeIAPProductId id,
                                                                             LimitedTimeIAPProductStatusData*& status) {
    using Code = PurchaseLimitedTimeIAPProductByGemResultCode;
    // The status is handed back through the reference parameter as a pointer into the account, so
    // that callers can mark the purchase on it. It is null if the offer was never started, and
    // must not be used then.
    status = context.Player().LimitedTimeIAPProductStatusesData.Find(id);
    if (!status)
        return Code::SaleNotStarted;
    // The moment of the end itself is already too late. This is tested before the purchase mark,
    // so an offer that was bought and has since ended is reported as ended, not as already
    // purchased.
    if (context.Now >= status->EndOfSaleAt)
        return Code::SaleEnded;
    if (status->HasPurchased)
        return Code::AlreadyPurchased;
    return std::nullopt;
}

PurchaseLimitedTimeIAPProductByGemResponse PurchaseLimitedTimeIAPProductByGem(
    OperationContext& context, const PurchaseLimitedTimeIAPProductByGemRequest& request) {
    using Code = PurchaseLimitedTimeIAPProductByGemResultCode;
    if (!IsDefined(request.TargetLimitedTimeIAPProduct))
        return {.ResultCode = Code::SystemError};
    const LimitedTimeIAPProductStaticData& product =
        StaticDataRepository::Instance().Shops().GetLimitedTimeIAPProduct(request.TargetLimitedTimeIAPProduct);
    // An offer sold through the platform's store cannot be had for gems here. One without items is
    // refused under the same code, which also guarantees that the wrapper dereferenced below
    // exists.
    if (product.ProductSaleType != ProductSaleType::ByGem || !product.Items)
        return {.ResultCode = Code::InvalidProductSaleType};
    UserGameData& data = context.Player();
    LimitedTimeIAPProductStatusData* status = nullptr;
    // The refusal codes are those of this response, so they pass through unchanged. Past this
    // point the status pointer is set.
    if (const std::optional<Code> refusal = CheckOfferOnSale(context, product.Id, status))
        return {.ResultCode = *refusal};
    if (data.GetTotalGemAmount() < product.GemPrice)
        return {.ResultCode = Code::NotEnoughGem};
    SpendGems(data, product.GemPrice);
    context.Achieve(AchievementId::ConsumeGem, product.GemPrice);
    // Marked before the trial and the items are applied, so the pointer is not needed any more
    // once those change the account.
    status->HasPurchased = true;
    if (product.Id == LimitedTimeIAPProductId::VVIPTrial)
        StartVvipTrial(data, context.Now);
    AcquiredItemWrapper items = GrantItemWrapper(context, *product.Items);
    // Bought with gems, the offer earns its points as a store purchase does.
    ContributePoints(context, product.ContributionPoint);
    // Subscriptions, harvest and stamina go back along with the gems because the trial or the
    // granted items may have changed them; they are read after both have been applied.
    return {.ResultCode = Code::Success,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .AcquiredItemWrapper = std::move(items),
            .Subscriptions = data.Subscriptions,
            .HarvestStatus = data.HarvestStatusData,
            .ResultStamina = data.Stamina,
            .StaminaLastUsedAt = data.StaminaLastUsedAt,
            .UpdatedAchievements = context.TakeAchievements()};
}

PurchaseLimitedTimeIAPProductByGemResponse TestPurchaseLimitedTimeIAPProductByGem(
    OperationContext& context, const TEST_PurchaseLimitedTimeIAPProductByGemRequest& request) {
    // The exchange puts the test time into the context and hands back the previous time, which is
    // kept aside as the clock's time. The normal purchase then runs unchanged, with its sale check
    // and any trial dated by the test time.
    context.ClockNow = std::exchange(context.Now, request.TestTime);
    return PurchaseLimitedTimeIAPProductByGem(context, request);
}

// A product on sale for gems, as often in its period as it allows; a negative allowance has no limit.
PurchasePeriodicProductByGemResponse PurchasePeriodicProductByGem(OperationContext& context,
                                                                  const PurchasePeriodicProductByGemRequest& request) {
    using Code = PurchasePeriodicProductByGemResultCode;
    const PeriodicProductStaticData* product =
        StaticDataRepository::Instance().Shops().FindPeriodicProduct(request.TargetPeriodicProductId);
    if (!product || !product->RewardItemWrapper)
        return {.ResultCode = Code::InvalidId};
    // Both ends count as on sale, unlike the limited-time offers, whose end is exclusive.
    if (context.Now < product->StartAt || context.Now > product->EndAt)
        return {.ResultCode = Code::NotOnSale};
    if (product->ProductSaleType != ProductSaleType::ByGem)
        return {.ResultCode = Code::InvalidProductSaleType};
    UserGameData& data = context.Player();
    PeriodicProductStatusData& status = data.PeriodicProductStatusData;
    // Counts from a finished period have to be dropped before the allowance is checked, or they
    // would use up chances of the new one.
    status.CheckAndReset(context.Now);
    const int bought = status.PurchaseCounts.GetOr(product->Id);
    if (product->PurchaseChances >= 0 && bought >= product->PurchaseChances)
        return {.ResultCode = Code::NoRemainingPurchaseChance};
    // A negative price in the static data counts as free. Without the floor it would pass the
    // balance check and reach the spending step as a negative amount.
    const std::int64_t price = std::max<std::int64_t>(product->GemPrice, 0);
    if (data.GetTotalGemAmount() < price)
        return {.ResultCode = Code::NotEnoughGem};
    SpendGems(data, price);
    context.Achieve(AchievementId::ConsumeGem, price);
    // Count and time of purchase are stored together, and the response repeats the same two
    // values, so the client's record matches the account's.
    status.PurchaseCounts.Set(product->Id, bought + 1);
    status.PurchaseTimes.Set(product->Id, context.Now);
    AcquiredItemWrapper items = GrantItemWrapper(context, *product->RewardItemWrapper);
    ContributePoints(context, product->ContributionPoint);
    return {.ResultCode = Code::Success,
            .AcquiredItemWrapper = std::move(items),
            .PeriodicProductId = product->Id,
            .PurchaseCount = bought + 1,
            .PurchaseTime = context.Now,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .UpdatedAchievements = context.TakeAchievements()};
}

}  // namespace

// The counterpart to the gem purchase for offers paid through the platform's store. An empty
// result means the product id is not such an offer, which differs from a delivery with a refusal
// code: there the offer was recognised but could not be delivered.
std::optional<StoreDelivery> DeliverLimitedTimeOffer(OperationContext& context, std::string_view platformProductId) {
    const LimitedTimeIAPProductStaticData* product =
        StaticDataRepository::Instance().Shops().FindLimitedTimeIAPProductByProductId(platformProductId);
    if (!product || product->ProductSaleType != ProductSaleType::ByIAP)
        return std::nullopt;
    LimitedTimeIAPProductStatusData* status = nullptr;
    // The sale check speaks in the gem purchase's codes, so they are translated here. Only a
    // repeated purchase keeps a code of its own; a sale not started and a sale ended both become
    // not on sale.
    if (const auto refusal = CheckOfferOnSale(context, product->Id, status)) {
        return StoreDelivery{.ResultCode = *refusal == PurchaseLimitedTimeIAPProductByGemResultCode::AlreadyPurchased
                                               ? DeliverStorePurchaseResultCode::AlreadyPurchased
                                               : DeliverStorePurchaseResultCode::NotOnSale};
    }
    status->HasPurchased = true;
    // The contribution points are only passed back and not credited here, while the gem purchase
    // credits them itself. Whoever takes the delivery has to see to them.
    StoreDelivery delivery{.ContributionPoint = product->ContributionPoint};
    // An offer without items still counts as delivered and bought, whereas the gem purchase
    // refuses it.
    if (product->Items)
        delivery.Items = GrantItemWrapper(context, *product->Items);
    return delivery;
}

// Store deliveries are not registered here, since they answer no request of their own and are
// called as a function. The two test requests have their own types and so never share a handler
// with the ordinary ones.
void ServeShopOperations(GameServer& server) {
    server.Serve<BuyDailyShopProductRequest>(&BuyDailyShopProduct);
    server.Serve<BuyGoldShopProductRequest>(&BuyGoldShopProduct);
    server.Serve<BuyStaminaShopProductRequest>(&BuyStaminaShopProduct);
    server.Serve<BuyRocketFuelShopProductRequest>(&BuyRocketFuelShopProduct);
    server.Serve<StartLimitedTimeIAPProductSaleRequest>(&StartLimitedTimeIAPProductSale);
    server.Serve<TEST_StartLimitedTimeIAPProductSaleRequest>(&TestStartLimitedTimeIAPProductSale);
    server.Serve<PurchaseLimitedTimeIAPProductByGemRequest>(&PurchaseLimitedTimeIAPProductByGem);
    server.Serve<TEST_PurchaseLimitedTimeIAPProductByGemRequest>(&TestPurchaseLimitedTimeIAPProductByGem);
    server.Serve<PurchasePeriodicProductByGemRequest>(&PurchasePeriodicProductByGem);
    server.Serve<BuyConsumableProductRequest>(&BuyConsumableProduct);
}

}  // namespace Server
