// Linear passes: a track of rewards bought one after another, each unlocked by a cleared chapter, offered to players
// within a range of chapters for a while.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/static_data/Seasons.h"
#include "shared/types/MissionTypes.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct LinearPassStaticData {
    LinearPassId Id{};
    DateTime StartAt;
    DateTime EndAt;
    int AvailableChapterRangeStart = 0;
    int AvailableChapterRangeEnd = 0;
    // The pass runs from StartAt to EndAt in seasons of this many days, each counted down on its own; the track
    // itself goes on from one season to the next.
    int RepeatDays = 0;

    DateTime SeasonEndAt(DateTime utcNow) const { return Shared::SeasonEndAt(StartAt, EndAt, RepeatDays, utcNow); }

    // Both ends count, here and below.
    bool IsInProgress(DateTime utcNow) const { return StartAt <= utcNow && utcNow <= EndAt; }
    bool IsInAvailableChapterRange(int clearedHighestChapter) const {
        return AvailableChapterRangeStart <= clearedHighestChapter && clearedHighestChapter <= AvailableChapterRangeEnd;
    }
};

struct LinearPassRewardStaticData {
    LinearPassId TargetLinearPassId{};
    int RequiredChapterNumber = 0;
    // From 1, without gaps.
    int Order = 0;
    const ItemWrapperStaticData* RewardItemWrapper = nullptr;
    bool IsSuperDeal = false;
    // "Invalid" for a reward sold for gems.
    std::string IapProductId;
    std::int64_t GemPrice = 0;
    std::int64_t ContributionPoint = 0;
    Shared::ProductSaleType ProductSaleType{};
};

class LinearPassStaticDataRepository {
public:
    LinearPassStaticDataRepository(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    LinearPassStaticDataRepository(const LinearPassStaticDataRepository&) = delete;

    std::vector<std::string> IapProductIds() const;
    const LinearPassStaticData* FindLinearPass(LinearPassId id) const { return _linearPasses.Find(id); }
    const LinearPassRewardStaticData* FindLinearPassReward(LinearPassId id, int order) const;
    const LinearPassRewardStaticData* FindLinearPassRewardByPlatformProductId(std::string_view id) const;
    // By order; null for a pass without rewards.
    const OrderedMap<int, LinearPassRewardStaticData>* FindAllLinearPassRewards(LinearPassId id) const {
        return _linearPassRewards.Find(id);
    }

private:
    OrderedMap<LinearPassId, LinearPassStaticData> _linearPasses;
    OrderedMap<LinearPassId, OrderedMap<int, LinearPassRewardStaticData>> _linearPassRewards;
    OrderedMap<std::string, const LinearPassRewardStaticData*> _linearPassRewardsByPlatformProductIds;
};

}  // namespace Shared
