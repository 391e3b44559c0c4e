// Missions: the lifetime, weekly and daily missions of the mission centre pay gems, the battle passes' missions raise
// their pass, and the events' missions pay dice of their board games. A mission counts once its achievement reaches
// the target, in the period of its kind. A battle pass pays the rewards of the levels it has reached, once each, and
// a linear pass its rewards in order. An adventure pays every reward up to the target its goal has reached.
#include "shared/protocols/MissionOperations.h"
#include "server/game/Grants.h"
#include "shared/game_logic/ShopLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/static_data/shops/AdventureStaticDataRepository.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
#include "shared/static_data/shops/LinearPassStaticDataRepository.h"

namespace Server {
namespace {

// Completed missions are kept in one set per mission type, so the mission must be looked up first
// to know which set to search. An unknown ID counts as not completed.
bool IsCompleted(MissionStatusData& status, const MissionStaticDataRepository& missions, NormalMissionId id) {
    const NormalMissionStaticData* mission = missions.FindNormalMission(id);
    return mission && status.CompletedOfType(mission->Type).contains(id);
}

// The missions are completed in the order asked, so a chain's next step may follow its previous one in one request.
CompleteNormalMissionResponse CompleteNormalMission(OperationContext& context,
                                                    const CompleteNormalMissionRequest& request) {
    using Code = CompleteNormalMissionResultCode;
    UserGameData& data = context.Player();
    if (request.NormalMissionIds.empty())
        return {.ResultCode = Code::InvalidMission};
    const MissionStaticDataRepository& missions = StaticDataRepository::Instance().Missions();
    // Both records are brought up to the current time before anything is read, so that the checks
    // below do not use counts or completions of a period that has ended. The references point into
    // the player's data, and inserting through them changes it.
    Achievement& achievement = data.Achievement.CheckAndClearAchievements(context.Now);
    MissionStatusData& status = data.MissionStatusData.CheckAndClearMissionStatus(context.Now);
    // The rewards are summed over the whole request and paid in one step after the loop, when each
    // mission has passed its checks.
    std::int64_t gems = 0;
    for (const NormalMissionId id : request.NormalMissionIds) {
        const NormalMissionStaticData* mission = missions.FindNormalMission(id);
        if (!mission)
            return {.ResultCode = Code::InvalidMission};
        std::set<NormalMissionId>& completed = status.CompletedOfType(mission->Type);
        if (completed.contains(id))
            return {.ResultCode = Code::AlreadyCompletedMission};
        // The previous mission is looked for in the set of this mission's own type, so the steps
        // of a chain must share a type. A mission with no previous one passes.
        if (const auto previous = missions.FindPreviousNormalMission(id); previous && !completed.contains(*previous))
            return {.ResultCode = Code::NotCompletedPreviousMission};
        // A counter that does not exist yet reads as the default value. Reaching the target is
        // enough: with a target of 5, an amount of 5 passes and 4 is refused. The amount is not
        // used up, so a later step of the chain can read the same counter.
        if (AchievementExtension::GetAchievedAmountOrDefaultValue(achievement.AmountsOfType(mission->Type),
                                                                  mission->TargetAchievement) < mission->TargetAmount)
            return {.ResultCode = Code::NotAchievedTargetAmount};
        // Inserted at once, not after the loop: the next mission in the request sees it as its
        // completed previous one, and an ID listed twice is refused the second time.
        completed.insert(id);
        gems += mission->RewardGems;
        // Each daily mission completed counts one here; missions of other types do not.
        if (mission->Type == NormalMissionType::Daily)
            context.Achieve(AchievementId::CompleteDailyMission, 1);
    }
    data.FreeGem += gems;
    // Moves the guide past each mission that is already completed, which may be several in one go.
    // If the guide stands at 3 and missions 3 and 4 of its order are completed but 5 is not, it
    // stops at 5. It also stops when no mission is left to guide to.
    while (const auto guided = missions.FindMissionToGuide(data.CurrentMissionGuideOrder)) {
        if (!IsCompleted(status, missions, *guided))
            break;
        ++data.CurrentMissionGuideOrder;
    }
    return {.ResultCode = Code::Success,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .RewardGems = gems,
            .MissionGuideOrder = data.CurrentMissionGuideOrder,
            .UpdatedAchievements = context.TakeAchievements()};
}

// An event's missions count what the player did today, and pay dice of the event's board games.
CompleteEventMissionResponse CompleteEventMission(OperationContext& context,
                                                  const CompleteEventMissionRequest& request) {
    using Code = CompleteEventMissionResultCode;
    UserGameData& data = context.Player();
    if (request.EventMissionIds.empty())
        return {.ResultCode = Code::InvalidMission};
    const MissionStaticDataRepository& missions = StaticDataRepository::Instance().Missions();
    Achievement& achievement = data.Achievement.CheckAndClearAchievements(context.Now);
    MissionStatusData& status = data.MissionStatusData.CheckAndClearMissionStatus(context.Now);
    // An event is open to the player when the status holds an entry for it, even an empty one.
    // This check also makes sure that the entry read with At in the loop below exists.
    for (const std::string& event : request.TargetEvents)
        if (!status.CompletedEventMissions.Contains(event))
            return {.ResultCode = Code::NotAvailableGame};
    // Collects the dice by event, since one request may hold missions of several events and
    // several missions of the same one.
    OrderedMap<std::string, std::int64_t> dice;
    for (const EventMissionId id : request.EventMissionIds) {
        const EventMissionStaticData* mission = missions.FindEventMission(id);
        if (!mission)
            return {.ResultCode = Code::InvalidMission};
        // The mission's event must be among those the request names. As these were all checked
        // above, the lookup of its completed set cannot miss.
        if (std::ranges::find(request.TargetEvents, mission->TargetEvent) == request.TargetEvents.end())
            return {.ResultCode = Code::DifferentTargetEvent};
        std::set<EventMissionId>& completed = status.CompletedEventMissions.At(mission->TargetEvent);
        if (completed.contains(id))
            return {.ResultCode = Code::AlreadyCompletedMission};
        // Event missions are daily: today's counter, as the missions page shows it.
        if (AchievementExtension::GetAchievedAmountOrDefaultValue(achievement.DailyAchievements,
                                                                  mission->TargetAchievement) < mission->TargetAmount)
            return {.ResultCode = Code::NotAchievedTargetAmount};
        // Marked inside the loop, so the same mission listed twice is refused the second time
        // instead of paying its dice twice.
        completed.insert(id);
        dice.GetOrAdd(mission->TargetEvent) += mission->RewardAmount;
    }
    // Holds just the boards that received dice, for the answer; the player's other boards are not
    // sent.
    DiceBoardGameMap games;
    for (const auto& [event, amount] : dice) {
        // The board is created if the player has none for this event yet, which is why its name is
        // set each time. The dice are added to those still unused: 3 left and 5 earned make 8.
        DiceBoardGameData& game = data.DiceBoardGameDatas.GetOrAdd(event);
        game.GameName = event;
        game.AvailableDices += amount;
        games.Set(event, game);
    }
    return {.ResultCode = Code::Success,
            .RewardDiceAmountByEventName = dice,
            .ResultDiceBoardGameDataByEventName = games,
            .UpdatedAchievements = context.TakeAchievements()};
}

// The pass asked for, while it runs, with its status brought up to date; null with the refusal otherwise.
template <class Code>
std::pair<const BattlePassStaticData*, Code> RunningPass(OperationContext& context, BattlePassId id) {
    // Shared by the two battle pass operations. The result code type is a parameter because each
    // operation has its own, and both must have the codes named here.
    const BattlePassStaticData* pass = StaticDataRepository::Instance().BattlePasses().FindBattlePass(id);
    if (!pass)
        return {nullptr, Code::InvalidBattlePass};
    if (!pass->IsInProgress(context.Now))
        return {nullptr, Code::BattlePassNotInProgress};
    UserGameData& data = context.Player();
    // The counters, the completed missions and the pass statuses are brought up to the same time
    // together. The callers read them directly afterwards, so they must go through this function
    // first.
    data.Achievement.CheckAndClearAchievements(context.Now);
    data.MissionStatusData.CheckAndClearMissionStatus(context.Now);
    BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses, context.Now);
    return {pass, Code::Success};
}

CompleteBattlePassMissionResponse CompleteBattlePassMission(OperationContext& context,
                                                            const CompleteBattlePassMissionRequest& request) {
    using Code = CompleteBattlePassMissionResultCode;
    // The refusal is of use only when the pass is null; otherwise it holds Success.
    const auto [pass, refusal] = RunningPass<Code>(context, request.TargetBattlePass);
    if (!pass)
        return {.ResultCode = refusal};
    if (request.BattlePassMissionIds.empty())
        return {.ResultCode = Code::InvalidMission};
    UserGameData& data = context.Player();
    const MissionStaticDataRepository& missions = StaticDataRepository::Instance().Missions();
    // Completed missions and achieved amounts are kept for each pass separately, so progress in
    // one pass does not count for another.
    std::set<BattlePassMissionId>& completed = data.MissionStatusData.CompletedBattlePassMissions.At(pass->Id);
    const AchievementAmounts& achieved = data.Achievement.BattlePassAchievements.GetOrAdd(pass->Id);
    // Gathers the experience of all the missions, so that the level is worked out once, from the
    // total.
    int exps = 0;
    for (const BattlePassMissionId id : request.BattlePassMissionIds) {
        const BattlePassMissionStaticData* mission = missions.FindBattlePassMission(id);
        if (!mission)
            return {.ResultCode = Code::InvalidMission};
        // Missions belong to a group, not directly to a pass. The group of the pass decides which
        // missions it accepts.
        if (mission->MissionGroup != pass->MissionGroup)
            return {.ResultCode = Code::DifferentTargetBattlePass};
        if (completed.contains(id))
            return {.ResultCode = Code::AlreadyCompletedMission};
        // The set already holds the missions accepted earlier in this request, so a chain can be
        // completed in one request if its steps are listed in order.
        if (const auto previous = missions.FindPreviousBattlePassMission(id);
            previous && !completed.contains(*previous))
            return {.ResultCode = Code::NotCompletedPreviousMission};
        if (AchievementExtension::GetAchievedAmountOrDefaultValue(achieved, mission->TargetAchievement) <
            mission->TargetAmount)
            return {.ResultCode = Code::NotAchievedTargetAmount};
        completed.insert(id);
        exps += mission->RewardExps;
    }
    // Applied after the loop, once every mission in the request has been accepted. The level and
    // experience in the answer are read from the status after this update.
    BattlePassStatusData& status = data.BattlePassStatuses.At(pass->Id);
    status.AddExpsAndCalculateLevel(exps);
    return {.ResultCode = Code::Success,
            .ResultBattlePassLevel = status.BattlePassLevel,
            .ResultBattlePassExps = status.BattlePassExps,
            .RewardBattlePassExps = exps,
            .UpdatedAchievements = context.TakeAchievements()};
}

CompleteBattlePassMissionResponse TestCompleteBattlePassMission(OperationContext& context,
                                                                const TEST_CompleteBattlePassMissionRequest& request) {
    // Must be set before the call: RunningPass uses this time to decide whether the pass is
    // running and to bring the player's records up to date. The rest is the ordinary operation.
    context.Now = request.TestTime;
    return CompleteBattlePassMission(context, request);
}

// The premium track needs the pass bought; every level asked for must be reached and not yet claimed.
AcquireBattlePassRewardResponse AcquireBattlePassReward(OperationContext& context,
                                                        const AcquireBattlePassRewardRequest& request) {
    using Code = AcquireBattlePassRewardResultCode;
    const auto [pass, refusal] = RunningPass<Code>(context, request.TargetBattlePass);
    if (!pass)
        return {.ResultCode = refusal};
    // RunningPass has just refreshed the statuses, so the level and the claimed rewards read here
    // are those of the current time.
    BattlePassStatusData& status = context.Player().BattlePassStatuses.At(pass->Id);
    const BattlePassStaticDataRepository& passes = StaticDataRepository::Instance().BattlePasses();
    // The bundles of all tracks and levels are collected first and granted in a single call at the
    // end. They point to the static data and are not owned here.
    std::vector<const ItemWrapperStaticData*> bundles;
    for (const auto& [track, levels] : request.BattlePassLevelsToAcquireRewards) {
        if (!IsDefined(track))
            return {.ResultCode = Code::InvalidReward};
        // The purchase is checked for the premium track alone; any other defined track is open to
        // each player.
        if (track == BattlePassRewardType::Premium && !status.HasPurchasedPremiumBattlePass)
            return {.ResultCode = Code::NotPurchasedPremiumBattlePass};
        // Claims are kept by track, so taking level 3 of one track leaves level 3 of the other
        // still to be claimed. The set is created on the first claim.
        std::set<int>& claimed = status.AcquiredRewards.GetOrAdd(track);
        for (const int level : levels) {
            // Levels count from 1 up to and including the one reached: at level 4, levels 1 to 4
            // can be claimed, while 0 and 5 are refused.
            if (level < 1 || level > status.BattlePassLevel)
                return {.ResultCode = Code::InvalidLevelRequested};
            if (claimed.contains(level))
                return {.ResultCode = Code::AlreadyAcquiredReward};
            const std::vector<const ItemWrapperStaticData*> rewards =
                passes.FindBattlePassRewards(pass->RewardGroup, level, track);
            // A level may have no reward on this track. It is refused before it is marked as
            // claimed.
            if (rewards.empty())
                return {.ResultCode = Code::InvalidReward};
            claimed.insert(level);
            bundles.insert(bundles.end(), rewards.begin(), rewards.end());
        }
    }
    // Reached with nothing collected when the request names no track, or only tracks with empty
    // lists of levels.
    if (bundles.empty())
        return {.ResultCode = Code::InvalidLevelRequested};
    // Granted before the answer is built, so that the achievements are taken after the items have
    // been handed out.
    AcquiredItemWrapper items = GrantItemWrappers(context, bundles);
    return {.ResultCode = Code::Success,
            .AcquiredItemWrapper = std::move(items),
            .UpdatedAchievements = context.TakeAchievements()};
}

AcquireBattlePassRewardResponse TestAcquireBattlePassReward(OperationContext& context,
                                                            const TEST_AcquireBattlePassRewardRequest& request) {
    // Puts the test time in Now and keeps the time that was there before in ClockNow, in one step.
    // The ordinary operation then runs at the test time.
    context.ClockNow = std::exchange(context.Now, request.TestTime);
    return AcquireBattlePassReward(context, request);
}

// The rewards of a linear pass are taken in order; those sold for real money are not taken here.
AcquireLinearPassFreeRewardResponse AcquireLinearPassFreeReward(OperationContext& context,
                                                                const AcquireLinearPassFreeRewardRequest& request) {
    using Code = AcquireLinearPassFreeRewardResultCode;
    const LinearPassStaticDataRepository& passes = StaticDataRepository::Instance().LinearPasses();
    const LinearPassStaticData* pass = passes.FindLinearPass(request.TargetLinearPassId);
    // The reward is looked up only when the pass exists, so a reward that is not null also proves
    // that the pass is not null. The checks below use the pass without testing it again.
    const LinearPassRewardStaticData* reward =
        pass ? passes.FindLinearPassReward(pass->Id, request.RewardOrder) : nullptr;
    if (!reward || !reward->RewardItemWrapper)
        return {.ResultCode = Code::SystemError};
    if (!pass->IsInProgress(context.Now))
        return {.ResultCode = Code::NotInProgress};
    UserGameData& data = context.Player();
    // The pass has its own range of chapters, checked against the highest chapter cleared. The
    // single reward has a further chapter requirement, checked below.
    if (!pass->IsInAvailableChapterRange(data.ClearedHighestChapter))
        return {.ResultCode = Code::ChapterOutOfRange};
    if (reward->ProductSaleType != ProductSaleType::ByGem)
        return {.ResultCode = Code::NotForGemReward};
    // Only the reward right after the last one taken is accepted. If the last was 2, order 3
    // passes, while 2 and 4 are both refused, so a reward can be neither repeated nor skipped.
    if (data.LinearPassLastAcquiredRewardOrders.GetOr(pass->Id) != request.RewardOrder - 1)
        return {.ResultCode = Code::NotAcquiredPreviousReward};
    if (data.ClearedHighestChapter < reward->RequiredChapterNumber)
        return {.ResultCode = Code::RequiredChapterNotCleared};
    // A negative price counts as zero, which makes the reward free. Without this limit a negative
    // price would pass the balance check and reach SpendGems as a negative amount.
    const std::int64_t price = std::max<std::int64_t>(reward->GemPrice, 0);
    // Paid and free gems count together towards the price; SpendGems then takes it from the
    // player's balances.
    if (data.GetTotalGemAmount() < price)
        return {.ResultCode = Code::NotEnoughGem};
    SpendGems(data, price);
    context.Achieve(AchievementId::ConsumeGem, price);
    // Moves the pass on by one reward, which is the value the order check compares with next time.
    data.LinearPassLastAcquiredRewardOrders.Set(pass->Id, request.RewardOrder);
    // The gem balances in the answer are read after both the payment and this grant.
    AcquiredItemWrapper items = GrantItemWrapper(context, *reward->RewardItemWrapper);
    return {.ResultCode = Code::Success,
            .TargetLinearPassId = pass->Id,
            .RewardOrder = request.RewardOrder,
            .AcquiredItemWrapper = std::move(items),
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .UpdatedAchievements = context.TakeAchievements()};
}

// An adventure's track pays every reward from the last one claimed up to the target asked for, once the player's goal
// has reached it; the bought tracks need their purchase.
AcquireAdventureRewardResponse AcquireAdventureReward(OperationContext& context,
                                                      const AcquireAdventureRewardRequest& request) {
    using Code = AcquireAdventureRewardResultCode;
    const AdventureStaticDataRepository& adventures = StaticDataRepository::Instance().Adventures();
    const AdventureStaticData* adventure = adventures.FindAdventure(request.TargetAdventureId);
    // An undefined track is refused here, because the branches below treat whatever is neither
    // advanced nor premium as the normal track.
    if (!adventure || !IsDefined(request.TargetAdventureType))
        return {.ResultCode = Code::InvalidAdventureId};
    UserGameData& data = context.Player();
    // The status is created the first time the player asks for this adventure, so its ID is filled
    // in right after.
    AdventureStatusData& status = data.AdventureStatusesData.GetOrAdd(adventure->Id);
    status.TargetAdventureId = adventure->Id;
    // Points to the highest target amount already claimed on the chosen track. Each track has its
    // own, and the rest of the function works through this pointer without asking which track it
    // is.
    std::int64_t* claimed = &status.AcquiredNormalRewardsHighestTargetAmount;
    if (request.TargetAdventureType == AdventureType::Advanced) {
        if (!status.HasBoughtAdvancedAdventure)
            return {.ResultCode = Code::NotBought};
        claimed = &status.AcquiredAdvancedRewardsHighestTargetAmount;
    } else if (request.TargetAdventureType == AdventureType::Premium) {
        if (!status.HasBoughtPremiumAdventure)
            return {.ResultCode = Code::NotBought};
        claimed = &status.AcquiredPremiumRewardsHighestTargetAmount;
    }
    // The target must lie above what was claimed before, so asking again for the same amount is
    // refused.
    if (request.TargetAmount <= *claimed)
        return {.ResultCode = Code::InvalidTargetAmount};
    if (!AdventureGoalExtension::HasAchievedAdventureTargetAmount(data, adventure->AdventureGoal, request.TargetAmount))
        return {.ResultCode = Code::NotAchivedTargetAmount};
    // Starts one above the last claimed amount, so that reward is not paid again. With 10 claimed
    // and 30 asked for, the rewards from 11 to 30 are paid, including those in between that the
    // request does not name.
    const std::vector<const AdventureRewardStaticData*> rewards =
        adventures.FindAdventureRewardsInTargetAmountRange(adventure->Id, *claimed + 1, request.TargetAmount);
    if (rewards.empty())
        return {.ResultCode = Code::NoRewards};
    for (const AdventureRewardStaticData* reward : rewards) {
        // A reward holds amounts for each track, and only those of the chosen one are paid. Gold,
        // paid gems and free gems go to separate balances.
        const auto& [golds, paid, free] = reward->Rewards.At(request.TargetAdventureType);
        data.Gold += golds;
        data.PaidGem += paid;
        data.FreeGem += free;
    }
    *claimed = request.TargetAmount;
    // The claimed amount was written through the pointer into status, so the status sent here
    // already shows it. It is the amount asked for, not that of the last reward: after a claim up
    // to 25, the next one starts at 26 even if the last reward stood at 20.
    return {.ResultCode = Code::Success,
            .ResultGolds = data.Gold,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .AdventureStatusData = status,
            .UpdatedAchievements = context.TakeAchievements()};
}

}  // namespace

// Ties each request type to its handler. The TEST_ requests are types of their own, with handlers
// that set the time and then run the ordinary operation.
void ServeMissionOperations(GameServer& server) {
    server.Serve<CompleteNormalMissionRequest>(&CompleteNormalMission);
    server.Serve<CompleteEventMissionRequest>(&CompleteEventMission);
    server.Serve<CompleteBattlePassMissionRequest>(&CompleteBattlePassMission);
    server.Serve<TEST_CompleteBattlePassMissionRequest>(&TestCompleteBattlePassMission);
    server.Serve<AcquireBattlePassRewardRequest>(&AcquireBattlePassReward);
    server.Serve<TEST_AcquireBattlePassRewardRequest>(&TestAcquireBattlePassReward);
    server.Serve<AcquireLinearPassFreeRewardRequest>(&AcquireLinearPassFreeReward);
    server.Serve<AcquireAdventureRewardRequest>(&AcquireAdventureReward);
}

}  // namespace Server
