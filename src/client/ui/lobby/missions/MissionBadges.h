// The badges of the missions: the mission centre's button and tabs light while a listed mission waits to be claimed.
#pragma once

#include <vector>

#include "client/ui/common/RedDotSensorBase.h"
#include "shared/types/MissionTypes.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

// Walks the listed missions, passing over each claimed one to the next of its chain, and lights at the first that
// reached its target. Unlike the list it does not leave out missions of chapters not yet cleared.
class MissionCenterButtonRedDotSensor final : public RedDotSensorBase {
public:
    MissionCenterButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(Shared::UserGameData& data, bool willIncludeDailyMissions, bool willIncludeWeeklyMissions,
                    bool willIncludeLifetimeMissions);
    RedDotStatus Check() override;

private:
    std::vector<Shared::NormalMissionId> _missions;
    Shared::Achievement* _achievement = nullptr;
    Shared::MissionStatusData* _missionStatus = nullptr;
};

}  // namespace Vexel
