// The raids. The player is offered the one that matches the highest cleared chapter and picks one kind of reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"
#include "shared/types/ElementType.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

class PackageBoxStaticDataRepository;

struct RaidStaticData {
    int RaidNumber = 0;
    std::string RaidName;
    Shared::ElementType ElementType{};
    const Shared::StageStaticData* StageStaticData = nullptr;
    int RequiredChapterNumber = 0;
    std::int64_t TotalDropGold = 0;
    std::int64_t RewardGold = 0;
    PackageBoxId EquipmentPackageBoxId{};
    // Each kind is a pair, dropped during the run and paid on clearing; both are negative where it is not offered.
    int TotalDropRandomEquipmentBox = 0;
    int RewardRandomEquipmentBox = 0;
    int TotalDropRandomEquipmentElement = 0;
    int RewardRandomEquipmentElement = 0;
    int TotalDropMainHeroElement = 0;
    int RewardMainHeroElement = 0;
    float AdditionalAttackPowerRate = 0;
    float AdditionalMaxHpRate = 0;

    std::int64_t PossibleMaximumGoldGaining() const;
    bool IsRandomEquipmentBoxSelectable() const {
        return TotalDropRandomEquipmentBox >= 0 && RewardRandomEquipmentBox >= 0;
    }
    bool IsRandomEquipmentElementSelectable() const {
        return TotalDropRandomEquipmentElement >= 0 && RewardRandomEquipmentElement >= 0;
    }
    bool IsMainHeroElementSelectable() const { return TotalDropMainHeroElement >= 0 && RewardMainHeroElement >= 0; }
};

class RaidStaticDataRepository {
public:
    RaidStaticDataRepository(const StaticDataSource& source, const StageStaticDataRepository& stages,
                             const PackageBoxStaticDataRepository& packageBoxes);
    RaidStaticDataRepository(const RaidStaticDataRepository&) = delete;

    const RaidStaticData& GetRaid(int raidNumber) const;
    const RaidStaticData* FindRaid(int raidNumber) const;
    // The raid with the highest requirement that the chapter meets.
    const RaidStaticData* FindRaidByChapterRequirement(int clearedChapterNumber) const;

    // The cleared chapter from which each kind of reward can be picked.
    int GoldUnlockRequiredChapter = 1;
    int MainHeroElementUnlockRequiredChapter = -1;
    int RandomEquipmentBoxUnlockRequiredChapter = -1;
    int RandomEquipmentElementUnlockRequiredChapter = -1;

private:
    void SettleUnlockChapters();

    OrderedMap<int, RaidStaticData> _raids;
    std::vector<const RaidStaticData*> _raidsOrderByRequiredChapter;
};

}  // namespace Shared
