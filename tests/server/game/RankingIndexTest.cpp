// The rankings held beside the database give what a walk over every account gives: the same players in the same
// order, ties and all, the same places and the same pages, before and after scores change, whether a change is kept
// or undone, and again once the database is opened anew.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "server/game/account/NewAccount.h"
#include "server/game/ranking/Rankings.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/RankingOperations.h"

namespace Server {
namespace {

// Checks ranking queries against slow, plain answers worked out from the same records. The first
// fixture goes through a running game: it seeds accounts, reads rankings by request as a client
// does, and compares them with a sort of the stored accounts. The second works on GameDatabase
// directly and mirrors its writes in a plain copy, from which the expected orders are computed. In
// both, changes come first and a full comparison follows. Fixed random seeds let a failure be
// repeated.
struct Scores {
    int Chapter = 0;
    std::int64_t StageTime = 0;
    int Dungeon = 0;
};

// Few values, so that many players tie, with some far enough for the champions league.
Scores SeededScores(Base::Random& random) {
    // Range leaves out its upper bound, so this holds for about one player in five, and the near
    // chapters run from 0 to 5.
    const bool isFar = random.Range(0, 5) == 0;
    return {.Chapter = isFar ? random.Range(ChampionsLeagueChapter, ChampionsLeagueChapter + 3) : random.Range(0, 6),
            .StageTime = random.Range(0, 4) * 100,
            .Dungeon = random.Range(0, 3)};
}

// Touches just the three ranked fields, so the rest of the record stays as it was when it is saved
// again.
void Score(UserGameData& data, const Scores& scores) {
    data.ClearedHighestChapter = scores.Chapter;
    data.HighestStageTimeInSeconds = scores.StageTime;
    data.ClearedHighestDungeonNumber = scores.Dungeon;
}

struct RankingIndex : testing::Test {
    // The guest is started before the seeding, so the rankings hold the client's own player beside
    // the 240 seeded ones.
    void SetUp() override {
        world.StartGuest();
        world.Game->WithTransaction([&](OperationContext& context) {
            for (int i = 0; i < 240; ++i) {
                const std::int64_t id = context.Database.InsertAccount(Format("seeded-{0}", i), "salt", "hash");
                // A complete new-account record comes first and the scores go on top of it,
                // because the walks parse these records back as whole UserGameData.
                UserGameData data = MakeNewAccountData(context, id, LanguageType::English);
                Score(data, SeededScores(random));
                context.Database.SaveAccountData(id, data.ToJson().Dump());
            }
        });
    }

    // Dereferences each loaded record, so an account without one must not exist in this fixture.
    // The ids' order is kept, which the stable sorts below rely on for ties.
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
            // The setting holds the ids as text parted by whitespace. value() throws when the
            // setting is absent, so a ranking of that season must have been read before this is
            // called.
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
        // Being seated is compared with the group asked for: the league keeps those on the list,
        // the normal ranking keeps those who are not. The chapter plays no part, so an unseated
        // player at a league chapter still belongs to the normal group.
        std::erase_if(players, [&](const UserGameData& player) {
            return (std::ranges::find(seats, player.Id) != seats.end()) != isChampionsLeague;
        });
        // Returns false both ways for equal chapter and time, so the stable sort leaves such
        // players in id order, the lower id ahead.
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

    // One ranking for both groups: seats are not looked at, and whoever has cleared no dungeon is
    // left out. Equal dungeon numbers stay in id order.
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
        // Taken from the stored records before the first page is asked for, so that each row can
        // be held against what the database has now.
        std::map<std::int64_t, int> chapters;
        for (const UserGameData& player : Everyone())
            chapters[player.Id] = player.ClearedHighestChapter;
        std::vector<std::int64_t> ids;
        // A full last page cannot be told from a middle one, so a group of 14 in pages of 7 takes
        // three reads: ranks 0 to 6, 7 to 13, and an empty page that ends the loop.
        for (std::int64_t start = 0;; start += pageSize) {
            ReadRankingRequest request;
            request.StartRank = start;
            // The end rank is inclusive, hence the minus one; without it neighbouring pages would
            // share a row.
            request.EndRank = start + pageSize - 1;
            request.ReadChampionsLeague = isChampionsLeague;
            const auto page = world.Call(request);
            EXPECT_EQ(page.ResultCode, ReadRankingResultCode::Success);
            for (const PublicRankingMemberInfo& member : page.MemberInfos) {
                // Ranks count from zero and run on across pages, so the number of rows gathered so
                // far is the rank the next one must have.
                EXPECT_EQ(member.Rank, static_cast<std::int64_t>(ids.size()));
                // Each shows the chapter its record holds now, not one read before it changed.
                EXPECT_EQ(member.Chapter, chapters.at(member.Id)) << member.Id;
                ids.push_back(member.Id);
            }
            if (static_cast<std::int64_t>(page.MemberInfos.size()) < pageSize)
                return ids;
        }
    }

