// The rankings read through the database's indexes give what a walk over every account gives: the same players in the
// same order, ties and all, the same places and the same pages, before and after scores change.
#include <algorithm>
#include <map>
#include <sstream>

#include "server/game/account/NewAccount.h"
#include "server/game/ranking/Rankings.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/RankingOperations.h"

namespace Server {
namespace {

struct Scores {
    int Chapter = 0;
    std::int64_t StageTime = 0;
    int Dungeon = 0;
};

// Few values, so that many players tie, with some far enough for the champions league.
Scores SeededScores(Base::Random& random) {
    const bool isFar = random.Range(0, 5) == 0;
    return {.Chapter = isFar ? random.Range(ChampionsLeagueChapter, ChampionsLeagueChapter + 3) : random.Range(0, 6),
            .StageTime = random.Range(0, 4) * 100,
            .Dungeon = random.Range(0, 3)};
}

void Score(UserGameData& data, const Scores& scores) {
    data.ClearedHighestChapter = scores.Chapter;
    data.HighestStageTimeInSeconds = scores.StageTime;
    data.ClearedHighestDungeonNumber = scores.Dungeon;
}

struct RankingIndex : testing::Test {
    void SetUp() override {
        world.StartGuest();
        world.Game->WithTransaction([&](OperationContext& context) {
            for (int i = 0; i < 240; ++i) {
                const std::int64_t id = context.Database.InsertAccount(Format("seeded-{0}", i), "salt", "hash");
                UserGameData data = MakeNewAccountData(context, id, LanguageType::English);
                Score(data, SeededScores(random));
                context.Database.SaveAccountData(id, data.ToJson().Dump());
            }
        });
    }

    std::vector<UserGameData> Everyone() {
        std::vector<UserGameData> players;
        world.Game->WithTransaction([&](OperationContext& context) {
            for (const std::int64_t id : context.Database.AccountIds())
                players.push_back(UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(id))));
        });
        return players;
    }

    // The season's seats as the server keeps them, in the list that it has always kept.
    std::vector<std::int64_t> Seats(std::int64_t seasonId) {
        std::vector<std::int64_t> seats;
        world.Game->WithTransaction([&](OperationContext& context) {
            std::istringstream ids(context.Database.ReadSetting(Format("ChampionsLeagueSeats.{0}", seasonId)).value());
            for (std::int64_t id = 0; ids >> id;)
                seats.push_back(id);
        });
        return seats;
    }

    // The whole walk: every account in the order of its id, the group's kept, sorted stably.
    std::vector<std::int64_t> WalkedGroup(std::int64_t seasonId, bool isChampionsLeague) {
        const std::vector<std::int64_t> seats = Seats(seasonId);
        std::vector<UserGameData> players = Everyone();
        std::erase_if(players, [&](const UserGameData& player) {
            return (std::ranges::find(seats, player.Id) != seats.end()) != isChampionsLeague;
        });
        std::ranges::stable_sort(players, [](const UserGameData& a, const UserGameData& b) {
            if (a.ClearedHighestChapter != b.ClearedHighestChapter)
                return a.ClearedHighestChapter > b.ClearedHighestChapter;
            return a.HighestStageTimeInSeconds > b.HighestStageTimeInSeconds;
        });
        std::vector<std::int64_t> ids;
        for (const UserGameData& player : players)
            ids.push_back(player.Id);
        return ids;
    }

    std::vector<std::int64_t> WalkedDungeon() {
        std::vector<UserGameData> players = Everyone();
        std::erase_if(players, [](const UserGameData& player) { return player.ClearedHighestDungeonNumber < 1; });
        std::ranges::stable_sort(players, std::greater{}, &UserGameData::ClearedHighestDungeonNumber);
        std::vector<std::int64_t> ids;
        for (const UserGameData& player : players)
            ids.push_back(player.Id);
        return ids;
    }

    // Read page by page, in pages of the given size, until a short one.
    std::vector<std::int64_t> ReadGroup(bool isChampionsLeague, std::int64_t pageSize) {
        std::map<std::int64_t, int> chapters;
        for (const UserGameData& player : Everyone())
            chapters[player.Id] = player.ClearedHighestChapter;
        std::vector<std::int64_t> ids;
        for (std::int64_t start = 0;; start += pageSize) {
            ReadRankingRequest request;
            request.StartRank = start;
            request.EndRank = start + pageSize - 1;
            request.ReadChampionsLeague = isChampionsLeague;
            const auto page = world.Call(request);
            EXPECT_EQ(page.ResultCode, ReadRankingResultCode::Success);
            for (const PublicRankingMemberInfo& member : page.MemberInfos) {
                EXPECT_EQ(member.Rank, static_cast<std::int64_t>(ids.size()));
                // Each shows the chapter its record holds now, not one read before it changed.
                EXPECT_EQ(member.Chapter, chapters.at(member.Id)) << member.Id;
                ids.push_back(member.Id);
            }
            if (static_cast<std::int64_t>(page.MemberInfos.size()) < pageSize)
                return ids;
        }
    }

