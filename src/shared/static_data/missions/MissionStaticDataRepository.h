// Missions: the achievements that count the player's deeds, the lifetime, weekly and daily missions and the battle
// passes' missions built on them as chains of rising targets, the mission guide, and the events' missions.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/types/AchievementId.h"
#include "shared/types/ContentTypes.h"
#include "shared/types/MissionTypes.h"

namespace Shared {

struct StaticDataSource;

struct AchievementStaticData {
    AchievementId Id{};
    std::int64_t DefaultValue = 0;  // the amount before anything was counted
    // Counts for the lifetime missions only.
    bool IsOnlyForLifetimeMissions = false;
    std::string Description;                    // {0} takes a mission's target amount
    Shared::MetaGameContent MetaGameContent{};  // where the go-now button leads
    int RequiredChapterNumber = 0;
};

struct NormalMissionStaticData {
    NormalMissionId Id{};
    NormalMissionType Type{};
    AchievementId TargetAchievement{};
    std::int64_t TargetAmount = 0;
    std::int64_t RewardGems = 0;
};

struct BattlePassMissionStaticData {
    BattlePassMissionId Id{};
    BattlePassMissionGroup MissionGroup{};
    AchievementId TargetAchievement{};
    std::int64_t TargetAmount = 0;
    int RewardExps = 0;
};

struct EventMissionStaticData {
    EventMissionId Id{};
    std::string TargetEvent;
    AchievementId TargetAchievement{};
    std::int64_t TargetAmount = 0;
    std::int64_t RewardAmount = 0;
};

class MissionStaticDataRepository {
public:
    // Every achievement must have its row.
    explicit MissionStaticDataRepository(const StaticDataSource& source);
    MissionStaticDataRepository(const MissionStaticDataRepository&) = delete;

    const AchievementStaticData& GetAchievement(AchievementId id) const { return _achievements.At(id); }

    const NormalMissionStaticData* FindNormalMission(NormalMissionId id) const { return _normalMissions.Find(id); }
    // Neighbours in the mission's chain of rising targets.
    std::optional<NormalMissionId> FindPreviousNormalMission(NormalMissionId id) const;
    std::optional<NormalMissionId> FindNextNormalMission(NormalMissionId id) const;
    // The first mission not yet completed of each chain, or its last.
    std::vector<NormalMissionId> GetNormalMissionsToDisplay(NormalMissionType type,
                                                            const std::set<NormalMissionId>& completed) const;

    const BattlePassMissionStaticData* FindBattlePassMission(BattlePassMissionId id) const {
        return _battlePassMissions.Find(id);
    }
    std::optional<BattlePassMissionId> FindPreviousBattlePassMission(BattlePassMissionId id) const;
    std::optional<BattlePassMissionId> FindNextBattlePassMission(BattlePassMissionId id) const;
    std::vector<BattlePassMissionId> GetBattlePassMissionsToDisplay(
        BattlePassMissionGroup missionGroup, const std::set<BattlePassMissionId>& completed) const;

    std::optional<NormalMissionId> FindMissionToGuide(int order) const;
    const EventMissionStaticData* FindEventMission(EventMissionId id) const { return _eventMissions.Find(id); }
    // In sheet order; empty for an event without missions.
    std::vector<EventMissionId> GetAllEventMissions(std::string_view targetEvent) const;

private:
    void LoadAchievements(const StaticDataSource& source);
    void LoadMissions(const StaticDataSource& source);

    template <class Id>
    using Chains = OrderedMap<AchievementId, std::vector<Id>>;

    OrderedMap<AchievementId, AchievementStaticData> _achievements;
    OrderedMap<NormalMissionId, NormalMissionStaticData> _normalMissions;
    OrderedMap<NormalMissionType, Chains<NormalMissionId>> _normalMissionsByTypeAndTargetAchievement;
    OrderedMap<BattlePassMissionId, BattlePassMissionStaticData> _battlePassMissions;
    OrderedMap<BattlePassMissionGroup, Chains<BattlePassMissionId>>
        _battlePassMissionsByMissionGroupPassAndTargetAchievement;
    std::vector<NormalMissionId> _missionGuides;
    OrderedMap<EventMissionId, EventMissionStaticData> _eventMissions;
    OrderedMap<std::string, std::vector<EventMissionId>> _eventMissionsByTargetEvent;
};

}  // namespace Shared
