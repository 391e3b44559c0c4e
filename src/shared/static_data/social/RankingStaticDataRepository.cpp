/*
 * Loads ranking reward groups and the seasons that refer to them, then finds the season for a
 * moment and the reward for a rank. Groups are completed and checked before any season is read,
 * because seasons store pointers into the group map. A season carries three groups: the ordinary
 * season rewards, and the season and daily rewards of the champions league. The Find methods
 * return null where nothing applies, while the Get methods build on them and throw. Rewards point
 * into the item wrapper repository, which has to outlive this one.
 */
#include "shared/static_data/social/RankingStaticDataRepository.h"

#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/social/RankRanges.h"
#include "tables/ShopRewardDataTable.RankingRewards.h"
#include "tables/ShopRewardDataTable.RankingSeasons.h"

namespace Shared {
namespace {

// Walks the ranges from the top rank down and returns the one holding the rank. With ranges 0 to
// 0, 1 to 9 and 10 to -1, rank 5 skips the first and gets the second, and rank 500 gets the last.
// It relies on the ascending, gapless order that CheckRankRanges enforces at load.
const RankingRewardStaticData& FindRewardForRank(const std::vector<RankingRewardStaticData>& ranges,
                                                 std::int64_t rank) {
    for (const RankingRewardStaticData& range : ranges) {
        // The open end has to be handled before the ordinary comparison: -1 is smaller than any
        // real rank, so the range would otherwise be skipped.
        if (range.EndRank == -1) {
            if (rank < range.StartRank)
                throw InvalidStaticDataException(
                    Format("EndRank가 -1이면 마지막 랭킹범위에 해당한다. 요청된 순위가 이 "
                           "범위 안에 반드시 있어야 한다. [{0}:{1}] RequestedRank[{2}]",
                           range.StartRank, range.EndRank, rank));
            return range;
        }
        if (range.EndRank < rank)
            continue;
        // As ranges start at 0 and leave no gaps, a rank that was not passed over can lie below
        // the start only if it is negative.
        if (rank < range.StartRank)
            throw InvalidStaticDataException(
                Format("요청된 순위가 이 범위 안에 반드시 있어야 한다. [{0}:{1}] RequestedRank[{2}]", range.StartRank,
                       range.EndRank, rank));
        return range;
    }
    // Reached only if the list is empty or has no open-ended range, which the load check rules out
    // for stored groups.
    throw InvalidStaticDataException(Format("요청된 순위를 랭킹 범위 안에서 찾지 못함. RequestedRank[{0}]", rank));
}

}  // namespace

// Shifts the row's id by twelve for each year between the epoch year and the data's year, so the
// same rows give fresh ids each year. Row 3 with data two years after the epoch becomes 3 + 24 =
// 27.
std::int64_t CountedRankingSeasonId(std::int64_t rowId) {
    return rowId + 12 * (DataYear() - RankingSeasonIdEpochYear);
}

// The caller supplies the whole message, in which {0} is the raw cell and {1} the season id.
DateTime ReadSeasonTime(const std::string& cell, std::string_view message, std::int64_t seasonId) {
    const std::optional<DateTime> time = TryParseDateTimeCell(cell);
    if (!time)
        FailValidation(message, cell, seasonId);
    return *time;
}

RankingStaticDataRepository::RankingStaticDataRepository(const StaticDataSource& source,
                                                         const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<ShopRewardDataTable::RankingRewards>()) {
        // Find is used here instead of Get so that a bad wrapper id is reported together with the
        // index of its row.
        const ItemWrapperStaticData* rewards = itemWrappers.Find(row.rewardItemWrapperId);
        if (!rewards)
            FailValidation("RankingReward has invalid item wrapper id. Index[{0}] [{1}]", row.index,
                           row.rewardItemWrapperId);
        if (row.startRank < 0)
            FailValidation("StartRank must be a positive integer or 0. [{0}]", row.startRank);
        // -1 is let through as the mark of an open end. Whether it stands on the last range is
        // only checked once the group is complete.
        if (row.endRank < -1)
            FailValidation("EndRank must be a positive integer or -1. [{0}]", row.endRank);
        // The first row of a group creates it and later rows append to it. Nothing sorts the
        // ranges, so a group's rows have to be in rising rank order in the table.
        auto& group = _rankingRewardGroups.GetOrAdd(row.rankingRewardGroupId);
        group.GroupId = row.rankingRewardGroupId;
        group.RankingRewards.push_back({row.rankingRewardGroupId, row.startRank, row.endRank, rewards});
    }
    // Each group exists because a row created it, so it has at least one range, which
    // CheckRankRanges needs when it looks at the last element. A group with 0 to 9 followed by 11
    // to -1 fails, because 10 was expected as the next start.
    for (const auto& [id, group] : _rankingRewardGroups)
        CheckRankRanges(id, group.RankingRewards);

