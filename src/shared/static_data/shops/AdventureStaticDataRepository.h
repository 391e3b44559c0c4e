// Adventures: reward tracks along the account level or the chapters cleared, free for everyone, with an advanced and
// a premium tier bought in the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/types/MissionTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct AdventureStaticData {
    AdventureId Id{};
    Shared::AdventureGoal AdventureGoal{};
    std::int64_t StartValue = 0;
    std::string Name;
    std::string Description;
    std::string AdvancedAdventurePlatformProductId;
    std::string PremiumAdventurePlatformProductId;
    // The gems that come with buying a tier.
    const ItemWrapperStaticData* AdvancedAdventurePurchaseReward = nullptr;
    const ItemWrapperStaticData* PremiumAdventurePurchaseReward = nullptr;
    std::int64_t AdvancedAdventureContributionPoint = 0;
    std::int64_t PremiumAdventureContributionPoint = 0;
};

struct AdventureRewardStaticData {
    // Golds, paid gems and free gems; a tier pays gold or gems.
    using Amounts = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

    AdventureId TargetAdventureId{};
    std::int64_t TargetAmount = 0;
    OrderedMap<AdventureType, Amounts> Rewards;

    std::int64_t GetTotalGemAmountOf(AdventureType adventureType) const;
};

class AdventureStaticDataRepository {
public:
    AdventureStaticDataRepository(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    AdventureStaticDataRepository(const AdventureStaticDataRepository&) = delete;

    const AdventureStaticData* FindAdventure(AdventureId id) const { return _adventures.Find(id); }
    // By rising start value.
    const std::vector<const AdventureStaticData*>* FindAdventuresByGoal(AdventureGoal goal) const {
        return _adventuresByGoals.Find(goal);
    }
    const std::vector<AdventureRewardStaticData>* FindAdventureRewardsById(AdventureId id) const {
        return _adventureRewardsById.Find(id);
    }
    // Both bounds count.
    std::vector<const AdventureRewardStaticData*> FindAdventureRewardsInTargetAmountRange(
        AdventureId id, std::int64_t startTargetAmountRangeInclusive, std::int64_t endTargetAmountRangeInclusive) const;
    std::optional<std::pair<AdventureId, AdventureType>> FindAdventureIdAndTypeByProductId(
        std::string_view productId) const;

private:
    OrderedMap<AdventureId, AdventureStaticData> _adventures;
    OrderedMap<Shared::AdventureGoal, std::vector<const AdventureStaticData*>> _adventuresByGoals;
    OrderedMap<AdventureId, std::vector<AdventureRewardStaticData>> _adventureRewardsById;
};

}  // namespace Shared
