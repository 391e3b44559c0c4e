/*
 * Checks that a supplier shares a fixed total among a wave's monsters without losing or inventing
 * any, and that direct withdrawals stop at what is left.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "client/stage/monsters/StageDropItemSupplier.h"

namespace Vexel {
namespace {

using Shared::StageEventStaticData;
using Shared::StageEventType;

TEST(StageDropItemSupplier, PaysOutExactlyItsTotalOverTheWavesMonstersAndTheLastTakesTheRest) {
    // Ten monsters in the waves; the boss and the entry show do not count.
    const std::vector<StageEventStaticData> rows = {{.EventType = StageEventType::StageEnterInit, .Amount = 8},
                                                    {.EventType = StageEventType::MonsterSpawn, .Amount = 6},
                                                    {.EventType = StageEventType::EliteSpawn, .Amount = 4},
                                                    {.EventType = StageEventType::BossSpawn, .Amount = 1}};
    // Shares depend on the random source, so twenty seeds check that the sum holds whatever the
    // split.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        StageDropItemSupplier gems = StageDropItemSupplier::Create(100, rows);
        EXPECT_EQ(gems.RemainingMonsters(), 10);
        std::vector<std::int64_t> shares;
        for (int monster = 0; monster < 10; ++monster)
            shares.push_back(gems.TakeMonsterDropItems(random));
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), std::int64_t{0}), 100) << seed;
        EXPECT_FALSE(gems.HasItemsToDrop());
        // An eleventh monster, beyond the ten counted, gets 0.
        EXPECT_EQ(gems.TakeMonsterDropItems(random), 0);
    }
}

// No event rows are needed here, as amounts are asked for directly. From 30, the first request for
// 20 is met in full, the second gets the remaining 10 and the third 0.
TEST(StageDropItemSupplier, GivesNoMoreThanItHolds) {
    StageDropItemSupplier gold = StageDropItemSupplier::Create(30, {});
    EXPECT_EQ(gold.TakeItemsToDrop(20), 20);
    EXPECT_EQ(gold.TakeItemsToDrop(20), 10);
    EXPECT_EQ(gold.TakeItemsToDrop(20), 0);
    EXPECT_EQ(StageDropItemSupplier::CreateEmptySupplier().TakeItemsToDrop(5), 0);
}

}  // namespace
}  // namespace Vexel
