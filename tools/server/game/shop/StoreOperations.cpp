// The store's deliveries: gems, level-up packages, limited-time offers, subscriptions and pass upgrades bought with
// real money.
#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/shop/StoreDeliveries.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {
namespace {

using Code = DeliverStorePurchaseResultCode;

// A first purchase of a gem product pays its gems twice, the second time as free gems.
std::optional<StoreDelivery> DeliverGems(OperationContext& context, std::string_view platformProductId) {
    const GemIAPProductStaticData* product =
        StaticDataRepository::Instance().Shops().FindGemIAPProductByProductId(platformProductId);
    // None here means only that the id is not a gem product, so the next kind is asked.
    if (!product)
        return std::nullopt;
    UserGameData& data = context.Player();
    data.PaidGem += product->PaidGemAmount;
    data.FreeGem += product->FreeGemAmount;
    // The insert succeeds only while the product's id is not yet in the set, so the bonus is paid
    // once per product and later purchases add the plain amounts alone.
    if (data.BonusReceivedGemIAPProducts.insert(product->Id).second)
        data.FreeGem += product->GetTotalGemAmount();
    return StoreDelivery{.ContributionPoint = product->ContributionPoint};
}

// One package per chapter, sold once the chapter before it is cleared and only once.
std::optional<StoreDelivery> DeliverLevelUpPackage(OperationContext& context, std::string_view platformProductId) {
    const SpecialOfferIAPProductStaticData* product =
        StaticDataRepository::Instance().Shops().FindSpecialOfferIAPProductByProductId(platformProductId);
    // An offer with a negative chapter is not a level-up package, and answering none leaves it to
    // the kinds asked later.
    if (!product || product->RequiredChapter < 0)
        return std::nullopt;
    UserGameData& data = context.Player();
    // With chapter 4 the highest cleared, the package of chapter 5 is sold and that of chapter 6
    // is refused.
    if (product->RequiredChapter > data.ClearedHighestChapter + 1)
        return StoreDelivery{.ResultCode = Code::NotOnSale};
    // One insert both checks and records the purchase. It comes after the chapter check, so a
    // package refused as not on sale is not marked as bought.
    if (!data.PurchasedLevelUpPackageChapterNumbers.insert(product->RequiredChapter).second)
        return StoreDelivery{.ResultCode = Code::AlreadyPurchased};
    StoreDelivery delivery{.ContributionPoint = product->ContributionPoint};
    // A package without items still succeeds and still earns its contribution points.
    if (product->Items)
        delivery.Items = GrantItemWrapper(context, *product->Items);
    return delivery;
}

// Every kind of store product, asked in this order.
constexpr DeliverStoreProduct Deliveries[] = {
    &DeliverGems,         &DeliverLevelUpPackage, &DeliverLimitedTimeOffer, &DeliverSubscription,
    &DeliverEventPackage, &DeliverPassUpgrade,    &DeliverSpaceCoinPackage, &DeliverSpecialRoulette};

DeliverStorePurchaseResponse DeliverStorePurchase(OperationContext& context,
                                                  const DeliverStorePurchaseRequest& request) {
    // The first kind that answers settles the request, even with a refusal, and the kinds after it
    // are not asked.
    for (DeliverStoreProduct deliver : Deliveries) {
        std::optional<StoreDelivery> delivery = deliver(context, request.PlatformProductId);
        if (!delivery)
            continue;
        // A refusal leaves before any points are contributed.
        if (delivery->ResultCode != Code::Success)
            return {.ResultCode = delivery->ResultCode, .PlatformProductId = request.PlatformProductId};
        ContributePoints(context, delivery->ContributionPoint);
        context.TakeAchievements();
        // The player's data is read after the delivery and the contribution, so the answer shows
        // the state they left.
        return {.ResultCode = Code::Success,
                .PlatformProductId = request.PlatformProductId,
                .AcquiredItemWrapper = std::move(delivery->Items),
                .UserGameData = context.Player()};
    }
    // Reached only when every kind has answered none.
    return {.ResultCode = Code::UnknownProduct, .PlatformProductId = request.PlatformProductId};
}

}  // namespace

void ServeStoreOperations(GameServer& server) {
    // Without the setting the request gets no handler here, so none of the kinds above can be
    // asked through it.
    if (server.Settings().ServesStandInStore)
        server.Serve<DeliverStorePurchaseRequest>(&DeliverStorePurchase);
}

}  // namespace Server
