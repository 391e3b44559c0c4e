// The harvest, which gathers rewards while the player is away. Until the harvest has its rates, a calculation only
// brings its time up to date.
#include "shared/protocols/HarvestOperations.h"
#include "server/game/GameServer.h"

namespace Server {
namespace {

CalculateHarvestRewardResponse CalculateHarvest(OperationContext& context, DateTime now) {
    HarvestStatusData& harvest = context.Player().HarvestStatusData;
    harvest.CalculatedAt = now;
    return {.ResultCode = CalculateHarvestRewardResultCode::Success, .HarvestStatus = harvest};
}

CalculateHarvestRewardResponse CalculateHarvestReward(OperationContext& context, const CalculateHarvestRewardRequest&) {
    return CalculateHarvest(context, context.Now);
}

CalculateHarvestRewardResponse TestCalculateHarvestReward(OperationContext& context,
                                                          const TEST_CalculateHarvestRewardRequest& request) {
    return CalculateHarvest(context, context.Now + request.OffsetToFuture);
}

}  // namespace

void ServeHarvestOperations(GameServer& server) {
    server.Serve<CalculateHarvestRewardRequest>(&CalculateHarvestReward);
    server.Serve<TEST_CalculateHarvestRewardRequest>(&TestCalculateHarvestReward);
}

}  // namespace Server
