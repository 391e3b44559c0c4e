// The achievements that missions count, the battle passes and board games with their schedules: what the daily,
// weekly and seasonal resets of the player's progress read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
#include "shared/types/AchievementId.h"
#include "shared/types/ContentTypes.h"
#include "shared/types/MissionTypes.h"

namespace Shared {

struct StaticDataSource;

// A period of the calendar, its end included.
struct ScheduleWindow {
    DateTime BeginAt;
    DateTime EndAt;

    bool IsInProgress(DateTime utcNow) const { return BeginAt <= utcNow && utcNow <= EndAt; }
};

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

class DiceBoardGameStaticDataRepository {
public:
    explicit DiceBoardGameStaticDataRepository(const StaticDataSource& source);

    // The names of the board-game events whose schedule runs at that time, in the order of the sheet.
    std::vector<std::string> GetGamesInProgress(DateTime utcNow) const;

private:
    std::vector<std::pair<std::string, ScheduleWindow>> _schedules;  // a game may run more than once
};

}  // namespace Shared
