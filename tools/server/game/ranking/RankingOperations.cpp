// The ranking of players, ranked by the chapter reached, then by the time survived in the next one: each season the
// players who have come far enough play in the champions league, everyone else in one group of this server; and the
// unified dungeon ranking of everyone who has cleared a dungeon.
#include <sstream>

#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/ranking/RankingEntries.h"
#include "server/game/ranking/Rankings.h"
#include "server/game/ranking/Rivals.h"
#include "server/game/stages/StageRuns.h"
#include "shared/protocols/RankingOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Server {
namespace {

constexpr std::int64_t NormalRankingGroup = 1;
constexpr std::int64_t ChampionsLeagueGroup = 2;
constexpr std::int64_t LongestRankingPage = 100;

// The seats of a season's champions league: everyone who had cleared ChampionsLeagueChapter when the season's first
// ranking was read on this server. A player who gets there later in the season is seated from the next season on.
// An ended season that nobody looked at has no seats. The list of ids is kept as it always was; the seats' table,
// through which the rankings are read, is filled from a list kept before it.
void KeepChampionsLeagueSeats(OperationContext& context, std::int64_t seasonId, bool isRunning) {
    if (context.Database.HasSeats(seasonId))
        return;
    const std::string key = Format("ChampionsLeagueSeats.{0}", seasonId);
    if (const std::optional<std::string> kept = context.Database.ReadSetting(key)) {
        if (kept->empty())
            return;
        std::istringstream ids(*kept);
        for (std::int64_t id = 0; ids >> id;)
            context.Database.Seat(seasonId, id);
        return;
    }
    if (!isRunning)
        return;
    std::string text;
    for (const std::int64_t id : context.Database.AccountsFromChapter(ChampionsLeagueChapter)) {
        context.Database.Seat(seasonId, id);
        text += Format("{0} ", id);
    }
    context.Database.WriteSetting(key, text);
}

PublicRankingMemberInfo MemberInfoOf(const RankingEntry& entry, std::int64_t rank) {
    PublicRankingMemberInfo member = entry.Member;
    member.Rank = rank;
    return member;
}

// The places first to last of one group, ranked from 0; a range past the last player is a short or empty page.
std::vector<PublicRankingMemberInfo> Page(OperationContext& context, const GameDatabase::RankingGroup& group,
                                          std::int64_t first, std::int64_t last) {
    std::vector<PublicRankingMemberInfo> page;
    std::int64_t rank = first;
    for (const std::int64_t id : context.Database.RankedPlayers(group, first, last - first + 1))
        if (const std::optional<RankingEntry> entry = context.Rankings->Find(context, id))
            page.push_back(MemberInfoOf(*entry, rank++));
    return page;
}

std::int64_t RankOf(OperationContext& context, const GameDatabase::RankingGroup& group) {
    const UserGameData& data = context.Player();
    return context.Database.PlayersAhead(group, context.AccountId, data.ClearedHighestChapter,
                                         data.HighestStageTimeInSeconds);
}

// The season that runs now; the seasons of the data follow one another without a gap. Once the last of them has
// ended it stays the current one, its clock at zero, until newer data brings the next; before the first has begun the
// first stands. Null only for data without seasons.
const RankingSeasonStaticData* CurrentSeason(const OperationContext& context) {
    const auto& rankings = StaticDataRepository::Instance().Rankings();
    if (const RankingSeasonStaticData* running = rankings.FindRankingSeasonAt(context.Now))
        return running;
    const RankingSeasonStaticData* latest = nullptr;
    for (const auto& [id, season] : rankings.RankingSeasons())
        if (!latest || season.StartAt <= context.Now)
            latest = &season;
    return latest;
}

bool IsRunning(const OperationContext& context, const RankingSeasonStaticData& season) {
    return season.StartAt <= context.Now && context.Now < season.EndAt;
}

// Homes kept from before season ids counted the months from 2000 hold a season's row number, 1 to 60, counted from
// the January of the year the data was read in then: this data year or an earlier one. Such a number stands for the
// latest season of that number, in one of those years, that has begun; any other id stands for itself.
std::int64_t SeasonOfKeptId(const OperationContext& context, std::int64_t keptId) {
    constexpr std::int64_t LastRowNumber = 60;
    const auto& rankings = StaticDataRepository::Instance().Rankings();
    if (keptId < 1 || keptId > LastRowNumber || rankings.FindRankingSeason(keptId))
        return keptId;
    for (std::int64_t id = CountedRankingSeasonId(keptId); id > 0; id -= 12)
        if (const RankingSeasonStaticData* season = rankings.FindRankingSeason(id)) {
            if (season->StartAt <= context.Now)
                return id;
        } else if (id < CountedRankingSeasonId(0)) {
            break;
        }
    return keptId;
}

// A season's place is paid once, on the player's first look at the ranking after that season has ended, from the
// rewards of the group the player was seated in; the first look in a season also enters the player in it, and a
// player who has played an earlier season is welcomed into the new one. Nobody keeps the places as a season ends:
// the ranking goes on from season to season, so the place in the ended season's group at that first look stands for
// the place the season ended with.
void SettleEndedSeason(OperationContext& context, const RankingSeasonStaticData& season,
                       ReadMyRankingResponse& response) {
    UserGameData& data = context.Player();
    const std::int64_t keptSeasonId = data.LastSeasonId;
    const std::int64_t endedSeasonId = SeasonOfKeptId(context, keptSeasonId);
    if (endedSeasonId == season.RankingSeasonId && keptSeasonId == endedSeasonId)
        return;
    data.LastSeasonId = season.RankingSeasonId;
    const auto& rankings = StaticDataRepository::Instance().Rankings();
    if (endedSeasonId <= 0 || endedSeasonId == season.RankingSeasonId || !rankings.FindRankingSeason(endedSeasonId))
        return;
    // A kept row number's seats were kept under that number.
    KeepChampionsLeagueSeats(context, keptSeasonId, false);
    const bool wasChampion = context.Database.IsSeated(keptSeasonId, context.AccountId);
    const std::int64_t rank = RankOf(context, {.SeasonId = keptSeasonId, .IsChampionsLeague = wasChampion});
    data.LastSeasonRank = rank;
    data.WasLastSeasonChampions = wasChampion;
    const RankingRewardStaticData& reward = rankings.GetSeasonRewardForRank(endedSeasonId, wasChampion, rank);
    if (reward.Rewards) {
        response.LastSeasonRankReward = GrantItemWrapper(context, *reward.Rewards);
        response.UpdatedAchievementsFromLastSeasonRankReward = context.TakeAchievements();
    }
    if (const ItemWrapperStaticData* welcome =
            StaticDataRepository::Instance().ItemWrappers().Find(NewSeasonEnterRewardId)) {
        response.NewSeasonEnterReward = GrantItemWrapper(context, *welcome);
        response.UpdatedAchievementsFromNewSeasonEnterReward = context.TakeAchievements();
    }
}

// A seat in the champions league pays for its place once a day, on the first look at the ranking of that UTC day.
void PayChampionsLeagueDay(OperationContext& context, const RankingSeasonStaticData& season, std::int64_t myRank,
                           ReadMyRankingResponse& response) {
    UserGameData& data = context.Player();
    if (myRank < 0 || data.RankingDailyRewardReceivedAt.Date() >= context.Now.Date())
        return;
    data.RankingDailyRewardReceivedAt = context.Now;
    const RankingRewardStaticData& reward =
        StaticDataRepository::Instance().Rankings().GetDailyRewardForRank(season.RankingSeasonId, true, myRank);
    if (!reward.Rewards)
        return;
    response.RankingDailyReward = GrantItemWrapper(context, *reward.Rewards);
    response.UpdatedAchievementsFromRankingDailyReward = context.TakeAchievements();
}

ReadMyRankingResponse ReadMyRanking(OperationContext& context, const ReadMyRankingRequest& request) {
    using Code = ReadMyRankingResultCode;
    if (request.RetrievalCount < 1 || request.RetrievalCount > LongestRankingPage)
        return {.ResultCode = Code::InvalidRetrievalCount};
    const RankingSeasonStaticData* season = CurrentSeason(context);
    if (!season)
        return {.ResultCode = Code::SystemError};
    SeedRivalsOnce(context);
    const bool isRunning = IsRunning(context, *season);
    KeepChampionsLeagueSeats(context, season->RankingSeasonId, isRunning);
    const bool isChampion = context.Database.IsSeated(season->RankingSeasonId, context.AccountId);
    UserGameData& data = context.Player();
    data.RankingGroupId = isChampion ? ChampionsLeagueGroup : NormalRankingGroup;
    const GameDatabase::RankingGroup group{.SeasonId = season->RankingSeasonId, .IsChampionsLeague = isChampion};
    const std::int64_t myRank = RankOf(context, group);
    const std::int64_t first = std::max<std::int64_t>(0, myRank - request.RetrievalCount / 2);
    ReadMyRankingResponse response{.ResultCode = Code::Success,
                                   .RankingSeasonId = season->RankingSeasonId,
                                   .RankingGroupId = data.RankingGroupId,
                                   .SeasonEndAt = season->EndAt,
                                   .IsChampionsLeague = isChampion,
                                   .MyRankInfo = MemberInfoOf(RankingEntryOf(data), myRank),
                                   .MemberInfos = Page(context, group, first, first + request.RetrievalCount - 1),
                                   .TopRankerInfos = Page(context, group, 0, 2)};
    SettleEndedSeason(context, *season, response);
    // A season that has ended pays no more days.
    if (isChampion && isRunning)
        PayChampionsLeagueDay(context, *season, myRank, response);
    // A player who has not finished a season here has no last place.
    if (data.LastSeasonRank >= 0)
        response.LastSeasonRank = data.LastSeasonRank;
    response.RankingDailyRewardReceivedAt = data.RankingDailyRewardReceivedAt;
    return response;
}

// The caller's own group, or the champions league when asked for; a range past the last player is a short or empty
// page.
ReadRankingResponse ReadRanking(OperationContext& context, const ReadRankingRequest& request) {
    using Code = ReadRankingResultCode;
    if (request.StartRank < 0 || request.EndRank < request.StartRank ||
        request.EndRank - request.StartRank >= LongestRankingPage)
        return {.ResultCode = Code::InvalidRankRange};
    const RankingSeasonStaticData* season = CurrentSeason(context);
    if (!season)
        return {.ResultCode = Code::SystemError};
    SeedRivalsOnce(context);
    KeepChampionsLeagueSeats(context, season->RankingSeasonId, IsRunning(context, *season));
    const bool isChampion = context.Database.IsSeated(season->RankingSeasonId, context.AccountId);
    const bool readsLeague = request.ReadChampionsLeague || isChampion;
    UserGameData& data = context.Player();
    data.RankingGroupId = isChampion ? ChampionsLeagueGroup : NormalRankingGroup;
    const GameDatabase::RankingGroup group{.SeasonId = season->RankingSeasonId, .IsChampionsLeague = readsLeague};
    return {.ResultCode = Code::Success,
            .RankingGroupId = data.RankingGroupId,
            .MemberInfos = Page(context, group, request.StartRank, request.EndRank),
            .IsChampionsLeague = readsLeague};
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
    GetUserInfosInUnifiedRankingRangeResponse response{.ResultCode = Code::Success};
    std::int64_t rank = request.StartRankInclusive;
    for (const std::int64_t id : context.Database.RankedDungeonPlayers(
             request.StartRankInclusive, request.EndRankInclusive - request.StartRankInclusive + 1)) {
        const std::optional<RankingEntry> entry = context.Rankings->Find(context, id);
        if (!entry)
            continue;
        response.UserInfos.push_back({.Rank = rank++,
                                      .Value = static_cast<std::uint16_t>(entry->ClearedHighestDungeonNumber),
                                      .Time = DungeonRecordTime(context, id, entry->ClearedHighestDungeonNumber),
                                      .Id = id,
                                      .Nickname = entry->Member.Nickname,
                                      .DisguiseKitId = entry->ShownKit,
                                      .Grade = entry->ShownGrade});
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
