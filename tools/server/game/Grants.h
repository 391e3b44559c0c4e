// The server's side of paying out: new heroes and equipment, account experience, and gems spent free ones first.
#pragma once

#include "server/game/GameServer.h"
#include "shared/user_data/StageRewardData.h"

namespace Server {

HeroData GrantHero(OperationContext& context, HeroType heroType);
EquipmentData GrantEquipment(OperationContext& context, EquipmentId equipmentId);
void GrantAccountExp(OperationContext& context, std::int64_t exp);
// Free gems go first. The caller has checked that there are enough.
void SpendGems(UserGameData& data, std::int64_t amount);

}  // namespace Server
