// The harvest, which gathers rewards while the player is away.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// A calculation younger than this is answered locally by CheckHarvestCalculation.
constexpr TimeSpan HarvestRecalculationPeriod = TimeSpan::FromMinutes(10);

// Returns a ready NotNeedCalculation response while the last calculation is still fresh, and an
// empty optional when a new one is due. Shared by the ordinary request and its TEST_ twin.
template <class Request>
std::optional<CalculateHarvestRewardResponse> CheckHarvestCalculation(const CSClient& client, const Request& request) {
    DateTime now = client.UtcNow();
    // A request type that has OffsetToFuture moves the present forward by it, so the waiting time
    // can be passed without waiting. For other types this line is not compiled.
    if constexpr (requires { request.OffsetToFuture; })
        now = now + request.OffsetToFuture;
    const UserGameData* data = client.UserGameData();
    if (!data)
        throw InvalidOperationException("The harvest was calculated before the player's data was read.");
    const TimeSpan sinceCalculation = now - data->HarvestStatusData.CalculatedAt;
    // The lower bound matters when CalculatedAt lies after the present, as when the device's clock
    // runs behind: a negative span does not count as fresh. So 9 minutes 59 seconds gives
    // NotNeedCalculation, while exactly 10 minutes or minus 1 minute lets the request go ahead.
    if (sinceCalculation >= TimeSpan() && sinceCalculation < HarvestRecalculationPeriod)
        return CalculateHarvestRewardResponse{.ResultCode = CalculateHarvestRewardResultCode::NotNeedCalculation};
    return std::nullopt;
}

// Stores the new status, including the CalculatedAt that the next check measures from.
template <class Request>
void ApplyHarvestCalculation(CSClient& client, const Request&, CalculateHarvestRewardResponse& response) {
    if (Succeeded(response))
        CachedData(client).HarvestStatusData = VEXEL_VALUE(response, HarvestStatus);
}

// The totals after a collection, shared by the ordinary and the quick harvest.
template <class Response>
void ApplyHarvestTotals(UserGameData& data, const Response& response) {
    // All values in this function are final amounts and are assigned, so whatever the cache held
    // before is overwritten.
    data.HarvestStatusData = VEXEL_VALUE(response, HarvestStatus);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    data.ResurrectionCoin = VEXEL_VALUE(response, ResultResurrectionCoins);
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, VEXEL_VALUE(response, ResultSupplyBoxes));
    data.PackageBoxKeys.Set(PackageBoxKey::RareSupplyBox, VEXEL_VALUE(response, ResultRareSupplyBoxes));
    // The names differ on the two sides: the response's tickets for each equipment slot are kept
    // as EquipmentElement fields, and its character tickets as HeroElement.
    data.EquipmentElementArmor = VEXEL_VALUE(response, ResultArmorTickets);
    data.EquipmentElementGloves = VEXEL_VALUE(response, ResultGlovesTickets);
    data.EquipmentElementShoes = VEXEL_VALUE(response, ResultShoesTickets);
    data.EquipmentElementNecklace = VEXEL_VALUE(response, ResultNecklaceTickets);
    data.EquipmentElementRing = VEXEL_VALUE(response, ResultRingTickets);
    data.HeroElement = VEXEL_VALUE(response, ResultCharacterTickets);
}

// Takes in what a harvest brings beyond the totals: equipment, account level and the rewards of a
// level-up. It reads increments as well as totals, so it must run once per response.
template <class Response>
void ApplyHarvestLevels(CSClient& client, UserGameData& data, const Response& response,
                        const std::optional<std::vector<EquipmentData>>& equipments, bool addsLevelUpStamina) {
    if (equipments)
        InsertNewEquipments(data, *equipments);
    data.AccountLevel = VEXEL_VALUE(response, ResultAccountLevel);
    data.AccountExp = VEXEL_VALUE(response, ResultAccountExp);
    // Present only if the harvest raised the account level; without it the star candies and
    // stamina are left alone here.
    if (const auto& levelUp = response.LevelUpRewardData) {
        InsertNewEquipments(data, levelUp->Equipments);
        // Star candies are not among the harvest totals, so the increment is added to the cached
        // amount. With 100 cached and an increment of 20 the result is 120.
        data.StarCandy += levelUp->IncrementStarCandy;
        // Callers that pass false have just set Stamina from ResultStamina, and adding the
        // increment would go beyond the server's figure. With ResultStamina at 20 and an increment
        // of 5, the ordinary harvest stays at 20; the twin, starting from a cached 12, reaches 17.
        if (addsLevelUpStamina)
            data.Stamina += levelUp->IncrementStamina;
    }
    if (response.AcquiredHeroesByLevelUp)
        StoreHeroes(data, *response.AcquiredHeroesByLevelUp);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Sets stamina first, then the totals, then the level-up. The type of the request alone decides
// how stamina is handled, through isTest.
template <class Request>
void ApplyHarvestReward(CSClient& client, const Request&, AcquireHarvestRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The developers' twin keeps the stamina as it is and adds a level-up's instead.
    constexpr bool isTest = !std::same_as<Request, AcquireHarvestRewardRequest>;
    if (!isTest) {
        data.Stamina = VEXEL_VALUE(response, ResultStamina);
        data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    }
    ApplyHarvestTotals(data, response);
    ApplyHarvestLevels(client, data, response, response.HarvestRewardEquipments, isTest);
}

// The quick harvest has its own response type with a differently named equipment list, which is
// why it passes that list to ApplyHarvestLevels itself. Its stamina is a final amount, hence the
// false.
void ApplyQuickHarvestReward(CSClient& client, const AcquireQuickHarvestRewardRequest&,
                             AcquireQuickHarvestRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    ApplyHarvestTotals(data, response);
    ApplyHarvestLevels(client, data, response, response.QuickHarvestRewardEquipments, false);
}

// Builds the same rules for both calculation requests, so the ordinary one and its twin differ
// only in the offset that the check looks for.
template <class Request>
OperationRules<Request> HarvestCalculationRules() {
    return MakeRules<Request>(&ApplyHarvestCalculation<Request>, &CheckHarvestCalculation<Request>, true);
}

}  // namespace

// Only the calculations carry a local check; acquiring a reward has none here.
VEXEL_OPERATION_RULES(CalculateHarvestRewardRequest, HarvestCalculationRules<CalculateHarvestRewardRequest>())
VEXEL_OPERATION_RULES(TEST_CalculateHarvestRewardRequest, HarvestCalculationRules<TEST_CalculateHarvestRewardRequest>())
VEXEL_OPERATION_RULES(AcquireHarvestRewardRequest,
                      MakeRules<AcquireHarvestRewardRequest>(&ApplyHarvestReward<AcquireHarvestRewardRequest>))
VEXEL_OPERATION_RULES(TEST_AcquireHarvestRewardRequest, MakeRules<TEST_AcquireHarvestRewardRequest>(
                                                            &ApplyHarvestReward<TEST_AcquireHarvestRewardRequest>))
VEXEL_OPERATION_RULES(AcquireQuickHarvestRewardRequest,
                      MakeRules<AcquireQuickHarvestRewardRequest>(&ApplyQuickHarvestReward))

}  // namespace VexelClient
