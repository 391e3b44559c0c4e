// The space-coin exchange: products bought with the coins that space defence pays, laid out in rows that change with
// each window of the schedule, and the store packages of coins.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct SpaceCoinPackageIAPProductStaticData {
    SpaceCoinPackageIAPProductId Id{};
    std::string Name;
    std::string PlatformProductId;
    const ItemWrapperStaticData* RewardItemWrapper = nullptr;
    std::string BackgroundPath;
    std::int64_t ContributionPoint = 0;
};

struct SpaceCoinExchangeShopProductStaticData {
    SpaceCoinExchangeShopProductId Id{};
    std::string Name;
    // A single kind of item.
    const ItemWrapperStaticData* RewardItemWrapper = nullptr;
    std::int64_t RequiredSpaceCoins = 0;
    // Per window of the schedule.
    int PurchasableCount = 0;
};

struct SpaceCoinExchangeShopScheduleStaticData {
    static constexpr int MIN_IN_ROW = 1;
    static constexpr int MAX_IN_ROW = 3;

    DateTime BeginAt;
    DateTime EndAt;
    std::array<std::vector<SpaceCoinExchangeShopProductId>, 4> ProductsInRows;
};

class SpaceCoinExchangeShopStaticDataRepository {
public:
    SpaceCoinExchangeShopStaticDataRepository(const StaticDataSource& source,
                                              const ItemWrapperStaticDataRepository& itemWrappers);
    SpaceCoinExchangeShopStaticDataRepository(const SpaceCoinExchangeShopStaticDataRepository&) = delete;

    const SpaceCoinPackageIAPProductStaticData* FindSpaceCoinPackageIAPProduct(SpaceCoinPackageIAPProductId id) const {
        return _spaceCoinPackageIAPProducts.Find(id);
    }
    const SpaceCoinExchangeShopProductStaticData* FindSpaceCoinExchangeShopProduct(
        SpaceCoinExchangeShopProductId id) const {
        return _spaceCoinExchangeShopProducts.Find(id);
    }
    const SpaceCoinPackageIAPProductStaticData* FindSpaceCoinPackageIAPProductByProductId(
        std::string_view productId) const;
    // Neither end of a window counts, so none is in progress at the instant one gives way to the next.
    const SpaceCoinExchangeShopScheduleStaticData* FindSpaceCoinExchangeShopScheduleInProgress(DateTime utcNow) const;

private:
    void LoadSchedules(const StaticDataSource& source);

    OrderedMap<SpaceCoinPackageIAPProductId, SpaceCoinPackageIAPProductStaticData> _spaceCoinPackageIAPProducts;
    OrderedMap<SpaceCoinExchangeShopProductId, SpaceCoinExchangeShopProductStaticData> _spaceCoinExchangeShopProducts;
    std::vector<SpaceCoinExchangeShopScheduleStaticData> _spaceCoinExchangeShopSchedules;
};

}  // namespace Shared
