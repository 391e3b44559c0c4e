#include <gtest/gtest.h>

#include <set>

#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

// The research chart lays both columns out by id and puts a label beside the last basic evolution of each level but
// the top one: ids run from 1 without a gap, levels never fall, and every level an account can reach, and every
// special evolution's level, has a group with a label, so the top group lies above them all.
TEST(Evolutions, RunWithoutGapsAndGiveEveryReachableLevelALabelledGroup) {
    const StaticDataRepository& repository = SampleData();
    int expectedId = 1;
    int previousLevel = 0;
    std::set<int> levels;
    for (const auto& [id, record] : repository.BasicEvolutions().BasicEvolutionStaticDatas()) {
        EXPECT_EQ(id, expectedId++);
        EXPECT_GE(record.learnLevel, previousLevel) << id;
        previousLevel = record.learnLevel;
        levels.insert(record.learnLevel);
    }
    ASSERT_FALSE(levels.empty());
    const int topGroup = *levels.rbegin();
    levels.erase(topGroup);
    const int maxLevel = repository.AccountLevels().MaxLevel();
    EXPECT_GT(topGroup, maxLevel);
    for (int level = *levels.begin(); level <= maxLevel; ++level)
        EXPECT_TRUE(levels.contains(level)) << "account level " << level << " has no label";

    expectedId = 1;
    previousLevel = 0;
    for (const auto& [id, record] : repository.SpecialEvolutions().SpecialEvolutionStaticDatas()) {
        EXPECT_EQ(id, expectedId++);
        EXPECT_GE(record.learnLevel, previousLevel) << id;
        previousLevel = record.learnLevel;
        EXPECT_TRUE(levels.contains(record.learnLevel)) << "special evolution " << id << " has no label";
    }
}

}  // namespace
}  // namespace Shared
