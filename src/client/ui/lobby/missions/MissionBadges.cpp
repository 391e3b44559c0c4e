/*
 * Works out whether a mission or battle pass badge should light, from the player's records and the
 * static data. A sensor's Initialize must come before its Check: it keeps pointers into the
 * player's data, so that data has to outlive the sensor. For missions it first applies the daily
 * and weekly clearing, then notes which missions to watch. Check reads the live records through
 * those pointers, and the mission walk shortens or advances the noted list as it goes.
 */
#include "client/ui/lobby/missions/MissionBadges.h"

#include "client/ui/framework/UIServices.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"

namespace Vexel {
namespace {

// The shared walk of the badges over a list of mission chains: a completed entry gives way to the next mission of its
// chain, or leaves the list at the chain's end, and is looked at again; the first entry whose target is reached
// answers true. The list keeps what was passed over, so completed missions are skipped for good.
template <class Id, class Find, class IsCompleted, class FindNext, class Achieved>
bool WalkMissionChains(std::vector<Id>& list, Find find, IsCompleted isCompleted, FindNext findNext,
                       Achieved achieved) {
    // Each walk starts from the front again, but on the list as the last walk left it, so the work
    // done on completed entries is not repeated.
    std::size_t i = 0;
    while (i < list.size()) {
        const auto* mission = find(list[i]);
        if (!mission)
            throw std::runtime_error(Format("No mission {0} in the data.", EnumName(list[i])));
        if (isCompleted(*mission)) {
            if (const auto next = findNext(mission->Id))
                list[i] = *next;
            else
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // The index stays put, because the slot now holds something not yet looked at. With A
            // completed and followed by A2, [A, B] becomes [A2, B]; with no successor it becomes
            // [B]. Stepping on here would pass over A2 or B.
            continue;
        }
        // The reached entry stays in the list, so later walks stop here too until the mission is
        // recorded as completed.
        if (achieved(*mission) >= mission->TargetAmount)
            return true;
        ++i;
    }
    return false;
}

// A pass the account holds no record of is a new one: at its first level, with nothing claimed on either track and
// no mission completed.
Shared::BattlePassStatusData StatusOrNew(const Shared::UserGameData& data, Shared::BattlePassId pass) {
    const Shared::BattlePassStatusData* status = data.BattlePassStatuses.Find(pass);
    return status ? *status : Shared::BattlePassStatusData::CreateNew(pass);
}

const std::set<Shared::BattlePassMissionId>& CompletedOf(const Shared::MissionStatusData& status,
                                                         Shared::BattlePassId pass) {
    // Static, because the function returns a reference: the empty set has to live on after the
    // call.
    static const std::set<Shared::BattlePassMissionId> none;
    const std::set<Shared::BattlePassMissionId>* completed = status.CompletedBattlePassMissions.Find(pass);
    return completed ? *completed : none;
}

}  // namespace

void MissionCenterButtonRedDotSensor::Initialize(Shared::UserGameData& data, bool willIncludeDailyMissions,
                                                 bool willIncludeWeeklyMissions, bool willIncludeLifetimeMissions) {
    InitializeBase();
    const DateTime now = UIServices::Current().UtcNow();
    // The clearing comes before the completed missions are read below; otherwise missions
    // completed before a reset would still count as done and the list would start too far along
    // its chains.
    _achievement = &data.Achievement.CheckAndClearAchievements(now);
    _missionStatus = &data.MissionStatusData.CheckAndClearMissionStatus(now);
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    // Emptied first, so that a second Initialize does not list the missions twice.
    _missions.clear();
    auto add = [&](Shared::NormalMissionType type) {
        for (const Shared::NormalMissionId id :
             missions.GetNormalMissionsToDisplay(type, _missionStatus->CompletedOfType(type)))
            _missions.push_back(id);
    };
    if (willIncludeDailyMissions)
        add(Shared::NormalMissionType::Daily);
    if (willIncludeWeeklyMissions)
        add(Shared::NormalMissionType::Weekly);
    if (willIncludeLifetimeMissions)
        add(Shared::NormalMissionType::Lifetime);
}

RedDotStatus MissionCenterButtonRedDotSensor::Check() {
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    const bool reached = WalkMissionChains(
        _missions, [&](Shared::NormalMissionId id) { return missions.FindNormalMission(id); },
        [&](const Shared::NormalMissionStaticData& mission) {
            // Read from the live record at each check, so a mission claimed after Initialize gives
            // way to its successor without a new Initialize.
            return _missionStatus->CompletedOfType(mission.Type).contains(mission.Id);
        },
        [&](Shared::NormalMissionId id) { return missions.FindNextNormalMission(id); },
        [&](const Shared::NormalMissionStaticData& mission) {
            return Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
                _achievement->AmountsOfType(mission.Type), mission.TargetAchievement);
        });
    return reached ? RedDotStatus::Updated : RedDotStatus::None;
}

