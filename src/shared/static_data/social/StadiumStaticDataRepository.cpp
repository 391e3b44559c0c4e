/*
 * Builds the stadium's lookup tables from three static data tables and checks them while it reads.
 * Final rewards and tier entering rewards are first joined into groups by their group id. Each
 * season then looks up its group and keeps a pointer to it, so the groups have to be complete
 * before the first season is read. Once all seasons are held, they are checked as a chain in which
 * one season's end meets the next one's start. After construction the tables are only read, by
 * season id.
 */
#include "shared/static_data/social/StadiumStaticDataRepository.h"

#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/social/RankRanges.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"
#include "tables/ShopRewardDataTable.StadiumFinalRewards.h"
#include "tables/ShopRewardDataTable.StadiumSeasons.h"
#include "tables/ShopRewardDataTable.StadiumTierEnteringRewards.h"

namespace Shared {

StadiumStaticDataRepository::StadiumStaticDataRepository(const StaticDataSource& source,
                                                         const ItemWrapperStaticDataRepository& itemWrappers) {
    // Has to come first: the seasons below look up their reward group in the map that this fills.
    LoadGroups(source, itemWrappers);
    for (const auto& row : source.Rows<ShopRewardDataTable::StadiumSeasons>()) {
        // Counted as the ranking seasons are, which the stadium's share.
        const auto id =
            row.startAt.starts_with('Y') ? CountedRankingSeasonId(row.stadiumSeasonId) : row.stadiumSeasonId;
        // The error texts name the converted id, which differs from the one in the row when
        // startAt begins with Y.
        StadiumSeasonStaticData season{
            .StadiumSeasonId = id,
            .StartAt =
                ReadSeasonTime(row.startAt, "Invalid startAt[{0}] on StadiumSeasonStaticData. SeasonId[{1}]", id),
            .EndAt = ReadSeasonTime(row.endAt, "Invalid endAt[{0}] on StadiumSeasonStaticData. SeasonId[{1}]", id),
            .StadiumRewardGroup = _stadiumRewardGroups.Find(row.stadiumRewardGroupId),
        };
        // Groups are built from the final rewards, so an id that appears only among the tier
        // entering rewards ends up here too.
        if (!season.StadiumRewardGroup)
            FailValidation("Invalid stadiumRewardGroupId. stadiumRewardGroupId[{0}] SeasonId[{1}]",
                           row.stadiumRewardGroupId, id);
        // The comparison is strict, so a season that ends at the very moment it starts is refused
        // as well.
        if (!(season.StartAt < season.EndAt))
            FailValidation("StartAt[{0}] must be precede before EndAt[{1}] on StadiumSeasonStaticData. SeasonId[{2}]",
                           season.StartAt, season.EndAt, id);
        _stadiumSeasonBySeasonId.Add(id, season);
    }
    // Collected only after the last Add, so that the chain check sees every season and the
    // pointers lead to the stored entries and not to the loop's local copy.
    std::vector<const StadiumSeasonStaticData*> seasons;
    for (const auto& [id, season] : _stadiumSeasonBySeasonId)
        seasons.push_back(&season);
    // A season can pass the checks on its own row and still fail here, because this one compares
    // it with its neighbour.
    CheckSeasonChain(seasons,
                     "StadiumSeason의 EndAt[{0}]와 다음 Season의 StartAt[{1}]이 연결되어야 합니다. SeasonId[{2}]");
}

// Gathers the rows of both tables by group id and then walks the final rewards to join the two.
// The rows of a group need not stand together in the table, since each is appended to its group's
// entry.
void StadiumStaticDataRepository::LoadGroups(const StaticDataSource& source,
                                             const ItemWrapperStaticDataRepository& itemWrappers) {
    const auto& finalRows = source.Rows<ShopRewardDataTable::StadiumFinalRewards>();
    const auto& enteringRows = source.Rows<ShopRewardDataTable::StadiumTierEnteringRewards>();
    OrderedMap<std::string, std::vector<StadiumFinalRewardStaticData>> finalRewards;
    for (const auto& row : finalRows) {
        // The pointer is kept in the reward, so the item wrapper repository has to outlive this
        // one.
        const ItemWrapperStaticData* rewards = itemWrappers.Find(row.rewardItemWrapperId);
        if (!rewards)
            FailValidation("StadiumFinalReward has invalid item wrapper id. Index[{0}] [{1}]", row.index,
                           row.rewardItemWrapperId);
        if (row.startRank < 0)
            FailValidation("StadiumFinalReward must be a positive integer or 0. [{0}]", row.startRank);
        // The end may be -1 for a range without a bound: an end of -1 or 0 passes here, -2 does
        // not.
        if (row.endRank < -1)
            FailValidation("StadiumFinalReward must be a positive integer or -1. [{0}]", row.endRank);
        finalRewards.GetOrAdd(row.stadiumRewardGroupId)
            .push_back({row.stadiumRewardGroupId, row.startRank, row.endRank, rewards});
    }
    OrderedMap<std::string, OrderedMap<int, StadiumTierEnteringRewardStaticData>> enteringRewards;
    for (const auto& row : enteringRows) {
        const ItemWrapperStaticData* rewards = itemWrappers.Find(row.rewardItemWrapperId);
        if (!rewards)
            FailValidation("StadiumTierEnteringReward has invalid item wrapper id. Index[{0}] [{1}]", row.index,
                           row.rewardItemWrapperId);
        // Both limits are valid tiers themselves.
        if (row.tier < GameConstants::STADIUM_START_TIER || row.tier > GameConstants::STADIUM_END_TIER)
            FailValidation("Stadium Tier must be a number between [{0}] and [{1}]. [{2}]",
                           GameConstants::STADIUM_START_TIER, GameConstants::STADIUM_END_TIER, row.tier);
        enteringRewards.GetOrAdd(row.stadiumRewardGroupId).Add(row.tier, {row.stadiumRewardGroupId, row.tier, rewards});
    }
    for (const auto& [id, ranges] : finalRewards) {
        const auto* entering = enteringRewards.Find(id);
        // A group needs both kinds of reward; one with final rewards alone stops here.
        if (!entering)
            throw StaticDataValidationError(id + " tier entering rewards is not valid.");
        CheckRankRanges(id, ranges);
        for (int tier = GameConstants::STADIUM_START_TIER; tier < GameConstants::STADIUM_END_TIER; ++tier)
            if (!entering->Contains(tier))
                FailValidation("{0}에 TierEnteringRewards에 [{1}]Tier의 보상이 없음", id, tier);
        // Copies the ranges and the tier map into the group, because both sources are locals that
        // vanish when this method returns.
        _stadiumRewardGroups.Add(id, {id, ranges, *entering});
    }
}

// For callers that take the season's existence for granted: an unknown id throws, where
// FindStadiumSeason gives null.
const StadiumSeasonStaticData& StadiumStaticDataRepository::GetStadiumSeason(std::int64_t stadiumSeasonId) const {
    if (const StadiumSeasonStaticData* season = FindStadiumSeason(stadiumSeasonId))
        return *season;
    throw InvalidStaticDataException(Format("Requested stadiumSeasonId[{0}] is not valid.", stadiumSeasonId));
}

}  // namespace Shared
