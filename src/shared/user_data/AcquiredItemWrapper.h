// Everything that one server answer granted. The Acquired and Promoted members say what was gained; the Updated and
// Result members give the state afterwards where it cannot be had by adding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/types/EventTypes.h"
#include "shared/types/ShopTypes.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/HeroData.h"

namespace Shared {

struct RewardItemData;

struct AcquiredItemWrapper {
    std::int64_t AcquiredGolds = 0;
    std::int64_t AcquiredPaidGems = 0;
    std::int64_t AcquiredFreeGems = 0;
    std::int64_t AcquiredResurrectionCoins = 0;
    std::int64_t AcquiredStarCandies = 0;
    std::int64_t AcquiredMoonCandies = 0;
    std::int64_t AcquiredMainHeroElements = 0;
    std::int64_t AcquiredSubHeroElements = 0;
    std::int64_t AcquiredTemporarySpaceCoins = 0;
    std::int64_t AcquiredPermanentSpaceCoins = 0;
    std::int64_t AcquiredEnergyCores = 0;
    int AcquiredStamina = 0;
    int ResultStamina = 0;
    DateTime ResultStaminaLastUsedAt;
    int AcquiredRocketFuels = 0;
    int AcquiredHologramDiscs = 0;
    std::vector<HeroType> AcquiredHeroes;
    OrderedMap<HeroType, std::int64_t> PromotedHeroes;
    HeroMap UpdatedHeroes;
    std::vector<DisguiseKitId> AcquiredDisguiseKits;
    OrderedMap<DisguiseKitId, std::int64_t> PromotedDisguiseKits;
    DisguiseKitMap UpdatedDisguiseKits;
    std::vector<EquipmentData> AcquiredEquipments;
    OrderedMap<EquipmentSlot, std::int64_t> AcquiredEquipmentElements;
    OrderedMap<std::string, std::int64_t> AcquiredDices;  // by board game name
    OrderedMap<SculptureId, std::int64_t> AcquiredSculptures;
    OrderedMap<PackageBoxKey, std::int64_t> AcquiredPackageBoxKeys;
    OrderedMap<EventRouletteId, std::int64_t> AcquiredEventRouletteTickets;

    std::int64_t GetTotalAcquiredGemAmount() const { return AcquiredPaidGems + AcquiredFreeGems; }
    // Appends one entry for each thing granted, in the order of the reward popup.
    void GetRewardItemDatas(std::vector<RewardItemData>& rewards) const;

    VEXEL_FIELDS(AcquiredGolds, AcquiredPaidGems, AcquiredFreeGems, AcquiredResurrectionCoins, AcquiredStarCandies,
                 AcquiredMoonCandies, AcquiredMainHeroElements, AcquiredSubHeroElements, AcquiredTemporarySpaceCoins,
                 AcquiredPermanentSpaceCoins, AcquiredEnergyCores, AcquiredStamina, ResultStamina,
                 ResultStaminaLastUsedAt, AcquiredRocketFuels, AcquiredHologramDiscs, AcquiredHeroes, PromotedHeroes,
                 UpdatedHeroes, AcquiredDisguiseKits, PromotedDisguiseKits, UpdatedDisguiseKits, AcquiredEquipments,
                 AcquiredEquipmentElements, AcquiredDices, AcquiredSculptures, AcquiredPackageBoxKeys,
                 AcquiredEventRouletteTickets)
};

}  // namespace Shared
