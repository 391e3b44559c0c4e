#include "shared/static_data/account/ServiceRepositories.h"

#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.GameServices.h"
#include "tables/GameDataTable.ReputationLevelRewards.h"
#include "tables/ShopRewardDataTable.SubscriptionRewards.h"

namespace Shared {

GameServiceStaticData::GameServiceStaticData(const StaticDataSource& source) {
    const auto& rows = source.Rows<GameDataTable::GameServices>();
    if (rows.size() != 1)
        FailValidation("GameServices 데이터는 한 줄이어야 합니다. 현재 {0} 줄.", rows.size());
    const auto& row = rows.front();
    if (row.MaxStamina < 1 || row.StaminaRecoveryInterval <= 0)
        FailValidation("GameServices 의 MaxStamina {0} 와 StaminaRecoveryInterval {1} 은(는) 양수여야 합니다.",
                       row.MaxStamina, row.StaminaRecoveryInterval);
    SpecialRoulettePlatformProductId = row.SpecialRoulettePlatformProductId;
    NewRankingSeasonEnterRewardItemWrapperId = row.NewRankingSeasonEnterRewardItemWrapperId;
    MaxStamina = row.MaxStamina;
    StaminaRecoveryInterval = TimeSpan::FromMinutes(row.StaminaRecoveryInterval);
}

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
