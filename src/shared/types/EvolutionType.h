// What a step of evolution research grants.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Numbers the evolution effects from 1 to 30 without a gap. No name has the value 0, so a zeroed
// variable matches none of them, and an array indexed directly by the value needs 31 places.
VEXEL_ENUM(EvolutionType, Strength = 1, Stamina, Tenacity, Restoration, LetsBringThisToo, OneMoreTime, BurningMeat,
           HAHAHTormentYou, GivingGirlAChance, SwooshAway, ComeHereFood, TodayFateGoddess, TodayExperimentFun,
           PreferFoodOverClothes, SweetFragranceLovely, GirlWillTryHarder, WeaknessIsHere, BeautifulOutfit, HoldOnRedo,
           ComeHereFight, SeasoningIsDelicious, GirlWillFinishFaster, YoungLadyOutfitBest, ThisMeatIsFierce,
           ZodovevoDressesWell, JACKPOT, LotsOfChancesLotsOfMeat, IncreaseCriticalCoefficient, AcquisitionDistance,
           GoldIncreaseRate);

}  // namespace Shared
