// The lobby's small shops: the daily shop, gold, stamina, rocket fuel and hologram discs.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// Nothing in the cached account changes unless Succeeded accepts the response. The new balances
// are in place before the achievements are refreshed, and the gold, stamina and hologram rules
// below keep the same order.
void ApplyDailyShop(CSClient& client, const BuyDailyShopProductRequest&, BuyDailyShopProductResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // Runs before the balances are assigned, so whatever it does to PaidGem, FreeGem or Gold gives
    // way to the figures in the response.
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    // The response carries the resulting total, not the price: with 500 cached and a ResultGold of
    // 420 the cache holds 420, and applying the same response again still leaves 420.
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.DailyShopStatusData = VEXEL_VALUE(response, DailyShopStatus);
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyGoldShop(CSClient& client, const BuyGoldShopProductRequest&, BuyGoldShopProductResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.GoldShopStatusData.CopyFrom(VEXEL_VALUE(response, GoldShopStatusData));
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyStaminaShop(CSClient& client, const BuyStaminaShopProductRequest&, BuyStaminaShopProductResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StaminaShopStatusData.CopyFrom(VEXEL_VALUE(response, StaminaShopStatusData));
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    // Taken from the same response as Stamina, so that amount and time belong together; updating
    // only one would mix the state after the purchase with the one before it.
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyRocketFuelShop(CSClient& client, const BuyRocketFuelShopProductRequest&,
                         BuyRocketFuelShopProductResponse& response) {
    // Writes RocketFuelData alone; this rule leaves the cached balances and achievements as they
    // are.
    if (Succeeded(response))
        CachedData(client).RocketFuelData = VEXEL_VALUE(response, RocketFuelData);
}

void ApplyHologramDiscShop(CSClient& client, const BuyHologramDiscShopProductRequest&,
                           BuyHologramDiscShopProductResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.HologramDiscData = VEXEL_VALUE(response, HologramDiscData);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

// The functions above have internal linkage, so other files reach them only through the pointers
// handed over here. A new shop needs both a function and a line like these.
VEXEL_OPERATION_RULES(BuyDailyShopProductRequest, MakeRules<BuyDailyShopProductRequest>(&ApplyDailyShop))
VEXEL_OPERATION_RULES(BuyGoldShopProductRequest, MakeRules<BuyGoldShopProductRequest>(&ApplyGoldShop))
VEXEL_OPERATION_RULES(BuyStaminaShopProductRequest, MakeRules<BuyStaminaShopProductRequest>(&ApplyStaminaShop))
VEXEL_OPERATION_RULES(BuyRocketFuelShopProductRequest, MakeRules<BuyRocketFuelShopProductRequest>(&ApplyRocketFuelShop))
VEXEL_OPERATION_RULES(BuyHologramDiscShopProductRequest,
                      MakeRules<BuyHologramDiscShopProductRequest>(&ApplyHologramDiscShop))

}  // namespace VexelClient
