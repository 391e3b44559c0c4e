// The counters that missions are measured against, kept for life, the week, the day and each battle pass.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/AchievementId.h"
#include "shared/types/MissionTypes.h"

namespace Shared {

struct AchievementStaticData;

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

    // Forgets the recent updates, applies the daily and weekly resets that are due and follows the passes in progress;
    // a pass's counts begin afresh with each of its seasons.
    Achievement& CheckAndClearAchievements(DateTime utcNow, std::span<const BattlePassSeason> passesInProgress);
    Achievement& CheckAndClearAchievements(DateTime utcNow);
    // The counters that the missions of one kind are measured against.
    const AchievementAmounts& AmountsOfType(NormalMissionType type) const {
        switch (type) {
            case NormalMissionType::Weekly: return WeeklyAchievements;
            case NormalMissionType::Daily: return DailyAchievements;
            default: return LifetimeAchievements;
        }
    }
    // Adds each amount, in order, to every counter that the achievement moves: the lifetime one, and unless the
    // achievement counts for lifetime missions only, the week's, the day's and each pass's. A counter that does not
    // exist yet starts from the achievement's default value.
    Achievement& UpdateAchievements(const AchievementUpdates& updates,
                                    const std::function<const AchievementStaticData&(AchievementId)>& find);
    Achievement& UpdateAchievements(const AchievementUpdates& updates);

    VEXEL_FIELDS(LifetimeAchievements, WeeklyAchievements, DailyAchievements, BattlePassAchievements,
                 UpdatedAchievements, WeeklyAchievementsUpdatedAt, DailyAchievementsUpdatedAt,
                 BattlePassAchievementsUpdatedAt)
};

namespace AchievementExtension {

// A missing counter reads as the achievement's default value.
std::int64_t GetAchievedAmountOrDefaultValue(const AchievementAmounts& achievements, AchievementId id,
                                             std::int64_t defaultValue);
std::int64_t GetAchievedAmountOrDefaultValue(const AchievementAmounts& achievements, AchievementId id);

}  // namespace AchievementExtension

}  // namespace Shared
