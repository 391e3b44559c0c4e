// The event shops' store packages: paid once the store has been paid, within the product's sale period and its
// purchases of the period.
#include "server/game/Grants.h"
#include "server/game/shop/StoreDeliveries.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {

// An empty result means that no event package goes by this product id. NotOnSale and
// AlreadyPurchased mean that it is one, but cannot be delivered now.
std::optional<StoreDelivery> DeliverEventPackage(OperationContext& context, std::string_view platformProductId) {
    using Code = DeliverStorePurchaseResultCode;
    const PeriodicProductStaticData* product =
        StaticDataRepository::Instance().Shops().FindPeriodicProductByIapProductId(platformProductId);
    if (!product || product->ProductSaleType != ProductSaleType::ByIAP || !product->RewardItemWrapper)
        return std::nullopt;
    // Both ends of the sale period are inclusive.
    if (context.Now < product->StartAt || context.Now > product->EndAt)
        return StoreDelivery{.ResultCode = Code::NotOnSale};
    PeriodicProductStatusData& status = context.Player().PeriodicProductStatusData;
    // Must precede the reading of the count, so that purchases of an earlier period do not use up
    // this one's.
    status.CheckAndReset(context.Now);
    const int bought = status.PurchaseCounts.GetOr(product->Id);
    // A negative PurchaseChances means no limit. With 2, counts of 0 and 1 pass and 2 is refused;
    // with 0, nothing can be bought.
    if (product->PurchaseChances >= 0 && bought >= product->PurchaseChances)
        return StoreDelivery{.ResultCode = Code::AlreadyPurchased};
    status.PurchaseCounts.Set(product->Id, bought + 1);
    status.PurchaseTimes.Set(product->Id, context.Now);
    return StoreDelivery{.Items = GrantItemWrapper(context, *product->RewardItemWrapper),
                         .ContributionPoint = product->ContributionPoint};
}

}  // namespace Server
