// The passes' store upgrades: a battle pass's premium track and an adventure's advanced or premium track, each bought
// once, and the store-sold steps of a linear pass. An adventure's upgrade also pays its bonus in gems.
#include "server/game/Grants.h"
#include "server/game/shop/StoreDeliveries.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/AdventureStaticDataRepository.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
#include "shared/static_data/shops/LinearPassStaticDataRepository.h"

namespace Server {
namespace {

using Code = DeliverStorePurchaseResultCode;

std::optional<StoreDelivery> DeliverPremiumBattlePass(OperationContext& context, std::string_view platformProductId) {
    const BattlePassStaticData* pass =
        StaticDataRepository::Instance().BattlePasses().FindByIAPProductId(platformProductId, context.Now);
    if (!pass)
        return std::nullopt;
    UserGameData& data = context.Player();
    // This comes before the lookup, so a status it removes is made anew below instead of being
    // read as an earlier purchase.
    BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses, context.Now);
    // A player without a status for this pass gets one here, so the At below has an entry to
    // return.
    if (!data.BattlePassStatuses.Find(pass->Id))
        data.BattlePassStatuses.Set(pass->Id,
                                    BattlePassStatusData::CreateNew(pass->Id, pass->SeasonBeginAt(context.Now)));
    BattlePassStatusData& status = data.BattlePassStatuses.At(pass->Id);
    if (status.HasPurchasedPremiumBattlePass)
        return StoreDelivery{.ResultCode = Code::AlreadyPurchased};
    status.HasPurchasedPremiumBattlePass = true;
    return StoreDelivery{.ContributionPoint = pass->ContributionPoint};
}

// Nullopt means only that the product belongs to no adventure, and the caller then tries the next
// kind of pass. A repeated purchase is a filled result, which ends the search.
std::optional<StoreDelivery> DeliverAdventureUpgrade(OperationContext& context, std::string_view platformProductId) {
    const AdventureStaticDataRepository& adventures = StaticDataRepository::Instance().Adventures();
    const auto found = adventures.FindAdventureIdAndTypeByProductId(platformProductId);
    if (!found)
        return std::nullopt;
    const auto [id, type] = *found;
    const AdventureStaticData& adventure = *adventures.FindAdventure(id);
    AdventureStatusData& status = context.Player().AdventureStatusesData.GetOrAdd(id);
    status.TargetAdventureId = id;
    // This is a reference into the player's status, so setting it below records the purchase
    // there. The two tracks have separate flags and can both be bought, each once. A type other
    // than Advanced counts as premium, here and in the choices of bonus and points below.
    bool& bought =
        type == AdventureType::Advanced ? status.HasBoughtAdvancedAdventure : status.HasBoughtPremiumAdventure;
    if (bought)
        return StoreDelivery{.ResultCode = Code::AlreadyPurchased};
    bought = true;
    const ItemWrapperStaticData* bonus = type == AdventureType::Advanced ? adventure.AdvancedAdventurePurchaseReward
                                                                         : adventure.PremiumAdventurePurchaseReward;
    StoreDelivery delivery{.ContributionPoint = type == AdventureType::Advanced
                                                    ? adventure.AdvancedAdventureContributionPoint
                                                    : adventure.PremiumAdventureContributionPoint};
    // An adventure may have no bonus for this track. The delivery then succeeds with the
    // contribution points and no items.
    if (bonus)
        delivery.Items = GrantItemWrapper(context, *bonus);
    return delivery;
}

// A linear pass's step sold in the store is bought under the same rules as one taken for gems: the running pass, a
// player within its chapters, the step right after the last one taken and its chapter cleared.
std::optional<StoreDelivery> DeliverLinearPassReward(OperationContext& context, std::string_view platformProductId) {
    const LinearPassStaticDataRepository& passes = StaticDataRepository::Instance().LinearPasses();
    const LinearPassRewardStaticData* reward = passes.FindLinearPassRewardByPlatformProductId(platformProductId);
    if (!reward)
        return std::nullopt;
    const LinearPassStaticData* pass = passes.FindLinearPass(reward->TargetLinearPassId);
    UserGameData& data = context.Player();
    const int last = data.LinearPassLastAcquiredRewardOrders.GetOr(reward->TargetLinearPassId);
    // This is tested before the pass itself, so a step already taken answers AlreadyPurchased even
    // after the pass has ended. With step 3 taken last, orders up to 3 stop here, order 4 goes on,
    // and order 5 is refused below as NotOnSale.
    if (reward->Order <= last)
        return StoreDelivery{.ResultCode = Code::AlreadyPurchased};
    // The null tests stand first because the later conditions and the grant read through these
    // pointers. Nothing of the player's has changed yet, so a refusal leaves no trace.
    if (!pass || !reward->RewardItemWrapper || !pass->IsInProgress(context.Now) ||
        !pass->IsInAvailableChapterRange(data.ClearedHighestChapter) || reward->Order != last + 1 ||
        data.ClearedHighestChapter < reward->RequiredChapterNumber)
        return StoreDelivery{.ResultCode = Code::NotOnSale};
    // The order taken becomes the new last one, which opens the next step and turns a second
    // delivery of this one into AlreadyPurchased.
    data.LinearPassLastAcquiredRewardOrders.Set(reward->TargetLinearPassId, reward->Order);
    return StoreDelivery{.Items = GrantItemWrapper(context, *reward->RewardItemWrapper),
                         .ContributionPoint = reward->ContributionPoint};
}

}  // namespace

// Tries the three kinds in turn, and the first that knows the product id gives the answer, even
// when that is a refusal. Nullopt comes back only when none of them knows it.
std::optional<StoreDelivery> DeliverPassUpgrade(OperationContext& context, std::string_view platformProductId) {
    if (auto delivery = DeliverPremiumBattlePass(context, platformProductId))
        return delivery;
    if (auto delivery = DeliverAdventureUpgrade(context, platformProductId))
        return delivery;
    return DeliverLinearPassReward(context, platformProductId);
}

}  // namespace Server
