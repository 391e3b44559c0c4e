// The members of the small records that need no static data.
#include <algorithm>

#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/MailData.h"
#include "shared/user_data/StageRewardData.h"

namespace Shared {
namespace {

// Slot and grade must each be on their own list of valid values; one valid half is not enough.
bool HasMaterials(EquipmentSlot slot, Grade grade) {
    return std::ranges::count(EquipmentMaterialsData::VALID_EQUIPMENT_SLOTS, slot) > 0 &&
           std::ranges::count(EquipmentMaterialsData::VALID_GRADES, grade) > 0;
}

}  // namespace

// Gives 0 for an absent slot or grade, and also for an invalid pair even if the map holds an
// amount for it. Reading adds no entry.
int EquipmentMaterialsData::GetAmount(EquipmentSlot slot, Grade grade) const {
    const auto* byGrade = Materials.Find(slot);
    return byGrade && HasMaterials(slot, grade) ? byGrade->GetOr(grade) : 0;
}

// Replaces the stored amount and does not add to it. An invalid pair is ignored silently, and a
// slot's map is created on first use.
void EquipmentMaterialsData::SetAmount(EquipmentSlot slot, Grade grade, int amount) {
    if (HasMaterials(slot, grade))
        Materials.GetOrAdd(slot).Set(grade, amount);
}

bool MailListData::Contains(std::int64_t mail) const {
    return std::ranges::count(UnrewardedMails, mail) > 0 || std::ranges::count(RewardedMails, mail) > 0;
}

bool AccountLevelUpRewardData::IsEmpty() const {
    // If even the largest count is below 1, none is positive, so zero and negative counts both
    // pass as empty. A single count of 3 makes the reward not empty.
    const std::int64_t largestCount =
        std::max<std::int64_t>({IncrementGem, IncrementStamina, IncrementGold, IncrementResurrectionCoin,
                                IncrementStarCandy, NormalSupplyBoxes, RareSupplyBoxes, ArmorTickets, GlovesTickets,
                                ShoesTickets, NecklaceTickets, RingTickets, CharacterTickets});
    return largestCount < 1 && Equipments.empty() && Characters.empty();
}

}  // namespace Shared
