// The store's deliveries, whose answer is the whole account after the delivery.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

void ApplyStorePurchase(CSClient& client, const DeliverStorePurchaseRequest&, DeliverStorePurchaseResponse& response) {
    if (!Succeeded(response))
        return;
    // Assigned in place, so that the screens' references into the account stay valid.
    CachedData(client) = VEXEL_VALUE(response, UserGameData);
}

}  // namespace

VEXEL_OPERATION_RULES(DeliverStorePurchaseRequest, MakeRules<DeliverStorePurchaseRequest>(&ApplyStorePurchase))

}  // namespace VexelClient
