/*
 * Loads the dungeon table into a map keyed by dungeon number, resolving names and stages on the
 * way, and then answers lookups by number.
 */
#include "shared/static_data/modes/DungeonStaticDataRepository.h"

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.Dungeons.h"

namespace Shared {

// Needs stages to outlive the repository, because each dungeon keeps a pointer to its stage.
DungeonStaticDataRepository::DungeonStaticDataRepository(const StaticDataSource& source,
                                                         const StageStaticDataRepository& stages) {
    for (const auto& row : source.Rows<GameDataTable::Dungeons>()) {
        // Has to run before the Add, as it compares the row with the entries loaded so far.
        // FINAL_DUNGEON_NUMBER returns the entry count, which equals the last number only while
        // numbers run from 1 without a gap: dungeons 1, 2 and 3 give 3.
        ExpectNextNumber(
            _dungeons, row.DungeonNumber,
            "유물 던전 번호 {0}가 나와야 하는데 {1}가 나왔습니다. 던전 번호를 1씩 단조증가하도록 설정해주세요.");
        _dungeons.Add(row.DungeonNumber,
                      {
                          .DungeonNumber = row.DungeonNumber,
                          .DungeonName = source.Text(row.DungeonNameKey),
                          .StageStaticData = &stages.Get(row.StageNumber),
                          .StageElement = row.StageElement,
                          .StageFormType = row.StageFormType,
                          .BossTimer = row.BossTimer,
                          .OpenConditionChapter = row.OpenConditionChapter,
                          .FirstClearRewardGem = row.FirstClearRewardGem,
                          .FirstClearRewardStarCandy = row.FirstClearRewardStarCandy,
                          .FirstClearRewardEnergyCore = row.FirstClearRewardEnergyCore,
                          .FirstClearRewardWatchEquipmentTicket = row.FirstClearRewardWatchEquipmentTicket,
                          .RepeatClearRewardWatchEquipmentTicket = row.RepeatClearRewardWatchEquipmentTicket,
                          .RepeatClearRewardGold = row.RepeatClearRewardGold,
                      });
    }
}

// Null for a number outside the table.
const DungeonStaticData* DungeonStaticDataRepository::FindDungeon(int dungeonNumber) const {
    return _dungeons.Find(dungeonNumber);
}

}  // namespace Shared
