/*
 * Turns the achievement and mission tables into lookup maps once, in the constructor, and answers
 * const queries from them afterwards. Normal and battle pass missions are also arranged by
 * BuildChains into chains of ids sorted by target, one per achievement within each type or group.
 * The previous and next lookups step along such a chain and the display lists take one mission
 * from each, so the sort order gives both their meaning. The guide is loaded after the normal
 * missions because it checks the type of each mission it points to.
 */
#include "shared/static_data/missions/MissionStaticDataRepository.h"

#include <algorithm>

#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.Achievements.h"
#include "tables/GameDataTable.BattlePassMissions.h"
#include "tables/GameDataTable.EventMissions.h"
#include "tables/GameDataTable.MissionGuides.h"
#include "tables/GameDataTable.NormalMissions.h"

namespace Shared {
namespace {

// Chains of the missions of one kind on one achievement, by rising target.
template <class Id, class Group, class Records, class GroupOf>
OrderedMap<Group, OrderedMap<AchievementId, std::vector<Id>>> BuildChains(const Records& records, GroupOf groupOf) {
    using Record = std::remove_cvref_t<decltype(records.begin()->second)>;
    // Grouping goes through record pointers because the sort needs TargetAmount, which the ids
    // alone do not give. They point into records, which must stay unchanged until the ids are
    // copied out.
    OrderedMap<Group, OrderedMap<AchievementId, std::vector<const Record*>>> grouped;
    for (const auto& [id, record] : records)
        grouped.GetOrAdd(std::invoke(groupOf, record)).GetOrAdd(record.TargetAchievement).push_back(&record);
    OrderedMap<Group, OrderedMap<AchievementId, std::vector<Id>>> chains;
    for (auto& [group, byAchievement] : grouped)
        for (auto& [achievement, missions] : byAchievement) {
            // Table order does not matter within a chain: missions A, B and C with targets 30, 10
            // and 20 become B, C, A.
            SortBy(missions, [](const Record* mission) { return mission->TargetAmount; });
            // A chain is created only for an achievement that has a mission, so none is ever
            // empty. FirstUncompleted depends on that when it calls back().
            auto& chain = chains.GetOrAdd(group).GetOrAdd(achievement);
            for (const Record* mission : missions)
                chain.push_back(mission->Id);
        }
    return chains;
}

// In a chain A, B, C a step of -1 from B gives A, while -1 from A or 1 from C leaves the chain and
// gives nullopt. An id that is not in the chain gives nullopt too.
template <class Id>
std::optional<Id> Neighbour(const std::vector<Id>& chain, Id id, int step) {
    const auto found = std::ranges::find(chain, id);
    if (found == chain.end())
        return std::nullopt;
    // The iterator difference is signed, so a step back from the first element gives -1 and fails
    // the range test instead of wrapping round.
    const auto position = found - chain.begin() + step;
    if (position < 0 || position >= static_cast<std::ptrdiff_t>(chain.size()))
        return std::nullopt;
    return chain[position];
}

template <class Id>
std::vector<Id> FirstUncompleted(const OrderedMap<AchievementId, std::vector<Id>>& chains,
                                 const std::set<Id>& completed) {
    std::vector<Id> shown;
    for (const auto& [achievement, chain] : chains) {
        // The first gap counts, not the highest completed mission: in A, B, C with only B
        // completed, A is shown. With all three completed the search reaches the end and C stays
        // on show.
        const auto open = std::ranges::find_if(chain, [&](Id id) { return !completed.contains(id); });
        shown.push_back(open == chain.end() ? chain.back() : *open);
    }
    return shown;
}

}  // namespace

MissionStaticDataRepository::MissionStaticDataRepository(const StaticDataSource& source) {
    LoadAchievements(source);
    LoadMissions(source);
}

void MissionStaticDataRepository::LoadAchievements(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::Achievements>()) {
        // The flag arrives as text. A value that cannot be parsed stops the load with an exception
        // rather than passing for false.
        const std::optional<bool> lifetimeOnly = TryParseFlag(row.IsOnlyForLifetimeMissions);
        if (!lifetimeOnly)
            throw NotImplementedException(Format("{0} 업적의 {1} 값은 true 혹은 false가 되어야합니다.(대소문자 무관)",
                                                 row.Id, "IsOnlyForLifetimeMissions"));
        // The description keeps its placeholder, since missions with different targets can share
        // one achievement.
        _achievements.Add(row.Id, {.Id = row.Id,
                                   .DefaultValue = row.DefaultValue,
                                   .IsOnlyForLifetimeMissions = *lifetimeOnly,
                                   .Description = source.Text(row.AchievementDescriptionKey),
                                   .MetaGameContent = row.MetaGameContent,
                                   .RequiredChapterNumber = row.RequiredChapterNumber});
    }
    // Runs after all rows are in, so their order is free. It lets GetAchievement look up any
    // enumerator without a missing case.
    for (const AchievementId id : EnumValues<AchievementId>())
        if (!_achievements.Contains(id))
            FailValidation("{0} 업적에 대한 정적 데이터가 없습니다. 데이터 테이블에 추가해주세요.", id);
}

