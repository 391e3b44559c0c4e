/*
 * Brings the shop records up to date when a day, week or schedule turns over, and answers what can
 * still be bought. The refills compare the stored UpdatedAt with utcNow and then move it on, so a
 * second call on the same day changes nothing. The questions are const and read the stored counts
 * as they stand, so the refill has to run before them. Where shop data is needed, one overload
 * looks it up in StaticDataRepository and hands it to another that holds the rule and takes the
 * data as arguments.
 */
#include "shared/user_data/ShopStatusData.h"

#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Shared {
namespace {

using ResetSchedule::HasNewDayBegun;

// Daily-shop slots 1 to 6 start each day with these chances.
constexpr int DailyShopRefills[GameConstants::DAILY_SHOP_MAX_SLOTS] = {2, 4, 1, 1, 1, 1};

// Both numbers go to every message, which picks {0} for the slot or {1} for the limit. With 6
// slots, 0 and 7 both throw, and the text for a limit of 6 ends in "1~6".
void CheckSlot(int slotNumber, int maxSlots, std::string_view message) {
    if (slotNumber < 1 || slotNumber > maxSlots)
        throw ArgumentOutOfRangeException(Format(message, slotNumber, maxSlots));
}

}  // namespace

void DailyShopStatusData::CheckAndRefillChances(DateTime utcNow, std::span<const int> watchSlotPurchaseCounts) {
    if (!HasNewDayBegun(UpdatedAt, utcNow))
        return;
    // Marks the day as handled. Without this the next call would refill again and give back
    // chances already used today.
    UpdatedAt = utcNow;
    // Overwrites and does not add, so chances left from the day before are lost: slot 2 with 1
    // left goes back to 4, not to 5.
    for (int slot = 1; slot <= GameConstants::DAILY_SHOP_MAX_SLOTS; ++slot)
        LeftChances.Set(slot, DailyShopRefills[slot - 1]);
    for (int slot = 1; slot <= GameConstants::DAILY_SHOP_MAX_WATCH_SLOTS; ++slot) {
        // Slots count from 1 and the span from 0. With counts {3, 2}, slot 1 gets 3 and slot 2
        // gets 2; a slot past the end of the span gets 0.
        const std::size_t index = static_cast<std::size_t>(slot - 1);
        LeftChancesOnWatchSlots.Set(slot, index < watchSlotPurchaseCounts.size() ? watchSlotPurchaseCounts[index] : 0);
    }
}

int DailyShopStatusData::GetLeftChance(int slotNumber) const {
    CheckSlot(slotNumber, GameConstants::DAILY_SHOP_MAX_SLOTS, "slotNumber must be in range of 1~{1}");
    return LeftChances.GetOr(slotNumber);
}

int DailyShopStatusData::GetLeftChanceOnWatchSlot(int watchSlotNumber) const {
    CheckSlot(watchSlotNumber, GameConstants::DAILY_SHOP_MAX_WATCH_SLOTS, "watchSlotNumber must be in range of 1~{1}");
    return LeftChancesOnWatchSlots.GetOr(watchSlotNumber);
}

// The limits 2 and 4 are the refill numbers of slots 1 and 2 in DailyShopRefills, so change them
// together. Slot 1 goes from Free at 2 to an ad at 1 and then NotAvailable. Slot 2 is Free at 4,
// Available from 3 down to 1, then NotAvailable.
DailyShopProductAvailability DailyShopStatusData::CheckProductAvailability(int slotNumber) const {
    CheckSlot(slotNumber, GameConstants::DAILY_SHOP_MAX_SLOTS, "slotNumber: {0}");
    const int left = LeftChances.GetOr(slotNumber);
    using enum DailyShopProductAvailability;
    switch (slotNumber) {
        case 1: return left >= 2 ? Free : left == 1 ? FreeForWatchingAd : NotAvailable;
        case 2: return left >= 4 ? Free : left >= 1 ? Available : NotAvailable;
        default: return left >= 1 ? Available : NotAvailable;
    }
}

DailyShopProductAvailability DailyShopStatusData::CheckProductAvailabilityOnWatchSlot(int watchSlotNumber,
                                                                                      WatchDailyShopProductId product,
                                                                                      int purchaseCount) const {
    // Also makes the range check, so a bad slot number throws before the product is looked at.
    const int left = GetLeftChanceOnWatchSlot(watchSlotNumber);
    using enum DailyShopProductAvailability;
    if (product != WatchDailyShopProductId::WatchTicket)
        return left > 0 ? Available : NotAvailable;
    // With a purchaseCount of 3, 3 left is Free, 2 or 1 left needs an ad, and 0 is NotAvailable.
    // The test for left > 0 matters when purchaseCount is 0, where 0 >= 0 would otherwise give
    // Free.
    return left >= purchaseCount && left > 0 ? Free : left >= 1 ? FreeForWatchingAd : NotAvailable;
}

void GoldShopStatusData::CheckAndRefillChances(DateTime utcNow) {
    if (!HasNewDayBegun(UpdatedAt, utcNow))
        return;
    // This shop counts purchases up, so a new day starts from an empty map, while the stamina shop
    // counts chances down and is set back to its full numbers.
    ProductPurchaseCounts = {};
    UpdatedAt = utcNow;
}

