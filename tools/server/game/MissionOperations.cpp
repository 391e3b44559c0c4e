// Missions: the lifetime, weekly and daily missions of the mission centre pay gems, and the events' missions pay dice
// of their board games. A mission counts once its achievement reaches the target, in the period of its kind.
#include "shared/protocols/MissionOperations.h"
#include "server/game/GameServer.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"

namespace Server {
namespace {

// Returns the account's own set, so an insert through the reference changes the stored status. A
// type that is neither weekly nor daily falls to the lifetime set.
std::set<NormalMissionId>& CompletedOfType(MissionStatusData& status, NormalMissionType type) {
    switch (type) {
        case NormalMissionType::Weekly: return status.CompletedWeeklyMissions;
        case NormalMissionType::Daily: return status.CompletedDailyMissions;
        default: return status.CompletedLifetimeMissions;
    }
}

// Splits the types exactly as CompletedOfType does, and the two must stay in step: otherwise a
// mission would be measured over one period and recorded in another.
const AchievementAmounts& AmountsOfType(const Achievement& achievement, NormalMissionType type) {
    switch (type) {
        case NormalMissionType::Weekly: return achievement.WeeklyAchievements;
        case NormalMissionType::Daily: return achievement.DailyAchievements;
        default: return achievement.LifetimeAchievements;
    }
}

// An id without static data counts as not completed, which stops the guide's loop below instead of
// moving it on.
bool IsCompleted(MissionStatusData& status, const MissionStaticDataRepository& missions, NormalMissionId id) {
    const NormalMissionStaticData* mission = missions.FindNormalMission(id);
    return mission && CompletedOfType(status, mission->Type).contains(id);
}

// The missions are completed in the order asked, so a chain's next step may follow its previous one in one request.
CompleteNormalMissionResponse CompleteNormalMission(OperationContext& context,
                                                    const CompleteNormalMissionRequest& request) {
    using Code = CompleteNormalMissionResultCode;
    UserGameData& data = context.Player();
    if (request.NormalMissionIds.empty())
        return {.ResultCode = Code::InvalidMission};
    const MissionStaticDataRepository& missions = StaticDataRepository::Instance().Missions();
    // Both period checks run before any mission is looked at, and the references they return are
    // what the rest of the operation reads and writes.
    Achievement& achievement = data.Achievement.CheckAndClearAchievements(context.Now);
    MissionStatusData& status = data.MissionStatusData.CheckAndClearMissionStatus(context.Now);
    // Summed over the whole list and paid once after the loop, so a request that is refused at any
    // mission adds no gems.
    std::int64_t gems = 0;
    for (const NormalMissionId id : request.NormalMissionIds) {
        const NormalMissionStaticData* mission = missions.FindNormalMission(id);
        if (!mission)
            return {.ResultCode = Code::InvalidMission};
        std::set<NormalMissionId>& completed = CompletedOfType(status, mission->Type);
        // Also catches an id listed twice in one request, since its first occurrence has already
        // been inserted.
        if (completed.contains(id))
            return {.ResultCode = Code::AlreadyCompletedMission};
        // The previous mission is looked for in the set of this mission's own type. If mission 2
        // follows mission 1 and neither is done, the list 1, 2 passes, while 2, 1 is refused at
        // its first entry.
        if (const auto previous = missions.FindPreviousNormalMission(id); previous && !completed.contains(*previous))
            return {.ResultCode = Code::NotCompletedPreviousMission};
        // Reaching the target exactly is enough: with a target of 5, an amount of 5 passes and 4
        // does not. The amount is only read, not spent, so several missions may count the same
        // progress.
        if (AchievementExtension::GetAchievedAmountOrDefaultValue(AmountsOfType(achievement, mission->Type),
                                                                  mission->TargetAchievement) < mission->TargetAmount)
            return {.ResultCode = Code::NotAchievedTargetAmount};
        completed.insert(id);
        gems += mission->RewardGems;
        // Each daily mission completed is itself progress of an achievement, so three in one
        // request add three.
        if (mission->Type == NormalMissionType::Daily)
            context.Achieve(AchievementId::CompleteDailyMission, 1);
    }
    data.FreeGem += gems;
    // Moves the guide past each mission already completed, including those done earlier or out of
    // order. With the guide at 4 and missions 4 and 5 completed but not 6, it stops at 6. It also
    // stops when no mission has the next order, and it never moves back.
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

// An event's missions count what the player did over the account's life.
CompleteEventMissionResponse CompleteEventMission(OperationContext& context,
                                                  const CompleteEventMissionRequest& request) {
    using Code = CompleteEventMissionResultCode;
    UserGameData& data = context.Player();
    if (request.EventMissionIds.empty())
        return {.ResultCode = Code::InvalidMission};
    const MissionStaticDataRepository& missions = StaticDataRepository::Instance().Missions();
    Achievement& achievement = data.Achievement.CheckAndClearAchievements(context.Now);
    MissionStatusData& status = data.MissionStatusData.CheckAndClearMissionStatus(context.Now);
    // Each event named must already have an entry in the completed missions. Together with the
    // target event check in the loop, this ensures that At finds the set it asks for.
    for (const std::string& event : request.TargetEvents)
        if (!status.CompletedEventMissions.Contains(event))
            return {.ResultCode = Code::NotAvailableGame};
    OrderedMap<std::string, std::int64_t> dice;
    for (const EventMissionId id : request.EventMissionIds) {
        const EventMissionStaticData* mission = missions.FindEventMission(id);
        if (!mission)
            return {.ResultCode = Code::InvalidMission};
        // The request has to name the event of each mission it lists; a mission of an event left
        // out is refused even if its target is reached.
        if (std::ranges::find(request.TargetEvents, mission->TargetEvent) == request.TargetEvents.end())
            return {.ResultCode = Code::DifferentTargetEvent};
        std::set<EventMissionId>& completed = status.CompletedEventMissions.At(mission->TargetEvent);
        if (completed.contains(id))
            return {.ResultCode = Code::AlreadyCompletedMission};
        if (AchievementExtension::GetAchievedAmountOrDefaultValue(achievement.LifetimeAchievements,
                                                                  mission->TargetAchievement) < mission->TargetAmount)
            return {.ResultCode = Code::NotAchievedTargetAmount};
        completed.insert(id);
        // Rewards add up by event: two missions of one event that pay 10 and 20 dice leave a
        // single entry of 30.
        dice.GetOrAdd(mission->TargetEvent) += mission->RewardAmount;
    }
    DiceBoardGameMap games;
    for (const auto& [event, amount] : dice) {
        // The first dice for an event create its board game, so the name is written here as well.
        // The dice are added to those the player still has.
        DiceBoardGameData& game = data.DiceBoardGameDatas.GetOrAdd(event);
        game.GameName = event;
        game.AvailableDices += amount;
        // The response thus carries both figures: the dice just earned, by event, and each board
        // game as it stands after them.
        games.Set(event, game);
    }
    return {.ResultCode = Code::Success,
            .RewardDiceAmountByEventName = dice,
            .ResultDiceBoardGameDataByEventName = games,
            .UpdatedAchievements = context.TakeAchievements()};
}

}  // namespace

void ServeMissionOperations(GameServer& server) {
    server.Serve<CompleteNormalMissionRequest>(&CompleteNormalMission);
    server.Serve<CompleteEventMissionRequest>(&CompleteEventMission);
}

}  // namespace Server
