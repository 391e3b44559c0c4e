// The shop catalogues: package boxes for gems or keys, gem packages, special and limited-time offers, stamina and
// gold, periodic event products and the daily shops. Records only: purchases and their counts live in the player's
// data.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct PackageBoxStaticData;
class PackageBoxStaticDataRepository;
struct StaticDataSource;

struct PackageShopProductStaticData {
    PackageShopProductId Id{};
    const Shared::PackageBoxStaticData* PackageBox = nullptr;
    DateTime BeginAt;
    DateTime EndAt;
    // A sale that comes back: its window from BeginAt to EndAt opens again every so many days. 0 runs it once.
    int RepeatDays = 0;

    // The end of the window that opened last by `utcNow`; the first one's before BeginAt.
    DateTime WindowEndAt(DateTime utcNow) const;
    // Negative where the product is not sold for gems.
    std::int64_t RequiredGem = 0;
    std::int64_t RequiredGemFor10Bulk = 0;
    // Invalid where keys do not buy it.
    Shared::PackageBoxKey PackageBoxKey{};
    std::int64_t RequiredKey = 0;
    // Pity counts of the box's pools; 0 sets none.
    int EpicEquipmentFailureLimit = 0;
    int SpecialEquipmentFailureLimit = 0;
    int SpecialCharacterFailureLimit = 0;
    int DisguiseKitFailureLimit = 0;
    std::vector<EquipmentId> TargetEquipments;
    HeroType TargetCharacter{};
    DisguiseKitId TargetDisguiseKit{};
    // Empty for an ordinary product.
    std::string RateUpPackagePrefabPath;
    std::string ProductName;
    std::string ProductDescription;
    int OpenConditionChapter = 0;

    bool HasTargetEquipments() const { return !TargetEquipments.empty(); }
    bool HasTargetCharacter() const { return TargetCharacter != HeroType::Invalid; }
    bool HasTargetDisguiseKit() const { return TargetDisguiseKit != DisguiseKitId::Invalid; }
    bool CanBuyWithGem() const { return RequiredGem >= 1 && RequiredGemFor10Bulk >= 1; }
    bool CanBuyWithKey() const { return PackageBoxKey != PackageBoxKey::Invalid; }
};

struct GemIAPProductStaticData {
    GemIAPProductId Id{};
    std::string Name;
    std::string PlatformProductId;
    std::int64_t PaidGemAmount = 0;
    std::int64_t FreeGemAmount = 0;
    std::int64_t ContributionPoint = 0;

    std::int64_t GetTotalGemAmount() const { return PaidGemAmount + FreeGemAmount; }
};

struct SpecialOfferIAPProductStaticData {
    static constexpr int MAX_DISTINCT_ITEMS_COUNT = 5;

    SpecialOfferIAPProductId Id{};
    std::string Name;
    std::string PlatformProductId;
    // Negative for an offer that is no level-up package.
    int RequiredChapter = 0;
    const ItemWrapperStaticData* Items = nullptr;
    std::string ProductImagePath;
    // Shown as the reference price beside the real one.
    float OriginalPriceMultiplier = 0;
    std::int64_t ContributionPoint = 0;
};

struct LimitedTimeIAPProductStaticData {
    Shared::ProductSaleType ProductSaleType{};
    LimitedTimeIAPProductId Id{};
    // Sales start at OpeningDay + n * SalePeriod and may last SaleDuration.
    DateTime OpeningDay;
    TimeSpan SalePeriod;
    TimeSpan SaleDuration;
    TimeSpan DesiredSaleDuration;
    bool IsRepurchasable = false;
    // Lowest first.
    int Priority = 0;
    std::string Name;
    // Empty for one sold for gems.
    std::string PlatformProductId;
    // 0 for one sold in the store.
    std::int64_t GemPrice = 0;
    const ItemWrapperStaticData* Items = nullptr;
    std::string IconAnimationPath;
    std::string PopupPrefabPath;
    std::int64_t ContributionPoint = 0;
};

struct StaminaShopProductStaticData {
    StaminaShopProductId Id{};
    int Stamina = 0;
    std::int64_t RequiredGems = 0;
};

struct GoldShopProductStaticData {
    GoldShopProductId Id{};
    // The gold the player's harvest yields in that many hours.
    std::int64_t HarvestGoldsHours = 0;
    int PurchaseChances = 0;
    // The first purchase of the day first.
    std::vector<std::int64_t> RequiredGemsForEachPurchase;
};

struct PeriodicProductStaticData {
    PeriodicProductId Id{};
    DateTime StartAt;
    DateTime EndAt;
    PeriodicContentType ResetPeriod{};
    // Negative only for a lifetime product.
    int PurchaseChances = 0;
    // "Invalid" for one sold for gems.
    std::string IapProductId;
    std::int64_t GemPrice = 0;
    const ItemWrapperStaticData* RewardItemWrapper = nullptr;
    std::int64_t ContributionPoint = 0;
    Shared::ProductSaleType ProductSaleType{};
};

struct DailyShopProductStaticData {
    DailyShopProductId Id{};
    std::string ProductName;
    // At most one price is not 0; both 0 make it free.
    std::int64_t RequiredGem = 0;
    std::int64_t RequiredGold = 0;
    // A single kind of item.
    const ItemWrapperStaticData* Items = nullptr;
};

struct DailyShopScheduleStaticData {
    // Monday is 0.
    int DayNumber = 0;
    std::vector<const DailyShopProductStaticData*> _slots;

