// The rewards that come with the result of a stage besides its ordinary ones.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/HeroData.h"

namespace Shared {

// Two plain records that carry extra stage rewards, one for a first clear and one for account
// levels gained. They hold data and apply nothing to the player's state themselves.
struct FirstClearRewardData {
    // Empty when the first clear gives no hero, so test it before use.
    std::optional<HeroData> FirstClearRewardHeroData;
    std::vector<EquipmentData> FirstClearRewardEquipments;
    std::int64_t ResultNormalSupplyBoxes = 0;
    std::int64_t NormalSupplyBoxIncrement = 0;
    std::int64_t ResultRareSupplyBoxes = 0;
    std::int64_t RareSupplyBoxIncrement = 0;

    VEXEL_FIELDS(FirstClearRewardHeroData, FirstClearRewardEquipments, ResultNormalSupplyBoxes,
                 NormalSupplyBoxIncrement, ResultRareSupplyBoxes, RareSupplyBoxIncrement)
};

// Summed over all the levels gained.
struct AccountLevelUpRewardData {
    std::int64_t IncrementGem = 0;
    // An int, as UserGameData::Stamina is, while the currencies around it are 64-bit.
    int IncrementStamina = 0;
    std::int64_t IncrementGold = 0;
    std::int64_t IncrementResurrectionCoin = 0;
    std::int64_t IncrementStarCandy = 0;
    std::vector<EquipmentData> Equipments;
    // Hero types and not full HeroData as in the first-clear record. A vector keeps repeats, so
    // one type can stand here twice.
    std::vector<HeroType> Characters;
    std::int64_t NormalSupplyBoxes = 0;
    std::int64_t RareSupplyBoxes = 0;
    int ArmorTickets = 0;
    int GlovesTickets = 0;
    int ShoesTickets = 0;
    int NecklaceTickets = 0;
    int RingTickets = 0;
    int CharacterTickets = 0;

    bool IsEmpty() const;

    // Names all the fields above; a new one has to be added here as well.
    VEXEL_FIELDS(IncrementGem, IncrementStamina, IncrementGold, IncrementResurrectionCoin, IncrementStarCandy,
                 Equipments, Characters, NormalSupplyBoxes, RareSupplyBoxes, ArmorTickets, GlovesTickets, ShoesTickets,
                 NecklaceTickets, RingTickets, CharacterTickets)
};

}  // namespace Shared