bool HasUnclaimedBattlePassLevel(const Shared::BattlePassStatusData& status) {
    using Shared::BattlePassRewardType;
    // A track with no entry in the record counts as having claimed nothing.
    auto claimed = [&status](BattlePassRewardType type, int level) {
        const std::set<int>* levels = status.AcquiredRewards.Find(type);
        return levels && levels->contains(level);
    };
    // Goes level by level instead of comparing counts, so a gap is found too: at level 3 with free
    // levels 1 and 3 claimed, level 2 answers true. The premium track is asked only once bought. A
    // level of 0 gives false.
    for (int level = 1; level <= status.BattlePassLevel; ++level)
        if (!claimed(BattlePassRewardType::Free, level) ||
            (status.HasPurchasedPremiumBattlePass && !claimed(BattlePassRewardType::Premium, level)))
            return true;
    return false;
}

void BattlePassButtonRedDotSensor::Initialize(Shared::UserGameData& data, Shared::BattlePassId battlePass) {
    InitializeBase();
    _data = &data;
    // Null for a pass that the static data does not know; the mission list then stays empty and
    // Check answers None.
    _battlePassStaticData = Shared::StaticDataRepository::Instance().BattlePasses().FindBattlePass(battlePass);
    const DateTime now = UIServices::Current().UtcNow();
    _achievement = &data.Achievement.CheckAndClearAchievements(now);
    _missionStatus = &data.MissionStatusData.CheckAndClearMissionStatus(now);
    _missions.clear();
    if (_battlePassStaticData)
        _missions = Shared::StaticDataRepository::Instance().Missions().GetBattlePassMissionsToDisplay(
            _battlePassStaticData->MissionGroup, CompletedOf(*_missionStatus, battlePass));
}

RedDotStatus BattlePassButtonRedDotSensor::Check() {
    using Shared::BattlePassRewardType;
    if (!_battlePassStaticData || !_battlePassStaticData->IsInProgress(UIServices::Current().UtcNow()))
        return RedDotStatus::None;
    // The account as the server sends it again holds no record of a pass that the player has not touched this
    // season: it is a new pass, whose first level waits to be claimed.
    const Shared::BattlePassStatusData status = StatusOrNew(*_data, _battlePassStaticData->Id);
    auto claimedCount = [&status](BattlePassRewardType type) {
        const std::set<int>* levels = status.AcquiredRewards.Find(type);
        return levels ? static_cast<int>(levels->size()) : 0;
    };
    // Both tracks must be full for this early way out, which darkens the badge even if a mission
    // could still be claimed. With a MaxLevel of 30, say, 30 free and 0 premium claims go on to
    // the tests below.
    if (claimedCount(BattlePassRewardType::Free) == _battlePassStaticData->MaxLevel &&
        claimedCount(BattlePassRewardType::Premium) == _battlePassStaticData->MaxLevel)
        return RedDotStatus::None;
    // The levels are asked first, so the mission list is walked, and perhaps changed, only when no
    // level waits.
    return HasUnclaimedBattlePassLevel(status) || HasCompletableMission() ? RedDotStatus::Updated : RedDotStatus::None;
}

bool BattlePassButtonRedDotSensor::HasCompletableMission() {
    // Needed here as well as in Check, since the missions tab's sensor calls this method directly.
    if (!_battlePassStaticData)
        return false;
    const Shared::BattlePassId pass = _battlePassStaticData->Id;
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    return WalkMissionChains(
        _missions, [&](Shared::BattlePassMissionId id) { return missions.FindBattlePassMission(id); },
        [&](const Shared::BattlePassMissionStaticData& mission) {
            return CompletedOf(*_missionStatus, pass).contains(mission.Id);
        },
        [&](Shared::BattlePassMissionId id) { return missions.FindNextBattlePassMission(id); },
        [&](const Shared::BattlePassMissionStaticData& mission) -> std::int64_t {
            // A pass with no achievements recorded counts as 0 achieved, so a mission with a
            // target above 0 does not light the badge.
            const Shared::AchievementAmounts* achieved = _achievement->BattlePassAchievements.Find(pass);
            return achieved ? Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(*achieved,
                                                                                            mission.TargetAchievement)
                            : 0;
        });
}

void BattlePassRewardsRedDotSensor::Initialize(const Shared::UserGameData& data, Shared::BattlePassId battlePass) {
    InitializeBase();
    // Keeps the data and the pass's id, not its status, because a new pass may have no status
    // entry to point at.
    _data = &data;
    _battlePass = battlePass;
}

RedDotStatus BattlePassRewardsRedDotSensor::Check() {
    // Before Initialize there is no data and the badge stays dark. A pass without a record is
    // judged as a new one: level 1 reached and unclaimed, so it lights.
    return _data && HasUnclaimedBattlePassLevel(StatusOrNew(*_data, _battlePass)) ? RedDotStatus::Updated
                                                                                  : RedDotStatus::None;
}

}  // namespace Vexel
