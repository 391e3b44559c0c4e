/*
 * Loads the reward goblins, grouped by chapter and sorted by spawn time, and hands out a read-only
 * view of a chapter's list. ReadGoblin checks the spawn rate while converting a row, and its
 * exception leaves the constructor, so one bad row prevents the repository from being built.
 */
#include "shared/static_data/stages/RewardGoblinStaticDataRepository.h"

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.RewardGoblins.h"

namespace Shared {
namespace {

RewardGoblinStaticData ReadGoblin(const GameDataTable::RewardGoblins& row, ILogger& logger) {
    // The rate is a fraction, not a percentage: 0.25 and 1 pass, while 0 and 25 fail.
    if (row.spawnRate <= 0 || row.spawnRate > 1) {
        // Cells are always read in the invariant culture, whose name is empty.
        const std::string message = Format(
            "RewardGoblin테이블의 SpawnRate은 0보다 크고 1보다 작거나 같아야 함. Index[{0}] SpawnRate[{1}] "
            "ChapterNumber[{2}] GoblinType[{3}] SpawnAt[{4}] CultureInfo[{5}] IsInvariantCulture[{6}]",
            row.ignoreIndex, row.spawnRate, row.chapterNumber, row.rewardGoblinType, row.spawnAt, "", true);
        // Logged before throwing, so the message is recorded however the exception is handled.
        logger.Error(message);
        throw StaticDataValidationError(message);
    }
    return {
        .ChapterNumber = row.chapterNumber,
        .GoblinType = row.rewardGoblinType,
        .SpawnAt = row.spawnAt,
        .SpawnRate = row.spawnRate,
        .HpCount = row.hpCount,
        .HitRewardMin = row.hitRewardMin,
        .HitRewardMax = row.hitRewardMax,
        .DeadRewardMin = row.deadRewarMin,
        .DeadRewardMax = row.deadRewardMax,
    };
}

}  // namespace

RewardGoblinStaticDataRepository::RewardGoblinStaticDataRepository(const StaticDataSource& source) {
    using Row = GameDataTable::RewardGoblins;
    for (const auto& [chapterNumber, rows] : GroupBy(source.Rows<Row>(), &Row::chapterNumber)) {
        auto& goblins = _rewardGoblinsByChapter.GetOrAdd(chapterNumber);
        for (const auto& row : rows)
            goblins.push_back(ReadGoblin(row, source.Logger));
        // Sorting waits until the chapter's rows are all in, so the table may list them in any
        // order: 300, 60, 180 becomes 60, 180, 300.
        SortBy(goblins, &RewardGoblinStaticData::SpawnAt);
    }
}

std::span<const RewardGoblinStaticData> RewardGoblinStaticDataRepository::GetRewardGoblinsOnChapter(
    int chapterNumber) const {
    // The span views the repository's own vector and must not outlive it. A missing chapter gives
    // an empty span, so callers can loop without a check.
    if (const auto* goblins = _rewardGoblinsByChapter.Find(chapterNumber))
        return *goblins;
    return {};
}

}  // namespace Shared
