// Amounts in the shops and passes that depend on the player's progress.
#pragma once

#include <cstdint>

#include "shared/types/MissionTypes.h"

namespace Shared {

struct UserGameData;

namespace ShopLogic {

// The gold that this many hours of harvest yield, from the most gold that a full harvest holds at the player's
// chapter: hours x maxGolds x 6 / the ten-minute steps of a full harvest.
constexpr std::int64_t GetHarvestHoursGolds(std::int64_t harvestGoldsHours, std::int64_t maxGolds,
                                            std::int64_t countOf10MinutesOfMaxHarvestTime) {
    return harvestGoldsHours * maxGolds * 6 / countOf10MinutesOfMaxHarvestTime;
}
// With the harvest row of the player's chapter.
std::int64_t GetHarvestHoursGolds(std::int64_t harvestGoldsHours, int clearedHighestChapter);

}  // namespace ShopLogic

namespace AdventureGoalExtension {

bool HasAchievedAdventureTargetAmount(const UserGameData& data, AdventureGoal goal, std::int64_t targetAmount);

}  // namespace AdventureGoalExtension
}  // namespace Shared
