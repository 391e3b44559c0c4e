#include "shared/static_data/account/ServiceRepositories.h"

#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.ReputationLevelRewards.h"

namespace Shared {

GuildStaticDataRepository::GuildStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::ReputationLevelRewards>())
        _reputationLevelRewards.push_back({row.RequiredLevel, row.ReputationEffectType, row.Parameter});
}

}  // namespace Shared
