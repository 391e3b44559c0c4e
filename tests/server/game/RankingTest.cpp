#include "server/game/account/SampleAccounts.h"
#include "server/game/ranking/Rankings.h"
#include "server/game/ranking/Rivals.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/RankingOperations.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Server {
namespace {

// A season's place is paid on the first look at the ranking after the season has ended, and only once; the first
// look of all only enters the player in the season.
TEST(RankingSeasons, TheEndedSeasonsPlaceIsPaidOnceOnTheFirstLookAfterItsEnd) {
    GameWorld world;
    MakeSampleAccount(*world.Game, SampleAccountStage::MidGame, "mid", "mid-secret");
    world.StartGuest("newcomer");
    ReadMyRankingRequest mine;
    mine.RetrievalCount = 15;
    const auto entered = world.Call(mine);
    ASSERT_EQ(entered.ResultCode, ReadMyRankingResultCode::Success);
    EXPECT_FALSE(entered.LastSeasonRankReward);
    EXPECT_FALSE(entered.LastSeasonRank);
    const std::int64_t place = entered.MyRankInfo->Rank;
    EXPECT_FALSE(world.Call(mine).LastSeasonRankReward);

    // Still inside the season: nothing is due.
    world.Clock.Set(*entered.SeasonEndAt - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(world.Call(mine).LastSeasonRankReward);

    const std::int64_t freeGems = world.Client->UserGameData()->FreeGem;
    world.Clock.Set(*entered.SeasonEndAt + TimeSpan::FromSeconds(1));
    const auto next = world.Call(mine);
    ASSERT_EQ(next.ResultCode, ReadMyRankingResultCode::Success);
    EXPECT_NE(next.RankingSeasonId, entered.RankingSeasonId);
    ASSERT_TRUE(next.LastSeasonRankReward);
    EXPECT_EQ(next.LastSeasonRank, place);
    const auto& expected =
        StaticDataRepository::Instance().Rankings().GetSeasonRewardForRank(*entered.RankingSeasonId, false, place);
    EXPECT_EQ(next.LastSeasonRankReward->AcquiredFreeGems, expected.Rewards->FreeGems);
    EXPECT_GT(next.LastSeasonRankReward->AcquiredFreeGems, 0);
    // Having played a season, the player is welcomed into the next one, once.
    const auto* welcome = StaticDataRepository::Instance().ItemWrappers().Find(NewSeasonEnterRewardId);
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(next.NewSeasonEnterReward);
    EXPECT_EQ(next.NewSeasonEnterReward->AcquiredFreeGems, welcome->FreeGems);
    EXPECT_FALSE(next.RankingDailyReward);  // outside the champions league
    const std::int64_t paid = expected.Rewards->FreeGems + welcome->FreeGems;
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, freeGems + paid);
    EXPECT_EQ(world.CachedData(), world.StoredDataButTheSeasons());

    const UserGameData stored = UserGameData::FromJson(JsonValue::Parse(world.StoredData()));
    EXPECT_EQ(stored.LastSeasonId, next.RankingSeasonId);
    EXPECT_EQ(stored.LastSeasonRank, place);
    EXPECT_EQ(stored.FreeGem, freeGems + paid);
    EXPECT_FALSE(stored.WasLastSeasonChampions);

    const auto again = world.Call(mine);
    EXPECT_FALSE(again.LastSeasonRankReward);
    EXPECT_FALSE(again.NewSeasonEnterReward);
    EXPECT_EQ(again.LastSeasonRank, place);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, freeGems + paid);
    EXPECT_EQ(world.CachedData(), world.StoredDataButTheSeasons());
}

ReadMyRankingResponse ReadMine(GameWorld& world) {
    ReadMyRankingRequest mine;
    mine.RetrievalCount = 15;
    const auto answer = world.Call(mine);
    EXPECT_EQ(answer.ResultCode, ReadMyRankingResultCode::Success);
    return answer;
}

ReadRankingResponse ReadRange(GameWorld& world, std::int64_t start, std::int64_t end, bool champions) {
    ReadRankingRequest page;
    page.StartRank = start;
    page.EndRank = end;
    page.ReadChampionsLeague = champions;
    const auto answer = world.Call(page);
    EXPECT_EQ(answer.ResultCode, ReadRankingResultCode::Success);
    return answer;
}

std::int64_t FreeGemsOf(const std::optional<AcquiredItemWrapper>& paid) {
    return paid ? paid->AcquiredFreeGems : 0;
}

