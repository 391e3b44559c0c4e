// The rankings held in memory as ordered trees that know every entry's place, so that reading a page costs the page
// and a place costs a lookup, however many accounts there are. The database stays the truth: it fills them at start
// and tells them of every change. A change made inside a transaction is undone with it, so the trees always show what
// the database has kept, and what the transaction under way has written so far.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Server {

// What an account's stored record ranks it by. Without a chapter it stands in no players' ranking; a record without a
// stage time ranks below every one with a time in its chapter.
struct RankedScores {
    std::optional<int> Chapter;
    std::optional<std::int64_t> StageTime;
    // In the dungeon's ranking from 1.
    std::optional<std::int64_t> Dungeon;
};

class RankingIndexes {
public:
    RankingIndexes();
    RankingIndexes(const RankingIndexes&) = delete;
    ~RankingIndexes();

    // None takes the account out of every ranking, as when it has no record or is gone.
    void SetPlayer(std::int64_t accountId, const std::optional<RankedScores>& scores);
    // None for a closed guild, which is not ranked.
    void SetGuild(std::int64_t guildId, std::optional<std::int64_t> reputationPoint);

    // A season's champions-league seats are loaded once, on its first use.
    bool HasSeason(std::int64_t seasonId) const;
    void LoadSeason(std::int64_t seasonId, const std::vector<std::int64_t>& seatedAccountIds);
    void Seat(std::int64_t seasonId, std::int64_t accountId);

    // Players rank by the chapter cleared, then by the time survived in the next one, the older account first among
    // equals. A season's league is its seats; the other group everyone else. The season must be loaded.
    std::vector<std::int64_t> Players(std::int64_t seasonId, bool isChampionsLeague, std::int64_t first,
                                      std::int64_t count) const;
    // How many of the group rank ahead of these scores, as though the account stood there.
    std::int64_t PlayersAhead(std::int64_t seasonId, bool isChampionsLeague, std::int64_t accountId, int chapter,
                              std::int64_t stageTime) const;
    // How many accounts other than this one have cleared a higher chapter.
    std::int64_t AccountsBeyondChapter(int chapter, std::int64_t accountId) const;
    // Every account that has cleared this chapter or a higher one, in the order of their ids.
    std::vector<std::int64_t> AccountsFromChapter(int chapter) const;
    // Those who have cleared a dungeon, by the highest one, the older account first among equals.
    std::vector<std::int64_t> DungeonPlayers(std::int64_t first, std::int64_t count) const;
    // Guilds rank by reputation, then the older guild first.
    std::vector<std::int64_t> Guilds(std::int64_t first, std::int64_t count) const;
    // How many other ranked guilds stand ahead of one with this reputation.
    std::int64_t GuildsAhead(std::int64_t guildId, std::int64_t reputationPoint) const;

    // Between these, every change is kept until Commit, or undone by Rollback.
    void Begin();
    void Commit();
    void Rollback();

private:
    struct Trees;
    std::unique_ptr<Trees> _trees;
};

}  // namespace Server
