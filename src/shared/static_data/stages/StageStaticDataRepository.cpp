/*
 * Builds the stages and their timed schedules from three tables, for ordinary and dominion stages
 * alike. Two ReadEvent overloads convert the rows and share SettleTiming and ReadDropItems for the
 * common rules. The constructor reads and groups both kinds of event before it reads the stages,
 * because a stage's total time is looked up in the grouped schedules. It ends by checking that the
 * schedules open with the event that sets the stage up.
 */
#include "shared/static_data/stages/StageStaticDataRepository.h"

#include <limits>
#include <set>

#include "base/Math.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.DominionStageEvents.h"
#include "tables/GameDataTable.StageEvents.h"
#include "tables/GameDataTable.Stages.h"

namespace Shared {
namespace {

// Seconds between ticks, or about six ticks a second.
constexpr float AutoRespawnTickPeriod = 0.166f;

// Decides which events may carry a drop list; ReadDropItems rejects items on the rest, so a new
// event type that drops items must be added here.
bool IsDroppableMonster(StageEventType type) {
    using enum StageEventType;
    return type == EliteSpawn || type == BossSpawn || type == TopSectorEliteSpawn || type == LeftSectorEliteSpawn ||
           type == RightSectorEliteSpawn;
}

// Gives the two event types whose timing cells mean something else their real timing, and checks the others'.
template <class Event>
void SettleTiming(Event& event, int rowIndex) {
    // The timing cells are overwritten: the lowest float makes the event due before any stage
    // time, and a period of 0 marks it as never ticking. The order check below then holds whatever
    // the cells contained.
    if (event.EventType == StageEventType::StageEnterInit) {
        event.TickPeriod = 0;
        event.BeginAt = std::numeric_limits<float>::lowest();
        event.EndAt = 0;
    } else if (event.EventType == StageEventType::AutoRespawnMonster) {
        // The period must be copied before it is replaced. A cell of 5 gives a RespawnPhasePeriod
        // of 5 and a TickPeriod of 0.166; in the opposite order both would be 0.166.
        event.RespawnPhasePeriod = event.TickPeriod;
        event.TickPeriod = AutoRespawnTickPeriod;
    }
    // Equal times are accepted, so an event may run from 30 to 30, but not from 30 to 20.
    if (event.BeginAt > event.EndAt)
        FailValidation(
            "StageEvent's BeginAt must be precede before EndAt. StageNumber[{0}] Index[{1}] BeginAt[{2}] EndAt[{3}]",
            event.StageNumber, rowIndex, event.BeginAt, event.EndAt);
}

std::vector<DropItemType> ReadDropItems(const std::vector<std::string>& entries, int rowIndex, StageEventType eventType,
                                        CharacterType monsterType) {
    std::vector<DropItemType> items;
    for (const auto& entry : entries) {
        // Empty entries are skipped before parsing, so they neither fail nor count as items.
        if (entry.empty())
            continue;
        const auto item = TryParseDefinedMember<DropItemType>(entry);
        if (!item)
            FailValidation("{0} index DropItems의 {1} 문구를 확인해주세요", rowIndex, entry);
        if (*item == DropItemType::Gold)
            FailValidation(
                "StageEvent테이블을 통해 지급하는 아이템에 Gold는 사용할 수 없습니다. 골드지급량은 챕터의 보상을 통해 "
                "결정됩니다. Index[{0}] [{1}]",
                rowIndex, monsterType);
        items.push_back(*item);
    }
    // Tested on the parsed items, not the raw entries: an ordinary spawn whose entries are all
    // empty passes, while one real item makes it fail.
    if (!items.empty() && !IsDroppableMonster(eventType))
        FailValidation(
            "Index({0}) Drop을 할 수 없는 EventType({1}) 입니다. 확인후 수정 혹은 프로그래머한테 문의주세요.", rowIndex,
            eventType);
    return items;
}

StageEventStaticData ReadEvent(const GameDataTable::StageEvents& row) {
    StageEventStaticData event{
        .StageNumber = row.stage,
        .EventType = row.stageEventType,
        .BeginAt = row.beginAt,
        .EndAt = row.endAt,
        .MonsterType = row.monsterType,
        .Amount = row.amount,
        .TickPeriod = row.tickPeriod,
        .MonsterHPWeight = row.monsterHpWeight,
        .MonsterAttackPowerWeight = row.monsterAtkWeight,
        .TotalExp = row.totalExp,
        .CameraSize = row.cameraSize,
        .Param1 = row.param1,
    };
    // This type uses the cell for both periods: 4 gives a TickPeriod and a RespawnPhasePeriod of
    // 4. SettleTiming leaves both alone, as it replaces the period for other types.
    if (event.EventType == StageEventType::SlowAutoRespawnMonster)
        event.RespawnPhasePeriod = row.tickPeriod;
    // The row index is passed separately because the event doesn't keep it, and the error messages
    // need it to point to the row.
    SettleTiming(event, row.index);
    event.DropItems = ReadDropItems(row.dropItems, row.index, event.EventType, event.MonsterType);
    return event;
}

DominionStageEventStaticData ReadEvent(const GameDataTable::DominionStageEvents& row) {
    DominionStageEventStaticData event{
        .StageNumber = row.Stage,
        .EventType = row.StageEventType,
        .BeginAt = row.BeginAt,
        .EndAt = row.EndAt,
        .DefaultMonsterType = row.DefaultMonsterType,
        .Slot = row.Slot,
        .TotalCost = row.TotalCost,
        .TickPeriod = row.TickPeriod,
        .MonsterHpWeight = row.MonsterHpWeight,
        .MonsterAttackPowerWeight = row.MonsterAttackPowerWeight,
        .TotalExp = row.TotalExp,
        .CameraSize = row.CameraSize,
        .Param1 = row.Param1,
    };
    SettleTiming(event, row.index);
    event.DropItems = ReadDropItems(row.DropItems, row.index, event.EventType, event.DefaultMonsterType);
    // Together with the cost check in GetSpawnAmount, this makes a filled slot yield at least one
    // monster: a budget of 1 at cost 50 rounds up to 1. Events without a slot may leave the budget
    // at 0.
    if (event.Slot != DominionSlotType::None && event.TotalCost < 1)
        FailValidation("Index({0}) 슬롯이 배정된 StageEvent의 TotalCost는 1 이상이어야 합니다.", row.index);
    return event;
}

// The set drops repeats and orders the slots by enum value, not by first appearance. A schedule
// without slots yields an empty list.
std::vector<DominionSlotType> SlotsOf(const StageStaticDataRepository::DominionSchedule& schedule) {
    std::set<DominionSlotType> slots;
    for (const auto& event : schedule)
        if (event.Slot != DominionSlotType::None)
            slots.insert(event.Slot);
    return {slots.begin(), slots.end()};
}

// Surrounding blanks are trimmed before parsing, but the error shows the cell as written. Text
// that isn't a flag throws, so it can't pass for false.
bool ReadIsResurrectable(const std::string& cell) {
    if (const auto flag = TryParseFlag(TrimBlanks(cell)))
        return *flag;
    throw NotImplementedException(cell + "가 true 혹은 false 가 되어야합니다.(대소문자 무관)");
}

// A template because the two schedule maps hold different event types. It looks at the first event
// alone and relies on each schedule having at least one.
template <class Schedules>
void CheckFirstEvents(const Schedules& schedules, std::string_view message) {
    for (const auto& [stageNumber, schedule] : schedules)
        if (schedule.front().EventType != StageEventType::StageEnterInit)
            FailValidation(message, stageNumber);
}

}  // namespace

int DominionStageEventStaticData::GetSpawnAmount(int cost) const {
    // Tested before the cost, so an event without a slot returns 0 even when the cost is 0, where
    // a slotted one would throw.
    if (Slot == DominionSlotType::None)
        return 0;
    if (cost < 1)
        throw ArgumentOutOfRangeException("cost");
    // The division is done in floats to keep the remainder: a budget of 100 at cost 30 gives 3.33
    // and so 4 monsters, where integer division would already have cut it to 3.
    return CeilToInt(static_cast<float>(TotalCost) / static_cast<float>(cost));
}

StageStaticDataRepository::StageStaticDataRepository(const StaticDataSource& source) {
    const auto& stageRows = source.Rows<GameDataTable::Stages>();

    for (const auto& row : source.Rows<GameDataTable::StageEvents>())
        StageEventStaticDatas.push_back(ReadEvent(row));
    // The groups hold events by value, so they are separate objects from those in the flat list,
    // and changing one would not change the other.
    StageEventStaticDatasByStageNumber = GroupBy(StageEventStaticDatas, &StageEventStaticData::StageNumber);

    for (const auto& row : source.Rows<GameDataTable::DominionStageEvents>())
        DominionStageEventStaticDatas.push_back(ReadEvent(row));
    DominionStageEventStaticDatasByStageNumber =
        GroupBy(DominionStageEventStaticDatas, &DominionStageEventStaticData::StageNumber);
    // Must follow the grouping above, as it walks the grouped schedules. A dominion stage gets an
    // entry even when its slot list is empty.
    for (const auto& [stageNumber, schedule] : DominionStageEventStaticDatasByStageNumber)
        DominionSlotsByStageNumber.Add(stageNumber, SlotsOf(schedule));

    // TotalStageTime reads the two schedule maps, so both must be filled by now; otherwise the
    // lookup would find no events and fail for a valid stage.
    for (const auto& row : stageRows)
        StageStaticDatas.Add(row.stageNumber, {
                                                  .StageNumber = row.stageNumber,
                                                  .TotalStageTimeSec = TotalStageTime(row.stageNumber),
                                                  .FloorTileResourcePath = row.floorTileResourcePath,
                                                  .FenceResourcePath = row.fenceResourcePath,
                                                  .SpawnLogicType = row.spawnLogicType,
                                                  .Width = row.width,
                                                  .Height = row.height,
                                                  .StageFormType = row.stageFormType,
                                                  .IsResurrectable = ReadIsResurrectable(row.isResurrectable),
                                                  .ItemBoxSpawnPeriodSec = row.itemBoxSpawnPeriod,
                                                  .BGMPath = row.bgmPath,
                                              });

    CheckFirstEvents(StageEventStaticDatasByStageNumber, "First StageEvent must be a StageEnterInit Event. Stage[{0}]");
    CheckFirstEvents(DominionStageEventStaticDatasByStageNumber,
                     "First Dominion StageEvent must be a StageEnterInit Event. Stage[{0}]");
}

// An ordinary schedule takes precedence if a stage has both kinds. The time comes from the last
// row in sheet order: rows ending at 600 and then 300 give 300, so reordering rows can change the
// stage's length.
float StageStaticDataRepository::TotalStageTime(int stageNumber) const {
    if (const auto* schedule = FindStageEvents(stageNumber))
        return schedule->back().EndAt;
    if (const auto* schedule = FindDominionStageEvents(stageNumber))
        return schedule->back().EndAt;
    // No return follows, so this path depends on FailValidation not coming back.
    FailValidation("Failed to load StageStaticData. There is no corresponding stageEvents data. StageNumber[{0}]",
                   stageNumber);
}

const StageStaticData& StageStaticDataRepository::Get(int stageNumber) const {
    return StageStaticDatas.At(stageNumber);
}

const StageStaticData* StageStaticDataRepository::Find(int stageNumber) const {
    return StageStaticDatas.Find(stageNumber);
}

// Null means that the stage has no ordinary events; TotalStageTime relies on this to move on to
// the dominion schedule. The pointer refers to the repository's own map, so it is valid no longer
// than the repository.
const StageStaticDataRepository::Schedule* StageStaticDataRepository::FindStageEvents(int stageNumber) const {
    return StageEventStaticDatasByStageNumber.Find(stageNumber);
}

const StageStaticDataRepository::DominionSchedule* StageStaticDataRepository::FindDominionStageEvents(
    int stageNumber) const {
    return DominionStageEventStaticDatasByStageNumber.Find(stageNumber);
}

}  // namespace Shared
