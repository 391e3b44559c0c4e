// Rules around a run of a main chapter.
#pragma once

#include "base/Time.h"

namespace Shared {
namespace ChapterLogic {

// Once a day. The allowance covers a difference between the clocks of client and server.
bool IsAbleToResurrectByWatchingAd(DateTime resurrectedByWatchingAdAt, DateTime utcNow, TimeSpan timeAllowance);
int GetMaxMainChapterRewardMultiplier(int guildReputationLevel);

}  // namespace ChapterLogic
}  // namespace Shared
