// What each kind of store product pays once the store has been paid. A kind answers none for a product id that is
// not one of its own, and the delivery operation asks the kinds in turn.
#pragma once

#include <optional>
#include <string_view>

#include "server/game/GameServer.h"
#include "shared/protocols/StoreOperations.h"

namespace Server {

struct StoreDelivery {
    DeliverStorePurchaseResultCode ResultCode = DeliverStorePurchaseResultCode::Success;
    AcquiredItemWrapper Items;
    // What the product earns the buyer's guild.
    std::int64_t ContributionPoint = 0;
};

using DeliverStoreProduct = std::optional<StoreDelivery> (*)(OperationContext&, std::string_view platformProductId);

std::optional<StoreDelivery> DeliverSubscription(OperationContext& context, std::string_view platformProductId);
std::optional<StoreDelivery> DeliverLimitedTimeOffer(OperationContext& context, std::string_view platformProductId);
std::optional<StoreDelivery> DeliverEventPackage(OperationContext& context, std::string_view platformProductId);
std::optional<StoreDelivery> DeliverPassUpgrade(OperationContext& context, std::string_view platformProductId);
std::optional<StoreDelivery> DeliverSpaceCoinPackage(OperationContext& context, std::string_view platformProductId);
std::optional<StoreDelivery> DeliverSpecialRoulette(OperationContext& context, std::string_view platformProductId);

}  // namespace Server
