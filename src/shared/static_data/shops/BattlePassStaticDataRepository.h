// Battle passes: a season of levels earned with mission experience, each level paying a free reward and, with the
// premium pass bought in the store, a premium one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/MissionTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct BattlePassStaticData {
    BattlePassId Id{};
    BattlePassMissionGroup MissionGroup{};
    BattlePassRewardGroup RewardGroup{};
    int MaxLevel = 0;
    DateTime BeginAt;
    DateTime EndAt;
    // Passes may share one when their windows do not overlap.
    std::string PremiumPassIAPProductId;
    std::string Name;
    std::string RewardsDescription;
    std::string BannerAnimationPath;
    std::string IconImagePath;
    // Lowest first.
    int IconPriority = 0;
    int IconRequiredAccountLevel = 0;
    std::int64_t ContributionPoint = 0;
    // A season of BeginAt to EndAt that comes back every so many days; 0 runs it once.
    int RepeatDays = 0;

    // The season that runs or last ran at that time; the first one before BeginAt.
    DateTime SeasonBeginAt(DateTime utcNow) const;
    DateTime SeasonEndAt(DateTime utcNow) const { return EndAt + (SeasonBeginAt(utcNow) - BeginAt); }
    // Both ends count.
    bool IsInProgress(DateTime utcNow) const {
        return SeasonBeginAt(utcNow) <= utcNow && utcNow <= SeasonEndAt(utcNow);
    }
};

struct BattlePassRewardStaticData {
    BattlePassRewardGroup RewardGroup{};
    // From 1.
    int BattlePassLevel = 0;
    // Up to two, each a single kind of item.
    std::vector<const ItemWrapperStaticData*> FreeRewards;
    std::vector<const ItemWrapperStaticData*> PremiumRewards;
};

class BattlePassStaticDataRepository {
public:
    BattlePassStaticDataRepository(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    BattlePassStaticDataRepository(const BattlePassStaticDataRepository&) = delete;

    const BattlePassStaticData* FindBattlePass(BattlePassId battlePassId) const {
        return _battlePasses.Find(battlePassId);
    }
    // In sheet order.
    std::vector<BattlePassId> FindBattlePassesInProgress(DateTime utcNow) const;
    // The same passes with the beginning of the season that runs.
    std::vector<BattlePassSeason> FindBattlePassSeasonsInProgress(DateTime utcNow) const;
    std::vector<BattlePassId> FindBattlePassesInProgressOrderedByPriority(DateTime utcNow) const;
    // The largest value for a level without a row, so that it is never left.
    int GetExpsForLevelUp(int currentLevel) const;
    // Empty for a level outside the table.
    std::vector<const ItemWrapperStaticData*> FindBattlePassRewards(BattlePassRewardGroup battlePassRewardGroup,
                                                                    int battlePassLevel,
                                                                    BattlePassRewardType battlePassRewardType) const;
    // The pass of that premium product that runs at that time.
    const BattlePassStaticData* FindByIAPProductId(std::string_view iapProductId, DateTime utcNow) const;

private:
    void Validate() const;

    OrderedMap<BattlePassId, BattlePassStaticData> _battlePasses;
    OrderedMap<int, int> _battlePassExps;
    OrderedMap<BattlePassRewardGroup, OrderedMap<int, BattlePassRewardStaticData>> _battlePassRewards;
    OrderedMap<std::string, std::vector<const BattlePassStaticData*>> _battlePassesByProductId;
};

}  // namespace Shared
