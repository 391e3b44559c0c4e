// The guild and ranking rows that the guild and ranking screens lay out by count.
#include <gtest/gtest.h>

#include "shared/static_data/social/GuildStaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

// The guild popup's strip of effects, which the data must fill.
constexpr std::size_t StripEntries = 5;

TEST(GuildData, EveryReputationLevelHasOneRewardAndTheRankingRewardsFillTheStrip) {
    const GuildStaticDataRepository& guilds = SampleData().Guilds();
    const auto levelRewards = guilds.ReputationLevelRewards();
    // The count must match before the loop means anything. With it equal to the highest level,
    // entry i needing level i + 1 gives one reward for every level from 1 up, with none missing or
    // repeated.
    ASSERT_EQ(static_cast<int>(levelRewards.size()), guilds.MaxReputationLevel());
    for (std::size_t i = 0; i < levelRewards.size(); ++i)
        EXPECT_EQ(levelRewards[i].RequiredLevel, static_cast<int>(i) + 1);
    const auto rankingRewards = guilds.GuildRankingRewards();
    // A fatal check, because back() below must not be called on an empty list.
    ASSERT_GE(rankingRewards.size(), StripEntries);
    // Starts at 1 so that each entry has one before it to compare with. Required ranks fall
    // strictly, so two equal ones fail, and the check on the last, smallest one then holds for the
    // whole list.
    for (std::size_t i = 1; i < rankingRewards.size(); ++i)
        EXPECT_GT(rankingRewards[i - 1].RequiredRank, rankingRewards[i].RequiredRank);
    EXPECT_GE(rankingRewards.back().RequiredRank, 0);
}

TEST(RankingData, EveryRewardListCoversEachRankFromTheFirstWithAnOpenLastRange) {
    const RankingStaticDataRepository& rankings = SampleData().Rankings();
    // Takes the first season in the container's order, so the data needs at least one.
    const RankingSeasonStaticData& season = rankings.RankingSeasons().begin()->second;
    const std::vector<const std::vector<RankingRewardStaticData>*> lists{
        rankings.FindEntireSeasonRewardsByRankingSeasonId(season.RankingSeasonId, false),
        rankings.FindEntireSeasonRewardsByRankingSeasonId(season.RankingSeasonId, true),
        rankings.FindEntireDailyRewardsByRankingSeasonId(season.RankingSeasonId, true)};
    for (const auto* ranges : lists) {
        ASSERT_NE(ranges, nullptr);
        ASSERT_FALSE(ranges->empty());
        // Ranks count from 0 and EndRank is inclusive: a range of 0 to 9 must be followed by one
        // that starts at 10, so a gap or an overlap fails at the range after it.
        std::int64_t next = 0;
        for (const RankingRewardStaticData& range : *ranges) {
            EXPECT_EQ(range.StartRank, next) << range.GroupId;
            next = range.EndRank + 1;
        }
        // An end of -1 marks a range without an upper limit.
        EXPECT_EQ(ranges->back().EndRank, -1) << ranges->back().GroupId;
        // Compares addresses, so the lookup has to return the element stored in the list and not a
        // copy. Rank 1500 is expected to fall in the open last range.
        EXPECT_EQ(&rankings.GetSeasonRewardForRank(season.RankingSeasonId, false, 1500),
                  &rankings.FindEntireSeasonRewardsByRankingSeasonId(season.RankingSeasonId, false)->back());
    }
    // A daily list asked for with false is null, not an empty list, so callers have to test the
    // pointer.
    EXPECT_EQ(rankings.FindEntireDailyRewardsByRankingSeasonId(season.RankingSeasonId, false), nullptr);
    EXPECT_EQ(rankings.FindRankingSeasonAt(season.StartAt), &season);
    EXPECT_NE(rankings.FindRankingSeasonAt(season.EndAt), &season);  // the end belongs to the next season
}

}  // namespace
}  // namespace Shared