// The free gems of a place's season reward, as the data gives them.
std::int64_t SeasonRewardGems(std::int64_t seasonId, std::int64_t rank) {
    return StaticDataRepository::Instance().Rankings().GetSeasonRewardForRank(seasonId, false, rank).Rewards->FreeGems;
}

// Both rankings, whole, after the player's first look has entered the season.
std::vector<PublicRankingMemberInfo> ReadEveryone(GameWorld& world) {
    ReadMine(world);
    std::vector<PublicRankingMemberInfo> rows;
    for (const bool champions : {true, false}) {
        const auto page = ReadRange(world, 0, 99, champions);
        rows.insert(rows.end(), page.MemberInfos.begin(), page.MemberInfos.end());
    }
    return rows;
}

// The rivals of a fresh server read as different players: a name each, and heroes grown with the chapters they have
// cleared, so that their battle power falls down the ranking instead of being one figure for all.
TEST(Rivals, EachHasItsOwnNameAndPowerThatGrowsWithItsChapter) {
    GameWorld world(":memory:", true, true);
    world.StartGuest("newcomer");
    std::vector<PublicRankingMemberInfo> rows = ReadEveryone(world);
    std::erase_if(rows, [&](const auto& row) { return row.Id == world.Client->CachedAccountId(); });
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(RivalPlayerCount));
    std::set<std::string> names;
    for (const auto& row : rows)
        names.insert(row.Nickname.substr(0, row.Nickname.find('#')));
    EXPECT_EQ(names.size(), rows.size());
    std::ranges::sort(rows, std::greater{}, &PublicRankingMemberInfo::Chapter);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].Chapter + 4 <= rows[i - 1].Chapter) {
            EXPECT_LT(rows[i].BattlePower, rows[i - 1].BattlePower) << rows[i].Nickname;
        }
    }
    std::set<std::int64_t> powers;
    for (const auto& row : rows)
        powers.insert(row.BattlePower);
    EXPECT_GT(powers.size(), rows.size() / 2);
}

// Rivals and a sample account's circle weigh their teams by the one rule: whoever is four chapters further on has the
// stronger team, however each came by it.
TEST(Rivals, OutpowerTheSampleAccountsTheyHavePassed) {
    GameWorld world(":memory:", true, true);
    MakeSampleAccount(*world.Game, SampleAccountStage::LateGame, "late", "secret-of-late");
    world.StartGuest("late");
    std::vector<PublicRankingMemberInfo> rows = ReadEveryone(world);
    ASSERT_GT(rows.size(), static_cast<std::size_t>(RivalPlayerCount));
    for (const auto& ahead : rows)
        for (const auto& behind : rows)
            if (ahead.Chapter >= behind.Chapter + 4) {
                EXPECT_GT(ahead.BattlePower, behind.BattlePower)
                    << ahead.Nickname << " at " << ahead.Chapter << " against " << behind.Nickname << " at "
                    << behind.Chapter;
            }
}

