// The lobby's daily business: attendance and its rewards, the event roulette and the limited-time offers.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

void ApplyCheckAttendance(CSClient& client, const CheckAttendanceStatusesRequest&,
                          CheckAttendanceStatusesResponse& response) {
    if (!Succeeded(response))
        return;
    CachedData(client).AttendanceStatuses = VEXEL_VALUE(response, AttendanceStatuses);
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyTestCheckAttendance(CSClient& client, const TEST_CheckAttendanceStatusesRequest&,
                              CheckAttendanceStatusesResponse& response) {
    if (Succeeded(response))
        CachedData(client).AttendanceStatuses = VEXEL_VALUE(response, AttendanceStatuses);
}

template <class Response>
void ApplyAttendanceReward(CSClient& client, const auto&, Response& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.AttendanceStatuses = VEXEL_VALUE(response, AttendanceStatuses);
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplySpinEventRoulette(CSClient& client, const SpinEventRouletteRequest&, SpinEventRouletteResponse& response) {
    if (!Succeeded(response))
        return;
    EventRouletteStatusData& status = EventRouletteStatusDataExtension::Get(
        CachedData(client).EventRouletteStatusDatas, VEXEL_VALUE(response, EventRouletteId), client.UtcNow());
    status.Tickets = VEXEL_VALUE(response, ResultTickets);
    status.TotalPoints = VEXEL_VALUE(response, ResultTotalPoints);
}

// The achievements are added without the clearing that the other answers run first.
void ApplyClaimEventRoulette(CSClient& client, const ClaimEventRouletteRewardRequest&,
                             ClaimEventRouletteRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    EventRouletteStatusDataExtension::Get(data.EventRouletteStatusDatas, VEXEL_VALUE(response, EventRouletteId),
                                          client.UtcNow())
        .LastRewardedPoints = VEXEL_VALUE(response, ResultLastRewardedPoints);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.Achievement.UpdateAchievements(VEXEL_VALUE(response, UpdatedAchievements));
}

template <class Request>
void ApplyLimitedTimeSale(CSClient& client, const Request&, StartLimitedTimeIAPProductSaleResponse& response) {
    if (!Succeeded(response))
        return;
    const LimitedTimeIAPProductStatusData& status = VEXEL_VALUE(response, LimitedTimeIAPProductStatusData);
    CachedData(client).LimitedTimeIAPProductStatusesData.Set(status.TargetLimitedTimeIAPProduct, status);
}

}  // namespace

VEXEL_OPERATION_RULES(CheckAttendanceStatusesRequest, MakeRules<CheckAttendanceStatusesRequest>(&ApplyCheckAttendance))
VEXEL_OPERATION_RULES(TEST_CheckAttendanceStatusesRequest,
                      MakeRules<TEST_CheckAttendanceStatusesRequest>(&ApplyTestCheckAttendance))
VEXEL_OPERATION_RULES(GetAttendanceRewardRequest,
                      MakeRules<GetAttendanceRewardRequest>(&ApplyAttendanceReward<GetAttendanceRewardResponse>))
VEXEL_OPERATION_RULES(GetAttendancePointRewardRequest, MakeRules<GetAttendancePointRewardRequest>(
                                                           &ApplyAttendanceReward<GetAttendancePointRewardResponse>))
VEXEL_OPERATION_RULES(SpinEventRouletteRequest, MakeRules<SpinEventRouletteRequest>(&ApplySpinEventRoulette))
VEXEL_OPERATION_RULES(ClaimEventRouletteRewardRequest,
                      MakeRules<ClaimEventRouletteRewardRequest>(&ApplyClaimEventRoulette))
VEXEL_OPERATION_RULES(
    StartLimitedTimeIAPProductSaleRequest,
    MakeRules<StartLimitedTimeIAPProductSaleRequest>(&ApplyLimitedTimeSale<StartLimitedTimeIAPProductSaleRequest>))
VEXEL_OPERATION_RULES(TEST_StartLimitedTimeIAPProductSaleRequest,
                      MakeRules<TEST_StartLimitedTimeIAPProductSaleRequest>(
                          &ApplyLimitedTimeSale<TEST_StartLimitedTimeIAPProductSaleRequest>))

}  // namespace VexelClient
