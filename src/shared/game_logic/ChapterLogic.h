// Rules around a run of a main chapter.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Time.h"

namespace Shared {
namespace ChapterLogic {

// Once a day. The allowance covers a difference between the clocks of client and server.
bool IsAbleToResurrectByWatchingAd(DateTime resurrectedByWatchingAdAt, DateTime utcNow, TimeSpan timeAllowance);
int GetMaxMainChapterRewardMultiplier(int guildReputationLevel);
// A player past chapter 18 meets a statue in the first two runs of a main chapter each day; the count is the server's
// answer to entering the run.
bool IsSpawnUserStatue(int clearedHighestChapter, std::optional<std::int64_t> dailyEnterMainChapterCount);

// The gem goblin that the tutorial sends once its hero has chosen the second level's skill. It brings its own gems, as
// the tutorial chapter has none to share out, so the run's gems may exceed the chapter's by what it can pay.
struct TutorialGemGoblin {
    static constexpr int HpCount = 3;
    static constexpr int HitRewardMin = 1;
    static constexpr int HitRewardMax = 3;
    static constexpr int DeadRewardMin = 4;
    static constexpr int DeadRewardMax = 6;
    static constexpr std::int64_t MostGems = (HpCount - 1) * HitRewardMax + DeadRewardMax;
};

}  // namespace ChapterLogic
}  // namespace Shared
