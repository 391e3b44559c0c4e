#include "client/ui/lobby/missions/MissionBadges.h"

#include "client/ui/framework/UIServices.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"

namespace Vexel {

void MissionCenterButtonRedDotSensor::Initialize(Shared::UserGameData& data, bool willIncludeDailyMissions,
                                                 bool willIncludeWeeklyMissions, bool willIncludeLifetimeMissions) {
    InitializeBase();
    const DateTime now = UIServices::Current().UtcNow();
    _achievement = &data.Achievement.CheckAndClearAchievements(now);
    _missionStatus = &data.MissionStatusData.CheckAndClearMissionStatus(now);
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    _missions.clear();
    auto add = [&](Shared::NormalMissionType type) {
        for (const Shared::NormalMissionId id :
             missions.GetNormalMissionsToDisplay(type, _missionStatus->CompletedOfType(type)))
            _missions.push_back(id);
    };
    if (willIncludeDailyMissions)
        add(Shared::NormalMissionType::Daily);
    if (willIncludeWeeklyMissions)
        add(Shared::NormalMissionType::Weekly);
    if (willIncludeLifetimeMissions)
        add(Shared::NormalMissionType::Lifetime);
}

RedDotStatus MissionCenterButtonRedDotSensor::Check() {
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    std::size_t i = 0;
    while (i < _missions.size()) {
        const Shared::NormalMissionStaticData* mission = missions.FindNormalMission(_missions[i]);
        if (!mission) {
            _missions.erase(_missions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (_missionStatus->CompletedOfType(mission->Type).contains(mission->Id)) {
            if (const auto next = missions.FindNextNormalMission(mission->Id))
                _missions[i] = *next;
            else
                _missions.erase(_missions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
                _achievement->AmountsOfType(mission->Type), mission->TargetAchievement) >= mission->TargetAmount)
            return RedDotStatus::Updated;
        ++i;
    }
    return RedDotStatus::None;
}

}  // namespace Vexel
