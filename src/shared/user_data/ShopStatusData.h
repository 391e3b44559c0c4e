// What the player has bought in each shop, and when its stock comes back. Days change at 00:00 UTC.
#pragma once

#include <cstdint>
#include <vector>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Time.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

// Slots are numbered from 1; a number outside the shop throws.
struct DailyShopStatusData {
    DateTime UpdatedAt;
    OrderedMap<int, int> LeftChances;
    OrderedMap<int, int> LeftChancesOnWatchSlots;

    void CheckAndRefillChances(DateTime utcNow);
    int GetLeftChance(int slotNumber) const;
    int GetLeftChanceOnWatchSlot(int watchSlotNumber) const;
    DailyShopProductAvailability CheckProductAvailability(int slotNumber) const;
    DailyShopProductAvailability CheckProductAvailabilityOnWatchSlot(int watchSlotNumber) const;

    VEXEL_FIELDS(UpdatedAt, LeftChances, LeftChancesOnWatchSlots)
};

struct GoldShopStatusData {
    DateTime UpdatedAt;
    OrderedMap<GoldShopProductId, int> ProductPurchaseCounts;

    void CheckAndRefillChances(DateTime utcNow);

    VEXEL_FIELDS(UpdatedAt, ProductPurchaseCounts)
};

struct StaminaShopStatusData {
    DateTime UpdatedAt;
    int RemainingChancesForByWatchingAd = 0;
    int RemainingChancesForByGems = 0;

    void CheckAndRefillChances(DateTime utcNow);

    VEXEL_FIELDS(UpdatedAt, RemainingChancesForByWatchingAd, RemainingChancesForByGems)
};

struct PeriodicProductStatusData {
    OrderedMap<PeriodicProductId, int> PurchaseCounts;
    OrderedMap<PeriodicProductId, DateTime> PurchaseTimes;

    // Forgets the purchases of products whose period has turned over or that are no longer sold.
    void CheckAndReset(DateTime utcNow);

    VEXEL_FIELDS(PurchaseCounts, PurchaseTimes)
};

struct PiecesShopStatusData {
    OrderedMap<HeroType, std::int64_t> PurchasedCharacterPieces;
    OrderedMap<PiecesShopEquipmentBoxType, std::int64_t> PurchasedEquipmentBoxes;
    DateTime UpdatedAt;

    void CheckAndClearPiecesShopStatus(DateTime utcNow);

    VEXEL_FIELDS(PurchasedCharacterPieces, PurchasedEquipmentBoxes, UpdatedAt)
};

struct MoonCandyShopStatusData {
    OrderedMap<DisguiseKitId, int> MaxPurchases;  // the catalogue
    OrderedMap<DisguiseKitId, int> Purchases;
    DateTime LastDayChangeRerollAt;
    int DailyGemRerollCount = 0;

    bool IsAbleToDayChangeReroll(DateTime utcNow) const;
    std::int64_t GetNextGemRerollCost() const;
    int GetPurchaseCount(DisguiseKitId kit) const;
    int GetMaxPurchase(DisguiseKitId kit) const;
    // Draws a new catalogue and forgets the purchases. The caller checks that the reroll is allowed and paid for.
    void Reroll(MoonCandyShopRerollReason reason, DateTime utcNow, Random& random);

    VEXEL_FIELDS(MaxPurchases, Purchases, LastDayChangeRerollAt, DailyGemRerollCount)
};

struct SpaceCoinExchangeShopStatusData {
    std::vector<SpaceCoinPackageIAPProductId> PurchasedSpaceCoinPackages;
    OrderedMap<SpaceCoinExchangeShopProductId, int> ProductPurchaseCount;
    DateTime UpdatedAt;

    bool IsResetRequired(DateTime utcNow) const;

    VEXEL_FIELDS(PurchasedSpaceCoinPackages, ProductPurchaseCount, UpdatedAt)
};

// Draws of one package since it last gave each kind of prize.
struct PackageFailureStatus {
    PackageShopProductId ProductId{};
    std::int64_t EpicEquipmentFailureCount = 0;
    std::int64_t SpecialEquipmentFailureCount = 0;
    std::int64_t SpecialCharacterFailureCount = 0;
    std::int64_t DisguiseKitFailureCount = 0;

    VEXEL_FIELDS(ProductId, EpicEquipmentFailureCount, SpecialEquipmentFailureCount, SpecialCharacterFailureCount,
                 DisguiseKitFailureCount)
};

}  // namespace Shared