    // Pages through the unified ranking in the same way as ReadGroup, with the rank checked
    // against the rows already gathered.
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
        // Must come before the walks: it gives the season whose seats they look up, and that
        // season's first read is what leaves a seat list to be found.
        const ReadMyRankingResponse mine = ReadMine();
        const std::int64_t season = *mine.RankingSeasonId;
        for (const bool league : {false, true}) {
            const std::vector<std::int64_t> walked = WalkedGroup(season, league);
            for (const std::int64_t pageSize : {7, 100})
                EXPECT_EQ(ReadGroup(league, pageSize), walked)
                    << when << " league " << league << " pages of " << pageSize;
        }
        // The player's own place is looked for in the group the answer names, since ranks are
        // counted apart in each group.
        const std::vector<std::int64_t> group = WalkedGroup(season, *mine.IsChampionsLeague);
        const auto me = std::ranges::find(group, world.Client->SessionInfo()->AccountId);
        // A fatal assertion leaves this helper alone; the calling test goes on to its next step.
        ASSERT_NE(me, group.end()) << when;
        const std::int64_t myRank = me - group.begin();
        ASSERT_TRUE(mine.MyRankInfo) << when;
        EXPECT_EQ(mine.MyRankInfo->Rank, myRank) << when;
        // The page of 15 starts seven places ahead of the player but never before the first. Rank
        // 20 gives ranks 13 to 27, and rank 3 gives 0 to 14. Near the end it is cut short instead
        // of moved up: rank 98 of 100 players gives the nine ranks 91 to 99.
        const std::int64_t first = std::max<std::int64_t>(0, myRank - 7);
        std::vector<std::int64_t> around;
        for (const PublicRankingMemberInfo& member : mine.MemberInfos) {
            EXPECT_EQ(member.Rank, first + static_cast<std::int64_t>(around.size())) << when;
            around.push_back(member.Id);
        }
        const std::vector<std::int64_t> expected(group.begin() + first,
                                                 group.begin() + std::min<std::int64_t>(first + 15, std::ssize(group)));
        EXPECT_EQ(around, expected) << when;
        // A group of fewer than three shows all it has. The size is asserted because the loop
        // below indexes both lists by it.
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
    // Makes sure that the league is large enough for ties and more than one page of 7 or 9; with a
    // handful of seats its half of the comparison would prove little.
    ASSERT_GT(seats.size(), 10u);

    // The player ties with others, in each group's middle and at its end, and seeded players move past one another.
    for (const Scores scores : {Scores{3, 200, 1}, Scores{0, 0, 0}, Scores{6, 300, 2}}) {
        // Near seeded players have chapters 0 to 5 and times up to 300. So 3 with 200 lands among
        // them, 0 with 0 ties with the lowest, and 6 stands above all of the near ones.
        world.EditStoredData([&](UserGameData& data) { Score(data, scores); });
        ExpectTheWalksAnswers(Format("at {0} {1}", scores.Chapter, scores.StageTime));
    }
    // Rescoring about a third of the accounts can carry players over the league's chapter in
    // either direction, while the seats, and so the groups, must stay as they were.
    world.Game->WithTransaction([&](OperationContext& context) {
        for (const std::int64_t id : context.Database.AccountIds())
            if (id % 3 == 0) {
                UserGameData data = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(id)));
                Score(data, SeededScores(random));
                context.Database.SaveAccountData(id, data.ToJson().Dump());
            }
        // Removes a seated account. The seat list goes on naming it, yet it must vanish from the
        // league, as the walk starts from the accounts that exist.
        context.Database.DeleteAccount(seats.front());
    });
    ExpectTheWalksAnswers("changed");
    // The seats stay those of the season's first read.
    EXPECT_EQ(Seats(*ReadMine().RankingSeasonId), seats);
}

