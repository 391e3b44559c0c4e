// The player's progress in missions, battle passes and adventures.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>

#include "base/JsonBinding.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/MissionTypes.h"

namespace Shared {

struct MissionStatusData {
    std::set<NormalMissionId> CompletedLifetimeMissions;
    std::set<NormalMissionId> CompletedWeeklyMissions;
    std::set<NormalMissionId> CompletedDailyMissions;
    OrderedMap<BattlePassId, std::set<BattlePassMissionId>> CompletedBattlePassMissions;
    OrderedMap<std::string, std::set<EventMissionId>> CompletedEventMissions;  // by board game name
    DateTime WeeklyMissionsUpdatedAt;
    DateTime DailyMissionsUpdatedAt;
    OrderedMap<BattlePassId, DateTime> BattlePassMissionsUpdatedAt;

    // Applies the daily and weekly resets that are due and follows the passes and board-game events in progress; a
    // pass's missions begin afresh with each of its seasons.
    MissionStatusData& CheckAndClearMissionStatus(DateTime utcNow, std::span<const BattlePassSeason> passesInProgress,
                                                  std::span<const std::string> eventsInProgress);
    MissionStatusData& CheckAndClearMissionStatus(DateTime utcNow);
    // The claimed missions of one kind.
    std::set<NormalMissionId>& CompletedOfType(NormalMissionType type) {
        switch (type) {
            case NormalMissionType::Weekly: return CompletedWeeklyMissions;
            case NormalMissionType::Daily: return CompletedDailyMissions;
            default: return CompletedLifetimeMissions;
        }
    }
    const std::set<NormalMissionId>& CompletedOfType(NormalMissionType type) const {
        return const_cast<MissionStatusData&>(*this).CompletedOfType(type);
    }

    VEXEL_FIELDS(CompletedLifetimeMissions, CompletedWeeklyMissions, CompletedDailyMissions,
                 CompletedBattlePassMissions, CompletedEventMissions, WeeklyMissionsUpdatedAt, DailyMissionsUpdatedAt,
                 BattlePassMissionsUpdatedAt)
};

struct BattlePassStatusData {
    BattlePassId TargetBattlePass{};
    int BattlePassLevel = 0;
    int BattlePassExps = 0;
    bool HasPurchasedPremiumBattlePass = false;
    OrderedMap<BattlePassRewardType, std::set<int>> AcquiredRewards;  // claimed levels
    // The season this progress belongs to; a status saved before seasons were stamped has none and is taken to belong
    // to the season that runs.
    DateTime SeasonBeginAt;

    // Level 1 with nothing claimed on either track.
    static BattlePassStatusData CreateNew(BattlePassId pass, DateTime seasonBeginAt = {});

    // Levels up while the experience reaches the need of the level, up to the pass's highest level.
    void AddExpsAndCalculateLevel(int exps, int maxLevel, const std::function<int(int level)>& expsForLevelUp);
    // Does nothing for a pass without a row.
    void AddExpsAndCalculateLevel(int exps);

    VEXEL_FIELDS(TargetBattlePass, BattlePassLevel, BattlePassExps, HasPurchasedPremiumBattlePass, AcquiredRewards,
                 SeasonBeginAt)
};

using BattlePassStatusMap = OrderedMap<BattlePassId, BattlePassStatusData>;

namespace BattlePassStatusDataExtension {

// Leaves exactly one status for each pass in progress, a new one for a season that has begun since.
BattlePassStatusMap& CheckAndClearBattlePassStatuses(BattlePassStatusMap& statuses,
                                                     std::span<const BattlePassSeason> passesInProgress);
BattlePassStatusMap& CheckAndClearBattlePassStatuses(BattlePassStatusMap& statuses, DateTime utcNow);

}  // namespace BattlePassStatusDataExtension

struct AdventureStatusData {
    AdventureId TargetAdventureId{};
    bool HasBoughtAdvancedAdventure = false;
    bool HasBoughtPremiumAdventure = false;
    std::int64_t AcquiredNormalRewardsHighestTargetAmount = 0;
    std::int64_t AcquiredAdvancedRewardsHighestTargetAmount = 0;
    std::int64_t AcquiredPremiumRewardsHighestTargetAmount = 0;

    static AdventureStatusData CreateNew(AdventureId id) { return {.TargetAdventureId = id}; }

    VEXEL_FIELDS(TargetAdventureId, HasBoughtAdvancedAdventure, HasBoughtPremiumAdventure,
                 AcquiredNormalRewardsHighestTargetAmount, AcquiredAdvancedRewardsHighestTargetAmount,
                 AcquiredPremiumRewardsHighestTargetAmount)
};

}  // namespace Shared
