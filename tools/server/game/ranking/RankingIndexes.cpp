/*
 * Keeps players, dungeon scores, guilds and seasons' seats in order-statistics trees, beside hash
 * maps that hold each entry's current scores. A change first reads the old scores from the map,
 * because the old key must be rebuilt exactly to be erased from its tree, and then inserts the new
 * key. Inside a transaction each change also leaves an undo function, and Rollback runs these from
 * the newest back. Readings turn a place into an entry or a key into a count. A season has to be
 * loaded before its players are read.
 */
#include "server/game/ranking/RankingIndexes.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace Server {
namespace {

// The id makes each key unique, so two accounts with equal scores both keep a place in the set. In
// order: chapter 12 with time 300 and id 7, the same with id 9, chapter 12 with time 100, then
// chapter 11 with any time.
struct ChapterKey {
    int Chapter = 0;
    std::int64_t StageTime = 0;
    std::int64_t Id = 0;
};

// The higher chapter first, then the longer time, then the older account.
struct ChapterOrder {
    bool operator()(const ChapterKey& a, const ChapterKey& b) const {
        if (a.Chapter != b.Chapter)
            return a.Chapter > b.Chapter;
        if (a.StageTime != b.StageTime)
            return a.StageTime > b.StageTime;
        return a.Id < b.Id;
    }
};

struct ScoreKey {
    std::int64_t Score = 0;
    std::int64_t Id = 0;
};

// The higher score first, then the older id.
struct ScoreOrder {
    bool operator()(const ScoreKey& a, const ScoreKey& b) const {
        return a.Score != b.Score ? a.Score > b.Score : a.Id < b.Id;
    }
};

// A sorted set that also finds the n-th entry and counts the entries before a key, both in logarithmic time.
template <class Key, class Order>
using OrderedSet = __gnu_pbds::tree<Key, __gnu_pbds::null_type, Order, __gnu_pbds::rb_tree_tag,
                                    __gnu_pbds::tree_order_statistics_node_update>;
using ChapterSet = OrderedSet<ChapterKey, ChapterOrder>;
using ScoreSet = OrderedSet<ScoreKey, ScoreOrder>;

// Longer times come first within a chapter, so the smallest value puts a missing time last.
constexpr std::int64_t NoStageTime = std::numeric_limits<std::int64_t>::min();

// Both removal and insertion build their keys here, so the same scores give the same key. Nullopt
// means the account has no place among the chapters.
std::optional<ChapterKey> ChapterKeyOf(std::int64_t id, const std::optional<RankedScores>& scores) {
    if (!scores || !scores->Chapter)
        return std::nullopt;
    return ChapterKey{.Chapter = *scores->Chapter, .StageTime = scores->StageTime.value_or(NoStageTime), .Id = id};
}

std::optional<ScoreKey> DungeonKeyOf(std::int64_t id, const std::optional<RankedScores>& scores) {
    if (!scores || !scores->Dungeon || *scores->Dungeon < 1)
        return std::nullopt;
    return ScoreKey{.Score = *scores->Dungeon, .Id = id};
}

template <class Set>
std::vector<std::int64_t> Slice(const Set& set, std::int64_t first, std::int64_t count) {
    std::vector<std::int64_t> ids;
    // A start past the end gives an empty page, and a negative one is stopped before the cast to
    // an unsigned place.
    if (first < 0 || count <= 0 || first >= std::ssize(set))
        return ids;
    for (auto entry = set.find_by_order(static_cast<std::size_t>(first)); entry != set.end() && count > 0;
         ++entry, --count)
        ids.push_back(entry->Id);
    return ids;
}

// Ids holds every seated account, even one without a chapter. Ranked holds the same keys as the
// whole ranking does for those with one, and the counting of unseated players depends on that
// match.
struct Seats {
    std::unordered_set<std::int64_t> Ids;
    // Those of them who stand in the players' ranking.
    ChapterSet Ranked;
};

}  // namespace

struct RankingIndexes::Trees {
    std::unordered_map<std::int64_t, RankedScores> Players;
    ChapterSet Chapters;
    ScoreSet Dungeons;
    std::unordered_map<std::int64_t, std::int64_t> GuildReputations;
    ScoreSet GuildSet;
    std::map<std::int64_t, Seats> Seasons;

