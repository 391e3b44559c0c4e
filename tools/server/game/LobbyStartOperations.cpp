// What the lobby asks as it opens: attendance, the limited-time offers and the harvest.
#include "server/game/GameServer.h"
#include "shared/protocols/EventOperations.h"
#include "shared/protocols/HarvestOperations.h"
#include "shared/protocols/OfferOperations.h"

namespace Server {
namespace {

// The attendance books that every player keeps; the beginner's ends after its last day.
constexpr AttendanceEventId EveryonesAttendance[] = {AttendanceEventId::Basic, AttendanceEventId::Beginner};
constexpr int BeginnerAttendanceDays = 7;
constexpr TimeSpan LimitedTimeSaleLength = TimeSpan::FromHours(72);

bool IsEarlierDay(DateTime earlier, DateTime later) {
    return earlier.Date() < later.Date();
}

std::vector<AttendanceStatus> CheckAttendance(OperationContext& context, DateTime now, bool countsAchievements) {
    UserGameData& data = context.Player();
    for (const AttendanceEventId event : EveryonesAttendance) {
        auto found = std::ranges::find(data.AttendanceStatuses, event, &AttendanceStatus::Id);
        if (found == data.AttendanceStatuses.end()) {
            data.AttendanceStatuses.push_back({.Id = event});
            found = data.AttendanceStatuses.end() - 1;
        }
        const bool isOver = event == AttendanceEventId::Beginner && found->AttendedDays >= BeginnerAttendanceDays;
        if (isOver || (found->AttendedDays > 0 && !IsEarlierDay(found->LastAttendedAt, now)))
            continue;
        ++found->AttendedDays;
        ++found->AttendancePoint;
        found->LastAttendedAt = now;
        if (event == AttendanceEventId::Basic && countsAchievements)
            context.Achieve(AchievementId::Attend, 1);
    }
    return data.AttendanceStatuses;
}

CheckAttendanceStatusesResponse CheckAttendanceStatuses(OperationContext& context,
                                                        const CheckAttendanceStatusesRequest&) {
    std::vector<AttendanceStatus> statuses = CheckAttendance(context, context.Now, true);
    return {.ResultCode = CheckAttendanceStatusesResultCode::Success,
            .AttendanceStatuses = std::move(statuses),
            .UpdatedAchievements = context.TakeAchievements()};
}

// The twin's client applies no achievements, so none are counted.
CheckAttendanceStatusesResponse TestCheckAttendanceStatuses(OperationContext& context,
                                                            const TEST_CheckAttendanceStatusesRequest& request) {
    std::vector<AttendanceStatus> statuses = CheckAttendance(context, context.Now + request.OffsetToFuture, false);
    return {.ResultCode = CheckAttendanceStatusesResultCode::Success,
            .AttendanceStatuses = std::move(statuses),
            .UpdatedAchievements = AchievementUpdates{}};
}

StartLimitedTimeIAPProductSaleResponse StartSale(OperationContext& context, LimitedTimeIAPProductId product,
                                                 DateTime now) {
    using Code = StartLimitedTimeIAPProductSaleResultCode;
    if (!IsDefined(product))
        return {.ResultCode = Code::SystemError};
    UserGameData& data = context.Player();
    if (const LimitedTimeIAPProductStatusData* status = data.LimitedTimeIAPProductStatusesData.Find(product)) {
        if (status->HasPurchased)
            return {.ResultCode = Code::NotRepurchasable};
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
    return StartSale(context, request.TargetLimitedTimeIAPProduct, request.TestTime);
}

CalculateHarvestRewardResponse CalculateHarvest(OperationContext& context, DateTime now) {
    HarvestStatusData& harvest = context.Player().HarvestStatusData;
    harvest.CalculatedAt = now;
    return {.ResultCode = CalculateHarvestRewardResultCode::Success, .HarvestStatus = harvest};
}

CalculateHarvestRewardResponse CalculateHarvestReward(OperationContext& context, const CalculateHarvestRewardRequest&) {
    return CalculateHarvest(context, context.Now);
}

CalculateHarvestRewardResponse TestCalculateHarvestReward(OperationContext& context,
                                                          const TEST_CalculateHarvestRewardRequest& request) {
    return CalculateHarvest(context, context.Now + request.OffsetToFuture);
}

}  // namespace

void ServeLobbyStartOperations(GameServer& server) {
    server.Serve<CheckAttendanceStatusesRequest>(&CheckAttendanceStatuses);
    server.Serve<TEST_CheckAttendanceStatusesRequest>(&TestCheckAttendanceStatuses);
    server.Serve<StartLimitedTimeIAPProductSaleRequest>(&StartLimitedTimeIAPProductSale);
    server.Serve<TEST_StartLimitedTimeIAPProductSaleRequest>(&TestStartLimitedTimeIAPProductSale);
    server.Serve<CalculateHarvestRewardRequest>(&CalculateHarvestReward);
    server.Serve<TEST_CalculateHarvestRewardRequest>(&TestCalculateHarvestReward);
}

}  // namespace Server
