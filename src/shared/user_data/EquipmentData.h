// The pieces of equipment that the player owns, and the materials that stand in for pieces when combining.
#pragma once

#include <array>
#include <optional>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/AlchemyTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/user_data/InstanceId.h"

namespace Shared {

struct AlchemyData {
    AlchemyGrade Grade = AlchemyGrade::D;
    OrderedMap<AlchemyGrade, float> AdditionalEffectParametersByGrade;  // the rolled value of each opened grade

    VEXEL_FIELDS(Grade, AdditionalEffectParametersByGrade)
};

struct EquipmentData {
    EquipmentInstanceId InstanceId;  // Invalid for a preview
    Shared::EquipmentId EquipmentId{};
    Shared::Grade Grade = Shared::Grade::D;
    int Level = 0;
    DateTime CreateAt;
    std::optional<Shared::AlchemyData> AlchemyData;

    Shared::AlchemyGrade AlchemyGrade() const { return AlchemyData ? AlchemyData->Grade : Shared::AlchemyGrade::D; }

    VEXEL_FIELDS(InstanceId, EquipmentId, Grade, Level, CreateAt, AlchemyData)
};

using EquipmentMap = OrderedMap<EquipmentInstanceId, EquipmentData>;

// Materials exist for the valid slots and grades only: any other pair reads as 0 and cannot be set.
struct EquipmentMaterialsData {
    static constexpr std::array VALID_EQUIPMENT_SLOTS = {EquipmentSlot::Armor, EquipmentSlot::Gloves,
                                                         EquipmentSlot::Shoes, EquipmentSlot::Necklace,
                                                         EquipmentSlot::Ring,  EquipmentSlot::Watch};
    static constexpr std::array VALID_GRADES = {Grade::A, Grade::S};

    OrderedMap<EquipmentSlot, OrderedMap<Grade, int>> Materials;

    int GetAmount(EquipmentSlot slot, Grade grade) const;
    void SetAmount(EquipmentSlot slot, Grade grade, int amount);

    VEXEL_FIELDS(Materials)
};

}  // namespace Shared
