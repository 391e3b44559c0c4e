// The badges of the missions and the battle passes: the mission centre's button and tabs light while a listed mission
// waits to be claimed, a battle pass's button and tabs while a reached level or one of its missions does.
#pragma once

#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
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

// The lobby's button of one pass: dark outside the pass's period and once both tracks are claimed to the top level;
// lit by a reached level not yet claimed on the free track (or on the premium track once bought), then by a mission.
class BattlePassButtonRedDotSensor : public RedDotSensorBase {
public:
    BattlePassButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(Shared::UserGameData& data, Shared::BattlePassId battlePass);
    RedDotStatus Check() override;

protected:
    // Passes over each completed mission to the next of its chain, for good, and lights at the first reached.
    bool HasCompletableMission();

    std::vector<Shared::BattlePassMissionId> _missions;
    Shared::Achievement* _achievement = nullptr;
    Shared::MissionStatusData* _missionStatus = nullptr;
    // The status is looked up by its pass on each check, as a new copy of the player's data may replace the entry.
    const Shared::UserGameData* _data = nullptr;
    const Shared::BattlePassStaticData* _battlePassStaticData = nullptr;
};

// The popup's missions tab: the missions alone.
class BattlePassMissionsRedDotSensor final : public BattlePassButtonRedDotSensor {
public:
    RedDotStatus Check() override { return HasCompletableMission() ? RedDotStatus::Updated : RedDotStatus::None; }
};

// The popup's rewards tab: the reached levels alone, in or out of the pass's period.
class BattlePassRewardsRedDotSensor final : public RedDotSensorBase {
public:
    BattlePassRewardsRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(const Shared::UserGameData& data, Shared::BattlePassId battlePass);
    RedDotStatus Check() override;

private:
    const Shared::UserGameData* _data = nullptr;
    Shared::BattlePassId _battlePass{};
};

// A reached level that the free track, or the bought premium track, has not claimed.
bool HasUnclaimedBattlePassLevel(const Shared::BattlePassStatusData& status);

}  // namespace Vexel
