// The goblins that may run through a chapter's stage, dropping gold or gems on every hit.
#pragma once

#include <span>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/types/StageTypes.h"

namespace Shared {

struct StaticDataSource;

struct RewardGoblinStaticData {
    int ChapterNumber = 0;
    RewardGoblinType GoblinType{};
    // Whole seconds of stage time.
    int SpawnAt = 0;
    // Above 0 and at most 1.
    float SpawnRate = 0;
    // The hits that defeat it.
    int HpCount = 0;
    int HitRewardMin = 0;
    int HitRewardMax = 0;
    int DeadRewardMin = 0;
    int DeadRewardMax = 0;
};

class RewardGoblinStaticDataRepository {
public:
    explicit RewardGoblinStaticDataRepository(const StaticDataSource& source);

    // Earliest first; empty for a chapter without goblins.
    std::span<const RewardGoblinStaticData> GetRewardGoblinsOnChapter(int chapterNumber) const;

private:
    OrderedMap<int, std::vector<RewardGoblinStaticData>> _rewardGoblinsByChapter;
};

}  // namespace Shared
