// Every arena and the timed schedule that drives it. Times are seconds from the start of the stage.
#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/types/CharacterType.h"
#include "shared/types/DropItemType.h"
#include "shared/types/StageTypes.h"

namespace Shared {

struct StaticDataSource;

struct StageStaticData {
    int StageNumber = 0;
    // The end of the stage's last row, which need not be its latest.
    float TotalStageTimeSec = 0;
    std::string FloorTileResourcePath;
    std::string FenceResourcePath;
    Shared::SpawnLogicType SpawnLogicType{};
    // The walkable area, centred on the origin.
    float Width = 0;
    float Height = 0;
    Shared::StageFormType StageFormType{};
    bool IsResurrectable = false;
    float ItemBoxSpawnPeriodSec = 0;
    std::string BGMPath;
};

struct StageEventStaticData {
    int StageNumber = 0;
    StageEventType EventType{};
    float BeginAt = 0;
    float EndAt = 0;
    CharacterType MonsterType{};
    int Amount = 0;
    // 0 for an event that never ticks.
    float TickPeriod = 0;
    float RespawnPhasePeriod = 1;
    float MonsterHPWeight = 0;
    float MonsterAttackPowerWeight = 0;
    int TotalExp = 0;
    std::vector<DropItemType> DropItems;
    float CameraSize = 0;
    float Param1 = 0;
};

// An event of a dominion area, whose monsters may come from a slot that the player fills.
struct DominionStageEventStaticData {
    int StageNumber = 0;
    StageEventType EventType{};
    float BeginAt = 0;
    float EndAt = 0;
    CharacterType DefaultMonsterType{};
    DominionSlotType Slot = DominionSlotType::None;
    int TotalCost = 0;
    float TickPeriod = 0;
    float RespawnPhasePeriod = 1;
    float MonsterHpWeight = 0;
    float MonsterAttackPowerWeight = 0;
    int TotalExp = 0;
    std::vector<DropItemType> DropItems;
    float CameraSize = 0;
    float Param1 = 0;

    // How many monsters of that cost the slot's budget buys, rounded up.
    int GetSpawnAmount(int cost) const;
};

class StageStaticDataRepository {
public:
    using Schedule = std::vector<StageEventStaticData>;
    using DominionSchedule = std::vector<DominionStageEventStaticData>;

    explicit StageStaticDataRepository(const StaticDataSource& source);

    const StageStaticData& Get(int stageNumber) const;
    const StageStaticData* Find(int stageNumber) const;
    // In sheet order, which is the order among events that fall due together; the first is the StageEnterInit event.
    const Schedule* FindStageEvents(int stageNumber) const;
    const DominionSchedule* FindDominionStageEvents(int stageNumber) const;

    OrderedMap<int, StageStaticData> StageStaticDatas;
    Schedule StageEventStaticDatas;
    OrderedMap<int, Schedule> StageEventStaticDatasByStageNumber;
    DominionSchedule DominionStageEventStaticDatas;
    OrderedMap<int, DominionSchedule> DominionStageEventStaticDatasByStageNumber;
    OrderedMap<int, std::vector<DominionSlotType>> DominionSlotsByStageNumber;

private:
    float TotalStageTime(int stageNumber) const;
};

}  // namespace Shared