// The league of a season seats whoever has cleared chapter 60 when its first ranking is read, the rivals far on among
// them; a player who gets there later plays on in the normal ranking and is seated from the next season on. Each
// ranking holds only its own group, paged to a short last page and an empty one past it.
TEST(ChampionsLeague, SeatsWhoHasComeFarWhenTheSeasonBeginsAndRanksItApart) {
    GameWorld world(":memory:", true, true);
    world.StartGuest("champion");
    const std::int64_t champion = world.Client->CachedAccountId();
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 65; });
    world.StartGuest("climber");
    const std::int64_t climber = world.Client->CachedAccountId();
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = ChampionsLeagueChapter - 1; });

    const auto normal = ReadMine(world);
    EXPECT_EQ(normal.IsChampionsLeague, false);
    EXPECT_EQ(normal.RankingGroupId, 1);
    EXPECT_EQ(normal.MyRankInfo->Rank, 0);  // ahead of every rival outside the league
    EXPECT_FALSE(normal.RankingDailyReward);
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = ChampionsLeagueChapter + 1; });

    const std::int64_t leagueSize = ChampionsLeagueRivalCount + 1;
    std::vector<PublicRankingMemberInfo> league;
    for (std::int64_t start = 0; start < 45; start += 15) {
        const auto page = ReadRange(world, start, start + 14, true);
        EXPECT_EQ(page.IsChampionsLeague, true);
        EXPECT_EQ(page.RankingGroupId, 1);  // the reader's own group
        EXPECT_EQ(page.MemberInfos.size(),
                  static_cast<std::size_t>(std::clamp<std::int64_t>(leagueSize - start, 0, 15)))
            << start;
        league.insert(league.end(), page.MemberInfos.begin(), page.MemberInfos.end());
    }
    ASSERT_EQ(league.size(), static_cast<std::size_t>(leagueSize));
    for (std::size_t i = 0; i < league.size(); ++i) {
        EXPECT_EQ(league[i].Rank, static_cast<std::int64_t>(i));
        EXPECT_GE(league[i].Chapter, ChampionsLeagueChapter);
        EXPECT_NE(league[i].Id, climber);
        EXPECT_GT(league[i].BattlePower, 0);
    }
    EXPECT_EQ(league[0].Chapter, ChampionsLeagueChapter + ChampionsLeagueRivalCount - 1);
    EXPECT_EQ(std::ranges::count(league, champion, &PublicRankingMemberInfo::Id), 1);

    const auto own = ReadRange(world, 0, 99, false);
    EXPECT_EQ(own.IsChampionsLeague, false);
    EXPECT_EQ(own.MemberInfos.size(), static_cast<std::size_t>(RivalPlayerCount - ChampionsLeagueRivalCount + 1));
    EXPECT_EQ(std::ranges::count(own.MemberInfos, champion, &PublicRankingMemberInfo::Id), 0);
    EXPECT_EQ(world.CachedData(), world.StoredDataButTheSeasons());

    // The next season seats the climber.
    world.Clock.Set(*normal.SeasonEndAt + TimeSpan::FromSeconds(1));
    const auto seated = ReadMine(world);
    EXPECT_EQ(seated.IsChampionsLeague, true);
    EXPECT_EQ(seated.RankingGroupId, 2);
    EXPECT_EQ(world.Client->UserGameData()->RankingGroupId, 2);
    ASSERT_TRUE(seated.MyRankInfo);
    ASSERT_FALSE(seated.MemberInfos.empty());
    EXPECT_EQ(seated.MemberInfos.back().Rank, leagueSize);  // the league's last place, its size grown by one
    EXPECT_EQ(std::ranges::count(seated.MemberInfos, climber, &PublicRankingMemberInfo::Id), 1);
    // Its own group is the league now.
    EXPECT_EQ(ReadRange(world, 0, 99, false).MemberInfos.size(), static_cast<std::size_t>(leagueSize + 1));
    // Paid for its place in the normal ranking of the season it played, where it was first.
    EXPECT_EQ(seated.LastSeasonRank, 0);
    EXPECT_EQ(FreeGemsOf(seated.LastSeasonRankReward), StaticDataRepository::Instance()
                                                           .Rankings()
                                                           .GetSeasonRewardForRank(*normal.RankingSeasonId, false, 0)
                                                           .Rewards->FreeGems);
    EXPECT_FALSE(UserGameData::FromJson(JsonValue::Parse(world.StoredData())).WasLastSeasonChampions);
}

