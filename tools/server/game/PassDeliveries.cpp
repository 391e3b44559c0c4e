// The passes' store upgrades: a battle pass's premium track and an adventure's advanced or premium track, each bought
// once. An adventure's upgrade also pays its bonus in gems.
#include "server/game/Grants.h"
#include "server/game/StoreDeliveries.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/AdventureStaticDataRepository.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"

namespace Server {
namespace {

using Code = DeliverStorePurchaseResultCode;

// An empty result means that the product is no battle pass found for the present time, which
// leaves it to the adventures. A refusal is a delivery with its own result code, not an empty
// result.
std::optional<StoreDelivery> DeliverPremiumBattlePass(OperationContext& context, std::string_view platformProductId) {
    const BattlePassStaticData* pass =
        StaticDataRepository::Instance().BattlePasses().FindByIAPProductId(platformProductId, context.Now);
    if (!pass)
        return std::nullopt;
    UserGameData& data = context.Player();
    // Runs before the lookup, so the status found or created below belongs to the map as the check
    // leaves it.
    BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses, context.Now);
    // The premium track can be bought before the pass has any status; creating one here lets At
    // below succeed.
    if (!data.BattlePassStatuses.Find(pass->Id))
        data.BattlePassStatuses.Set(pass->Id, BattlePassStatusData::CreateNew(pass->Id));
    BattlePassStatusData& status = data.BattlePassStatuses.At(pass->Id);
    if (status.HasPurchasedPremiumBattlePass)
        return StoreDelivery{.ResultCode = Code::AlreadyPurchased};
    // The flag is the whole delivery: no items are granted with it.
    status.HasPurchasedPremiumBattlePass = true;
    return StoreDelivery{};
}

std::optional<StoreDelivery> DeliverAdventureUpgrade(OperationContext& context, std::string_view platformProductId) {
    const AdventureStaticDataRepository& adventures = StaticDataRepository::Instance().Adventures();
    const auto found = adventures.FindAdventureIdAndTypeByProductId(platformProductId);
    if (!found)
        return std::nullopt;
    const auto [id, type] = *found;
    const AdventureStaticData& adventure = *adventures.FindAdventure(id);
    AdventureStatusData& status = context.Player().AdventureStatusesData.GetOrAdd(id);
    // Written each time because GetOrAdd may just have created the status.
    status.TargetAdventureId = id;
    // A reference into the account, so setting it below records the purchase. The two tracks have
    // separate flags, and buying one does not block the other.
    bool& bought =
        type == AdventureType::Advanced ? status.HasBoughtAdvancedAdventure : status.HasBoughtPremiumAdventure;
    if (bought)
        return StoreDelivery{.ResultCode = Code::AlreadyPurchased};
    // From here on, a repeated delivery of the same product is refused above, before the bonus
    // could be granted again.
    bought = true;
    const ItemWrapperStaticData* bonus = type == AdventureType::Advanced ? adventure.AdvancedAdventurePurchaseReward
                                                                         : adventure.PremiumAdventurePurchaseReward;
    StoreDelivery delivery;
    // An adventure without a bonus for this track still delivers the upgrade, with no items added.
    if (bonus)
        delivery.Items = GrantItemWrapper(context, *bonus);
    return delivery;
}

}  // namespace

std::optional<StoreDelivery> DeliverPassUpgrade(OperationContext& context, std::string_view platformProductId) {
    // Any battle pass delivery ends the search, even one that says AlreadyPurchased. The
    // adventures are tried only for an empty result, and if they do not know the product either,
    // the caller gets the empty result.
    if (auto delivery = DeliverPremiumBattlePass(context, platformProductId))
        return delivery;
    return DeliverAdventureUpgrade(context, platformProductId);
}

}  // namespace Server
