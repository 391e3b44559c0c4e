// Shops and offers: the stamina shop, rocket fuel, and the limited-time offers with their sale windows.
#include "shared/protocols/ShopOperations.h"
#include "server/game/Grants.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {
namespace {

BuyStaminaShopProductResponse BuyStaminaShopProduct(OperationContext& context,
                                                    const BuyStaminaShopProductRequest& request) {
    using Code = BuyStaminaShopProductResultCode;
    // The id comes from the request and may be a number outside the enum, so it is checked before
    // the lookup.
    if (!IsDefined(request.StaminaShopProductId))
        return {.ResultCode = Code::SystemError};
    const StaminaShopProductStaticData& product =
        StaticDataRepository::Instance().Shops().GetStaminaShopProduct(request.StaminaShopProductId);
    UserGameData& data = context.Player();
    StaminaShopStatusData& status = data.StaminaShopStatusData;
    // Must come before the chances are read, or a player whose refill is due would be refused on
    // the old count.
    status.CheckAndRefillChances(context.Now);
    const bool byAdvert = request.StaminaShopProductId == StaminaShopProductId::ByWatchingAd;
    // A reference into the player's data, so the decrement below is kept. Adverts and gems have
    // separate counts.
    int& chances = byAdvert ? status.RemainingChancesForByWatchingAd : status.RemainingChancesForByGems;
    if (chances < 1)
        return {.ResultCode = Code::NoChancesRemaining};
    // An advert costs nothing, so the gem check passes and the spending and the achievement below
    // run with 0.
    const std::int64_t price = byAdvert ? 0 : product.RequiredGems;
    if (data.GetTotalGemAmount() < price)
        return {.ResultCode = Code::InsufficientGems};
    SpendGems(data, price);
    context.Achieve(AchievementId::ConsumeGem, price);
    --chances;
    // The stored stamina is the amount at StaminaLastUsedAt, so what has grown since is added
    // first. With 10 stored, 14 by now and a product of 20, the player gets 34; this sum is not
    // capped here.
    data.Stamina =
        StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, context.Now) +
        product.Stamina;
    // Moves with the amount: with the old time kept, the growth just added would be counted again
    // at the next reading.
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

// A refill fills the tank to its maximum, once a day.
BuyRocketFuelShopProductResponse BuyRocketFuelShopProduct(OperationContext& context,
                                                          const BuyRocketFuelShopProductRequest&) {
    UserGameData& data = context.Player();
    RocketFuelData& fuel = data.RocketFuelData;
    // Brings fuel and chances up to the present before either is looked at.
    fuel.CheckAndUpdateFuels(context.Now, data.Subscriptions);
    if (fuel.RemainingChancesToRefuel < 1)
        return {.ResultCode = BuyRocketFuelShopProductResultCode::NoChancesRemaining};
    --fuel.RemainingChancesToRefuel;
    // Never lowers the fuel: with a maximum of 5, a tank at 2 goes to 5 and one at 7 stays at 7.
    // The chance is spent in both cases.
    fuel.RocketFuels = std::max(fuel.RocketFuels, RocketFuelData::GetMaxRocketFuels(context.Now, data.Subscriptions));
    return {.ResultCode = BuyRocketFuelShopProductResultCode::Success, .RocketFuelData = fuel};
}

// The sale runs for its wished length, but never past the end of the window it opened in.
StartLimitedTimeIAPProductSaleResponse StartSale(OperationContext& context, LimitedTimeIAPProductId id, DateTime now) {
    using Code = StartLimitedTimeIAPProductSaleResultCode;
    if (!IsDefined(id))
        return {.ResultCode = Code::SystemError};
    const LimitedTimeIAPProductStaticData& product =
        StaticDataRepository::Instance().Shops().GetLimitedTimeIAPProduct(id);
    if (now < product.OpeningDay)
        return {.ResultCode = Code::BeforeOpeningDay};
    // Without a SalePeriod there is one window, from the opening day. With one, the whole division
    // of ticks counts the periods passed: 16 days after opening with a period of 7 days, 16 / 7 =
    // 2, so the window began on day 14. The check above keeps the difference from being negative.
    DateTime windowStart = product.OpeningDay;
    if (product.SalePeriod > TimeSpan())
        windowStart = windowStart + TimeSpan((now - product.OpeningDay).Ticks() / product.SalePeriod.Ticks() *
                                             product.SalePeriod.Ticks());
    const DateTime windowEnd = windowStart + product.SaleDuration;
    // The end itself is outside the window.
    if (now >= windowEnd)
        return {.ResultCode = Code::NotInSaleDuration};
    UserGameData& data = context.Player();
    if (const LimitedTimeIAPProductStatusData* status = data.LimitedTimeIAPProductStatusesData.Find(id)) {
        if (status->HasPurchased && !product.IsRepurchasable)
            return {.ResultCode = Code::NotRepurchasable};
        // A running sale cannot be started again to push its end back; one that has ended can,
        // while a window is open.
        if (status->EndOfSaleAt > now)
            return {.ResultCode = Code::SaleAlreadyStarted};
    }
    const TimeSpan wished =
        product.DesiredSaleDuration > TimeSpan() ? product.DesiredSaleDuration : product.SaleDuration;
    // A wish of 24 hours made 5 hours before the window ends gives a sale of 5 hours. The new
    // status replaces the old one, so HasPurchased starts again at false.
    const LimitedTimeIAPProductStatusData status{
        .TargetLimitedTimeIAPProduct = id, .EndOfSaleAt = std::min(now + wished, windowEnd), .HasPurchased = false};
    data.LimitedTimeIAPProductStatusesData.Set(id, status);
    return {.ResultCode = Code::Success, .LimitedTimeIAPProductStatusData = status};
}

StartLimitedTimeIAPProductSaleResponse StartLimitedTimeIAPProductSale(
    OperationContext& context, const StartLimitedTimeIAPProductSaleRequest& request) {
    return StartSale(context, request.TargetLimitedTimeIAPProduct, context.Now);
}

// Takes the time from the request instead of the server's clock, and the stored end of the sale
// follows from that time.
StartLimitedTimeIAPProductSaleResponse TestStartLimitedTimeIAPProductSale(
    OperationContext& context, const TEST_StartLimitedTimeIAPProductSaleRequest& request) {
    return StartSale(context, request.TargetLimitedTimeIAPProduct, request.TestTime);
}

}  // namespace

void ServeShopOperations(GameServer& server) {
    server.Serve<BuyStaminaShopProductRequest>(&BuyStaminaShopProduct);
    server.Serve<BuyRocketFuelShopProductRequest>(&BuyRocketFuelShopProduct);
    server.Serve<StartLimitedTimeIAPProductSaleRequest>(&StartLimitedTimeIAPProductSale);
    server.Serve<TEST_StartLimitedTimeIAPProductSaleRequest>(&TestStartLimitedTimeIAPProductSale);
}

}  // namespace Server