    // The star candies follow the chances left; every other slot shows its own product.
    const DailyShopProductStaticData& GetProductOnSlot(int slotNumber, int leftChances) const;
};

struct WatchDailyShopProductStaticData {
    int SlotNumber = 0;
    WatchDailyShopProductId Id{};
    int PurchaseCount = 0;
    std::vector<std::int64_t> EnergyCorePrices;
    std::vector<std::int64_t> GemPrices;
    const ItemWrapperStaticData* RewardItemWrapper = nullptr;
    std::string Name;

    // The energy-core and gem prices of the next purchase.
    std::pair<std::int64_t, std::int64_t> GetPrices(int leftPurchaseChance) const;
};

class ShopStaticDataRepository {
public:
    static constexpr int DAYNUMBER_MON = 0;
    static constexpr int DAYNUMBER_TUE = 1;
    static constexpr int DAYNUMBER_WED = 2;
    static constexpr int DAYNUMBER_THU = 3;
    static constexpr int DAYNUMBER_FRI = 4;
    static constexpr int DAYNUMBER_SAT = 5;
    static constexpr int DAYNUMBER_SUN = 6;
    static constexpr int DAYNUMBER_MAX = 6;

    ShopStaticDataRepository(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers,
                             const PackageBoxStaticDataRepository& packageBoxes);
    ShopStaticDataRepository(const ShopStaticDataRepository&) = delete;

    const PackageShopProductStaticData& GetPackageShopProduct(PackageShopProductId id) const;
    const GemIAPProductStaticData& GetGemIAPProduct(GemIAPProductId id) const;
    const SpecialOfferIAPProductStaticData& GetSpecialOfferIAPProduct(SpecialOfferIAPProductId id) const;
    const LimitedTimeIAPProductStaticData& GetLimitedTimeIAPProduct(LimitedTimeIAPProductId id) const;
    const StaminaShopProductStaticData& GetStaminaShopProduct(StaminaShopProductId id) const;
    const GoldShopProductStaticData& GetGoldShopProduct(GoldShopProductId id) const;
    // By rising required chapter.
    const std::vector<const SpecialOfferIAPProductStaticData*>& GetAllLevelUpPackages() const {
        return _levelUpPackages;
    }
    const SpecialOfferIAPProductStaticData* FindNextLevelUpPackage(int lastPurchasedLevelUpPackageChapterNumber) const;
    const GemIAPProductStaticData* FindGemIAPProductByProductId(std::string_view productId) const;
    const SpecialOfferIAPProductStaticData* FindSpecialOfferIAPProductByProductId(std::string_view productId) const;
    const LimitedTimeIAPProductStaticData* FindLimitedTimeIAPProductByProductId(std::string_view productId) const;
    const LimitedTimeIAPProductStaticData* FindLimitedTimeIAPProduct(LimitedTimeIAPProductId id) const {
        return _limitedTimeIAPProducts.Find(id);
    }
    const PeriodicProductStaticData* FindPeriodicProduct(PeriodicProductId id) const {
        return _periodicProducts.Find(id);
    }
    const PeriodicProductStaticData* FindPeriodicProductByIapProductId(std::string_view iapProductId) const;
    // Both ends of a window count.
    std::vector<PackageShopProductId> GetRateUpPackagesInProgress(DateTime utcNow) const;
    // Throws at the first package product that breaks a rule.
    bool CheckValidity() const;

    const DailyShopProductStaticData& GetDailyShopProduct(DailyShopProductId id) const;
    const DailyShopScheduleStaticData& GetDailyShopSchedule(int dayNumber) const;
    // The day changes at midnight UTC.
    const DailyShopScheduleStaticData& GetDailyShopScheduleForToday(const IClock& clock) const;
    const WatchDailyShopProductStaticData* FindWatchDailyShopProductBySlotNumber(int slotNumber) const {
        return _watchDailyShopProducts.Find(slotNumber);
    }

    const OrderedMap<PackageShopProductId, PackageShopProductStaticData>& PackageShopProducts() const {
        return _packageShopProducts;
    }

private:
    void LoadPackageProducts(const StaticDataSource& source, const PackageBoxStaticDataRepository& packageBoxes);
    void LoadOffers(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    void LoadLimitedTimeProducts(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    void LoadStaminaAndGold(const StaticDataSource& source);
    void LoadPeriodicProducts(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    void LoadDailyShop(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    void LoadWatchDailyShop(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);

    OrderedMap<PackageShopProductId, PackageShopProductStaticData> _packageShopProducts;
    OrderedMap<GemIAPProductId, GemIAPProductStaticData> _gemIAPProducts;
    OrderedMap<SpecialOfferIAPProductId, SpecialOfferIAPProductStaticData> _specialOfferIAPProducts;
    std::vector<const SpecialOfferIAPProductStaticData*> _levelUpPackages;
    OrderedMap<LimitedTimeIAPProductId, LimitedTimeIAPProductStaticData> _limitedTimeIAPProducts;
    OrderedMap<StaminaShopProductId, StaminaShopProductStaticData> _staminaShopProducts;
    OrderedMap<GoldShopProductId, GoldShopProductStaticData> _goldShopProducts;
    OrderedMap<PeriodicProductId, PeriodicProductStaticData> _periodicProducts;
    OrderedMap<DailyShopProductId, DailyShopProductStaticData> _dailyShopProducts;
    std::vector<DailyShopScheduleStaticData> _dailyShopSchedules;
    OrderedMap<int, WatchDailyShopProductStaticData> _watchDailyShopProducts;
};

}  // namespace Shared
