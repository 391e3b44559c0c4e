// The ranking of players: one group of everyone on this server, ranked by the chapter reached, then by the time
// survived in the next one; and the unified dungeon ranking of everyone who has cleared a dungeon.
#include "shared/protocols/RankingOperations.h"
#include "server/game/Grants.h"
#include "server/game/Guilds.h"
#include "server/game/Rivals.h"
#include "server/game/StageRuns.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Server {
namespace {

constexpr std::int64_t RankingGroup = 1;
constexpr std::int64_t LongestRankingPage = 100;

// Everyone's data, the caller's as the operation has changed it, by account id.
std::vector<UserGameData> AllPlayers(OperationContext& context) {
    std::vector<UserGameData> players;
    for (const std::int64_t id : context.Database.AccountIds())
        if (std::optional<UserGameData> data = AccountData(context, id))
            players.push_back(std::move(*data));
    return players;
}

std::vector<PublicRankingMemberInfo> RankedPlayers(OperationContext& context) {
    std::vector<UserGameData> players = AllPlayers(context);
    std::ranges::stable_sort(players, [](const UserGameData& a, const UserGameData& b) {
        if (a.ClearedHighestChapter != b.ClearedHighestChapter)
            return a.ClearedHighestChapter > b.ClearedHighestChapter;
        return a.HighestStageTimeInSeconds > b.HighestStageTimeInSeconds;
    });
    std::vector<PublicRankingMemberInfo> ranked;
    for (const UserGameData& player : players) {
        const HeroData* hero = player.GetSelectedHeroData();
        ranked.push_back({.Rank = static_cast<std::int64_t>(ranked.size()),
                          .Id = player.Id,
                          .Nickname = player.Nickname,
                          .Chapter = player.ClearedHighestChapter,
                          .HeroType = hero ? hero->HeroType : HeroType::Invalid,
                          .HeroGrade = hero ? hero->Grade : Grade::D});
    }
    return ranked;
}

std::vector<PublicRankingMemberInfo> Page(const std::vector<PublicRankingMemberInfo>& ranked, std::int64_t first,
                                          std::int64_t last) {
    std::vector<PublicRankingMemberInfo> page;
    for (const PublicRankingMemberInfo& member : ranked)
        if (member.Rank >= first && member.Rank <= last)
            page.push_back(member);
    return page;
}

// The season that runs now; the seasons of the data follow one another without a gap.
const RankingSeasonStaticData* CurrentSeason(const OperationContext& context) {
    return StaticDataRepository::Instance().Rankings().FindRankingSeasonAt(context.Now);
}

// A season's place is paid once, on the player's first look at the ranking after that season has ended; the first
// look in a season also enters the player in it. Nobody keeps the places as a season ends: the ranking goes on from
// season to season, so the place at that first look stands for the place the season ended with. There is no champions
// league here, so only the normal season's rewards are paid.
void SettleEndedSeason(OperationContext& context, const RankingSeasonStaticData& season, std::int64_t myRank,
                       ReadMyRankingResponse& response) {
    UserGameData& data = context.Player();
    if (data.LastSeasonId == season.RankingSeasonId)
        return;
    const std::int64_t endedSeasonId = data.LastSeasonId;
    data.LastSeasonId = season.RankingSeasonId;
    const auto& rankings = StaticDataRepository::Instance().Rankings();
    if (endedSeasonId <= 0 || myRank < 0 || !rankings.FindRankingSeason(endedSeasonId))
        return;
    data.LastSeasonRank = myRank;
    data.WasLastSeasonChampions = false;
    const RankingRewardStaticData& reward = rankings.GetSeasonRewardForRank(endedSeasonId, false, myRank);
    if (!reward.Rewards)
        return;
    response.LastSeasonRankReward = GrantItemWrapper(context, *reward.Rewards);
    response.UpdatedAchievementsFromLastSeasonRankReward = context.TakeAchievements();
}

ReadMyRankingResponse ReadMyRanking(OperationContext& context, const ReadMyRankingRequest& request) {
    using Code = ReadMyRankingResultCode;
    if (request.RetrievalCount < 1 || request.RetrievalCount > LongestRankingPage)
        return {.ResultCode = Code::InvalidRetrievalCount};
    SeedRivalsOnce(context);
    UserGameData& data = context.Player();
    data.RankingGroupId = RankingGroup;
    const std::vector<PublicRankingMemberInfo> ranked = RankedPlayers(context);
    const auto mine = std::ranges::find(ranked, context.AccountId, &PublicRankingMemberInfo::Id);
    const std::int64_t myRank = mine == ranked.end() ? -1 : mine->Rank;
    const std::int64_t around = request.RetrievalCount / 2;
    const std::int64_t first = std::max<std::int64_t>(0, myRank - around);
    const RankingSeasonStaticData* season = CurrentSeason(context);
    if (!season)
        return {.ResultCode = Code::SystemError};
    ReadMyRankingResponse response{.ResultCode = Code::Success,
                                   .RankingSeasonId = season->RankingSeasonId,
                                   .RankingGroupId = data.RankingGroupId,
                                   .SeasonEndAt = season->EndAt,
                                   .IsChampionsLeague = false,
                                   .MyRankInfo = mine == ranked.end() ? std::nullopt : std::optional(*mine),
                                   .MemberInfos = Page(ranked, first, first + request.RetrievalCount - 1),
                                   .TopRankerInfos = Page(ranked, 0, 2)};
    SettleEndedSeason(context, *season, myRank, response);
    // A player who has not finished a season here has no last place.
    if (data.LastSeasonRank >= 0)
        response.LastSeasonRank = data.LastSeasonRank;
    response.RankingDailyRewardReceivedAt = data.RankingDailyRewardReceivedAt;
    return response;
}

// A range past the last player is a short or empty page. Nobody plays in the champions league here, so its pages are
// empty.
ReadRankingResponse ReadRanking(OperationContext& context, const ReadRankingRequest& request) {
    using Code = ReadRankingResultCode;
    if (request.StartRank < 0 || request.EndRank < request.StartRank ||
        request.EndRank - request.StartRank >= LongestRankingPage)
        return {.ResultCode = Code::InvalidRankRange};
    SeedRivalsOnce(context);
    UserGameData& data = context.Player();
    data.RankingGroupId = RankingGroup;
    return {.ResultCode = Code::Success,
            .RankingGroupId = data.RankingGroupId,
            .MemberInfos = request.ReadChampionsLeague
                               ? std::vector<PublicRankingMemberInfo>{}
                               : Page(RankedPlayers(context), request.StartRank, request.EndRank),
            .IsChampionsLeague = false};
}

// The highest dungeon cleared, the earlier account first among equals, ranked from 0. A page past the last player is
// short or empty.
GetUserInfosInUnifiedRankingRangeResponse GetUserInfosInUnifiedRankingRange(
    OperationContext& context, const GetUserInfosInUnifiedRankingRangeRequest& request) {
    using Code = GetUserInfosInUnifiedRankingRangeResultCode;
    if (request.UnifiedRankingType != UnifiedRankingType::Dungeon || request.StartRankInclusive < 0 ||
        request.EndRankInclusive < request.StartRankInclusive ||
        request.EndRankInclusive - request.StartRankInclusive >= LongestRankingPage)
        return {.ResultCode = Code::InvalidRankingRange};
    std::vector<UserGameData> players = AllPlayers(context);
    std::erase_if(players, [](const UserGameData& player) { return player.ClearedHighestDungeonNumber < 1; });
    std::ranges::stable_sort(players, std::greater{}, &UserGameData::ClearedHighestDungeonNumber);
    GetUserInfosInUnifiedRankingRangeResponse response{.ResultCode = Code::Success};
    for (std::int64_t rank = request.StartRankInclusive;
         rank <= request.EndRankInclusive && rank < static_cast<std::int64_t>(players.size()); ++rank) {
        const UserGameData& player = players[static_cast<std::size_t>(rank)];
        response.UserInfos.push_back({.Rank = rank,
                                      .Value = static_cast<std::uint16_t>(player.ClearedHighestDungeonNumber),
                                      .Time = DungeonRecordTime(context, player),
                                      .Id = player.Id,
                                      .Nickname = player.Nickname,
                                      .DisguiseKitId = ShownKit(player),
                                      .Grade = ShownGrade(player)});
    }
    return response;
}

}  // namespace

void ServeRankingOperations(GameServer& server) {
    server.Serve<ReadMyRankingRequest>(&ReadMyRanking);
    server.Serve<ReadRankingRequest>(&ReadRanking);
    server.Serve<GetUserInfosInUnifiedRankingRangeRequest>(&GetUserInfosInUnifiedRankingRange);
}

}  // namespace Server
