// The rankings, whose reads also pay the season's and the day's rewards, and the dice board games.
#include "network/api/operations/OperationHelpers.h"
#include "shared/game_logic/EventExchangeItems.h"

namespace VexelClient {
namespace {

void ApplyReadRanking(CSClient& client, const ReadRankingRequest&, ReadRankingResponse& response) {
    // Reading a ranking changes nothing but the group id; the season's and the day's rewards are
    // handled in ApplyReadMyRanking.
    if (Succeeded(response))
        CachedData(client).RankingGroupId = VEXEL_VALUE(response, RankingGroupId);
}

void ApplyReadMyRanking(CSClient& client, const ReadMyRankingRequest&, ReadMyRankingResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.RankingGroupId = VEXEL_VALUE(response, RankingGroupId);
    data.RankingDailyRewardReceivedAt = VEXEL_VALUE(response, RankingDailyRewardReceivedAt);
    // Each reward is optional, and the loop runs over pointers to the optionals, which copies none
    // of them: *reward asks whether it is there, **reward is the wrapper. An answer with just the
    // daily reward takes in one wrapper, and one with none takes in nothing.
    for (const auto* reward :
         {&response.LastSeasonRankReward, &response.NewSeasonEnterReward, &response.RankingDailyReward})
        if (*reward)
            data.AcquireItemsInAcquiredItemWrapper(**reward, client.UtcNow());
    // RefreshAchievements is not used, because it throws when updates are absent, which is
    // accepted here. The counters are cleared once, even when no reward was paid, and before all
    // three updates, so no update is lost to the clearing.
    data.Achievement.CheckAndClearAchievements(client.UtcNow());
    for (const auto* updates :
         {&response.UpdatedAchievementsFromLastSeasonRankReward, &response.UpdatedAchievementsFromNewSeasonEnterReward,
          &response.UpdatedAchievementsFromRankingDailyReward})
        if (*updates)
            data.Achievement.UpdateAchievements(**updates);
}

// Keyed by the record's own name, so a game already cached is replaced and a new one is added.
void StoreBoardGame(UserGameData& data, const DiceBoardGameData& game) {
    data.DiceBoardGameDatas.Set(game.GameName, game);
}

// Rolling the dice and selecting a card answer with the same members, so one template covers both;
// the request is not read.
template <class Request, class Response>
void ApplyBoardMove(CSClient& client, const Request&, Response& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    StoreBoardGame(data, VEXEL_VALUE(response, ResultDiceBoardGameData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyBoardCompletion(CSClient& client, const ClaimDiceBoardGameCompletionRewardRequest&,
                          ClaimDiceBoardGameCompletionRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // Several wrappers can arrive at once, each taken in separately; an empty list is accepted, an
    // absent one throws.
    for (const AcquiredItemWrapper& wrapper : VEXEL_VALUE(response, AcquiredItemWrappers))
        data.AcquireItemsInAcquiredItemWrapper(wrapper, client.UtcNow());
    StoreBoardGame(data, VEXEL_VALUE(response, ResultDiceBoardGameData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyDiceConversion(CSClient& client, const ConvertRemainingDiceRequest&, ConvertRemainingDiceResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.MoonCandy = VEXEL_VALUE(response, ResultMoonCandies);
    for (const auto& [eventName, game] : VEXEL_VALUE(response, ResultDiceBoardGameDatasByEventName)) {
        StoreBoardGame(data, game);
        // Called only for the games in the answer, and after the new state is in the cache, so
        // Reset runs on data that already holds it.
        EventExchangeItems::Reset(data, game.GameName);
    }
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

// Reading user infos by ranking range passes through: its answer is decoded and the cache stays as
// it is.
VEXEL_OPERATION_RULES(ReadRankingRequest, MakeRules<ReadRankingRequest>(&ApplyReadRanking))
VEXEL_OPERATION_RULES(ReadMyRankingRequest, MakeRules<ReadMyRankingRequest>(&ApplyReadMyRanking))
VEXEL_OPERATION_RULES(GetUserInfosInUnifiedRankingRangeRequest,
                      PassThroughRules<GetUserInfosInUnifiedRankingRangeRequest>())
VEXEL_OPERATION_RULES(RollDiceRequest, MakeRules<RollDiceRequest>(&ApplyBoardMove<RollDiceRequest, RollDiceResponse>))
VEXEL_OPERATION_RULES(SelectCardRequest,
                      MakeRules<SelectCardRequest>(&ApplyBoardMove<SelectCardRequest, SelectCardResponse>))
VEXEL_OPERATION_RULES(ClaimDiceBoardGameCompletionRewardRequest,
                      MakeRules<ClaimDiceBoardGameCompletionRewardRequest>(&ApplyBoardCompletion))
VEXEL_OPERATION_RULES(ConvertRemainingDiceRequest, MakeRules<ConvertRemainingDiceRequest>(&ApplyDiceConversion))

}  // namespace VexelClient
