// How equipment is levelled and combined.
#pragma once

#include <cstdint>
#include <vector>

#include "shared/user_data/Inventories.h"

namespace Shared {

struct GoldsAndElements {
    std::int64_t Golds = 0;
    std::int64_t Elements = 0;
};

struct CombinableSet {
    EquipmentInstanceId Target;
    std::vector<EquipmentInstanceId> Sources;
};

namespace EquipmentCardLogic {

// False for a preview piece.
bool IsEquipmentAbleToLevelUp(std::int64_t golds, std::int64_t elements, const EquipmentData& piece);
// What bringing a piece to this level has cost.
GoldsAndElements GetConsumedGoldsAndElements(int level);

// Does not compare instance ids, so a piece may pass as its own source.
bool CanBeCombineSourceOf(const EquipmentData& sourceEquipment, const EquipmentData& targetEquipment);
// Counts materials and unequipped pieces other than the target.
bool HasCombineSourcesIn(const EquipmentData& targetEquipment, const EquipmentsGroup& equipmentsGroup);
// Up to count sets of three equal pieces below grade A, worn pieces being raised first. The slot Invalid means all.
std::vector<CombinableSet> FindMultipleCombinableSetsForAutoCombination(EquipmentSlot targetSlot,
                                                                        const EquipmentsGroup& equipmentsGroup,
                                                                        int count);

}  // namespace EquipmentCardLogic
}  // namespace Shared
