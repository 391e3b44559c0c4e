// What the lobby asks as it opens: attendance, the harvest and the limited-time offers.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

constexpr TimeSpan HarvestRecalculationPeriod = TimeSpan::FromMinutes(10);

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

template <class Request>
std::optional<CalculateHarvestRewardResponse> CheckHarvestCalculation(const CSClient& client, const Request& request) {
    DateTime now = client.UtcNow();
    if constexpr (requires { request.OffsetToFuture; })
        now = now + request.OffsetToFuture;
    const UserGameData* data = client.UserGameData();
    if (!data)
        throw InvalidOperationException("The harvest was calculated before the player's data was read.");
    const TimeSpan sinceCalculation = now - data->HarvestStatusData.CalculatedAt;
    if (sinceCalculation >= TimeSpan() && sinceCalculation < HarvestRecalculationPeriod)
        return CalculateHarvestRewardResponse{.ResultCode = CalculateHarvestRewardResultCode::NotNeedCalculation};
    return std::nullopt;
}

template <class Request>
void ApplyHarvestCalculation(CSClient& client, const Request&, CalculateHarvestRewardResponse& response) {
    if (Succeeded(response))
        CachedData(client).HarvestStatusData = VEXEL_VALUE(response, HarvestStatus);
}

template <class Request>
void ApplyLimitedTimeSale(CSClient& client, const Request&, StartLimitedTimeIAPProductSaleResponse& response) {
    if (!Succeeded(response))
        return;
    const LimitedTimeIAPProductStatusData& status = VEXEL_VALUE(response, LimitedTimeIAPProductStatusData);
    CachedData(client).LimitedTimeIAPProductStatusesData.Set(status.TargetLimitedTimeIAPProduct, status);
}

template <class Request>
OperationRules<Request> HarvestCalculationRules() {
    return MakeRules<Request>(&ApplyHarvestCalculation<Request>, &CheckHarvestCalculation<Request>, true);
}

}  // namespace

VEXEL_OPERATION_RULES(CheckAttendanceStatusesRequest, MakeRules<CheckAttendanceStatusesRequest>(&ApplyCheckAttendance))
VEXEL_OPERATION_RULES(TEST_CheckAttendanceStatusesRequest,
                      MakeRules<TEST_CheckAttendanceStatusesRequest>(&ApplyTestCheckAttendance))
VEXEL_OPERATION_RULES(CalculateHarvestRewardRequest, HarvestCalculationRules<CalculateHarvestRewardRequest>())
VEXEL_OPERATION_RULES(TEST_CalculateHarvestRewardRequest, HarvestCalculationRules<TEST_CalculateHarvestRewardRequest>())
VEXEL_OPERATION_RULES(
    StartLimitedTimeIAPProductSaleRequest,
    MakeRules<StartLimitedTimeIAPProductSaleRequest>(&ApplyLimitedTimeSale<StartLimitedTimeIAPProductSaleRequest>))
VEXEL_OPERATION_RULES(TEST_StartLimitedTimeIAPProductSaleRequest,
                      MakeRules<TEST_StartLimitedTimeIAPProductSaleRequest>(
                          &ApplyLimitedTimeSale<TEST_StartLimitedTimeIAPProductSaleRequest>))

}  // namespace VexelClient
