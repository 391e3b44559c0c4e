// What each subscription adds to the player's limits, and what a guild's
// reputation levels grant.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/types/GuildTypes.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

struct StaticDataSource;

struct ReputationLevelRewardStaticData {
    int RequiredLevel = 0;
    Shared::ReputationEffectType ReputationEffectType{};
    float Parameter = 0;
};

class GuildStaticDataRepository {
public:
    explicit GuildStaticDataRepository(const StaticDataSource& source);

    // In the order of the sheet, which is that of the levels.
    std::span<const ReputationLevelRewardStaticData> ReputationLevelRewards() const { return _reputationLevelRewards; }

private:
    std::vector<ReputationLevelRewardStaticData> _reputationLevelRewards;
};

}  // namespace Shared
