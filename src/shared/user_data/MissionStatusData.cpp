/*
 * Applies the daily and weekly mission resets, keeps the entries of passes and events in step with
 * what is in progress, and turns battle pass experience into levels. The shorter overloads fetch
 * their inputs from the static data and hand over to the full ones. For passes the order matters:
 * entries of an earlier season are dropped first, so that the step which follows the running
 * passes finds them absent and adds them anew.
 */
#include "shared/user_data/MissionStatusData.h"

#include <algorithm>
#include <vector>

#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ProgressRepositories.h"

namespace Shared {
namespace {

// Drops the entries of what is over and adds an empty one for what has begun.
template <class Key, class Value>
void FollowInProgress(OrderedMap<Key, Value>& entries, std::span<const Key> inProgress, auto&& onAdded) {
    // The keys are gathered first and removed afterwards, so that the map does not change while it
    // is being walked. With entries A and B and B and C in progress, A goes, B keeps its value and
    // C is added empty.
    std::vector<Key> ended;
    for (const auto& [key, value] : entries)
        if (std::ranges::count(inProgress, key) == 0)
            ended.push_back(key);
    for (const Key& key : ended)
        entries.Remove(key);
    // An entry that is already there keeps its progress, and onAdded runs just for the keys that
    // were new.
    for (const Key& key : inProgress)
        if (entries.TryAdd(key, Value()))
            onAdded(key);
}

// Drops what belongs to an earlier season of a pass that runs, so that it is added afresh.
template <class Value>
void ForgetEarlierSeasons(OrderedMap<BattlePassId, Value>& entries, std::span<const BattlePassSeason> inProgress,
                          auto&& beganAt) {
    // The loop walks the seasons and not the entries, so removing an entry does not disturb it.
    // Passes that no longer run are left for FollowInProgress to drop.
    for (const BattlePassSeason& season : inProgress)
        if (const Value* entry = entries.Find(season.Id); entry && beganAt(season.Id, *entry) < season.BeginAt)
            entries.Remove(season.Id);
}

// Of a pass among the seasons.
DateTime BeginOf(std::span<const BattlePassSeason> seasons, BattlePassId pass) {
    // The search result is dereferenced unchecked, so the pass must be in the list. Both callers
    // pass ids that were taken from the same seasons.
    return std::ranges::find(seasons, pass, &BattlePassSeason::Id)->BeginAt;
}

// Callers view the returned vector through a span. The temporary lives until the end of the
// calling expression, so the span must not be kept beyond it.
std::vector<BattlePassId> Ids(std::span<const BattlePassSeason> seasons) {
    std::vector<BattlePassId> ids;
    for (const BattlePassSeason& season : seasons)
        ids.push_back(season.Id);
    return ids;
}

const StaticDataRepository& Data() {
    return StaticDataRepository::Instance();
}

}  // namespace

MissionStatusData& MissionStatusData::CheckAndClearMissionStatus(DateTime utcNow,
                                                                 std::span<const BattlePassSeason> passesInProgress,
                                                                 std::span<const std::string> eventsInProgress) {
    // The weekly reset is looked at only once a new day has begun, and each reset has its own
    // stamp. A second call on the same day therefore clears nothing here.
    if (ResetSchedule::HasNewDayBegun(DailyMissionsUpdatedAt, utcNow)) {
        // Event entries are emptied but stay in the map; whether an event still runs is settled
        // further down.
        CompletedDailyMissions.clear();
        for (auto& [event, missions] : CompletedEventMissions)
            missions.clear();
        DailyMissionsUpdatedAt = utcNow;
        if (ResetSchedule::HasNewMissionWeekBegun(WeeklyMissionsUpdatedAt, utcNow)) {
            CompletedWeeklyMissions.clear();
            WeeklyMissionsUpdatedAt = utcNow;
        }
    }
    // The stamps are compared before the new ones are written below. A pass without a stamp reads
    // as the default time and so counts as older than a season that began later.
    ForgetEarlierSeasons(CompletedBattlePassMissions, passesInProgress,
                         [&](BattlePassId pass, const auto&) { return BattlePassMissionsUpdatedAt.GetOr(pass); });
    // Stamped with the season, as the achievements are.
    FollowInProgress(
        CompletedBattlePassMissions, std::span<const BattlePassId>(Ids(passesInProgress)),
        [&](BattlePassId pass) { BattlePassMissionsUpdatedAt.Set(pass, BeginOf(passesInProgress, pass)); });
    // The stamps must cover the same passes as the missions, so those of passes just dropped go
    // too. Again the keys are gathered before anything is removed.
    std::vector<BattlePassId> stale;
    for (const auto& [pass, updatedAt] : BattlePassMissionsUpdatedAt)
        if (!CompletedBattlePassMissions.Contains(pass))
            stale.push_back(pass);
    for (BattlePassId pass : stale)
        BattlePassMissionsUpdatedAt.Remove(pass);
    // Events carry no season stamp: an entry lasts as long as its name stays in the list.
    FollowInProgress(CompletedEventMissions, eventsInProgress, [](const std::string&) {});
    return *this;
}

// Both reward tracks get an empty set at once, so a new status already has an entry for each of
// them.
BattlePassStatusData BattlePassStatusData::CreateNew(BattlePassId pass, DateTime seasonBeginAt) {
    BattlePassStatusData status{.TargetBattlePass = pass, .BattlePassLevel = 1, .SeasonBeginAt = seasonBeginAt};
    status.AcquiredRewards.Add(BattlePassRewardType::Free, {});
    status.AcquiredRewards.Add(BattlePassRewardType::Premium, {});
    return status;
}

void BattlePassStatusData::AddExpsAndCalculateLevel(int exps, int maxLevel,
                                                    const std::function<int(int)>& expsForLevelUp) {
    // Experience is what is left over within the current level, not a lifetime total. At level 1
    // with needs of 100 and 150, adding 260 leaves 160 at level 2 and then 10 at level 3. At the
    // highest level the loop stops and further experience just adds up.
    BattlePassExps += exps;
    while (BattlePassLevel < maxLevel) {
        const int needed = expsForLevelUp(BattlePassLevel);
        if (BattlePassExps < needed)
            break;
        BattlePassExps -= needed;
        ++BattlePassLevel;
    }
}

BattlePassStatusMap& BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(
    BattlePassStatusMap& statuses, std::span<const BattlePassSeason> passesInProgress) {
    // Unstamped statuses must get their stamp before the next step. Otherwise their default time
    // would count as an earlier season and the progress would be dropped.
    for (const BattlePassSeason& season : passesInProgress)
        if (BattlePassStatusData* status = statuses.Find(season.Id); status && status->SeasonBeginAt == DateTime())
            status->SeasonBeginAt = season.BeginAt;
    ForgetEarlierSeasons(statuses, passesInProgress,
                         [](BattlePassId, const BattlePassStatusData& status) { return status.SeasonBeginAt; });
    FollowInProgress(statuses, std::span<const BattlePassId>(Ids(passesInProgress)), [&](BattlePassId pass) {
        // FollowInProgress has just added a blank status at level 0; this replaces it with a
        // proper one at level 1, stamped with its season.
        statuses.Set(pass, BattlePassStatusData::CreateNew(pass, BeginOf(passesInProgress, pass)));
    });
    return statuses;
}

MissionStatusData& MissionStatusData::CheckAndClearMissionStatus(DateTime utcNow) {
    // Both lists are kept in locals because the full overload only views them through spans.
    const std::vector<BattlePassSeason> passes = Data().BattlePasses().FindBattlePassSeasonsInProgress(utcNow);
    const std::vector<std::string> events = Data().DiceBoardGames().FindDiceBoardGamesInProgress(utcNow);
    return CheckAndClearMissionStatus(utcNow, passes, events);
}

void BattlePassStatusData::AddExpsAndCalculateLevel(int exps) {
    const BattlePassStaticDataRepository& passes = Data().BattlePasses();
    if (const BattlePassStaticData* pass = passes.FindBattlePass(TargetBattlePass))
        AddExpsAndCalculateLevel(exps, pass->MaxLevel, [&](int level) { return passes.GetExpsForLevelUp(level); });
}

BattlePassStatusMap& BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(BattlePassStatusMap& statuses,
                                                                                    DateTime utcNow) {
    const std::vector<BattlePassSeason> passes = Data().BattlePasses().FindBattlePassSeasonsInProgress(utcNow);
    return CheckAndClearBattlePassStatuses(statuses, passes);
}

}  // namespace Shared
