// Subscriptions: what each one grants on subscribing, every day and on extending, and what it adds to the player's
// limits while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct SubscriptionRewardsStaticData {
    Shared::SubscriptionId SubscriptionId{};
    // Of one period.
    int Days = 0;
    // Percentages added while it runs.
    float MultiplyMainChapterGoldReward = 0;
    float MultiplyHarvestGold_Exp_Reward = 0;
    int AdditionalQuickHarvestChances = 0;
    int AdditionalMaxStamina = 0;
    // It can be extended once fewer days remain; positive only for the extendable ones.
    int ExtendableDays = 0;
    const ItemWrapperStaticData* ExtensionReward = nullptr;
    const ItemWrapperStaticData* SubscriptionReward = nullptr;
    const ItemWrapperStaticData* DailyReward = nullptr;
    // Empty for one sold for gems.
    std::string IAPProductId;
    // 0 for one sold in the store.
    std::int64_t GemPrice = 0;
    Shared::ProductSaleType ProductSaleType{};
    std::int64_t ContributionPoint = 0;
};

class SubscriptionRewardsStaticDataRepository {
public:
    SubscriptionRewardsStaticDataRepository(const StaticDataSource& source,
                                            const ItemWrapperStaticDataRepository& itemWrappers);
    SubscriptionRewardsStaticDataRepository(const SubscriptionRewardsStaticDataRepository&) = delete;

    // Throws for a subscription without a row.
    const SubscriptionRewardsStaticData& GetSubscriptionRewardsData(SubscriptionId subscriptionId) const;
    // Null for a subscription without a row, which adds nothing.
    const SubscriptionRewardsStaticData* Find(SubscriptionId id) const {
        return _subscriptionRewardsStaticDatas.Find(id);
    }
    const SubscriptionRewardsStaticData* FindByIAPProductId(std::string_view iapProductId) const;

private:
    OrderedMap<SubscriptionId, SubscriptionRewardsStaticData> _subscriptionRewardsStaticDatas;
    OrderedMap<std::string, const SubscriptionRewardsStaticData*> _subscriptionRewardsByIAPProductId;
};

}  // namespace Shared