// A seat pays its place's daily reward on the first look of each UTC day and its season reward from the league's
// group on the first look after the season ended; each once, on the server, and the client ends up with the same.
TEST(ChampionsLeague, PaysTheDailyRewardOnceADayAndTheSeasonRewardOnceAfterTheEnd) {
    GameWorld world(":memory:", true, true);
    world.StartGuest("champion");
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 70; });
    const auto& rankings = StaticDataRepository::Instance().Rankings();
    std::int64_t gems = world.Client->UserGameData()->FreeGem;

    const auto first = ReadMine(world);
    ASSERT_EQ(first.IsChampionsLeague, true);
    const std::int64_t season = *first.RankingSeasonId, rank = first.MyRankInfo->Rank;
    EXPECT_FALSE(first.LastSeasonRankReward);
    EXPECT_FALSE(first.NewSeasonEnterReward);
    ASSERT_TRUE(first.RankingDailyReward);
    EXPECT_EQ(FreeGemsOf(first.RankingDailyReward),
              rankings.GetDailyRewardForRank(season, true, rank).Rewards->FreeGems);
    EXPECT_EQ(first.RankingDailyRewardReceivedAt, world.Clock.UtcNow());
    gems += FreeGemsOf(first.RankingDailyReward);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gems);

    // Later that day, and late in the evening: nothing more.
    world.Clock.Set(world.Clock.UtcNow().Date() + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
    EXPECT_FALSE(ReadMine(world).RankingDailyReward);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gems);

    // The next day pays again, once.
    world.Clock.Set(world.Clock.UtcNow() + TimeSpan::FromMinutes(2));
    const auto nextDay = ReadMine(world);
    EXPECT_EQ(FreeGemsOf(nextDay.RankingDailyReward), FreeGemsOf(first.RankingDailyReward));
    gems += FreeGemsOf(nextDay.RankingDailyReward);
    EXPECT_FALSE(ReadMine(world).RankingDailyReward);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gems);
    EXPECT_EQ(world.CachedData(), world.StoredDataButTheSeasons());

    world.Clock.Set(*first.SeasonEndAt + TimeSpan::FromSeconds(1));
    const auto next = ReadMine(world);
    ASSERT_NE(next.RankingSeasonId, season);
    EXPECT_EQ(next.IsChampionsLeague, true);
    EXPECT_EQ(next.LastSeasonRank, rank);
    EXPECT_EQ(FreeGemsOf(next.LastSeasonRankReward),
              rankings.GetSeasonRewardForRank(season, true, rank).Rewards->FreeGems);
    EXPECT_GT(FreeGemsOf(next.LastSeasonRankReward),
              rankings.GetSeasonRewardForRank(season, false, rank).Rewards->FreeGems);
    EXPECT_TRUE(next.NewSeasonEnterReward);
    EXPECT_TRUE(next.RankingDailyReward);
    gems += FreeGemsOf(next.LastSeasonRankReward) + FreeGemsOf(next.NewSeasonEnterReward) +
            FreeGemsOf(next.RankingDailyReward);
    const auto again = ReadMine(world);
    EXPECT_FALSE(again.LastSeasonRankReward || again.NewSeasonEnterReward || again.RankingDailyReward);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gems);
    const UserGameData stored = UserGameData::FromJson(JsonValue::Parse(world.StoredData()));
    EXPECT_EQ(stored.FreeGem, gems);
    EXPECT_TRUE(stored.WasLastSeasonChampions);
    EXPECT_EQ(stored.LastSeasonId, next.RankingSeasonId);
    EXPECT_EQ(world.CachedData(), world.StoredDataButTheSeasons());
}

// The data's seasons are written against the year the game is started in, so a home kept across New Year meets the
// same seasons under a later data year. Their ids must not go back, a season must not be paid twice or early, and the
// ended season must be paid as itself.
class RankingAcrossNewYear : public ::testing::Test {
protected:
    // Starts the game again in the year of the clock: the data is read anew, counted from that year.
    void Relaunch() {
        SetDataYear(world.Clock.UtcNow());
        relaunches.Layers.emplace_back(std::make_unique<EditedSampleData>())->Load();
    }

    // Outlives the world, and gives the data back layer by layer, the last first.
    struct Relaunches {
        std::vector<std::unique_ptr<EditedSampleData>> Layers;
        const int KeptYear = DataYear();
        ~Relaunches() {
            while (!Layers.empty())
                Layers.pop_back();
            SetDataYear(DateTime(KeptYear, 1, 1));
        }
    } relaunches;
    GameWorld world{":memory:", true, true};
};

TEST_F(RankingAcrossNewYear, KeepsGrowingSeasonIdsAndPaysEachEndedSeasonOnceAsItself) {
    world.StartGuest("late");
    world.Clock.Set(DateTime(2026, 12, 31, 23, 50));
    Relaunch();
    const auto december = ReadMine(world);
    const std::int64_t decemberRank = december.MyRankInfo->Rank;
    EXPECT_EQ(december.SeasonEndAt, DateTime(2027, 1, 1));

    // Played on across midnight without a restart: January follows December.
    world.Clock.Set(DateTime(2027, 1, 1, 0, 10));
    const auto january = ReadMine(world);
    EXPECT_EQ(*january.RankingSeasonId, *december.RankingSeasonId + 1);
    EXPECT_EQ(january.LastSeasonRank, decemberRank);
    EXPECT_EQ(FreeGemsOf(january.LastSeasonRankReward), SeasonRewardGems(*december.RankingSeasonId, decemberRank));
    EXPECT_TRUE(january.NewSeasonEnterReward);

    // Started again in the new year: the same season, with nothing more to pay.
    Relaunch();
    const std::int64_t gems = world.Client->UserGameData()->FreeGem;
    const auto relaunchedJanuary = ReadMine(world);
    EXPECT_EQ(relaunchedJanuary.RankingSeasonId, january.RankingSeasonId);
    EXPECT_EQ(relaunchedJanuary.SeasonEndAt, DateTime(2027, 2, 1));
    EXPECT_FALSE(relaunchedJanuary.LastSeasonRankReward);
    EXPECT_FALSE(relaunchedJanuary.NewSeasonEnterReward);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gems);
    // The season that ended last year is still there to show its rewards.
    ASSERT_TRUE(StaticDataRepository::Instance().Rankings().FindRankingSeason(*december.RankingSeasonId));
    EXPECT_EQ(StaticDataRepository::Instance().Rankings().GetRankingSeason(*december.RankingSeasonId).EndAt,
              DateTime(2027, 1, 1));

    world.Clock.Set(DateTime(2027, 2, 1, 0, 10));
    const auto february = ReadMine(world);
    EXPECT_EQ(*february.RankingSeasonId, *january.RankingSeasonId + 1);
    EXPECT_TRUE(february.LastSeasonRankReward);
    EXPECT_EQ(UserGameData::FromJson(JsonValue::Parse(world.StoredData())).LastSeasonId, february.RankingSeasonId);
}

