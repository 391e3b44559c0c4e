// The pieces of equipment, numbered in blocks of 500 by the slot they are worn in.
#pragma once

#include "base/Enum.h"

namespace Shared {

VEXEL_ENUM(EquipmentId, Invalid = -1, PredatorArmor, InvaderArmor, GuardianArmor, AvengerArmor, TimeRulerArmor,
           PredatorGloves = 500, InvaderGloves, GuardianGloves, AvengerGloves, TimeRulerGloves, PredatorShoes = 1000,
           InvaderShoes, GuardianShoes, AvengerShoes, TimeRulerShoes, PredatorNecklace = 1500, InvaderNecklace,
           GuardianNecklace, AvengerNecklace, TimeRulerNecklace, PredatorRing = 2000, InvaderRing, GuardianRing,
           AvengerRing, TimeRulerRing, LaserDroneWatch = 2500, FlameTurretWatch, BloodRipperWatch, ChronoBoosterWatch,
           PulseShieldWatch);

VEXEL_ENUM(EquipmentSlot, Invalid = -1, Armor, Gloves, Shoes, Necklace, Ring, Watch);

VEXEL_ENUM(PiecesShopEquipmentBoxType, Advanced = 0, Rare, EpicOrSpecial);

}  // namespace Shared
