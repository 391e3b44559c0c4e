// Packages, consumables, watches and subscriptions: the shops whose answers bring new heroes, kits and equipment.
#include "network/api/operations/OperationHelpers.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace VexelClient {
namespace {

// Serves the answers that share these member names: a bought package, a package for an advert and
// a created watch. The five ResultEquipmentElement values are final amounts that overwrite the
// cache, and each must be present. Watch is the exception: with 7 held and 2 drawn the cache goes
// to 9, and with no watch entry it stays at 7. Because of that addition an answer must be applied
// just once.
template <class Response>
void TakeTicketTotals(UserGameData& data, const Response& response) {
    data.EquipmentElementArmor = VEXEL_VALUE(response, ResultEquipmentElementArmor);
    data.EquipmentElementGloves = VEXEL_VALUE(response, ResultEquipmentElementGloves);
    data.EquipmentElementShoes = VEXEL_VALUE(response, ResultEquipmentElementShoes);
    data.EquipmentElementNecklace = VEXEL_VALUE(response, ResultEquipmentElementNecklace);
    data.EquipmentElementRing = VEXEL_VALUE(response, ResultEquipmentElementRing);
    // Watch tickets come without a total: only what was drawn, which is added to what the player held.
    if (const std::int64_t* watch = response.AcquiredEquipmentElements.Find(EquipmentSlot::Watch))
        data.EquipmentElementWatch += *watch;
}

// All three lists must be in the answer, though each may be empty. Equipment goes through Add,
// which expects new instances, while heroes and kits go through Set, so a known id is overwritten
// with the answer's record.
template <class Response>
void TakeAcquisitions(UserGameData& data, const Response& response) {
    InsertNewEquipments(data, VEXEL_VALUE(response, AcquiredEquipments));
    StoreHeroes(data, VEXEL_VALUE(response, AcquiredHeroes));
    for (const DisguiseKitData& kit : VEXEL_VALUE(response, AcquiredDisguiseKits))
        data.DisguiseKits.Set(kit.Id, kit);
}

void ApplyPackage(CSClient& client, const BuyPackageShopProductRequest&, BuyPackageShopProductResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    // Invalid marks a package that involves no box key. ResultPackageBoxKeyAmount is then not
    // read, so the answer may leave it out; with a real key it is required and replaces the amount
    // held for that key.
    const PackageBoxKey key = VEXEL_VALUE(response, PackageBoxKey);
    if (key != PackageBoxKey::Invalid)
        data.PackageBoxKeys.Set(key, VEXEL_VALUE(response, ResultPackageBoxKeyAmount));
    TakeTicketTotals(data, response);
    data.PackageFailureStatuses = VEXEL_VALUE(response, FailureStatuses);
    RefreshAchievements(client, response.UpdatedAchievements);
    TakeAcquisitions(data, response);
}

void ApplyPackageByAdvert(CSClient& client, const GetPackageShopProductByWatchingAdRequest&,
                          GetPackageShopProductByWatchingAdResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    TakeTicketTotals(data, response);
    RefreshAchievements(client, response.UpdatedAchievements);
    TakeAcquisitions(data, response);
    // Each advert package keeps its own time of the last free box, so the product picks the field.
    // A product without a case throws, by which time its tickets, achievements and items are
    // already in the cache; a further advert product needs a case here.
    switch (response.PackageShopProductId) {
        case PackageShopProductId::NormalSupplyBox:
            data.ShopFreeSupplyBoxReceivedAt = VEXEL_VALUE(response, AdRewardReceivedAt);
            break;
        case PackageShopProductId::RareSupplyBox:
            data.ShopFreeRareSupplyBoxReceivedAt = VEXEL_VALUE(response, AdRewardReceivedAt);
            break;
        default: throw NotImplementedException(std::string(EnumName(response.PackageShopProductId)));
    }
}

void ApplyConsumable(CSClient& client, const BuyConsumableProductRequest&, BuyConsumableProductResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // These are balances after the purchase, so the product's price and yield need no working out
    // here, and nothing is added to the old values.
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyCreateWatch(CSClient& client, const CreateWatchRequest&, CreateWatchResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.EnergyCore = VEXEL_VALUE(response, ResultEnergyCores);
    TakeTicketTotals(data, response);
    RefreshAchievements(client, response.UpdatedAchievements);
    TakeAcquisitions(data, response);
}

void ApplyWatchShop(CSClient& client, const BuyWatchDailyShopProductRequest&,
                    BuyWatchDailyShopProductResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The wrapper goes first, because the balances below are final: should it hold gems or energy
    // cores, assigning the totals afterwards keeps them from being counted twice.
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.EnergyCore = VEXEL_VALUE(response, ResultEnergyCore);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.DailyShopStatusData = VEXEL_VALUE(response, DailyShopStatus);
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplySubscription(CSClient& client, const PurchaseSubscriptionByGemRequest&,
                       PurchaseSubscriptionByGemResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The same order matters here for gems and also for stamina, which is set further down:
    // whatever the wrapper does to them, the answer's totals have the last word.
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.Subscriptions = VEXEL_VALUE(response, Subscriptions);
    RefreshAchievements(client, response.UpdatedAchievements);
    // A subscription also touches harvest, rocket fuel and quick escape, so their states come with
    // the answer and must be present.
    data.HarvestStatusData = VEXEL_VALUE(response, HarvestStatus);
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    data.RocketFuelData.CopyFrom(VEXEL_VALUE(response, RocketFuelData));
    data.QuickEscapeStatusData.CopyFrom(VEXEL_VALUE(response, QuickEscapeStatusData));
}

// Nothing in the request is read, so the twin's claim, like the plain one, uses the client's clock
// for both the items and the achievements.
template <class Request>
void ApplySubscriptionDailyReward(CSClient& client, const Request&, AcquireSubscriptionDailyRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.Subscriptions = VEXEL_VALUE(response, Subscriptions);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// The twin needs the subscription's rewards in the static data, and throws before posting without them.
std::optional<AcquireSubscriptionDailyRewardResponse> CheckTestDailyReward(
    const CSClient&, const TEST_AcquireSubscriptionDailyRewardRequest& request) {
    // Called only for its throw; the row it finds is not used.
    StaticDataRepository::Instance().SubscriptionRewards().GetSubscriptionRewardsData(request.SubscriptionId);
    // An empty result offers no ready answer, so the request goes on to be posted.
    return std::nullopt;
}

}  // namespace

// Only the twin passes a check; for the others Check stays null and nothing is looked up in the
// static data beforehand.
VEXEL_OPERATION_RULES(BuyPackageShopProductRequest, MakeRules<BuyPackageShopProductRequest>(&ApplyPackage))
VEXEL_OPERATION_RULES(GetPackageShopProductByWatchingAdRequest,
                      MakeRules<GetPackageShopProductByWatchingAdRequest>(&ApplyPackageByAdvert))
VEXEL_OPERATION_RULES(BuyConsumableProductRequest, MakeRules<BuyConsumableProductRequest>(&ApplyConsumable))
VEXEL_OPERATION_RULES(CreateWatchRequest, MakeRules<CreateWatchRequest>(&ApplyCreateWatch))
VEXEL_OPERATION_RULES(BuyWatchDailyShopProductRequest, MakeRules<BuyWatchDailyShopProductRequest>(&ApplyWatchShop))
VEXEL_OPERATION_RULES(PurchaseSubscriptionByGemRequest, MakeRules<PurchaseSubscriptionByGemRequest>(&ApplySubscription))
VEXEL_OPERATION_RULES(AcquireSubscriptionDailyRewardRequest,
                      MakeRules<AcquireSubscriptionDailyRewardRequest>(
                          &ApplySubscriptionDailyReward<AcquireSubscriptionDailyRewardRequest>))
VEXEL_OPERATION_RULES(TEST_AcquireSubscriptionDailyRewardRequest,
                      MakeRules<TEST_AcquireSubscriptionDailyRewardRequest>(
                          &ApplySubscriptionDailyReward<TEST_AcquireSubscriptionDailyRewardRequest>,
                          &CheckTestDailyReward))

}  // namespace VexelClient