// A database of bare records, changed at random, against a plain sort of what it has kept.
class RankingIndexes : public testing::Test {
protected:
    // Seats are given to this season directly, without a running game, so the number has to agree
    // only between the calls that seat and those that ask.
    static constexpr std::int64_t Season = 7;

    // An empty field is a key missing from the record, which is not the same as zero. Without a
    // chapter the player is in neither group, without a stage time they rank below all others of
    // their chapter, and without a dungeon they are out of the dungeon ranking.
    struct Player {
        std::optional<int> Chapter;
        std::optional<std::int64_t> StageTime;
        std::optional<int> Dungeon;
    };
    struct Guild {
        std::int64_t Reputation = 0;
        bool IsClosed = false;
    };
    // What the database has kept.
    struct Kept {
        // Holds accounts with and without a record; a save to an id that is not here is expected
        // to leave nothing behind.
        std::set<std::int64_t> Accounts;
        std::map<std::int64_t, Player> Players;  // those with a record
        // Deleting an account does not take its id out of here. The seat then has no effect on a
        // ranking, because groups are built from Players.
        std::set<std::int64_t> Seats;
        std::map<std::int64_t, Guild> Guilds;
    };

    // The connection is closed before the files go, along with the two side files that SQLite
    // keeps next to a database in write-ahead mode. Removing one that does not exist is no error.
    ~RankingIndexes() override {
        database.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix);
    }

    // Few values, so that many tie; some records lack a stage time or a chapter, as hand-edited ones might.
    Player RandomPlayer() {
        Player player;
        if (random.Range(0, 12) != 0)
            player.Chapter = random.Range(-1, 6);
        if (random.Range(0, 12) != 0)
            player.StageTime = random.Range(0, 4) * 100;
        if (random.Range(0, 12) != 0)
            player.Dungeon = random.Range(0, 3);
        return player;
    }

    // Leaves out the key of an empty field instead of writing zero or null. Chapter 3 alone gives
    // {"Nickname":"x","ClearedHighestChapter":3}.
    static std::string RecordOf(const Player& player) {
        std::string record = R"({"Nickname":"x")";
        if (player.Chapter)
            record += Format(R"(,"ClearedHighestChapter":{0})", *player.Chapter);
        if (player.StageTime)
            record += Format(R"(,"HighestStageTimeInSeconds":{0})", *player.StageTime);
        if (player.Dungeon)
            record += Format(R"(,"ClearedHighestDungeonNumber":{0})", *player.Dungeon);
        return record + "}";
    }

    // The outer braces are doubled because the text goes through Format, which reads a single one
    // as a placeholder. Reputation 200 and open gives
    // {"Name":"g","ReputationPoint":200,"IsClosed":false}.
    static std::string RecordOf(const Guild& guild) {
        return Format(R"({{"Name":"g","ReputationPoint":{0},"IsClosed":{1}}})", guild.Reputation,
                      guild.IsClosed ? "true" : "false");
    }

    // A strict order for players who have a chapter; both are dereferenced, so callers filter
    // first. Higher chapter, then higher time, then lower id: at chapter 3 and time 200, account 5
    // is ahead of account 9. Nobody is ahead of themselves at equal scores.
    static bool IsAhead(const std::pair<std::int64_t, Player>& a, const std::pair<std::int64_t, Player>& b) {
        // Stands in for a missing stage time, so such a player comes after one with time 0 as
        // well.
        constexpr std::int64_t None = std::numeric_limits<std::int64_t>::min();
        if (*a.second.Chapter != *b.second.Chapter)
            return *a.second.Chapter > *b.second.Chapter;
        if (a.second.StageTime.value_or(None) != b.second.StageTime.value_or(None))
            return a.second.StageTime.value_or(None) > b.second.StageTime.value_or(None);
        return a.first < b.first;
    }

    // Reads kept at the moment of the call, which is what lets ChangeAtRandom swap in a state that
    // is not yet committed.
    std::vector<std::pair<std::int64_t, Player>> SortedGroup(bool isChampionsLeague) const {
        std::vector<std::pair<std::int64_t, Player>> group;
        for (const auto& [id, player] : kept.Players)
            if (player.Chapter && kept.Seats.contains(id) == isChampionsLeague)
                group.emplace_back(id, player);
        // An unstable sort is enough here, as IsAhead settles ties by id.
        std::ranges::sort(group, IsAhead);
        return group;
    }

    static std::vector<std::int64_t> Ids(const auto& sorted) {
        std::vector<std::int64_t> ids;
        for (const auto& [id, entry] : sorted)
            ids.push_back(id);
        return ids;
    }

    // Compares each kind of ranking query with kept. It draws random ids and scores as it goes, so
    // adding or removing a call shifts the random changes that follow in the test.
    void ExpectTheSortsAnswers(const std::string& when) {
        for (const bool league : {false, true}) {
            const auto group = SortedGroup(league);
            const std::vector<std::int64_t> ids = Ids(group);
            const GameDatabase::RankingGroup asked{.SeasonId = Season, .IsChampionsLeague = league};
            // The count asked for is far above the number of accounts, so this is the whole group.
            // It is asserted because the pages below are cut from the same list.
            ASSERT_EQ(database->RankedPlayers(asked, 0, 100000), ids) << when << " league " << league;
            for (const std::int64_t first :
                 {std::int64_t{0}, std::int64_t{3}, std::ssize(ids) / 2, std::ssize(ids) - 2}) {
                // Small groups put some of these starts out of range: an empty one gives 0, 3, 0
                // and -2, all of which become 0.
                const auto from = std::clamp<std::int64_t>(first, 0, std::ssize(ids));
                const std::vector<std::int64_t> page(ids.begin() + from,
                                                     ids.begin() + std::min<std::int64_t>(from + 15, std::ssize(ids)));
                EXPECT_EQ(database->RankedPlayers(asked, from, 15), page)
                    << when << " league " << league << " at " << from;
            }
            // Starting right after the last place gives an empty page, not the last one again.
            EXPECT_TRUE(database->RankedPlayers(asked, std::ssize(ids), 15).empty()) << when;
            // A place of anyone, at the scores they hold or at others, whether they stand in the group or not.
            for (int i = 0; i < 20; ++i) {
                // Any id ever given may come up, so deleted accounts and accounts without a record
                // are asked about too.
                const std::int64_t id = random.Range(std::int64_t{1}, nextAccount);
                const std::pair<std::int64_t, Player> at{
                    id, {.Chapter = random.Range(-1, 7), .StageTime = random.Range(0, 5) * 100}};
                // The group is not stripped of the asked account. If account 5 is stored at
                // chapter 4 and asked about at chapter 2, its own stored entry counts as one
                // ahead. The chapter and guild counts further down leave the asked id out.
                const auto ahead = std::ranges::count_if(group, [&](const auto& other) { return IsAhead(other, at); });
                EXPECT_EQ(database->PlayersAhead(asked, id, *at.second.Chapter, *at.second.StageTime), ahead)
                    << when << " league " << league << " account " << id;
            }
        }
        std::vector<std::pair<std::int64_t, Player>> dungeon;
        for (const auto& [id, player] : kept.Players)
            if (player.Dungeon.value_or(0) >= 1)
                dungeon.emplace_back(id, player);
        // The entries come from a map, in id order, so the stable sort gives ties to the lower id.
        // A missing dungeon counted as 0 above, so the dereference meets no empty value.
        std::ranges::stable_sort(dungeon, std::greater{}, [](const auto& entry) { return *entry.second.Dungeon; });
        const std::vector<std::int64_t> dungeonIds = Ids(dungeon);
        EXPECT_EQ(database->RankedDungeonPlayers(0, 100000), dungeonIds) << when;
        // Skips two places and takes three, ranks 2 to 4. Both ends are held to the list's size,
        // so a list of three gives one entry and a list of one gives none.
        EXPECT_EQ(database->RankedDungeonPlayers(2, 3),
                  std::vector(dungeonIds.begin() + std::min<std::size_t>(2, dungeon.size()),
                              dungeonIds.begin() + std::min<std::size_t>(5, dungeon.size())))
            << when;
        // Runs past both ends of the random chapters, which are -1 to 5: beyond -2 stands everyone
        // with a chapter, and beyond 5 none of the random ones.
        for (int chapter = -2; chapter <= 7; ++chapter) {
            const std::int64_t id = random.Range(std::int64_t{1}, nextAccount);
            const auto beyond = std::ranges::count_if(kept.Players, [&](const auto& entry) {
                return entry.first != id && entry.second.Chapter && *entry.second.Chapter > chapter;
            });
            EXPECT_EQ(database->AccountsBeyondChapter(chapter, id), beyond) << when << " chapter " << chapter;
        }
        std::vector<std::pair<std::int64_t, Guild>> guilds;
        for (const auto& [id, guild] : kept.Guilds)
            if (!guild.IsClosed)
                guilds.emplace_back(id, guild);
        std::ranges::stable_sort(guilds, std::greater{}, [](const auto& entry) { return entry.second.Reputation; });
        EXPECT_EQ(database->RankedGuilds(0, 100000), Ids(guilds)) << when;
        // Closed guilds are asked about as well, though they do not count as ahead of others. The
        // reputation is moved off the stored one, so the guild's own entry must be left out. Asked
        // for guild 4 at 300, guild 2 with 300 is ahead and guild 7 with 300 is not.
        for (const auto& [id, guild] : kept.Guilds) {
            const std::int64_t reputation = guild.Reputation + random.Range(-150, 150);
            const auto ahead = std::ranges::count_if(guilds, [&](const auto& other) {
                return other.first != id && (other.second.Reputation > reputation ||
                                             (other.second.Reputation == reputation && other.first < id));
            });
            EXPECT_EQ(database->GuildsAhead(id, reputation), ahead) << when << " guild " << id;
        }
    }

    // One random change of the database, in a transaction that is kept or undone.
    void ChangeAtRandom() {
        // Steps are recorded in a copy, so that undoing the transaction needs no more than
        // dropping it.
        Kept changed = kept;
        const std::int64_t accountsBefore = nextAccount;
        GameDatabase::Transaction transaction(*database);
        for (int steps = random.Range(1, 4); steps > 0; --steps) {
            // Of ten outcomes, five save a record, one each deletes, inserts and seats, and two
            // change a guild.
            const int what = random.Range(0, 10);
            const std::int64_t id = random.Range(std::int64_t{1}, nextAccount);
            if (what < 5) {
                const Player player = RandomPlayer();
                // The id may belong to a deleted account. The save must then create nothing, so
                // the copy is changed only for accounts that exist.
                database->SaveAccountData(id, RecordOf(player));
                if (changed.Accounts.contains(id))
                    changed.Players.insert_or_assign(id, player);
            } else if (what == 5) {
                // May hit an id that is already gone, which changes nothing on either side. The
                // seat, if there is one, stays.
                database->DeleteAccount(id);
                changed.Accounts.erase(id);
                changed.Players.erase(id);
            } else if (what == 6) {
                const std::int64_t made = database->InsertAccount(Format("late-{0}", nextAccount), "s", "h");
                // Ids run on without gaps and are not reused after a deletion, even that of the
                // newest account, since nextAccount does not go back when one is deleted.
                ASSERT_EQ(made, nextAccount++);
                changed.Accounts.insert(made);
                if (random.Range(0, 2) == 0) {
                    const Player player = RandomPlayer();
                    database->SaveAccountData(made, RecordOf(player));
                    changed.Players.insert_or_assign(made, player);
                }
            } else if (what == 7) {
                // Seating takes an id that is already seated or whose account was deleted; the set
                // holds it once either way.
                database->Seat(Season, id);
                changed.Seats.insert(id);
            } else if (!changed.Guilds.empty()) {
                // Range's upper bound is exclusive and the branch has ruled out an empty map, so
                // the iterator stops on a guild, never at the end.
                auto guild = changed.Guilds.begin();
                std::advance(guild, random.Range(0, static_cast<int>(changed.Guilds.size())));
                // About one save in six closes the guild. A later save may open it again, and it
                // must then return to the ranking.
                guild->second = {.Reputation = random.Range(0, 5) * 100, .IsClosed = random.Range(0, 6) == 0};
                database->SaveGuild(guild->first, RecordOf(guild->second));
            }
            // What the transaction has written so far is what it reads.
            if (random.Range(0, 3) == 0) {
                // ExpectTheSortsAnswers compares with kept, so the uncommitted state takes its
                // place for the call. It is swapped back at once, as the transaction may yet be
                // undone and kept must then be the state before it.
                std::swap(kept, changed);
                ExpectTheSortsAnswers("inside a transaction");
                std::swap(kept, changed);
            }
        }
        if (random.Range(0, 3) == 0) {
            // The ids that an undone insert took are given again.
            nextAccount = accountsBefore;
            // Leaving without Commit undoes the transaction as it goes out of scope. kept was not
            // touched, so the next comparison expects the state before these steps.
            return;
        }
        transaction.Commit();
        kept = std::move(changed);
    }

    // The process id in the name keeps test processes that run side by side out of one another's
    // file. Declared before database, which is opened from it.
    std::string path = (std::filesystem::path(testing::TempDir()) / Format("ranking-{0}.db", getpid())).string();
    std::unique_ptr<GameDatabase> database = std::make_unique<GameDatabase>(path);
    Kept kept;
    std::int64_t nextAccount = 1;
    Base::Random random{23};
};

