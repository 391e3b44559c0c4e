/*
 * Keeps the daily companion and conversation counts by disguise kit and works out how many
 * conversations are left for a kit and for the account. The getters read the maps as they stand,
 * so CheckAndResetDaily has to run first, or counts from an earlier day are still included.
 */
#include "shared/user_data/DisguiseKitData.h"

#include <algorithm>

#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/GameConstants.h"

namespace Shared {

DisguiseKitData DisguiseKitData::CreateDefaultKit(HeroType hero) {
    return {.Id = HeroTypeExtension::ToDefaultDisguiseKitId(hero)};
}

void DisguiseAffinityMissionStatusData::CheckAndResetDaily(DateTime utcNow) {
    if (!ResetSchedule::HasNewDayBegun(UpdatedAt, utcNow))
        return;
    // The stamp moves together with the clearing; without it the next call on the same day would
    // wipe the counts again.
    UpdatedAt = utcNow;
    DailyCompanionCounts = {};
    DailyConversationCounts = {};
}

int DisguiseAffinityMissionStatusData::GetDailyCompanionCount(DisguiseKitId kit) const {
    return DailyCompanionCounts.GetOr(kit);
}

int DisguiseAffinityMissionStatusData::GetDailyConversationCount(DisguiseKitId kit) const {
    return DailyConversationCounts.GetOr(kit);
}

int DisguiseAffinityMissionStatusData::GetLeftDailyConversationCount(DisguiseKitId kit) const {
    return GameConstants::MAX_DAILY_CONVERSATION_COUNT - GetDailyConversationCount(kit);
}

int DisguiseAffinityMissionStatusData::GetDailyConversationCountPerAccount() const {
    int total = 0;
    for (const auto& [kit, count] : DailyConversationCounts)
        total += count;
    return total;
}

// A total that is 2 over the account limit gives a difference of -2, which is returned as 0.
int DisguiseAffinityMissionStatusData::GetLeftDailyConversationCountPerAccount() const {
    return std::max(0, GameConstants::MAX_CONVERSATION_COUNT_PER_ACCOUNT - GetDailyConversationCountPerAccount());
}

}  // namespace Shared
