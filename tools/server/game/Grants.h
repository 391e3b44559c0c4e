// The server's side of paying out: new heroes and equipment, account experience, and gems spent free ones first.
#pragma once

#include "server/game/GameServer.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/PublicInfos.h"
#include "shared/user_data/StageRewardData.h"

namespace Shared {
struct ItemWrapperStaticData;
struct PackageBoxStaticData;
}  // namespace Shared

namespace Server {

HeroData GrantHero(OperationContext& context, HeroType heroType);
EquipmentData GrantEquipment(OperationContext& context, EquipmentId equipmentId);
// Adds the experience, levels the account up as far as it reaches, and pays the levels' rewards.
void GrantAccountExp(OperationContext& context, std::int64_t exp,
                     std::optional<AccountLevelUpRewardData>& levelUpReward,
                     std::optional<std::vector<HeroData>>& acquiredHeroes);
// Pays a reward bundle of the static data: the answer's wrapper, already applied to the account the way the client
// applies it, so that both end up the same. Its boxes are opened; a kit already owned is promoted instead. Heroes and
// equipment from a named source are announced to the lobbies.
AcquiredItemWrapper GrantItemWrapper(OperationContext& context, const ItemWrapperStaticData& bundle,
                                     AcquisitionSource source = AcquisitionSource::Unknown);
// The pools of a box that a prize comes from.
enum class PackagePrizeKind {
    Nothing,
    Hero,
    SpecialHero,
    DisguiseKit,
    Equipment,
    EpicEquipment,
    SpecialEquipment,
    EquipmentElement
};
// Draws one prize of a box by its weights, from one pool only when asked, and adds it to a bundle to be paid.
PackagePrizeKind DrawPackagePrize(OperationContext& context, const PackageBoxStaticData& box,
                                  ItemWrapperStaticData& into, std::optional<PackagePrizeKind> only = std::nullopt);
// What a bundle would pay, drawn but not yet given.
AcquiredItemWrapper DrawItemWrapper(OperationContext& context, const ItemWrapperStaticData& bundle);
// Gives only the records and tickets of drawn prizes, for the answers that carry those instead of a wrapper.
void GrantPrizes(OperationContext& context, const AcquiredItemWrapper& wrapper);
// Opens boxes, each giving one prize drawn by the box's weights.
AcquiredItemWrapper GrantPackageBoxes(OperationContext& context, PackageBoxId box, int count);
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
