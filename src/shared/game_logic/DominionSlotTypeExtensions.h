// The hundreds digit of a dominion slot tells which kind of monster fills it.
#pragma once

#include "shared/types/StageTypes.h"

namespace Shared {
namespace DominionSlotTypeExtensions {

constexpr DominionSlotMonsterType ToDominionSlotMonsterType(DominionSlotType slot) {
    if (slot == DominionSlotType::None)
        return DominionSlotMonsterType::Invalid;
    switch (ToNumber(slot) % 1000 / 100) {
        case 0: return DominionSlotMonsterType::Normal;
        case 1: return DominionSlotMonsterType::Elite;
        case 2: return DominionSlotMonsterType::Boss;
        default: return DominionSlotMonsterType::Invalid;
    }
}

}  // namespace DominionSlotTypeExtensions
}  // namespace Shared
