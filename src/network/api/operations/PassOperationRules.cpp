// What progress earns: normal, battle-pass and event missions, battle-pass and linear-pass rewards and adventure
// rewards.
#include "network/api/operations/OperationHelpers.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"

namespace VexelClient {
namespace {

// Clears the statuses as of now before looking the pass up, so a handler does not write into an
// entry that the clearing has yet to touch. The reference points into the cached map; a pass
// without an entry throws rather than getting a new one.
BattlePassStatusData& PassInProgress(UserGameData& data, BattlePassId pass, DateTime now) {
    BattlePassStatusMap& statuses =
        BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses, now);
    BattlePassStatusData* status = statuses.Find(pass);
    if (!status)
        throw MissingResponseValueException(Format("The battle pass {0} is not in progress here.", pass));
    return *status;
}

template <class Request>
void ApplyBattlePassMission(CSClient& client, const Request& request, CompleteBattlePassMissionResponse& response) {
    if (!Succeeded(response))
        return;
    // One moment serves achievements, pass statuses and mission status, so all three are cleared
    // as of the same time; for the twin that is its TestTime.
    const DateTime now = ClearTimeOf(client, request);
    UserGameData& data = CachedData(client);
    RefreshAchievementsAt(client, response.UpdatedAchievements, now);
    BattlePassStatusData& status = PassInProgress(data, request.TargetBattlePass, now);
    status.BattlePassLevel = VEXEL_VALUE(response, ResultBattlePassLevel);
    status.BattlePassExps = VEXEL_VALUE(response, ResultBattlePassExps);
    // This has to run before the Find below: clearing may change the sets, and a pointer taken
    // earlier might not survive it.
    data.MissionStatusData.CheckAndClearMissionStatus(now);
    std::set<BattlePassMissionId>* completed =
        data.MissionStatusData.CompletedBattlePassMissions.Find(request.TargetBattlePass);
    if (!completed)
        throw MissingResponseValueException(
            Format("The missions of {0} are not in progress here.", request.TargetBattlePass));
    // The ids recorded are those of the request. Being a set, the collection ignores ids it
    // already has.
    completed->insert(request.BattlePassMissionIds.begin(), request.BattlePassMissionIds.end());
}

template <class Request>
void ApplyBattlePassReward(CSClient& client, const Request& request, AcquireBattlePassRewardResponse& response) {
    if (!Succeeded(response))
        return;
    const DateTime now = ClearTimeOf(client, request);
    UserGameData& data = CachedData(client);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    RefreshAchievementsAt(client, response.UpdatedAchievements, now);
    // A claim in a new season forgets the last season's completed missions too, as the server does.
    data.MissionStatusData.CheckAndClearMissionStatus(now);
    BattlePassStatusData& status = PassInProgress(data, request.TargetBattlePass, now);
    // The claimed levels are merged into those acquired before, per reward type: with 1 and 2 on
    // record, a request for 2 and 3 leaves 1, 2 and 3. GetOrAdd supplies an empty set for the
    // first claim of a type.
    for (const auto& [rewardType, levels] : request.BattlePassLevelsToAcquireRewards)
        status.AcquiredRewards.GetOrAdd(rewardType).insert(levels.begin(), levels.end());
}

void ApplyLinearPassReward(CSClient& client, const AcquireLinearPassFreeRewardRequest&,
                           AcquireLinearPassFreeRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    // Set after the items, so gems in the wrapper are not added on top of the final balance.
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    RefreshAchievements(client, response.UpdatedAchievements);
    // One number per pass is kept, not a set of claims: the order just paid overwrites the one
    // before. Both key and value are the answer's, not the request's.
    data.LinearPassLastAcquiredRewardOrders.Set(VEXEL_VALUE(response, TargetLinearPassId),
                                                VEXEL_VALUE(response, RewardOrder));
}

void ApplyAdventureReward(CSClient& client, const AcquireAdventureRewardRequest& request,
                          AcquireAdventureRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    // Filed under the id that was asked for; the status itself is the answer's and replaces the
    // old one whole.
    data.AdventureStatusesData.Set(request.TargetAdventureId, VEXEL_VALUE(response, AdventureStatusData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyNormalMission(CSClient& client, const CompleteNormalMissionRequest& request,
                        CompleteNormalMissionResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    // Clearing before the inserts keeps the ids finished now out of its reach; clearing afterwards
    // could drop daily or weekly ids that were only just recorded.
    MissionStatusData& status = data.MissionStatusData.CheckAndClearMissionStatus(client.UtcNow());
    data.CurrentMissionGuideOrder = VEXEL_VALUE(response, MissionGuideOrder);
    RefreshAchievements(client, response.UpdatedAchievements);
    const MissionStaticDataRepository& missions = StaticDataRepository::Instance().Missions();
    for (const NormalMissionId id : request.NormalMissionIds) {
        // The mission's type is looked up in the static data, so an id without a row cannot be
        // filed and throws. Ids earlier in the request are recorded by then.
        const NormalMissionStaticData* mission = missions.FindNormalMission(id);
        if (!mission)
            throw MissingResponseValueException(Format("The mission {0} has no row here.", id));
        switch (mission->Type) {
            case NormalMissionType::Lifetime: status.CompletedLifetimeMissions.insert(id); break;
            case NormalMissionType::Weekly: status.CompletedWeeklyMissions.insert(id); break;
            case NormalMissionType::Daily: status.CompletedDailyMissions.insert(id); break;
        }
    }
}

// Each event's set takes only the missions that belong to that event.
void ApplyEventMission(CSClient& client, const CompleteEventMissionRequest& request,
                       CompleteEventMissionResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // Stored under the game's own GameName; the map's key is not used.
    for (const auto& [name, game] : VEXEL_VALUE(response, ResultDiceBoardGameDataByEventName))
        data.DiceBoardGameDatas.Set(game.GameName, game);
    RefreshAchievements(client, response.UpdatedAchievements);
    MissionStatusData& status = data.MissionStatusData.CheckAndClearMissionStatus(client.UtcNow());
    const MissionStaticDataRepository& missions = StaticDataRepository::Instance().Missions();
    for (const std::string& event : request.TargetEvents) {
        std::set<EventMissionId>* completed = status.CompletedEventMissions.Find(event);
        if (!completed)
            throw MissingResponseValueException(Format("The missions of {0} are not in progress here.", event));
        // The request holds one flat list of ids for all its events, so every event goes through
        // the whole list. With events A and B and missions 1 of A and 2 of B, A's set gains 1 and
        // B's gains 2. An id without a static row is skipped here, where ApplyNormalMission
        // throws.
        for (const EventMissionId id : request.EventMissionIds)
            if (const EventMissionStaticData* mission = missions.FindEventMission(id);
                mission && mission->TargetEvent == event)
                completed->insert(id);
    }
}

}  // namespace

// The battle-pass handlers are named with the request type as template argument, which gives the
// plain request and the twin each their own instance, one with the client's clock and one with
// TestTime.
VEXEL_OPERATION_RULES(CompleteNormalMissionRequest, MakeRules<CompleteNormalMissionRequest>(&ApplyNormalMission))
VEXEL_OPERATION_RULES(CompleteEventMissionRequest, MakeRules<CompleteEventMissionRequest>(&ApplyEventMission))
VEXEL_OPERATION_RULES(CompleteBattlePassMissionRequest, MakeRules<CompleteBattlePassMissionRequest>(
                                                            &ApplyBattlePassMission<CompleteBattlePassMissionRequest>))
VEXEL_OPERATION_RULES(
    TEST_CompleteBattlePassMissionRequest,
    MakeRules<TEST_CompleteBattlePassMissionRequest>(&ApplyBattlePassMission<TEST_CompleteBattlePassMissionRequest>))
VEXEL_OPERATION_RULES(AcquireBattlePassRewardRequest,
                      MakeRules<AcquireBattlePassRewardRequest>(&ApplyBattlePassReward<AcquireBattlePassRewardRequest>))
VEXEL_OPERATION_RULES(
    TEST_AcquireBattlePassRewardRequest,
    MakeRules<TEST_AcquireBattlePassRewardRequest>(&ApplyBattlePassReward<TEST_AcquireBattlePassRewardRequest>))
VEXEL_OPERATION_RULES(AcquireLinearPassFreeRewardRequest,
                      MakeRules<AcquireLinearPassFreeRewardRequest>(&ApplyLinearPassReward))
VEXEL_OPERATION_RULES(AcquireAdventureRewardRequest, MakeRules<AcquireAdventureRewardRequest>(&ApplyAdventureReward))

}  // namespace VexelClient