// A home kept from before the ids counted on across years holds the season's row number, counted from the January of
// the year its data was read in then.
TEST_F(RankingAcrossNewYear, SettlesTheSeasonAKeptRowNumberStoodFor) {
    world.StartGuest("late");
    world.Clock.Set(DateTime(2027, 1, 1, 0, 10));
    Relaunch();
    const struct {
        std::int64_t KeptId;
        bool IsPaid;
    } cases[] = {
        {12, true},   // December of the year before
        {13, false},  // this January, looked at before the restart
        {1, false},   // this January, looked at after a restart in the new year
    };
    for (const auto& c : cases) {
        world.EditStoredData([&](UserGameData& data) { data.LastSeasonId = c.KeptId; });
        const auto january = ReadMine(world);
        EXPECT_EQ(january.LastSeasonRankReward.has_value(), c.IsPaid) << c.KeptId;
        EXPECT_EQ(january.NewSeasonEnterReward.has_value(), c.IsPaid) << c.KeptId;
        EXPECT_EQ(UserGameData::FromJson(JsonValue::Parse(world.StoredData())).LastSeasonId, january.RankingSeasonId);
        EXPECT_FALSE(ReadMine(world).LastSeasonRankReward) << c.KeptId;
    }
}

const RankingSeasonStaticData& LastSeason() {
    const RankingSeasonStaticData* last = nullptr;
    for (const auto& [id, season] : StaticDataRepository::Instance().Rankings().RankingSeasons())
        last = &season;
    return *last;
}

// Past the data's last season the ranking still opens, on that season with its clock run out: the season the player
// last looked at is settled once, and a seat in the league is paid no more days.
TEST(RankingSeasons, ThePastLastSeasonStaysTheCurrentOneAndPaysNoMoreDays) {
    GameWorld world(":memory:", true, true);
    world.StartGuest("champion");
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 70; });
    const auto entered = ReadMine(world);
    ASSERT_EQ(entered.IsChampionsLeague, true);
    ASSERT_TRUE(entered.RankingDailyReward);
    const RankingSeasonStaticData& last = LastSeason();
    ASSERT_NE(entered.RankingSeasonId, last.RankingSeasonId);

    for (const TimeSpan after : {TimeSpan::FromSeconds(0), TimeSpan::FromDays(400)}) {
        world.Clock.Set(last.EndAt + after);
        const std::int64_t gems = world.Client->UserGameData()->FreeGem;
        const auto past = ReadMine(world);
        EXPECT_EQ(past.RankingSeasonId, last.RankingSeasonId);
        EXPECT_EQ(past.SeasonEndAt, last.EndAt);
        ASSERT_TRUE(past.MyRankInfo);
        EXPECT_FALSE(past.RankingDailyReward);
        // The season the player entered is paid on the first of these looks only.
        EXPECT_EQ(past.LastSeasonRankReward.has_value(), after == TimeSpan::FromSeconds(0));
        EXPECT_EQ(past.LastSeasonRank, entered.MyRankInfo->Rank);
        EXPECT_EQ(world.Client->UserGameData()->FreeGem,
                  gems + FreeGemsOf(past.LastSeasonRankReward) + FreeGemsOf(past.NewSeasonEnterReward));

        ReadRankingRequest league;
        league.StartRank = 0;
        league.EndRank = 14;
        league.ReadChampionsLeague = true;
        EXPECT_EQ(world.Call(league).ResultCode, ReadRankingResultCode::Success);
    }
    EXPECT_EQ(UserGameData::FromJson(JsonValue::Parse(world.StoredData())).LastSeasonId, last.RankingSeasonId);
}

}  // namespace
}  // namespace Server
