#include "shared/static_data/account/ProgressRepositories.h"

#include <algorithm>
#include <limits>

#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.Achievements.h"

namespace Shared {
MissionStaticDataRepository::MissionStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::Achievements>()) {
        const auto lifetimeOnly =
            row.IsOnlyForLifetimeMissions.empty() ? std::optional(false) : TryParseFlag(row.IsOnlyForLifetimeMissions);
        if (!lifetimeOnly)
            FailValidation("{0} 업적의 IsOnlyForLifetimeMissions 값은 true 혹은 false가 되어야합니다.", row.Id);
        _achievements.Add(row.Id, {.Id = row.Id,
                                   .DefaultValue = row.DefaultValue,
                                   .IsOnlyForLifetimeMissions = *lifetimeOnly,
                                   .Description = source.Text(row.AchievementDescriptionKey),
                                   .MetaGameContent = row.MetaGameContent,
                                   .RequiredChapterNumber = row.RequiredChapterNumber});
    }
    for (const AchievementId id : EnumValues<AchievementId>())
        if (!_achievements.Contains(id))
            FailValidation("{0} 업적 데이터가 없습니다. 데이터테이블 확인해주세요.", id);
}

const AchievementStaticData& MissionStaticDataRepository::GetAchievement(AchievementId id) const {
    if (const auto* achievement = _achievements.Find(id))
        return *achievement;
    FailValidation("{0} 업적 데이터가 없습니다. 데이터테이블 확인해주세요.", id);
}

}  // namespace Shared