    std::vector<std::int64_t> ReadDungeon(std::int64_t pageSize) {
        std::vector<std::int64_t> ids;
        for (std::int64_t start = 0;; start += pageSize) {
            GetUserInfosInUnifiedRankingRangeRequest request;
            request.UnifiedRankingType = UnifiedRankingType::Dungeon;
            request.StartRankInclusive = start;
            request.EndRankInclusive = start + pageSize - 1;
            const auto page = world.Call(request);
            EXPECT_EQ(page.ResultCode, GetUserInfosInUnifiedRankingRangeResultCode::Success);
            for (const PublicUserInfo& info : page.UserInfos) {
                EXPECT_EQ(info.Rank, static_cast<std::int64_t>(ids.size()));
                ids.push_back(info.Id);
            }
            if (static_cast<std::int64_t>(page.UserInfos.size()) < pageSize)
                return ids;
        }
    }

    ReadMyRankingResponse ReadMine(int retrievalCount = 15) {
        ReadMyRankingRequest request;
        request.RetrievalCount = retrievalCount;
        const auto answer = world.Call(request);
        EXPECT_EQ(answer.ResultCode, ReadMyRankingResultCode::Success);
        return answer;
    }

    // Both groups and the dungeon's, in pages of several sizes, and the player's own place and page.
    void ExpectTheWalksAnswers(const std::string& when) {
        const ReadMyRankingResponse mine = ReadMine();
        const std::int64_t season = *mine.RankingSeasonId;
        for (const bool league : {false, true}) {
            const std::vector<std::int64_t> walked = WalkedGroup(season, league);
            for (const std::int64_t pageSize : {7, 100})
                EXPECT_EQ(ReadGroup(league, pageSize), walked)
                    << when << " league " << league << " pages of " << pageSize;
        }
        const std::vector<std::int64_t> group = WalkedGroup(season, *mine.IsChampionsLeague);
        const auto me = std::ranges::find(group, world.Client->SessionInfo()->AccountId);
        ASSERT_NE(me, group.end()) << when;
        const std::int64_t myRank = me - group.begin();
        ASSERT_TRUE(mine.MyRankInfo) << when;
        EXPECT_EQ(mine.MyRankInfo->Rank, myRank) << when;
        const std::int64_t first = std::max<std::int64_t>(0, myRank - 7);
        std::vector<std::int64_t> around;
        for (const PublicRankingMemberInfo& member : mine.MemberInfos) {
            EXPECT_EQ(member.Rank, first + static_cast<std::int64_t>(around.size())) << when;
            around.push_back(member.Id);
        }
        const std::vector<std::int64_t> expected(group.begin() + first,
                                                 group.begin() + std::min<std::int64_t>(first + 15, std::ssize(group)));
        EXPECT_EQ(around, expected) << when;
        ASSERT_EQ(mine.TopRankerInfos.size(), std::min<std::size_t>(3, group.size())) << when;
        for (std::size_t i = 0; i < mine.TopRankerInfos.size(); ++i)
            EXPECT_EQ(mine.TopRankerInfos[i].Id, group[i]) << when;
        for (const std::int64_t pageSize : {9, 100})
            EXPECT_EQ(ReadDungeon(pageSize), WalkedDungeon()) << when << " dungeon pages of " << pageSize;
    }

    GameWorld world;
    Base::Random random{11};
};

TEST_F(RankingIndex, GivesWhatTheWalkOverEveryAccountGivesAsScoresChange) {
    ExpectTheWalksAnswers("seeded");
    const std::vector<std::int64_t> seats = Seats(*ReadMine().RankingSeasonId);
    ASSERT_GT(seats.size(), 10u);

    // The player ties with others, in each group's middle and at its end, and seeded players move past one another.
    for (const Scores scores : {Scores{3, 200, 1}, Scores{0, 0, 0}, Scores{6, 300, 2}}) {
        world.EditStoredData([&](UserGameData& data) { Score(data, scores); });
        ExpectTheWalksAnswers(Format("at {0} {1}", scores.Chapter, scores.StageTime));
    }
    world.Game->WithTransaction([&](OperationContext& context) {
        for (const std::int64_t id : context.Database.AccountIds())
            if (id % 3 == 0) {
                UserGameData data = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(id)));
                Score(data, SeededScores(random));
                context.Database.SaveAccountData(id, data.ToJson().Dump());
            }
        context.Database.DeleteAccount(seats.front());
    });
    ExpectTheWalksAnswers("changed");
    // The seats stay those of the season's first read.
    EXPECT_EQ(Seats(*ReadMine().RankingSeasonId), seats);
}

}  // namespace
}  // namespace Server