    bool IsInTransaction = false;
    std::vector<std::function<void()>> Undo;

    // Outside a transaction the undo is dropped, so changes made then are final.
    void Remember(std::function<void()> undo) {
        if (IsInTransaction)
            Undo.push_back(std::move(undo));
    }

    std::optional<RankedScores> PlayerScores(std::int64_t id) const {
        const auto found = Players.find(id);
        return found == Players.end() ? std::nullopt : std::optional(found->second);
    }

    // Moves an account from its old places to its new ones. The old keys come from the scores held
    // in Players, so they are erased from the sets before that record is replaced. Seats
    // themselves stay: an account that loses its chapter leaves Ranked but remains in Ids, and
    // returns to Ranked when it has a chapter again.
    void PlacePlayer(std::int64_t id, const std::optional<RankedScores>& scores) {
        const std::optional<RankedScores> before = PlayerScores(id);
        if (const std::optional<ChapterKey> old = ChapterKeyOf(id, before)) {
            Chapters.erase(*old);
            for (auto& [season, seats] : Seasons)
                seats.Ranked.erase(*old);
        }
        if (const std::optional<ScoreKey> old = DungeonKeyOf(id, before))
            Dungeons.erase(*old);
        if (scores)
            Players.insert_or_assign(id, *scores);
        else
            Players.erase(id);
        if (const std::optional<ChapterKey> key = ChapterKeyOf(id, scores)) {
            Chapters.insert(*key);
            for (auto& [season, seats] : Seasons)
                if (seats.Ids.contains(id))
                    seats.Ranked.insert(*key);
        }
        if (const std::optional<ScoreKey> key = DungeonKeyOf(id, scores))
            Dungeons.insert(*key);
    }

    // The old reputation is needed to find the guild's key in the set, so that entry goes before
    // the map's. Without a reputation the guild is only taken out.
    void PlaceGuild(std::int64_t id, std::optional<std::int64_t> reputation) {
        if (const auto found = GuildReputations.find(id); found != GuildReputations.end()) {
            GuildSet.erase({.Score = found->second, .Id = id});
            GuildReputations.erase(found);
        }
        if (reputation) {
            GuildReputations.emplace(id, *reputation);
            GuildSet.insert({.Score = *reputation, .Id = id});
        }
    }

    // The season must be loaded, since at throws for an unknown one. The key is built from the
    // account's current scores, which is the form its entry has in Ranked.
    void PlaceSeat(std::int64_t seasonId, std::int64_t id, bool isSeated) {
        Seats& seats = Seasons.at(seasonId);
        const std::optional<ChapterKey> key = ChapterKeyOf(id, PlayerScores(id));
        if (isSeated) {
            seats.Ids.insert(id);
            if (key)
                seats.Ranked.insert(*key);
        } else {
            seats.Ids.erase(id);
            if (key)
                seats.Ranked.erase(*key);
        }
    }

    const Seats& SeasonSeats(std::int64_t seasonId) const { return Seasons.at(seasonId); }

    // The place-th of everyone not seated, from 0: the first entry of the whole ranking at which that many unseated
    // ones stand before it and it is not seated itself. Found by halving between place and place plus every seat.
    std::optional<std::size_t> UnseatedAt(const Seats& seats, std::int64_t place) const {
        // Counts the unseated entries from the top through this order: all order + 1 of them, less
        // the seated ones before the key and the entry itself if seated.
        const auto unseatedUpTo = [&](std::size_t order) {
            const ChapterKey& key = *Chapters.find_by_order(order);
            const std::size_t seatedUpTo = seats.Ranked.order_of_key(key) + (seats.Ids.contains(key.Id) ? 1 : 0);
            return static_cast<std::int64_t>(order + 1 - seatedUpTo);
        };
        std::size_t low = static_cast<std::size_t>(place);
        // At most every ranked seat can stand before the wanted entry, so it lies no further than
        // place plus that number. High is one past the last candidate.
        std::size_t high = std::min(Chapters.size(), low + seats.Ranked.size() + 1);
        // Covers a place beyond the whole ranking, and one beyond the unseated players, where even
        // the last candidate has too few before it.
        if (low >= high || unseatedUpTo(high - 1) < place + 1)
            return std::nullopt;
        // The count never falls as the order grows, so the first order to reach place + 1 is
        // itself unseated. With A, b, C, d, E and b and d seated, place 1 searches from 1 up to 4:
        // order 2 counts two, order 1 counts one, and the answer is 2, which is C.
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (unseatedUpTo(middle) >= place + 1)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }

