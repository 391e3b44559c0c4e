// The server's side of paying out: new heroes and equipment, account experience, and gems spent free ones first.
#pragma once

#include "server/game/GameServer.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/PublicInfos.h"
#include "shared/user_data/StageRewardData.h"

namespace Shared {
struct ItemWrapperStaticData;
}

namespace Server {

HeroData GrantHero(OperationContext& context, HeroType heroType);
EquipmentData GrantEquipment(OperationContext& context, EquipmentId equipmentId);
// Adds the experience, levels the account up as far as it reaches, and pays the levels' rewards.
void GrantAccountExp(OperationContext& context, std::int64_t exp,
                     std::optional<AccountLevelUpRewardData>& levelUpReward,
                     std::optional<std::vector<HeroData>>& acquiredHeroes);
// Pays a reward bundle of the static data: the answer's wrapper, already applied to the account the way the client
// applies it, so that both end up the same.
AcquiredItemWrapper GrantItemWrapper(OperationContext& context, const ItemWrapperStaticData& bundle);
// Several bundles paid as one.
AcquiredItemWrapper GrantItemWrappers(OperationContext& context,
                                      const std::vector<const ItemWrapperStaticData*>& bundles);
// What the lobbies announce: the latest heroes and equipment that players found, newest last.
std::vector<PublicAcquisitionMessage> ReadAcquisitionMessages(GameDatabase& database);

// Tickets for slots drawn evenly among the five, added to the account.
SlotAmounts DrawEquipmentTickets(OperationContext& context, std::int64_t count);

// Free gems go first. The caller has checked that there are enough.
void SpendGems(UserGameData& data, std::int64_t amount);

}  // namespace Server
