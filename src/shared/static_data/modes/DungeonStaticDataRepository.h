// The relic dungeons: boss fights against a timer, with rewards for the first and for every later clear.
#pragma once

#include <cstdint>
#include <string>

#include "base/OrderedMap.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"
#include "shared/types/ElementType.h"

namespace Shared {

struct DungeonStaticData {
    int DungeonNumber = 0;
    std::string DungeonName;
    const Shared::StageStaticData* StageStaticData = nullptr;
    ElementType StageElement{};
    DungeonStageFormType StageFormType{};
    // Seconds to defeat a boss in; 0 or less sets no limit.
    float BossTimer = 0;
    int OpenConditionChapter = 0;
    std::int64_t FirstClearRewardGem = 0;
    std::int64_t FirstClearRewardStarCandy = 0;
    std::int64_t FirstClearRewardEnergyCore = 0;
    std::int64_t FirstClearRewardWatchEquipmentTicket = 0;
    std::int64_t RepeatClearRewardWatchEquipmentTicket = 0;
    std::int64_t RepeatClearRewardGold = 0;
};

class DungeonStaticDataRepository {
public:
    DungeonStaticDataRepository(const StaticDataSource& source, const StageStaticDataRepository& stages);

    int FINAL_DUNGEON_NUMBER() const { return _dungeons.Count(); }
    const DungeonStaticData* FindDungeon(int dungeonNumber) const;

private:
    OrderedMap<int, DungeonStaticData> _dungeons;
};

}  // namespace Shared