    std::vector<std::int64_t> Unseated(const Seats& seats, std::int64_t first, std::int64_t count) const {
        std::vector<std::int64_t> ids;
        if (first < 0 || count <= 0)
            return ids;
        // Walked from the first; past a few seats in a row the next one is looked up again.
        constexpr int SeatsWalkedPast = 8;
        std::optional<std::size_t> order = UnseatedAt(seats, first);
        auto entry = order ? Chapters.find_by_order(*order) : Chapters.end();
        for (int skipped = 0; entry != Chapters.end() && std::ssize(ids) < count;) {
            if (!seats.Ids.contains(entry->Id)) {
                ids.push_back(entry->Id);
                skipped = 0;
                ++entry;
            } else if (++skipped > SeatsWalkedPast) {
                // The ninth seat in a row leads here. The ids gathered so far tell which unseated
                // place comes next: starting from 20 with 5 gathered, it is place 25.
                order = UnseatedAt(seats, first + std::ssize(ids));
                entry = order ? Chapters.find_by_order(*order) : Chapters.end();
                skipped = 0;
            } else {
                ++entry;
            }
        }
        return ids;
    }
};

RankingIndexes::RankingIndexes() : _trees(std::make_unique<Trees>()) {}

RankingIndexes::~RankingIndexes() = default;

void RankingIndexes::SetPlayer(std::int64_t accountId, const std::optional<RankedScores>& scores) {
    // The scores are captured before the change below, and null ones are captured too, so undoing
    // an account's first entry removes it again.
    _trees->Remember([trees = _trees.get(), accountId, before = _trees->PlayerScores(accountId)] {
        trees->PlacePlayer(accountId, before);
    });
    _trees->PlacePlayer(accountId, scores);
}

void RankingIndexes::SetGuild(std::int64_t guildId, std::optional<std::int64_t> reputationPoint) {
    const auto found = _trees->GuildReputations.find(guildId);
    const std::optional<std::int64_t> before =
        found == _trees->GuildReputations.end() ? std::nullopt : std::optional(found->second);
    _trees->Remember([trees = _trees.get(), guildId, before] { trees->PlaceGuild(guildId, before); });
    _trees->PlaceGuild(guildId, reputationPoint);
}

bool RankingIndexes::HasSeason(std::int64_t seasonId) const {
    return _trees->Seasons.contains(seasonId);
}

void RankingIndexes::LoadSeason(std::int64_t seasonId, const std::vector<std::int64_t>& seatedAccountIds) {
    // A season already loaded is left as it is, with the seats added to it since.
    if (!_trees->Seasons.try_emplace(seasonId).second)
        return;
    // Loaded from what the transaction has written so far, so it goes with the transaction.
    _trees->Remember([trees = _trees.get(), seasonId] { trees->Seasons.erase(seasonId); });
    // These seats need no undo of their own, because undoing the load erases the whole season.
    for (const std::int64_t id : seatedAccountIds)
        _trees->PlaceSeat(seasonId, id, true);
}

void RankingIndexes::Seat(std::int64_t seasonId, std::int64_t accountId) {
    // An account already seated must leave no undo, or a rollback would take away a seat it held
    // before the transaction.
    if (!HasSeason(seasonId) || _trees->SeasonSeats(seasonId).Ids.contains(accountId))
        return;
    _trees->Remember([trees = _trees.get(), seasonId, accountId] {
        // PlaceSeat throws for a season that is not loaded, so its presence is checked first.
        if (trees->Seasons.contains(seasonId))
            trees->PlaceSeat(seasonId, accountId, false);
    });
    _trees->PlaceSeat(seasonId, accountId, true);
}

