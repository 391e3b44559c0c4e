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

}  // namespace ChapterLogic
}  // namespace Shared
