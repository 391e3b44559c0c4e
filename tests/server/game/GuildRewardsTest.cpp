// What a guild pays its members each day, the rules its name and notice keep on the server, and the rivals that the
// local server brings to the rankings.
#include <gmock/gmock.h>
#include <numeric>

#include "server/game/guild/Guilds.h"
#include "server/game/ranking/Rivals.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/GuildOperations.h"
#include "shared/protocols/RankingOperations.h"

namespace Server {
namespace {

void SetReputation(GameWorld& world, std::int64_t guildId, std::int64_t reputation) {
    world.Game->WithTransaction([&](OperationContext& context) {
        KeptGuild guild = *LoadGuild(context, guildId);
        guild.ReputationPoint = reputation;
        SaveGuild(context, guild);
    });
}

TEST(GuildDailyReward, ComesWithTheFirstReadOfTheGuildEachDay) {
    GameWorld world;
    world.StartGuest();
    const std::int64_t guild = world.FoundGuild("Dailies");
    SetReputation(world, guild, 3000);  // level 4, past the level 2 reward of 10 stamina a day
    const int stamina = world.Client->UserGameData()->Stamina;
    const auto first = world.Call(GetGuildInfoAndMemberInfosRequest{});
    ASSERT_EQ(first.ResultCode, GetGuildInfoAndMemberInfosResultCode::Success);
    ASSERT_TRUE(first.GuildDailyReward);
    EXPECT_EQ(world.Client->UserGameData()->Stamina, stamina + 10);
    EXPECT_FALSE(world.Call(GetGuildInfoAndMemberInfosRequest{}).GuildDailyReward);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    world.Clock.Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(world.Call(GetGuildInfoAndMemberInfosRequest{}).GuildDailyReward);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(GuildDailyReward, ALevelWithoutADailyEffectPaysNothingButCountsTheDay) {
    GameWorld world;
    world.StartGuest();
    world.FoundGuild("Quiet");  // level 1 has only a stage effect
    const auto read = world.Call(GetGuildInfoAndMemberInfosRequest{});
    EXPECT_FALSE(read.GuildDailyReward);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(GuildRules, TheServerCountsNamesAndNoticesAsTheFieldsDo) {
    GameWorld world;
    world.StartGuest();
    TEST_SetGameCurrenciesRequest rich;
    rich.FreeGem = 5000;
    world.Call(rich);
    CreateGuildRequest found;
    found.GuildName = "가나다라마바사아자";  // nine syllables of two units
    EXPECT_EQ(world.CallRefused(found), CreateGuildResultCode::InvalidGuildName);
    found.GuildName = "가나다라마바사아";
    found.GuildNotice = std::string(241, 'n');
    EXPECT_EQ(world.CallRefused(found), CreateGuildResultCode::InvalidGuildNotice);
    found.GuildNotice = std::string(240, 'n');
    const auto founded = world.Call(found);
    ASSERT_EQ(founded.ResultCode, CreateGuildResultCode::Success);
    ChangeGuildNoticeRequest notice;
    notice.GuildId = *founded.GuildId;
    notice.GuildNotice = "";
    EXPECT_EQ(world.Call(notice).ResultCode, ChangeGuildNoticeResultCode::Success);
}

std::vector<std::int64_t> GuildRanks(GameWorld& world, std::int64_t first, std::int64_t last) {
    GetGuildInfosInRankingRangeRequest page;
    page.StartRankInclusive = first;
    page.EndRankInclusive = last;
    const auto answer = world.Call(page);
    EXPECT_EQ(answer.ResultCode, GetGuildInfosInRankingRangeResultCode::Success);
    std::vector<std::int64_t> ranks;
    for (const PublicGuildInfo& guild : answer.GuildInfos)
        ranks.push_back(guild.Rank);
    return ranks;
}

TEST(Rivals, FillTheRankingsOnceAndTheLastPageComesShort) {
    GameWorld world(":memory:", true, true);
    world.StartGuest();
    std::vector<std::int64_t> firstPage(20);
    std::iota(firstPage.begin(), firstPage.end(), 0);
    EXPECT_EQ(GuildRanks(world, 0, 19), firstPage);
    EXPECT_EQ(GuildRanks(world, 20, 39), (std::vector<std::int64_t>{20, 21, 22, 23, 24}));
    EXPECT_TRUE(GuildRanks(world, 40, 59).empty());
    EXPECT_EQ(world.Game->Database().GuildIds().size(), static_cast<std::size_t>(RivalGuildCount));

    ReadMyRankingRequest mine;
    mine.RetrievalCount = 15;
    const auto ranking = world.Call(mine);
    ASSERT_EQ(ranking.ResultCode, ReadMyRankingResultCode::Success);
    ASSERT_TRUE(ranking.MyRankInfo);
    // A newcomer behind every rival outside the champions league, counted from 0.
    EXPECT_EQ(ranking.MyRankInfo->Rank, RivalPlayerCount - ChampionsLeagueRivalCount);
    ASSERT_EQ(ranking.TopRankerInfos.size(), 3u);
    EXPECT_EQ(ranking.TopRankerInfos[0].Rank, 0);
    EXPECT_TRUE(ranking.SeasonEndAt);
    ReadRankingRequest last;
    last.StartRank = 15;
    last.EndRank = 29;
    EXPECT_EQ(world.Call(last).MemberInfos.size(), 8u);  // ranks 15 to 22, the newcomer last
    EXPECT_EQ(world.Game->Database().AccountIds().size(), static_cast<std::size_t>(RivalPlayerCount) + 1);
}

// Anyone may take any account name before the rivals are made: a player who took the name a rival would have been
// given leaves the rankings and the guilds working, and keeps the account.
TEST(Rivals, AreMadeBesideAPlayerWhoTookTheirName) {
    GameWorld world(":memory:", true, true);
    world.StartGuest("rival-1");
    const std::int64_t player = world.Client->UserGameData()->Id;
    ReadMyRankingRequest mine;
    mine.RetrievalCount = 15;
    EXPECT_EQ(world.Call(mine).ResultCode, ReadMyRankingResultCode::Success);
    EXPECT_EQ(world.Game->Database().AccountIds().size(), static_cast<std::size_t>(RivalPlayerCount) + 1);
    EXPECT_EQ(world.Game->Database().GuildIds().size(), static_cast<std::size_t>(RivalGuildCount));
    world.StartGuest("rival-1");
    EXPECT_EQ(world.Client->UserGameData()->Id, player);
}

// A rival's points in its guild count everything since it joined, so they are never fewer than this week's: a guild
// whose members joined this week shows the two alike, one whose members joined a week ago twice as many in all.
TEST(Rivals, CountAtLeastThisWeeksPointsInTheirGuild) {
    GameWorld world(":memory:", true, true);
    world.StartGuest("first");
    GetGuildInfosInRankingRangeRequest page;
    page.StartRankInclusive = 0;
    page.EndRankInclusive = 3;
    const auto ranking = world.Call(page);
    ASSERT_EQ(ranking.GuildInfos.size(), 4u);
    const struct {
        std::size_t Rank;
        std::int64_t Times;
    } cases[] = {{0, 1}, {3, 2}};
    for (const auto& c : cases) {
        world.StartGuest("joiner" + std::to_string(c.Rank));
        JoinGuildRequest join;
        join.GuildId = ranking.GuildInfos[c.Rank].Id;
        const auto joined = world.Call(join);
        ASSERT_EQ(joined.ResultCode, JoinGuildResultCode::Success) << c.Rank;
        for (const PublicGuildMemberInfo& member : joined.MemberInfos) {
            if (member.Id == world.Client->CachedAccountId())
                continue;
            // The fourth guild's leader has not played for a week, and has earned nothing in this one.
            if (c.Rank == 3 && member.Role == GuildMemberRole::Leader) {
                EXPECT_EQ(member.WeeklyContributionPoint, 0);
                EXPECT_EQ(member.ContributionPoint, 1000);
                continue;
            }
            EXPECT_GT(member.WeeklyContributionPoint, 0) << c.Rank;
            EXPECT_EQ(member.ContributionPoint, member.WeeklyContributionPoint * c.Times) << c.Rank;
        }
    }
}

}  // namespace
}  // namespace Server
