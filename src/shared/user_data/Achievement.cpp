/*
 * Keeps a player's counters in step with the calendar and adds new amounts to them.
 * CheckAndClearAchievements drops the counts of past days, weeks and seasons and opens a counter
 * set for each running pass; UpdateAchievements then adds to whatever sets exist. The check
 * therefore has to come first, or amounts land in stale periods and a new pass misses them.
 */
#include "shared/user_data/Achievement.h"

#include <algorithm>

#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ProgressRepositories.h"

namespace Shared {
namespace {

const MissionStaticDataRepository& Missions() {
    return StaticDataRepository::Instance().Missions();
}

// With a default of 10, a first amount of 5 stores 15 and a second stores 20: the default counts
// once, when the counter is created.
void Add(AchievementAmounts& amounts, AchievementId id, std::int64_t amount, std::int64_t defaultValue) {
    if (std::int64_t* stored = amounts.Find(id))
        *stored += amount;
    else
        amounts.Add(id, defaultValue + amount);
}

}  // namespace

Achievement& Achievement::CheckAndClearAchievements(DateTime utcNow,
                                                    std::span<const BattlePassSeason> passesInProgress) {
    UpdatedAchievements.clear();
    if (ResetSchedule::HasNewDayBegun(DailyAchievementsUpdatedAt, utcNow)) {
        DailyAchievements = {};
        DailyAchievementsUpdatedAt = utcNow;
        // Looked at only when a new day has begun too, so a new week is noticed together with its
        // first new day.
        if (ResetSchedule::HasNewMissionWeekBegun(WeeklyAchievementsUpdatedAt, utcNow)) {
            WeeklyAchievements = {};
            WeeklyAchievementsUpdatedAt = utcNow;
        }
    }

    // Counted in an earlier season when counting began before the season that runs.
    const auto isCurrent = [&](BattlePassId pass) {
        // A pass is current if it runs now and its stamp is not older than the season's start.
        // When the same pass returns with a later BeginAt, the old stamp falls short and its
        // counts are dropped.
        const auto season = std::ranges::find(passesInProgress, pass, &BattlePassSeason::Id);
        return season != passesInProgress.end() && BattlePassAchievementsUpdatedAt.GetOr(pass) >= season->BeginAt;
    };
    // Collected first and removed afterwards, so that neither map changes while it is being
    // walked.
    std::vector<BattlePassId> ended;
    for (const auto& [pass, amounts] : BattlePassAchievements)
        if (!isCurrent(pass))
            ended.push_back(pass);
    // Catches passes that have a stamp but no counters; the count keeps a pass from being listed
    // twice.
    for (const auto& [pass, updatedAt] : BattlePassAchievementsUpdatedAt)
        if (!isCurrent(pass) && std::ranges::count(ended, pass) == 0)
            ended.push_back(pass);
    // Has to precede the loop that adds seasons: a returning pass must be gone before TryAdd can
    // give it an empty set and a new stamp.
    for (BattlePassId pass : ended) {
        BattlePassAchievements.Remove(pass);
        BattlePassAchievementsUpdatedAt.Remove(pass);
    }
    // Stamped with the season rather than the hour, so that the server and a client that follow the same season
    // keep the same record.
    for (const BattlePassSeason& season : passesInProgress)
        if (BattlePassAchievements.TryAdd(season.Id, {}))
            BattlePassAchievementsUpdatedAt.Set(season.Id, season.BeginAt);
    return *this;
}

Achievement& Achievement::CheckAndClearAchievements(DateTime utcNow) {
    // Held in a local because the other overload only views the seasons through a span.
    const std::vector<BattlePassSeason> passes =
        StaticDataRepository::Instance().BattlePasses().FindBattlePassSeasonsInProgress(utcNow);
    return CheckAndClearAchievements(utcNow, passes);
}

Achievement& Achievement::UpdateAchievements(const AchievementUpdates& updates,
                                             const std::function<const AchievementStaticData&(AchievementId)>& find) {
    // An id that appears twice is added twice, the second time onto the counter the first one
    // made.
    for (const auto& [id, amount] : updates) {
        const AchievementStaticData& achievement = find(id);
        Add(LifetimeAchievements, id, amount, achievement.DefaultValue);
        if (!achievement.IsOnlyForLifetimeMissions) {
            Add(WeeklyAchievements, id, amount, achievement.DefaultValue);
            Add(DailyAchievements, id, amount, achievement.DefaultValue);
            for (auto& [pass, amounts] : BattlePassAchievements)
                Add(amounts, id, amount, achievement.DefaultValue);
        }
        // Records the bare amount, without the default value, and keeps growing until the next
        // check clears it.
        UpdatedAchievements.emplace_back(id, amount);
    }
    return *this;
}

Achievement& Achievement::UpdateAchievements(const AchievementUpdates& updates) {
    // The return type is spelled out so that the lambda yields a reference; a deduced one would be
    // a copy, and the caller's reference would outlive it.
    return UpdateAchievements(
        updates, [](AchievementId id) -> const AchievementStaticData& { return Missions().GetAchievement(id); });
}

std::int64_t AchievementExtension::GetAchievedAmountOrDefaultValue(const AchievementAmounts& achievements,
                                                                   AchievementId id, std::int64_t defaultValue) {
    return achievements.GetOr(id, defaultValue);
}

std::int64_t AchievementExtension::GetAchievedAmountOrDefaultValue(const AchievementAmounts& achievements,
                                                                   AchievementId id) {
    if (const std::int64_t* amount = achievements.Find(id))
        return *amount;
    // Static data is consulted only for a missing counter, and reading does not create one.
    return Missions().GetAchievement(id).DefaultValue;
}

}  // namespace Shared
