// The counters that missions are measured against, kept for life, the week, the day and each battle pass.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/AchievementId.h"
#include "shared/types/MissionTypes.h"

namespace Shared {

using AchievementAmounts = OrderedMap<AchievementId, std::int64_t>;
// Amounts to add, as the server's answers carry them.
using AchievementUpdates = std::vector<std::pair<AchievementId, std::int64_t>>;

struct Achievement {
    AchievementAmounts LifetimeAchievements;
    AchievementAmounts WeeklyAchievements;
    AchievementAmounts DailyAchievements;
    OrderedMap<BattlePassId, AchievementAmounts> BattlePassAchievements;
    AchievementUpdates UpdatedAchievements;  // applied since the last CheckAndClearAchievements
    DateTime WeeklyAchievementsUpdatedAt;
    DateTime DailyAchievementsUpdatedAt;
    OrderedMap<BattlePassId, DateTime> BattlePassAchievementsUpdatedAt;

    // Applies the daily and weekly resets that are due and follows the passes in progress.
    Achievement& CheckAndClearAchievements(DateTime utcNow);
    // Adds each amount, in order, to every counter that the achievement moves.
    Achievement& UpdateAchievements(AchievementUpdates updates);

    VEXEL_FIELDS(LifetimeAchievements, WeeklyAchievements, DailyAchievements, BattlePassAchievements,
                 UpdatedAchievements, WeeklyAchievementsUpdatedAt, DailyAchievementsUpdatedAt,
                 BattlePassAchievementsUpdatedAt)
};

namespace AchievementExtension {

std::int64_t GetAchievedAmountOrDefaultValue(const AchievementAmounts& achievements, AchievementId id);

}  // namespace AchievementExtension

}  // namespace Shared