// Goes from a seeded file through seats, random changes, a reopening and a write by another
// connection, comparing everything after each stage.
TEST_F(RankingIndexes, FollowRandomChangesKeptOrUndoneAndAreBuiltAgainWhenTheDatabaseOpens) {
    {
        GameDatabase::Transaction transaction(*database);
        for (; nextAccount <= 300; ++nextAccount) {
            ASSERT_EQ(database->InsertAccount(Format("seeded-{0}", nextAccount), "s", "h"), nextAccount);
            kept.Accounts.insert(nextAccount);
            // Every tenth account stays without a record, so it must show up in no ranking
            // although it exists.
            if (nextAccount % 10 == 0)
                continue;
            const Player player = RandomPlayer();
            database->SaveAccountData(nextAccount, RecordOf(player));
            kept.Players.emplace(nextAccount, player);
        }
        for (int i = 0; i < 25; ++i) {
            // Closes guilds 7, 15 and 23 of the 25, counted from zero.
            const Guild guild{.Reputation = random.Range(0, 5) * 100, .IsClosed = i % 8 == 7};
            kept.Guilds.emplace(*database->InsertGuild(Format("guild-{0}", i), RecordOf(guild)), guild);
        }
        transaction.Commit();
    }
    // With no seat given, the league must be empty and all players with a chapter stand in the
    // normal group.
    ExpectTheSortsAnswers("seeded, before any seat");
    {
        // The season's seats come before it is first read, and more of them as it is read.
        GameDatabase::Transaction transaction(*database);
        // Seats the 75 ids 1, 5, 9 up to 297. They are odd, so none is one of the accounts left
        // without a record.
        for (std::int64_t id = 1; id < 300; id += 4)
            database->Seat(Season, id);
        transaction.Commit();
        for (std::int64_t id = 1; id < 300; id += 4)
            kept.Seats.insert(id);
    }
    ExpectTheSortsAnswers("seated");
    for (int round = 0; round < 150; ++round) {
        ChangeAtRandom();
        ExpectTheSortsAnswers(Format("after change {0}", round));
        // Stops at the first round that fails; later rounds build on the same state and would
        // repeat the failure.
        if (HasFatalFailure() || HasFailure())
            return;
    }
    // The new connection is made before the assignment lets go of the old one. It has seen none of
    // the changes itself, so its answers must come from what the file holds.
    database = std::make_unique<GameDatabase>(path);
    ExpectTheSortsAnswers("opened again");

    // Another connection to the file changes a score, a seat and a guild; the next transaction here follows.
    const std::int64_t moved = kept.Players.begin()->first;
    {
        // Declared before its transaction, so the transaction ends first and the connection closes
        // after it.
        GameDatabase elsewhere(path);
        GameDatabase::Transaction transaction(elsewhere);
        // Chapter 9 is above the random ones, so the player must rise to the head of their group.
        // The new record has no dungeon, so they must also leave the dungeon ranking if they were
        // in it.
        kept.Players[moved] = {.Chapter = 9, .StageTime = 100};
        elsewhere.SaveAccountData(moved, RecordOf(kept.Players[moved]));
        elsewhere.Seat(Season, moved + 1);
        kept.Seats.insert(moved + 1);
        // Random reputations reach 400 at most, so 900 puts this guild first, and open even if it
        // was closed before.
        kept.Guilds.begin()->second = {.Reputation = 900};
        elsewhere.SaveGuild(kept.Guilds.begin()->first, RecordOf(kept.Guilds.begin()->second));
        transaction.Commit();
    }
    // Has to begin after the other connection's commit, and the comparison runs inside it: its
    // start is the point from which this connection must answer with the new state.
    GameDatabase::Transaction transaction(*database);
    ExpectTheSortsAnswers("changed elsewhere");
}

}  // namespace
}  // namespace Server
