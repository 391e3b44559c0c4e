// The dominion areas, and the monsters that a player may place in the slots of an area's schedule.
#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Shared {

// A declaration is enough here, since the class is only passed by reference; the .cpp includes the
// full type.
class MonsterStaticDataRepository;

struct DominionStaticData {
    int DominionAreaNumber = 0;
    int StageNumber = 0;
    // Not owned; it points to the stage repository's data and is set for each loaded area. The
    // Shared:: prefix keeps the type name apart from the member of the same name.
    const Shared::StageStaticData* StageStaticData = nullptr;
    float MultiplyAttackPowerWeightRate = 0;
    float MultiplyHpWeightRate = 0;
    int DefaultAreaPoint = 0;
    int DefendedAreaPoint = 0;
    int DefendedPoint = 0;
    int EnterGoldCost = 0;
};

struct DominionMonsterStaticData {
    CharacterType MonsterType{};
    DominionSlotMonsterType MonsterSlotType{};
    // Loading rejects anything below 1.
    int Cost = 1;
    std::string MonsterFaceImagePath;
};

// Filled once by the constructor and read-only afterwards. It points into the stage repository but
// not into its own maps.
class DominionStaticDataRepository {
public:
    DominionStaticDataRepository(const StaticDataSource& source, const StageStaticDataRepository& stages,
                                 const MonsterStaticDataRepository& monsters);

    // Both lookups return null when the key is not in the table.
    const DominionStaticData* FindByAreaNumber(int dominionAreaNumber) const;
    const DominionMonsterStaticData* FindMonster(CharacterType monsterType) const;
    static CharacterType ResolveMonsterType(DominionSlotType slot,
                                            const OrderedMap<DominionSlotType, CharacterType>& placedMonsterTypesBySlot,
                                            CharacterType defaultMonsterType);

private:
    void LoadAreas(const StaticDataSource& source, const StageStaticDataRepository& stages);
    void LoadMonsters(const StaticDataSource& source, const MonsterStaticDataRepository& monsters);
    // Valid only after LoadMonsters, whose map it searches.
    void CheckDefaultMonster(const DominionStageEventStaticData& event) const;

    OrderedMap<int, DominionStaticData> _dominions;
    OrderedMap<CharacterType, DominionMonsterStaticData> _dominionMonsters;
};

}  // namespace Shared