void StaminaShopStatusData::CheckAndRefillChances(DateTime utcNow) {
    if (!HasNewDayBegun(UpdatedAt, utcNow))
        return;
    UpdatedAt = utcNow;
    RemainingChancesForByWatchingAd = GameConstants::MAX_CHANCES_FOR_STAMINA_BY_WATCHING_AD;
    RemainingChancesForByGems = GameConstants::MAX_CHANCES_FOR_STAMINA_BY_GEMS;
}

void PiecesShopStatusData::CheckAndClearPiecesShopStatus(DateTime utcNow) {
    if (!HasNewDayBegun(UpdatedAt, utcNow))
        return;
    PurchasedCharacterPieces = {};
    PurchasedEquipmentBoxes = {};
    UpdatedAt = utcNow;
}

// Asks without recording anything: the code that does the reroll has to set LastDayChangeRerollAt,
// or the answer stays true.
bool MoonCandyShopStatusData::IsAbleToDayChangeReroll(DateTime utcNow) const {
    return HasNewDayBegun(LastDayChangeRerollAt, utcNow);
}

std::int64_t MoonCandyShopStatusData::GetNextGemRerollCost() const {
    return GameConstants::MoonCandyShoopGetRequiredGemsForCatalogReroll(DailyGemRerollCount);
}

int MoonCandyShopStatusData::GetPurchaseCount(DisguiseKitId kit) const {
    return Purchases.GetOr(kit);
}

int MoonCandyShopStatusData::GetMaxPurchase(DisguiseKitId kit) const {
    return MaxPurchases.GetOr(kit);
}

}  // namespace Shared

namespace Shared {

void PeriodicProductStatusData::CheckAndReset(DateTime utcNow,
                                              const OrderedMap<PeriodicProductId, PeriodicContentType>& periods) {
    // Products are gathered first and removed after the loop, because removing from PurchaseTimes
    // while walking it would upset the iteration.
    std::vector<PeriodicProductId> expired;
    for (const auto& [product, purchasedAt] : PurchaseTimes) {
        const PeriodicContentType* period = periods.Find(product);
        if (!period) {
            expired.push_back(product);
            continue;
        }
        switch (*period) {
            case PeriodicContentType::Daily:
                // Strictly before today's midnight: a purchase at 23:59 yesterday expires, one at
                // 00:00 today stays.
                if (purchasedAt < utcNow.Date())
                    expired.push_back(product);
                break;
            case PeriodicContentType::Weekly:
                if (purchasedAt < ResetSchedule::StartOfWeek(utcNow, GameConstants::WEEKLY_CONTENTS_UPDATE_DAY))
                    expired.push_back(product);
                break;
            case PeriodicContentType::Lifetime: break;
            default: throw NotImplementedException(Format("주기 콘텐트 타입 {0} 구현되지 않음", *period));
        }
    }
    for (PeriodicProductId product : expired) {
        // A product's time and count go together. The loop above walks PurchaseTimes, so a
        // purchase has to be entered in both maps for its count to be cleared.
        PurchaseTimes.Remove(product);
        PurchaseCounts.Remove(product);
    }
}

void DailyShopStatusData::CheckAndRefillChances(DateTime utcNow) {
    const ShopStaticDataRepository& shops = StaticDataRepository::Instance().Shops();
    std::vector<int> counts;
    for (int slot = 1; slot <= GameConstants::DAILY_SHOP_MAX_WATCH_SLOTS; ++slot) {
        const WatchDailyShopProductStaticData* product = shops.FindWatchDailyShopProductBySlotNumber(slot);
        // A slot without a product still adds a 0, which keeps later slots at index slot - 1.
        counts.push_back(product ? product->PurchaseCount : 0);
    }
    CheckAndRefillChances(utcNow, counts);
}

DailyShopProductAvailability DailyShopStatusData::CheckProductAvailabilityOnWatchSlot(int watchSlotNumber) const {
    // Without this call, a number outside the shop for which no product is found would come back
    // as NotAvailable instead of throwing.
    GetLeftChanceOnWatchSlot(watchSlotNumber);  // the range check comes first
    const WatchDailyShopProductStaticData* product =
        StaticDataRepository::Instance().Shops().FindWatchDailyShopProductBySlotNumber(watchSlotNumber);
    if (!product)
        return DailyShopProductAvailability::NotAvailable;
    return CheckProductAvailabilityOnWatchSlot(watchSlotNumber, product->Id, product->PurchaseCount);
}

void PeriodicProductStatusData::CheckAndReset(DateTime utcNow) {
    const ShopStaticDataRepository& shops = StaticDataRepository::Instance().Shops();
    OrderedMap<PeriodicProductId, PeriodicContentType> periods;
    // Gathers periods just for products that were bought. One without static data is left out of
    // the map, which makes the other overload forget its purchase.
    for (const auto& [product, purchasedAt] : PurchaseTimes)
        if (const PeriodicProductStaticData* data = shops.FindPeriodicProduct(product))
            periods.Add(product, data->ResetPeriod);
    CheckAndReset(utcNow, periods);
}

bool SpaceCoinExchangeShopStatusData::IsResetRequired(DateTime utcNow) const {
    const SpaceCoinExchangeShopScheduleStaticData* schedule =
        StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopScheduleInProgress(utcNow);
    // The optional picks the overload that compares times. With no schedule in progress it is
    // empty and the answer is false.
    return IsResetRequired(schedule ? std::optional(schedule->BeginAt) : std::nullopt);
}

}  // namespace Shared
