// Item wrappers: the named reward bundles that every feature granting something refers to by id. Also the service-wide
// settings, whose reward is such a bundle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

class DisguiseStaticDataRepository;
class EquipmentStaticDataRepository;
class PackageBoxStaticDataRepository;
struct StaticDataSource;

struct PackageBoxIdAndAmount {
    PackageBoxId Id{};
    int Amount = 0;
};

struct ItemWrapperStaticData {
    std::string Id;
    std::int64_t Golds = 0;
    // Gold worth that many hours of the player's harvest.
    std::int64_t HarvestGoldsHours = 0;
    std::int64_t PaidGems = 0;
    std::int64_t FreeGems = 0;
    std::int64_t ResurrectionCoins = 0;
    std::int64_t StarCandies = 0;
    std::int64_t MoonCandies = 0;
    std::int64_t EnergyCores = 0;
    int Stamina = 0;
    int RocketFuels = 0;
    int HologramDiscs = 0;
    std::vector<PackageBoxIdAndAmount> PackageBoxes;
    int ArmorTickets = 0;
    int GlovesTickets = 0;
    int ShoesTickets = 0;
    int NecklaceTickets = 0;
    int RingTickets = 0;
    int WatchTickets = 0;
    int MainCharacterTickets = 0;
    int SubCharacterTickets = 0;
    int TemporarySpaceCoins = 0;
    int PermanentSpaceCoins = 0;
    // Repeats are kept, and so are those of the kits, the equipment and the dice.
    std::vector<HeroType> HeroesToAcquire;
    std::vector<std::pair<HeroType, std::int64_t>> HeroesToPromote;
    std::vector<DisguiseKitId> DisguiseKitsToAcquire;
    std::vector<std::pair<EquipmentId, Grade>> EquipmentsToAcquire;
    // By the dice board game's event name.
    std::vector<std::pair<std::string, std::int64_t>> Dices;
    std::vector<std::pair<SculptureId, std::int64_t>> Sculptures;
    std::vector<std::pair<PackageBoxKey, std::int64_t>> PackageBoxKeys;
    std::vector<std::pair<EventRouletteId, std::int64_t>> EventRoulettesTickets;
    // The number of reward cards the bundle shows: both kinds of gems are one, a repeated hero or kit is one.
    int DistinctItemsCount = 0;

    std::int64_t GetTotalGemAmount() const { return PaidGems + FreeGems; }
};

class ItemWrapperStaticDataRepository {
public:
    ItemWrapperStaticDataRepository(const StaticDataSource& source, const PackageBoxStaticDataRepository& packageBoxes,
                                    const DisguiseStaticDataRepository& disguises,
                                    const EquipmentStaticDataRepository& equipments);
    ItemWrapperStaticDataRepository(const ItemWrapperStaticDataRepository&) = delete;

    const ItemWrapperStaticData& Get(std::string_view id) const;
    const ItemWrapperStaticData* Find(std::string_view id) const { return _itemWrappers.Find(std::string(id)); }

private:
    OrderedMap<std::string, ItemWrapperStaticData> _itemWrappers;
};

class GameServiceStaticData {
public:
    GameServiceStaticData(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);

    std::string SpecialRoulettePlatformProductId;
    ItemWrapperStaticData NewRankingSeasonEnterReward;
    int DefaultMaxStamina = 0;
    TimeSpan StaminaRecoveryInterval;
};

}  // namespace Shared