std::vector<std::int64_t> RankingIndexes::Players(std::int64_t seasonId, bool isChampionsLeague, std::int64_t first,
                                                  std::int64_t count) const {
    const Seats& seats = _trees->SeasonSeats(seasonId);
    if (isChampionsLeague)
        return Slice(seats.Ranked, first, count);
    // With no seats the other group is the whole ranking, and a plain slice does without the
    // search.
    if (seats.Ids.empty())
        return Slice(_trees->Chapters, first, count);
    return _trees->Unseated(seats, first, count);
}

std::int64_t RankingIndexes::PlayersAhead(std::int64_t seasonId, bool isChampionsLeague, std::int64_t accountId,
                                          int chapter, std::int64_t stageTime) const {
    const ChapterKey key{.Chapter = chapter, .StageTime = stageTime, .Id = accountId};
    const auto seatedAhead = static_cast<std::int64_t>(_trees->SeasonSeats(seasonId).Ranked.order_of_key(key));
    if (isChampionsLeague)
        return seatedAhead;
    // The key need not be in a tree to be counted against it. With 40 players before it, 12 of
    // them seated, 28 of the other group are ahead.
    return static_cast<std::int64_t>(_trees->Chapters.order_of_key(key)) - seatedAhead;
}

std::int64_t RankingIndexes::AccountsBeyondChapter(int chapter, std::int64_t accountId) const {
    // The first key of the chapter below stands after every higher chapter's.
    const ChapterKey firstOfChapter{.Chapter = chapter,
                                    .StageTime = std::numeric_limits<std::int64_t>::max(),
                                    .Id = std::numeric_limits<std::int64_t>::min()};
    const auto beyond = static_cast<std::int64_t>(_trees->Chapters.order_of_key(firstOfChapter));
    const std::optional<RankedScores> own = _trees->PlayerScores(accountId);
    // The account's own entry is among those counted if its stored chapter is higher: 30 beyond
    // with itself among them gives 29.
    return beyond - (own && own->Chapter && *own->Chapter > chapter ? 1 : 0);
}

std::vector<std::int64_t> RankingIndexes::AccountsFromChapter(int chapter) const {
    std::vector<std::int64_t> ids;
    // The set starts at the highest chapter, so the walk can stop at the first lower one.
    for (auto entry = _trees->Chapters.begin(); entry != _trees->Chapters.end() && entry->Chapter >= chapter; ++entry)
        ids.push_back(entry->Id);
    std::ranges::sort(ids);
    return ids;
}

std::vector<std::int64_t> RankingIndexes::DungeonPlayers(std::int64_t first, std::int64_t count) const {
    return Slice(_trees->Dungeons, first, count);
}

std::vector<std::int64_t> RankingIndexes::Guilds(std::int64_t first, std::int64_t count) const {
    return Slice(_trees->GuildSet, first, count);
}

std::int64_t RankingIndexes::GuildsAhead(std::int64_t guildId, std::int64_t reputationPoint) const {
    const ScoreKey key{.Score = reputationPoint, .Id = guildId};
    // A guild stored at 500 and asked about at 400 finds its own entry ahead and takes it off.
    // Stored at 300, it was not counted, and nothing is taken off.
    auto ahead = static_cast<std::int64_t>(_trees->GuildSet.order_of_key(key));
    // The guild's own entry, as last saved, is not one of the others.
    if (const auto own = _trees->GuildReputations.find(guildId);
        own != _trees->GuildReputations.end() && ScoreOrder{}({.Score = own->second, .Id = guildId}, key))
        --ahead;
    return ahead;
}

void RankingIndexes::Begin() {
    _trees->Undo.clear();
    _trees->IsInTransaction = true;
}

void RankingIndexes::Commit() {
    _trees->Undo.clear();
    _trees->IsInTransaction = false;
}

void RankingIndexes::Rollback() {
    // The undo functions call the Place methods directly, which remember nothing, so the list does
    // not grow while it is walked.
    _trees->IsInTransaction = false;
    // Newest first, since each undo restores the state just before its own change. A score set
    // from 1 to 2 and then to 3 goes back to 2, then 1; the other way round it would end at 2.
    for (auto undo = _trees->Undo.rbegin(); undo != _trees->Undo.rend(); ++undo)
        (*undo)();
    _trees->Undo.clear();
}

}  // namespace Server
