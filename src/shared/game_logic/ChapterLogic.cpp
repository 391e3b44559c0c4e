/*
 * Each function answers from its arguments and changes nothing; the caller supplies the clock
 * readings and counts.
 */
#include "shared/game_logic/ChapterLogic.h"

#include "shared/game_logic/GuildLogic.h"

namespace Shared {
namespace ChapterLogic {

bool IsAbleToResurrectByWatchingAd(DateTime resurrectedByWatchingAdAt, DateTime utcNow, TimeSpan timeAllowance) {
    // Strictly more: with a five-minute allowance, a gap of exactly 23 hours 55 minutes is still
    // refused.
    return utcNow - resurrectedByWatchingAdAt > TimeSpan::FromDays(1) - timeAllowance;
}

int GetMaxMainChapterRewardMultiplier(int guildReputationLevel) {
    constexpr int DefaultMaxMultiplier = 3;
    return DefaultMaxMultiplier +
           GuildLogic::SumReputationEffect(ReputationEffectType::IncreaseMaxMainChapterRewardMultiplier,
                                           guildReputationLevel);
}

bool IsSpawnUserStatue(int clearedHighestChapter, std::optional<std::int64_t> dailyEnterMainChapterCount) {
    // An empty count gives false; counts 0 and 1 pass.
    return clearedHighestChapter > 18 && dailyEnterMainChapterCount && *dailyEnterMainChapterCount < 2;
}

}  // namespace ChapterLogic
}  // namespace Shared
