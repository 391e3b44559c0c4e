// Amounts in the shops and passes that depend on the player's progress.
#pragma once

#include <cstdint>

#include "shared/types/MissionTypes.h"

namespace Shared {

struct UserGameData;

namespace ShopLogic {

// The gold that this many hours of harvest would yield.
std::int64_t GetHarvestHoursGolds(std::int64_t harvestGoldsHours, int clearedHighestChapter);

}  // namespace ShopLogic

namespace AdventureGoalExtension {

bool HasAchievedAdventureTargetAmount(const UserGameData& data, AdventureGoal goal, std::int64_t targetAmount);

}  // namespace AdventureGoalExtension
}  // namespace Shared
