// A hero that the player owns, and what a deployed hero wears.
#pragma once

#include <cstdint>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"
#include "shared/user_data/InstanceId.h"

namespace Shared {

struct HeroData {
    HeroInstanceId InstanceId;  // Invalid for the placeholder of a hero not owned
    Shared::HeroType HeroType = Shared::HeroType::Invalid;
    Shared::Grade Grade = Shared::Grade::D;
    std::int64_t PromotionPoint = 0;
    int Level = 0;
    DateTime CreatedAt;

    VEXEL_FIELDS(InstanceId, HeroType, Grade, PromotionPoint, Level, CreatedAt)
};

using HeroMap = OrderedMap<HeroInstanceId, HeroData>;

// The piece worn in each slot. An empty slot is absent or holds the invalid id.
using EquipmentSlotMap = OrderedMap<EquipmentSlot, EquipmentInstanceId>;

struct HeroTemplate {
    HeroInstanceId SelectedHero;
    EquipmentSlotMap EquipmentSlots;

    VEXEL_FIELDS(SelectedHero, EquipmentSlots)
};

}  // namespace Shared
