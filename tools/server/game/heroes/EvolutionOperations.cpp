// Evolution research: each basic or special evolution in turn, for gold and special DNA, once the account is old
// enough; and the gems of each completed collection, paid once.
#include "server/game/Grants.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"

namespace Server {
namespace {

// The player's progress is a single ID, so a successful research overwrites
// HighestBasicEvolutionID instead of adding to a set. All checks come before the first change to
// the player's data.
ResearchBasicEvolutionResponse ResearchBasicEvolution(OperationContext& context,
                                                      const ResearchBasicEvolutionRequest& request) {
    using Code = ResearchBasicEvolutionResultCode;
    UserGameData& data = context.Player();
    const auto* evolution = StaticDataRepository::Instance().BasicEvolutions().FindBasicEvolutionStaticData(
        request.ResearchBasicEvolutionID);
    // An unknown ID is answered here, so CheckResearch is not called through a null pointer. The
    // other conditions are left to CheckResearch, which gets the player's highest researched ID,
    // account level and gold.
    const Code code = evolution ? evolution->CheckResearch(data.HighestBasicEvolutionID, data.AccountLevel, data.Gold)
                                : Code::NotFoundEvolution;
    // Past this point evolution is not null, since a null one has given NotFoundEvolution. The
    // lines below rely on that.
    if (code != Code::Success)
        return {.ResultCode = code, .HighestBasicEvolutionID = data.HighestBasicEvolutionID};
    data.Gold -= evolution->requiredGold;
    data.HighestBasicEvolutionID = request.ResearchBasicEvolutionID;
    context.Achieve(AchievementId::ResearchBasicEvolution, 1);
    // Counts the gold spent, not the number of purchases: a price of 500 adds 500.
    context.Achieve(AchievementId::ConsumeGold, evolution->requiredGold);
    return {.ResultCode = Code::Success,
            .HighestBasicEvolutionID = data.HighestBasicEvolutionID,
            .ResultGold = data.Gold,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Follows the same steps as the basic research, but keeps its own highest ID and takes a second
// currency, special DNA.
ResearchSpecialEvolutionResponse ResearchSpecialEvolution(OperationContext& context,
                                                          const ResearchSpecialEvolutionRequest& request) {
    using Code = ResearchSpecialEvolutionResultCode;
    UserGameData& data = context.Player();
    const auto* evolution = StaticDataRepository::Instance().SpecialEvolutions().FindSpecialEvolutionStaticData(
        request.ResearchSpecialEvolutionID);
    const Code code = evolution ? evolution->CheckResearch(data.HighestSpecialEvolutionID, data.AccountLevel, data.Gold,
                                                           data.SpecialDNA)
                                : Code::NotFoundEvolution;
    if (code != Code::Success)
        return {.ResultCode = code, .HighestSpecialEvolutionID = data.HighestSpecialEvolutionID};
    // Both prices are taken together, after CheckResearch has seen both balances.
    data.Gold -= evolution->requiredGold;
    data.SpecialDNA -= evolution->requiredSpecialDNA;
    data.HighestSpecialEvolutionID = request.ResearchSpecialEvolutionID;
    context.Achieve(AchievementId::ResearchSpecialEvolution, 1);
    // The gold counts towards the spending achievement; the special DNA is not counted.
    context.Achieve(AchievementId::ConsumeGold, evolution->requiredGold);
    return {.ResultCode = Code::Success,
            .HighestSpecialEvolutionID = data.HighestSpecialEvolutionID,
            .ResultGold = data.Gold,
            .ResultSpecialDNA = data.SpecialDNA,
            .UpdatedAchievements = context.TakeAchievements()};
}

ReceiveCollectionCompletionRewardResponse ReceiveCollectionCompletionReward(
    OperationContext& context, const ReceiveCollectionCompletionRewardRequest& request) {
    using Code = ReceiveCollectionCompletionRewardResultCode;
    UserGameData& data = context.Player();
    // An unknown collection gives a null pointer here and gets the same answer as one that is not
    // completed.
    const CollectionStaticData* collection =
        StaticDataRepository::Instance().Collections().AllCollections().Find(request.TargetCollection);
    // The player's heroes are stored by instance, while IsCompleted takes them by hero type, so
    // they are keyed anew for the check.
    OwnedHeroes heroes;
    for (const auto& [id, hero] : data.Heroes)
        heroes.Set(hero.HeroType, hero);
    if (!collection || !collection->IsCompleted(heroes, data.DisguiseKits))
        return {.ResultCode = Code::NotCompletedCollection};
    if (data.RewardedCollections.contains(collection->CollectionId))
        return {.ResultCode = Code::AlreadyReceived};
    // This record is what makes a second request end in AlreadyReceived, so it must be written
    // together with the payment.
    data.RewardedCollections.insert(collection->CollectionId);
    data.FreeGem += collection->CompletionRewardGems;
    data.MissionStatusData.CheckAndClearMissionStatus(context.Now);
    // The reward goes to the free gems, and the paid ones are only reported. With 10 free gems and
    // a reward of 50, ResultFreeGems is 60 and RewardGems is 50.
    return {.ResultCode = Code::Success,
            .RewardedCollectionId = collection->CollectionId,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .RewardGems = collection->CompletionRewardGems,
            .UpdatedAchievements = context.TakeAchievements()};
}

}  // namespace

// The handlers are local to this source file, so they are reached through this registration. The
// request type picks the handler, and a new operation needs its own line here.
void ServeEvolutionOperations(GameServer& server) {
    server.Serve<ResearchBasicEvolutionRequest>(&ResearchBasicEvolution);
    server.Serve<ResearchSpecialEvolutionRequest>(&ResearchSpecialEvolution);
    server.Serve<ReceiveCollectionCompletionRewardRequest>(&ReceiveCollectionCompletionReward);
}

}  // namespace Server
