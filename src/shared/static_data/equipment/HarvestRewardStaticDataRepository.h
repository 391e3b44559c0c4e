// What the idle harvest yields by the highest chapter cleared: a full harvest, one quick harvest, and the weighted
// pieces of equipment it may add.
#pragma once

#include <cstdint>
#include <vector>

#include "base/ILogger.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"

namespace Shared {

class EquipmentStaticDataRepository;
struct StaticDataSource;

// A harvest that has run its longest time.
struct HarvestRewardStaticData {
    int ChapterNumber = 0;
    std::int64_t MaxGolds = 0;
    std::int64_t MaxGems = 0;
    std::int64_t MaxAccountExps = 0;
    std::int64_t MaxSupplyBoxes = 0;
    std::int64_t MaxRareSupplyBoxes = 0;
    std::int64_t MaxEquipmentTickets = 0;
    std::int64_t MaxCharacterTickets = 0;
    std::int64_t MaxEquipments = 0;
};

struct QuickHarvestRewardStaticData {
    int ChapterNumber = 0;
    std::int64_t Golds = 0;
    std::int64_t Gems = 0;
    std::int64_t AccountExps = 0;
    std::int64_t SupplyBoxes = 0;
    std::int64_t RareSupplyBoxes = 0;
    std::int64_t EquipmentTickets = 0;
    std::int64_t CharacterTickets = 0;
    std::int64_t Equipments = 0;
};

struct HarvestEquipmentReward {
    Shared::EquipmentId EquipmentId{};
    Shared::Grade Grade{};
    int Weight = 0;
};

class HarvestRewardStaticDataRepository {
public:
    HarvestRewardStaticDataRepository(const StaticDataSource& source, const EquipmentStaticDataRepository& equipments);
    HarvestRewardStaticDataRepository(const HarvestRewardStaticDataRepository&) = delete;

    // Below the table the first row, beyond it the last.
    const HarvestRewardStaticData& FindHarvestRewardByChapterRequirement(int clearedHighestChapter) const;
    const QuickHarvestRewardStaticData& FindQuickHarvestRewardByChapterRequirement(int clearedHighestChapter) const;
    const HarvestEquipmentReward& GetRandomHarvestEquipmentReward(Random& random) const;

private:
    ILogger& _logger;
    OrderedMap<int, HarvestRewardStaticData> _harvestRewards;
    std::vector<const HarvestRewardStaticData*> _harvestRewardsOrderedByRequiredChapter;
    OrderedMap<int, QuickHarvestRewardStaticData> _quickHarvestRewards;
    std::vector<const QuickHarvestRewardStaticData*> _quickHarvestRewardsOrderedByRequiredChapter;
    std::vector<HarvestEquipmentReward> _harvestEquipmentRewards;
    int _harvestEquipmentsTotalWeight = 0;
};

}  // namespace Shared
