// The achievements that missions count, the battle passes and board games with their schedules: what the daily,
// weekly and seasonal resets of the player's progress read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
#include "shared/types/AchievementId.h"
#include "shared/types/ContentTypes.h"
#include "shared/types/MissionTypes.h"

namespace Shared {

struct StaticDataSource;

struct AchievementStaticData {
    AchievementId Id{};
    std::int64_t DefaultValue = 0;  // the amount before anything was counted
    bool IsOnlyForLifetimeMissions = false;
    std::string Description;                    // {0} takes a mission's target amount
    Shared::MetaGameContent MetaGameContent{};  // where the go-now button leads
    int RequiredChapterNumber = 0;
};

class MissionStaticDataRepository {
public:
    // Every achievement must have its row.
    explicit MissionStaticDataRepository(const StaticDataSource& source);

    // Throws for an achievement without a row.
    const AchievementStaticData& GetAchievement(AchievementId id) const;
    const AchievementStaticData* FindAchievement(AchievementId id) const { return _achievements.Find(id); }

private:
    OrderedMap<AchievementId, AchievementStaticData> _achievements;
};

}  // namespace Shared
