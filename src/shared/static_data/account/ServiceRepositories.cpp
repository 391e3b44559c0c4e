#include "shared/static_data/account/ServiceRepositories.h"

#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.ReputationLevelRewards.h"
#include "tables/ShopRewardDataTable.SubscriptionRewards.h"

namespace Shared {

SubscriptionRewardsStaticDataRepository::SubscriptionRewardsStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<ShopRewardDataTable::SubscriptionRewards>())
        _rewards.Add(row.subscriptionId, {.Id = row.subscriptionId,
                                          .Days = row.days,
                                          .AdditionalQuickHarvestChances = row.additionalQuickHarvestChances,
                                          .AdditionalMaxStamina = row.additionalMaxStamina,
                                          .ExtendableDays = row.extendableDays});
}

GuildStaticDataRepository::GuildStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::ReputationLevelRewards>())
        _reputationLevelRewards.push_back({row.RequiredLevel, row.ReputationEffectType, row.Parameter});
}

}  // namespace Shared
