// What the player has bought in each shop, and when its stock comes back. Days change at 00:00 UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

// Slots are numbered from 1; a number outside the shop throws.
struct DailyShopStatusData {
    DateTime UpdatedAt;
    OrderedMap<int, int> LeftChances;
    OrderedMap<int, int> LeftChancesOnWatchSlots;

    // On a new day: 2, 4 and then 1 chance in the daily slots, and in each watch slot the purchase count of the product
    // sold there, the first slot's first.
    void CheckAndRefillChances(DateTime utcNow, std::span<const int> watchSlotPurchaseCounts);
    void CheckAndRefillChances(DateTime utcNow);
    int GetLeftChance(int slotNumber) const;
    int GetLeftChanceOnWatchSlot(int watchSlotNumber) const;
    DailyShopProductAvailability CheckProductAvailability(int slotNumber) const;
    // The watch ticket is free while none of its purchaseCount daily chances has been used.
    DailyShopProductAvailability CheckProductAvailabilityOnWatchSlot(int watchSlotNumber,
                                                                     WatchDailyShopProductId product,
                                                                     int purchaseCount) const;
    DailyShopProductAvailability CheckProductAvailabilityOnWatchSlot(int watchSlotNumber) const;

    VEXEL_FIELDS(UpdatedAt, LeftChances, LeftChancesOnWatchSlots)
};

struct GoldShopStatusData {
    DateTime UpdatedAt;
    OrderedMap<GoldShopProductId, int> ProductPurchaseCounts;

    // A new day clears the counts.
    void CheckAndRefillChances(DateTime utcNow);
    void CopyFrom(const GoldShopStatusData& other) { *this = other; }

    VEXEL_FIELDS(UpdatedAt, ProductPurchaseCounts)
};

struct StaminaShopStatusData {
    DateTime UpdatedAt;
    int RemainingChancesForByWatchingAd = 0;
    int RemainingChancesForByGems = 0;

    void CheckAndRefillChances(DateTime utcNow);
    void CopyFrom(const StaminaShopStatusData& other) { *this = other; }

    VEXEL_FIELDS(UpdatedAt, RemainingChancesForByWatchingAd, RemainingChancesForByGems)
};

struct PeriodicProductStatusData {
    OrderedMap<PeriodicProductId, int> PurchaseCounts;
    OrderedMap<PeriodicProductId, DateTime> PurchaseTimes;

    // Forgets the purchases of products whose period has turned over, and of those missing from the catalogue, which
    // gives the reset period of every product on sale.
    void CheckAndReset(DateTime utcNow, const OrderedMap<PeriodicProductId, PeriodicContentType>& periods);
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

    VEXEL_FIELDS(MaxPurchases, Purchases, LastDayChangeRerollAt, DailyGemRerollCount)
};

struct SpaceCoinExchangeShopStatusData {
    std::vector<SpaceCoinPackageIAPProductId> PurchasedSpaceCoinPackages;
    OrderedMap<SpaceCoinExchangeShopProductId, int> ProductPurchaseCount;
    DateTime UpdatedAt;

    // True when the schedule in progress began at or after the last update; scheduleBeginAt is empty when none is.
    bool IsResetRequired(std::optional<DateTime> scheduleBeginAt) const {
        return scheduleBeginAt && UpdatedAt <= *scheduleBeginAt;
    }
    bool IsResetRequired(DateTime utcNow) const;
    void CopyFrom(const SpaceCoinExchangeShopStatusData& other) { *this = other; }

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