    for (const auto& row : source.Rows<ShopRewardDataTable::RankingSeasons>()) {
        // A season written against the data's year takes its id from the same year.
        const auto id =
            row.startAt.starts_with('Y') ? CountedRankingSeasonId(row.rankingSeasonId) : row.rankingSeasonId;
        // The group pointers lead into the map filled above and stay valid because no group is
        // added after this point. Find gives null for an unknown group id, and the three checks
        // below turn that into an error, so stored seasons have no null group.
        RankingSeasonStaticData season{
            .RankingSeasonId = id,
            .StartAt =
                ReadSeasonTime(row.startAt, "Invalid startAt[{0}] on RankingSeasonStaticData. SeasonId[{1}]", id),
            .EndAt = ReadSeasonTime(row.endAt, "Invalid endAt[{0}] on RankingSeasonStaticData. SeasonId[{1}]", id),
            .RankingSeasonRewardGroup = _rankingRewardGroups.Find(row.rankingRewardGroupId),
            .ChampionsLeagueSeasonRewardGroup = _rankingRewardGroups.Find(row.championsLeagueRewardGroupId),
            .ChampionsLeagueDailyRewardGroup = _rankingRewardGroups.Find(row.championsLeagueDailyRewardGroupId),
        };
        if (!season.RankingSeasonRewardGroup)
            FailValidation("Invalid rankingRewardGroupId. rankingRewardGroupId[{0}] SeasonId[{1}]",
                           row.rankingRewardGroupId, id);
        if (!season.ChampionsLeagueSeasonRewardGroup)
            FailValidation("Invalid championsLeagueRewardGroupId. championsLeagueRewardGroupId[{0}] SeasonId[{1}]",
                           row.championsLeagueRewardGroupId, id);
        if (!season.ChampionsLeagueDailyRewardGroup)
            FailValidation(
                "Invalid championsLeagueDailyRewardGroupId. championsLeagueDailyRewardGroupId[{0}] SeasonId[{1}]",
                row.championsLeagueDailyRewardGroupId, id);
        // Equal times are refused too: the season lookup includes the start and excludes the end,
        // so such a season could never be found.
        if (!(season.StartAt < season.EndAt))
            FailValidation("StartAt[{0}] must be precede before EndAt[{1}] on RankingSeasonStaticData. SeasonId[{2}]",
                           season.StartAt, season.EndAt, id);
        _rankingSeasonBySeasonId.Add(id, season);
    }
    // Neighbours are compared in the order in which the map yields the seasons. Pointers to the
    // stored entries are collected because CheckSeasonChain takes them in that form, which also
    // avoids copying seasons.
    std::vector<const RankingSeasonStaticData*> seasons;
    for (const auto& [id, season] : _rankingSeasonBySeasonId)
        seasons.push_back(&season);
    CheckSeasonChain(seasons,
                     "RankingSeason의 EndAt[{0}]와 다음 Season의 StartAt[{1}]이 연결되어야 합니다. SeasonId[{2}]");
}

const RankingSeasonStaticData& RankingStaticDataRepository::GetRankingSeason(std::int64_t rankingSeasonId) const {
    if (const RankingSeasonStaticData* season = FindRankingSeason(rankingSeasonId))
        return *season;
    throw InvalidStaticDataException(Format("Requested rankingSeasonId[{0}] is not valid.", rankingSeasonId));
}

// The start belongs to the season and the end does not. As each season starts exactly where the
// one before ended, the instant of change falls to the newer season, and null is left for times
// outside the whole chain.
const RankingSeasonStaticData* RankingStaticDataRepository::FindRankingSeasonAt(DateTime utcNow) const {
    for (const auto& [id, season] : _rankingSeasonBySeasonId)
        if (season.StartAt <= utcNow && utcNow < season.EndAt)
            return &season;
    return nullptr;
}

// Null means that the season is unknown; for a known season both groups were checked at load, so
// either choice can be dereferenced.
const std::vector<RankingRewardStaticData>* RankingStaticDataRepository::FindEntireSeasonRewardsByRankingSeasonId(
    std::int64_t rankingSeasonId, bool isChampionsLeague) const {
    const RankingSeasonStaticData* season = FindRankingSeason(rankingSeasonId);
    if (!season)
        return nullptr;
    return &(isChampionsLeague ? season->ChampionsLeagueSeasonRewardGroup : season->RankingSeasonRewardGroup)
                ->RankingRewards;
}

const std::vector<RankingRewardStaticData>* RankingStaticDataRepository::FindEntireDailyRewardsByRankingSeasonId(
    std::int64_t rankingSeasonId, bool isChampionsLeague) const {
    const RankingSeasonStaticData* season = FindRankingSeason(rankingSeasonId);
    // Daily rewards exist only for the champions league, so an ordinary ranking gets null even
    // when its season is known.
    if (!season || !isChampionsLeague)
        return nullptr;
    return &season->ChampionsLeagueDailyRewardGroup->RankingRewards;
}

// Ranks count from 0, as the ranges do. Throws for an unknown season and for a negative rank,
// while a rank beyond the listed ranges falls into the open-ended last one.
const RankingRewardStaticData& RankingStaticDataRepository::GetSeasonRewardForRank(std::int64_t rankingSeasonId,
                                                                                   bool isChampionsLeague,
                                                                                   std::int64_t rank) const {
    const auto* ranges = FindEntireSeasonRewardsByRankingSeasonId(rankingSeasonId, isChampionsLeague);
    if (!ranges)
        throw InvalidStaticDataException(
            Format("시즌 보상 그룹을 찾지 못함. RankingSeasonId[{0}], IsChampionsLeague[{1}]", rankingSeasonId,
                   isChampionsLeague));
    return FindRewardForRank(*ranges, rank);
}

// Works like the season version, but also throws whenever isChampionsLeague is false, because
// there are no daily ranges to search then.
const RankingRewardStaticData& RankingStaticDataRepository::GetDailyRewardForRank(std::int64_t rankingSeasonId,
                                                                                  bool isChampionsLeague,
                                                                                  std::int64_t rank) const {
    const auto* ranges = FindEntireDailyRewardsByRankingSeasonId(rankingSeasonId, isChampionsLeague);
    if (!ranges)
        throw InvalidStaticDataException(
            Format("일일 보상 그룹을 찾지 못함. RankingSeasonId[{0}], IsChampionsLeague[{1}]", rankingSeasonId,
                   isChampionsLeague));
    return FindRewardForRank(*ranges, rank);
}

}  // namespace Shared
