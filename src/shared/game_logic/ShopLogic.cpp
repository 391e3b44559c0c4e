/*
 * Turns hours of harvest into gold using the reward row of the player's chapter, and tests
 * adventure goals against the player's progress.
 */
#include "shared/game_logic/ShopLogic.h"

#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {

std::int64_t ShopLogic::GetHarvestHoursGolds(std::int64_t harvestGoldsHours, int clearedHighestChapter) {
    const HarvestRewardStaticData& harvest =
        StaticDataRepository::Instance().HarvestRewards().FindHarvestRewardByChapterRequirement(clearedHighestChapter);
    // Calls the three-argument overload, whose integer division drops the fraction: 2 hours at
    // 1000 gold over 144 steps give 12000 / 144 = 83.
    return GetHarvestHoursGolds(harvestGoldsHours, harvest.MaxGolds,
                                GameConstants::COUNT_OF_10_MINUTES_OF_MAX_HARVEST_TIME);
}

bool AdventureGoalExtension::HasAchievedAdventureTargetAmount(const UserGameData& data, AdventureGoal goal,
                                                              std::int64_t targetAmount) {
    // A goal without a case reaches the throw below instead of counting as not achieved.
    switch (goal) {
        case AdventureGoal::AccountLevel: return data.AccountLevel >= targetAmount;
        case AdventureGoal::MainChapter: return data.ClearedHighestChapter >= targetAmount;
    }
    throw NotImplementedException(Format("모험 목표 {0}이(가) 구현되지 않았습니다.", goal));
}

}  // namespace Shared
