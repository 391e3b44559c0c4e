/*
 * Checks two tables while the repository is being built and answers lookups from the result. Areas
 * are tied to stages that have a dominion schedule, and monsters to entries of the general monster
 * table. Once both maps are filled, the default monsters in the stages' schedules are matched
 * against the monster map, so a row that does not fit fails during loading and not at a later
 * lookup. After that the maps are only read, and lookups hand out pointers into them, or null.
 */
#include "shared/static_data/modes/DominionStaticDataRepository.h"

#include "shared/game_logic/DominionSlotTypeExtensions.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "tables/GameDataTable.DominionMonsters.h"
#include "tables/GameDataTable.Dominions.h"

namespace Shared {

DominionStaticDataRepository::DominionStaticDataRepository(const StaticDataSource& source,
                                                           const StageStaticDataRepository& stages,
                                                           const MonsterStaticDataRepository& monsters) {
    LoadAreas(source, stages);
    LoadMonsters(source, monsters);
    // Covers the schedules of all stages, not just those that an area uses. The monsters have to
    // be loaded by now, because CheckDefaultMonster looks them up; events with slot None are
    // passed over.
    for (const auto& [stageNumber, schedule] : stages.DominionStageEventStaticDatasByStageNumber)
        for (const auto& event : schedule)
            if (event.Slot != DominionSlotType::None)
                CheckDefaultMonster(event);
}

void DominionStaticDataRepository::LoadAreas(const StaticDataSource& source, const StageStaticDataRepository& stages) {
    for (const auto& row : source.Rows<GameDataTable::Dominions>()) {
        // Area numbers only have to be unique; gaps and any order are accepted.
        if (_dominions.Contains(row.DominionAreaNumber))
            FailValidation("점령전 구역 번호가 중복되었습니다. Index[{0}] DominionAreaNumber[{1}]", row.index,
                           row.DominionAreaNumber);
        // The pointer is stored in the area, so stages has to outlive this repository.
        const StageStaticData* stage = stages.Find(row.StageNumber);
        if (!stage)
            FailValidation("점령전 구역의 스테이지가 존재하지 않습니다. DominionAreaNumber[{0}] StageNumber[{1}]",
                           row.DominionAreaNumber, row.StageNumber);
        // An existing stage is not enough: it also needs a dominion schedule, which is looked up
        // by the same stage number.
        if (!stages.FindDominionStageEvents(row.StageNumber))
            FailValidation(
                "점령전 구역의 스테이지는 DominionStageEvents로 구성되어야 합니다. DominionAreaNumber[{0}] "
                "StageNumber[{1}]",
                row.DominionAreaNumber, row.StageNumber);
        _dominions.Add(row.DominionAreaNumber, {
                                                   .DominionAreaNumber = row.DominionAreaNumber,
                                                   .StageNumber = row.StageNumber,
                                                   .StageStaticData = stage,
                                                   .MultiplyAttackPowerWeightRate = row.MultiplyAttackPowerWeightRate,
                                                   .MultiplyHpWeightRate = row.MultiplyHpWeightRate,
                                                   .DefaultAreaPoint = row.DefaultAreaPoint,
                                                   .DefendedAreaPoint = row.DefendedAreaPoint,
                                                   .DefendedPoint = row.DefendedPoint,
                                                   .EnterGoldCost = row.EnterGoldCost,
                                               });
    }
}

void DominionStaticDataRepository::LoadMonsters(const StaticDataSource& source,
                                                const MonsterStaticDataRepository& monsters) {
    for (const auto& row : source.Rows<GameDataTable::DominionMonsters>()) {
        if (_dominionMonsters.Contains(row.MonsterType))
            FailValidation("점령전 몬스터가 중복되었습니다. Index[{0}] MonsterType[{1}]", row.index, row.MonsterType);
        // Looked up only to prove that the type exists. Nothing of monsters is kept, so it is not
        // needed after construction.
        if (!monsters.Find(row.MonsterType))
            FailValidation("점령전 몬스터가 Monsters 테이블에 등록되어 있지 않습니다. Index[{0}] MonsterType[{1}]",
                           row.index, row.MonsterType);
        if (row.MonsterSlotType == DominionSlotMonsterType::Invalid)
            FailValidation("점령전 몬스터의 MonsterSlotType이 유효하지 않습니다. Index[{0}] MonsterType[{1}]",
                           row.index, row.MonsterType);
        if (row.Cost < 1)
            FailValidation("점령전 몬스터의 Cost는 1 이상이어야 합니다. Index[{0}] MonsterType[{1}] Cost[{2}]",
                           row.index, row.MonsterType, row.Cost);
        // The braces fill DominionMonsterStaticData by position, so its fields have to stay in
        // this order.
        _dominionMonsters.Add(row.MonsterType,
                              {row.MonsterType, row.MonsterSlotType, row.Cost, row.MonsterFaceImagePath});
    }
}

// Relies on FailValidation not returning: the second check dereferences monster, which the first
// has shown to be non-null.
void DominionStaticDataRepository::CheckDefaultMonster(const DominionStageEventStaticData& event) const {
    const DominionMonsterStaticData* monster = FindMonster(event.DefaultMonsterType);
    if (!monster)
        FailValidation(
            "점령전 스폰 행의 기본 몬스터가 DominionMonsters에 등록되어 있지 않습니다. Stage[{0}] Slot[{1}] "
            "DefaultMonsterType[{2}]",
            event.StageNumber, event.Slot, event.DefaultMonsterType);
    // Slots and monsters are typed by different enums, so the slot is converted to a monster kind
    // before the two are compared.
    if (monster->MonsterSlotType != DominionSlotTypeExtensions::ToDominionSlotMonsterType(event.Slot))
        FailValidation(
            "점령전 스폰 행의 기본 몬스터 종류가 슬롯 종류와 일치하지 않습니다. Stage[{0}] Slot[{1}] "
            "DefaultMonsterType[{2}] MonsterSlotType[{3}]",
            event.StageNumber, event.Slot, event.DefaultMonsterType, monster->MonsterSlotType);
}

// Null for an unknown area number, so callers have to test the result. It points into this
// repository and lives no longer than it does.
const DominionStaticData* DominionStaticDataRepository::FindByAreaNumber(int dominionAreaNumber) const {
    return _dominions.Find(dominionAreaNumber);
}

const DominionMonsterStaticData* DominionStaticDataRepository::FindMonster(CharacterType monsterType) const {
    return _dominionMonsters.Find(monsterType);
}

// Uses its arguments alone. An entry for the slot wins and is returned as it stands, without a
// look at its kind or cost; with no entry, as in an empty map, the default comes back.
CharacterType DominionStaticDataRepository::ResolveMonsterType(
    DominionSlotType slot, const OrderedMap<DominionSlotType, CharacterType>& placedMonsterTypesBySlot,
    CharacterType defaultMonsterType) {
    const CharacterType* placed = placedMonsterTypesBySlot.Find(slot);
    return placed ? *placed : defaultMonsterType;
}

}  // namespace Shared
