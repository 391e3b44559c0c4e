// The lobby's daily business: attendance and its rewards, the roulettes and the limited-time offers.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// A successful answer may carry no list at all; the cached list then stands empty.
void ApplyCheckAttendance(CSClient& client, const CheckAttendanceStatusesRequest&,
                          CheckAttendanceStatusesResponse& response) {
    if (!Succeeded(response))
        return;
    // The cached list is replaced as a whole, so statuses that the response no longer names do not
    // linger.
    CachedData(client).AttendanceStatuses = response.AttendanceStatuses.value_or(std::vector<AttendanceStatus>{});
    RefreshAchievements(client, response.UpdatedAchievements);
}

// The twin takes over the list alone and leaves the achievements as they are, unlike
// ApplyCheckAttendance.
void ApplyTestCheckAttendance(CSClient& client, const TEST_CheckAttendanceStatusesRequest&,
                              CheckAttendanceStatusesResponse& response) {
    if (Succeeded(response))
        CachedData(client).AttendanceStatuses = response.AttendanceStatuses.value_or(std::vector<AttendanceStatus>{});
}

// Shared by the attendance reward and the point reward. Response is named at registration, while
// the type of the unused request is deduced from the rules that the function is passed to.
template <class Response>
void ApplyAttendanceReward(CSClient& client, const auto&, Response& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The acquired items go into the cache before the list of statuses is replaced; as with the
    // checks above, a missing list becomes an empty one.
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.AttendanceStatuses = response.AttendanceStatuses.value_or(std::vector<AttendanceStatus>{});
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Updates a single roulette, found by the ID in the response. Tickets and points are totals after
// the spin, not changes.
void ApplySpinEventRoulette(CSClient& client, const SpinEventRouletteRequest&, SpinEventRouletteResponse& response) {
    if (!Succeeded(response))
        return;
    // Get yields a reference into the cached collection, so the assignments below change the cache
    // itself and not a copy.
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
    // LastRewardedPoints records how far the rewards have been claimed; TotalPoints is not touched
    // by a claim.
    EventRouletteStatusDataExtension::Get(data.EventRouletteStatusDatas, VEXEL_VALUE(response, EventRouletteId),
                                          client.UtcNow())
        .LastRewardedPoints = VEXEL_VALUE(response, ResultLastRewardedPoints);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.Achievement.UpdateAchievements(VEXEL_VALUE(response, UpdatedAchievements));
}

// Shared by the ordinary request and its TEST_ twin; the request itself is not read.
template <class Request>
void ApplyLimitedTimeSale(CSClient& client, const Request&, StartLimitedTimeIAPProductSaleResponse& response) {
    if (!Succeeded(response))
        return;
    const LimitedTimeIAPProductStatusData& status = VEXEL_VALUE(response, LimitedTimeIAPProductStatusData);
    // The status is filed under the product it names. ApplyLimitedTimePurchase later looks up the
    // same product to mark it as bought.
    CachedData(client).LimitedTimeIAPProductStatusesData.Set(status.TargetLimitedTimeIAPProduct, status);
}

// Takes in an offer bought with gems. Both the ordinary request and its TEST_ twin take the items,
// gems and purchase mark; they part ways after that.
template <class Request>
void ApplyLimitedTimePurchase(CSClient& client, const Request& request,
                              PurchaseLimitedTimeIAPProductByGemResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The items come before the gem balances, and for ordinary requests before the harvest and
    // stamina too, so the response's final figures are the ones that remain.
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    // The mark is set locally on the entry for the requested product, since no new status is read
    // from the response. It relies on the entry that starting the sale put there.
    data.LimitedTimeIAPProductStatusesData.At(request.TargetLimitedTimeIAPProduct).HasPurchased = true;
    // The developers' twin takes only the offer itself, as of its test time.
    if constexpr (requires { request.TestTime; }) {
        RefreshAchievementsAt(client, response.UpdatedAchievements, request.TestTime);
        return;
    }
    // Reached only by requests without a TestTime. Besides the items, the purchase replaces
    // subscriptions, harvest status and stamina as whole values, so none of them is worked out
    // locally.
    data.Subscriptions = VEXEL_VALUE(response, Subscriptions);
    data.HarvestStatusData = VEXEL_VALUE(response, HarvestStatus);
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Takes in a product that can be bought a number of times per period, with its count and time of
// purchase kept per product.
void ApplyPeriodicPurchase(CSClient& client, const PurchasePeriodicProductByGemRequest&,
                           PurchasePeriodicProductByGemResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    // The reset has to precede the new count and time; a reset that was due and ran later could
    // erase them. With an old count of 2 and a response of 1, the cache ends at 1 and not at 0.
    data.PeriodicProductStatusData.CheckAndReset(client.UtcNow());
    // One ID from the response keys both maps, so the count and the time stay with the same
    // product.
    const PeriodicProductId product = VEXEL_VALUE(response, PeriodicProductId);
    data.PeriodicProductStatusData.PurchaseCounts.Set(product, VEXEL_VALUE(response, PurchaseCount));
    data.PeriodicProductStatusData.PurchaseTimes.Set(product, VEXEL_VALUE(response, PurchaseTime));
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Shared by the ordinary spin and its TEST_ twin. The daily status and all balances are replaced
// by the response's values, whichever prize was won.
template <class Request>
void ApplyNormalRoulette(CSClient& client, const Request& request, SpinNormalRouletteResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.DailyRouletteStatusData = VEXEL_VALUE(response, DailyRouletteStatusData);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    // The supply box keys are a total as well, stored under the same key that the harvest totals
    // use.
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, VEXEL_VALUE(response, ResultSupplyBoxes));
    // The request is needed here alone, to settle the time for which the achievements are
    // refreshed.
    RefreshAchievementsAt(client, response.UpdatedAchievements, ClearTimeOf(client, request));
}

}  // namespace

// The twins reuse the template of their ordinary request, except for the attendance check, whose
// twin has a function of its own because it skips the achievements.
VEXEL_OPERATION_RULES(PurchaseLimitedTimeIAPProductByGemRequest,
                      MakeRules<PurchaseLimitedTimeIAPProductByGemRequest>(
                          &ApplyLimitedTimePurchase<PurchaseLimitedTimeIAPProductByGemRequest>))
VEXEL_OPERATION_RULES(TEST_PurchaseLimitedTimeIAPProductByGemRequest,
                      MakeRules<TEST_PurchaseLimitedTimeIAPProductByGemRequest>(
                          &ApplyLimitedTimePurchase<TEST_PurchaseLimitedTimeIAPProductByGemRequest>))
VEXEL_OPERATION_RULES(PurchasePeriodicProductByGemRequest,
                      MakeRules<PurchasePeriodicProductByGemRequest>(&ApplyPeriodicPurchase))
VEXEL_OPERATION_RULES(SpinNormalRouletteRequest,
                      MakeRules<SpinNormalRouletteRequest>(&ApplyNormalRoulette<SpinNormalRouletteRequest>))
VEXEL_OPERATION_RULES(TEST_SpinNormalRouletteRequest,
                      MakeRules<TEST_SpinNormalRouletteRequest>(&ApplyNormalRoulette<TEST_SpinNormalRouletteRequest>))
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
