// What the lobby asks as it opens: the limited-time offers and the harvest.
#include "server/game/GameServer.h"
#include "shared/protocols/HarvestOperations.h"
#include "shared/protocols/OfferOperations.h"

namespace Server {
namespace {

// A sale started at noon on the 1st runs until noon on the 4th.
constexpr TimeSpan LimitedTimeSaleLength = TimeSpan::FromHours(72);

// Both sale requests end here and differ only in the time they pass as now. The first start
// creates the product's status. A later start, once an unbought sale has ended, overwrites it with
// a new end, so the same offer can run again.
StartLimitedTimeIAPProductSaleResponse StartSale(OperationContext& context, LimitedTimeIAPProductId product,
                                                 DateTime now) {
    using Code = StartLimitedTimeIAPProductSaleResultCode;
    if (!IsDefined(product))
        return {.ResultCode = Code::SystemError};
    UserGameData& data = context.Player();
    if (const LimitedTimeIAPProductStatusData* status = data.LimitedTimeIAPProductStatusesData.Find(product)) {
        // Tested before the end time, so a bought product stays refused however long ago its sale
        // ended.
        if (status->HasPurchased)
            return {.ResultCode = Code::NotRepurchasable};
        // A sale whose end equals now counts as over and may be started again.
        if (status->EndOfSaleAt > now)
            return {.ResultCode = Code::SaleAlreadyStarted};
    }
    const LimitedTimeIAPProductStatusData status{
        .TargetLimitedTimeIAPProduct = product, .EndOfSaleAt = now + LimitedTimeSaleLength, .HasPurchased = false};
    data.LimitedTimeIAPProductStatusesData.Set(product, status);
    return {.ResultCode = Code::Success, .LimitedTimeIAPProductStatusData = status};
}

StartLimitedTimeIAPProductSaleResponse StartLimitedTimeIAPProductSale(
    OperationContext& context, const StartLimitedTimeIAPProductSaleRequest& request) {
    return StartSale(context, request.TargetLimitedTimeIAPProduct, context.Now);
}

StartLimitedTimeIAPProductSaleResponse TestStartLimitedTimeIAPProductSale(
    OperationContext& context, const TEST_StartLimitedTimeIAPProductSaleRequest& request) {
    // The request's time takes the place of the server's clock both in the test for a running sale
    // and in the new end that is stored.
    return StartSale(context, request.TargetLimitedTimeIAPProduct, request.TestTime);
}

CalculateHarvestRewardResponse CalculateHarvest(OperationContext& context, DateTime now) {
    HarvestStatusData& harvest = context.Player().HarvestStatusData;
    // Stamped before the response is built, so the answer carries the new time.
    harvest.CalculatedAt = now;
    return {.ResultCode = CalculateHarvestRewardResultCode::Success, .HarvestStatus = harvest};
}

CalculateHarvestRewardResponse CalculateHarvestReward(OperationContext& context, const CalculateHarvestRewardRequest&) {
    return CalculateHarvest(context, context.Now);
}

CalculateHarvestRewardResponse TestCalculateHarvestReward(OperationContext& context,
                                                          const TEST_CalculateHarvestRewardRequest& request) {
    // An offset of two hours stamps the harvest two hours ahead while the clock itself stays as it
    // is; the next plain request stamps the present time again.
    return CalculateHarvest(context, context.Now + request.OffsetToFuture);
}

}  // namespace

void ServeLobbyStartOperations(GameServer& server) {
    server.Serve<StartLimitedTimeIAPProductSaleRequest>(&StartLimitedTimeIAPProductSale);
    server.Serve<TEST_StartLimitedTimeIAPProductSaleRequest>(&TestStartLimitedTimeIAPProductSale);
    server.Serve<CalculateHarvestRewardRequest>(&CalculateHarvestReward);
    server.Serve<TEST_CalculateHarvestRewardRequest>(&TestCalculateHarvestReward);
}

}  // namespace Server
