// The kinds of entry in a list of rewards.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Numbers the kinds of reward upward from None = 0 without a gap, so Gold is 1 and MoonCandy 33. A
// sheet cell may give the number itself, so a kind put between others would shift the meaning of
// those after it.
VEXEL_ENUM(RewardItemType, None = 0, Gold, Gem, Exp, Stamina, PackageBoxKey, AttendancePoint, SpecialDNA, BattlePassExp,
           StarCandy, ResurrectionCoin, RocketFuel, TemporarySpaceCoin, PermanentSpaceCoin, HologramDisc, EnergyCore,
           Character, CharacterPromotionPoint, MainCharacterTicket, SubCharacterTicket, Equipment, EquipmentTicket,
           EquipmentMaterial, DisguiseKit, DisguiseKitPromotionPoint, BoardGameDice, Sculpture, BoardGameDiceA,
           BoardGameDiceB, EventRouletteTicket, EventRoulettePoint, BoardGameCardA, BoardGameCardB, MoonCandy,
           CindergraveBoardGameDiceA, CindergraveBoardGameDiceB);

}  // namespace Shared