void MissionStaticDataRepository::LoadMissions(const StaticDataSource& source) {
    // Values go to the fields by position. TargetAmount and RewardGems have the same type, so
    // swapping those fields in the struct would still compile and mix up the numbers.
    for (const auto& row : source.Rows<GameDataTable::NormalMissions>())
        _normalMissions.Add(row.Id, {row.Id, row.Type, row.TargetAchievement, row.TargetAmount, row.RewardGems});
    // BuildChains reads the whole map, so it has to follow the loop that fills it.
    _normalMissionsByTypeAndTargetAchievement =
        BuildChains<NormalMissionId, NormalMissionType>(_normalMissions, &NormalMissionStaticData::Type);
    for (const auto& row : source.Rows<GameDataTable::BattlePassMissions>())
        _battlePassMissions.Add(row.Id,
                                {row.Id, row.MissionGroup, row.TargetAchievement, row.TargetAmount, row.RewardExps});
    _battlePassMissionsByMissionGroupPassAndTargetAchievement =
        BuildChains<BattlePassMissionId, BattlePassMissionGroup>(_battlePassMissions,
                                                                 &BattlePassMissionStaticData::MissionGroup);

    // The number of guides stored so far is the order expected next: after orders 0 and 1 a row
    // with 3 is rejected because 2 was due. This keeps Order equal to the vector index that
    // FindMissionToGuide uses.
    for (const auto& row : source.Rows<GameDataTable::MissionGuides>()) {
        const int expected = static_cast<int>(_missionGuides.size());
        if (row.Order != expected)
            FailValidation(
                "미션 가이드 순서가 단조 증가하지 않습니다. {0}이(가) 차례인데 {1}이(가) 나왔습니다. 0부터 "
                "시작해서 1씩 증가하도록 데이터 테이블을 수정해주세요.",
                expected, row.Order);
        if (_normalMissions.At(row.TargetNormalMission).Type != NormalMissionType::Lifetime)
            FailValidation("가이드할 미션은 반드시 평생 미션이어야 합니다. [{0}] 미션은 평생 미션이 아닙니다.",
                           row.TargetNormalMission);
        _missionGuides.push_back(row.TargetNormalMission);
    }
    for (const auto& row : source.Rows<GameDataTable::EventMissions>()) {
        _eventMissions.Add(row.Id,
                           {row.Id, row.TargetEvent, row.TargetAchievement, row.TargetAmount, row.RewardAmount});
        // Event missions form no chains; they are listed per event as the rows come, without
        // sorting by target.
        _eventMissionsByTargetEvent.GetOrAdd(row.TargetEvent).push_back(row.Id);
    }
}

// Expects an id from the table. The mission's own type and achievement are the keys its chain was
// stored under, so nullopt here means that it is the first of its chain.
std::optional<NormalMissionId> MissionStaticDataRepository::FindPreviousNormalMission(NormalMissionId id) const {
    const auto& mission = _normalMissions.At(id);
    return Neighbour(_normalMissionsByTypeAndTargetAchievement.At(mission.Type).At(mission.TargetAchievement), id, -1);
}

std::optional<NormalMissionId> MissionStaticDataRepository::FindNextNormalMission(NormalMissionId id) const {
    const auto& mission = _normalMissions.At(id);
    return Neighbour(_normalMissionsByTypeAndTargetAchievement.At(mission.Type).At(mission.TargetAchievement), id, 1);
}

// The type needs at least one mission in the table, because types without rows get no entry in the
// chain map.
std::vector<NormalMissionId> MissionStaticDataRepository::GetNormalMissionsToDisplay(
    NormalMissionType type, const std::set<NormalMissionId>& completed) const {
    return FirstUncompleted(_normalMissionsByTypeAndTargetAchievement.At(type), completed);
}

// Same walk as for normal missions, with the mission group in place of the type.
std::optional<BattlePassMissionId> MissionStaticDataRepository::FindPreviousBattlePassMission(
    BattlePassMissionId id) const {
    const auto& mission = _battlePassMissions.At(id);
    return Neighbour(_battlePassMissionsByMissionGroupPassAndTargetAchievement.At(mission.MissionGroup)
                         .At(mission.TargetAchievement),
                     id, -1);
}

std::optional<BattlePassMissionId> MissionStaticDataRepository::FindNextBattlePassMission(
    BattlePassMissionId id) const {
    const auto& mission = _battlePassMissions.At(id);
    return Neighbour(_battlePassMissionsByMissionGroupPassAndTargetAchievement.At(mission.MissionGroup)
                         .At(mission.TargetAchievement),
                     id, 1);
}

std::vector<BattlePassMissionId> MissionStaticDataRepository::GetBattlePassMissionsToDisplay(
    BattlePassMissionGroup missionGroup, const std::set<BattlePassMissionId>& completed) const {
    return FirstUncompleted(_battlePassMissionsByMissionGroupPassAndTargetAchievement.At(missionGroup), completed);
}

// With three guides, orders 0 to 2 give a mission; -1 and 3 give nullopt, so a caller can count
// upwards until nothing comes back.
std::optional<NormalMissionId> MissionStaticDataRepository::FindMissionToGuide(int order) const {
    if (order < 0 || order >= static_cast<int>(_missionGuides.size()))
        return std::nullopt;
    return _missionGuides[order];
}

// The map is keyed by std::string, so the view is copied for the lookup. The list is returned by
// value and belongs to the caller.
std::vector<EventMissionId> MissionStaticDataRepository::GetAllEventMissions(std::string_view targetEvent) const {
    return _eventMissionsByTargetEvent.GetOr(std::string(targetEvent));
}

}  // namespace Shared
