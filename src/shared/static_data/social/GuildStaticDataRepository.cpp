/*
 * Loads guild reputation levels, effects, rewards and contribution points, and answers questions
 * about them by level, type or points. The level table is checked row by row against running
 * totals, because later lookups index it by level minus one and search it by points. Reward rows
 * are sorted after reading, and the member limits are then accumulated from the sorted reputation
 * rewards, so that order of steps matters. Effects keep pointers into the item wrapper repository,
 * which has to outlive this one.
 */
#include "shared/static_data/social/GuildStaticDataRepository.h"

#include <algorithm>

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "tables/GameDataTable.ContributionPoints.h"
#include "tables/GameDataTable.GuildRankingEffects.h"
#include "tables/GameDataTable.GuildRankingRewards.h"
#include "tables/GameDataTable.ReputationEffects.h"
#include "tables/GameDataTable.ReputationLevelRewards.h"
#include "tables/GameDataTable.ReputationLevels.h"

namespace Shared {

// The amount comes from the caller because it belongs to the reward row that grants the effect,
// not to the effect itself.
std::string ReputationEffectStaticData::GetDescription(float parameter) const {
    return Format(DescriptionFormat, parameter);
}

std::string GuildRankingEffectStaticData::GetDescription(float parameter) const {
    return Format(DescriptionFormat, parameter);
}

GuildStaticDataRepository::GuildStaticDataRepository(const StaticDataSource& source,
                                                     const ItemWrapperStaticDataRepository& itemWrappers) {
    std::int64_t accumulated = 0;
    for (const auto& row : source.Rows<GameDataTable::ReputationLevels>()) {
        // MaxReputationLevel is the number of levels stored so far, so the first row has to be
        // level 1 and each later row one higher. This is what makes level minus one a valid index.
        const int expected = MaxReputationLevel() + 1;
        if (row.Level != expected)
            FailValidation(
                "길드 레벨 [{0}]이 나와야 하는데 [{1}]이 나왔습니다. 1부터 시작해서 1씩 단조증가하도록 "
                "수정해주세요.",
                expected, row.Level);
        // Each row's total must equal the sum of the requirements before it. If level 1 requires
        // 100 points and level 2 requires 200, the totals must read 0, 100 and 300 for levels 1 to
        // 3.
        if (row.AccumulatedPointForThisLevel != accumulated)
            FailValidation("현재 레벨까지의 누적 명성 포인트가 [{0}]여야 하는데 [{1}]가 나왔습니다.", accumulated,
                           row.AccumulatedPointForThisLevel);
        _reputationLevels.push_back({row.Level, row.AccumulatedPointForThisLevel, row.RequiredPointForNextLevel});
        accumulated += row.RequiredPointForNextLevel;
    }
    for (const auto& row : source.Rows<GameDataTable::ReputationEffects>()) {
        // A cell that is no valid flag throws instead of counting as false; blanks around it are
        // trimmed first.
        const std::optional<bool> isMeta = TryParseFlag(Trim(row.IsMetaGameEffect));
        if (!isMeta)
            throw FormatException("String '" + row.IsMetaGameEffect + "' was not recognized as a valid Boolean.");
        _reputationEffects.Add(
            row.Type, {row.Type, row.IconPath, row.DisplayerBackgroundNumber, *isMeta,
                       &itemWrappers.Get(row.DailyRewardItemWrapperId), source.Text(row.DescriptoinFormatKey)});
    }
    for (const auto& row : source.Rows<GameDataTable::ReputationLevelRewards>())
        _reputationLevelRewards.push_back({row.RequiredLevel, row.ReputationEffectType, row.Parameter});
    // Must come before the member limits are built, since those are a running total over rising
    // levels.
    SortBy(_reputationLevelRewards, &ReputationLevelRewardStaticData::RequiredLevel);
    int members = GameConstants::GUILD_DEFAULT_MAX_MEMBERS_COUNT;
    for (const auto& reward : _reputationLevelRewards) {
        if (reward.ReputationEffectType == ReputationEffectType::IncreaseMaxMemberCount)
            members += static_cast<int>(reward.Parameter);
        // Adds one entry per reward row, including rows that leave the limit unchanged. The lookup
        // reads entry n - 1 as level n, which relies on one reward row per level starting at level
        // 1. With a default of 20 and a second row that adds 5, the entries run 20, 25, 25.
        _maxMembersCountByReputationLevel.push_back(members);
    }
    for (const auto& row : source.Rows<GameDataTable::GuildRankingEffects>())
        _guildRankingEffects.Add(
            row.Type, {row.Type, row.IconPath, row.DisplayerBackgroundNumber, source.Text(row.DescriptoinFormatKey)});
    for (const auto& row : source.Rows<GameDataTable::GuildRankingRewards>())
        _guildRankingRewards.push_back({row.RequiredRank, row.GuildRankingEffectType, row.Parameter});
    // The sort is stable, so rewards that share a required rank keep their table order.
    std::ranges::stable_sort(_guildRankingRewards, std::ranges::greater(), &GuildRankingRewardStaticData::RequiredRank);
    for (const auto& row : source.Rows<GameDataTable::ContributionPoints>())
        _contributionPoints.Add(row.Category, row.ContributionPoint);
}

const ReputationLevelStaticData& GuildStaticDataRepository::GetReputationLevel(int reputationLevel) const {
    if (reputationLevel < 1 || reputationLevel > MaxReputationLevel())
        throw ArgumentOutOfRangeException("reputationLevel");
    return _reputationLevels[reputationLevel - 1];
}

// Binary search over the levels, each covering its own total up to, but not including, that total
// plus its requirement. With totals 0, 100 and 300, 150 points hit level 2 at the first probe and
// give {2, 50}.
std::pair<int, std::int64_t> GuildStaticDataRepository::GetReputationLevelAndRemainingPoint(
    std::int64_t reputationPoint) const {
    const auto unplaceable = [reputationPoint] {
        return ArgumentException(Format("명성 포인트 {0}점에 대해 명성 레벨을 계산할 수 없습니다.", reputationPoint));
    };
    if (_reputationLevels.empty())
        throw unplaceable();
    int lo = 1;
    int hi = MaxReputationLevel();
    while (true) {
        const int mid = (lo + hi) / 2;
        const ReputationLevelStaticData& level = _reputationLevels[mid - 1];
        // Once one level is left it is taken without testing its upper bound, so points past the
        // last threshold stay on the last level: 5000 points with totals 0, 100 and 300 give {3,
        // 4700}.
        if (lo == hi)
            return {mid, reputationPoint - level.AccumulatedPointForThisLevel};
        if (reputationPoint < level.AccumulatedPointForThisLevel) {
            // With two levels left, mid equals lo, and stepping below it would leave an empty
            // interval.
            if (lo >= mid)
                throw unplaceable();
            hi = mid - 1;
        } else if (reputationPoint >= level.AccumulatedPointForThisLevel + level.RequiredPointForNextLevel) {
            if (mid >= hi)
                throw unplaceable();
            lo = mid + 1;
        } else {
            return {mid, reputationPoint - level.AccumulatedPointForThisLevel};
        }
    }
}

int GuildStaticDataRepository::GetMaxMembersCountByReputationLevel(int reputationLevel) const {
    // The bound is the length of the limits list, which follows the reward rows, not
    // MaxReputationLevel.
    if (reputationLevel < 1 || reputationLevel > static_cast<int>(_maxMembersCountByReputationLevel.size()))
        throw ArgumentOutOfRangeException("reputationLevel");
    return _maxMembersCountByReputationLevel[reputationLevel - 1];
}

// The limit is the same at every level, so the argument is ignored and no instance is needed.
int GuildStaticDataRepository::GetMaxDeputiesCountByReputationLevel(int) {
    return GameConstants::GUILD_DEFAULT_MAX_DEPUTIES_COUNT;
}

}  // namespace Shared
