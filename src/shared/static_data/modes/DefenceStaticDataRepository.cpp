/*
 * Loads the defences, their timed rewards and both kinds of assignment, checks the tables against
 * each other and hands out entries by pointer or span. Defences must load first, since the time
 * thresholds of a reward come from the stage of the defence with the same number. Stages and item
 * wrappers are held by pointer, so their repositories must outlive this one. The maps do not
 * change after construction. Beyond plain lookups, IsRewardAvailable judges a reward by the
 * player's progress, and special assignments are drawn with the caller's random generator.
 */
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

#include <algorithm>

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "tables/GameDataTable.DefenceAssignments.h"
#include "tables/GameDataTable.DefenceRewards.h"
#include "tables/GameDataTable.Defences.h"
#include "tables/GameDataTable.SpecialDefenceAssignments.h"

namespace Shared {

// For defence 5, having cleared 5 or higher opens all its rewards whatever the time. Having
// cleared 4 opens those whose time has been reached, and having cleared 3 or less opens none.
bool DefenceRewardStaticData::IsRewardAvailable(int defenceRewardIndex, int clearedHighestDefenceNumber,
                                                int highestDefenceTime) const {
    if (clearedHighestDefenceNumber >= DefenceNumber)
        return true;
    // The first test has already returned for higher values, so this one passes only for the
    // defence right after the highest cleared. The index is read only in that case, and at()
    // throws if it is outside 0 to 4.
    return clearedHighestDefenceNumber >= DefenceNumber - 1 &&
           highestDefenceTime >= AvailableTimesAndRewards.at(defenceRewardIndex).Time;
}

DefenceStaticDataRepository::DefenceStaticDataRepository(const StaticDataSource& source,
                                                         const StageStaticDataRepository& stages,
                                                         const ItemWrapperStaticDataRepository& itemWrappers) {
    // LoadRewards reads _defences, so this call has to stay ahead of it. The two assignment
    // loaders depend on neither.
    LoadDefences(source, stages);
    LoadRewards(source, itemWrappers);
    LoadAssignments(source);
    LoadSpecialAssignments(source);
    // The size checks wait until all the tables are loaded.
    if (_defences.size() != _defenceRewards.size())
        FailValidation(
            "디펜스 테이블의 행 개수는 {0}개인데 디펜스 보상 테이블의 행 개수는 {1}개입니다. 개수를 같게 "
            "맞춰주세요.",
            _defences.size(), _defenceRewards.size());
    // Assignments are grouped by stage, so this compares the number of distinct stages that have
    // assignments, not the number of assignment rows.
    if (_defences.size() != _defenceAssignments.size())
        FailValidation(
            "디펜스 테이블의 행 개수는 {0}개인데 방어 임무 테이블의 스테이지 개수는 {1}개입니다. 개수를 같게 "
            "맞춰주세요.",
            _defences.size(), _defenceAssignments.size());
}

void DefenceStaticDataRepository::LoadDefences(const StaticDataSource& source,
                                               const StageStaticDataRepository& stages) {
    for (const auto& row : source.Rows<GameDataTable::Defences>()) {
        // Checked before Add, while the map holds only the earlier rows. FINAL_DEFENCE_NUMBER
        // returns the row count, which is the last number only if the numbers run from 1 without
        // gaps.
        ExpectNextNumber(_defences, row.DefenceNumber,
                         "디펜스 번호 {0}가 나와야 하는데 {1}가 나왔습니다. 디펜스를 1씩 단조증가하도록 설정해주세요.");
        // Keeps the address of the stage entry, not a copy, and LoadRewards later reads the stage
        // time through it.
        _defences.Add(row.DefenceNumber, {
                                             .DefenceNumber = row.DefenceNumber,
                                             .DefenceName = source.Text(row.DefenceNameKey),
                                             .StageStaticData = &stages.Get(row.StageNumber),
                                             .StageElement = row.StageElement,
                                             .StageFormType = row.StageFormType,
                                             .OpenConditionChapter = row.OpenConditionChapter,
                                             .RewardAccountExp = row.RewardAccountExp,
                                             .RewardEquipmentElements = row.RewardEquipmentElements,
                                             .RewardMainHeroElements = row.RewardMainHeroElements,
                                             .RewardSubHeroElements = row.RewardSubHeroElements,
                                             .RewardTemporarySpaceCoins = row.RewardTemporarySpaceCoins,
                                             .TotalLevelUpBonusGold = row.TotalLevelUpBonusGold,
                                             .SpaceShipMaxHP = row.SpaceShipMaxHP,
                                             .TopSectorAngle = row.TopSectorAngle,
                                             .TopSectorCharacterArrivalTime = row.TopSectorCharacterArrivalTime,
                                             .LeftSectorCharacterArrivalTime = row.LeftSectorCharacterArrivalTime,
                                             .RightSectorCharacterArrivalTime = row.RightSectorCharacterArrivalTime,
                                             .ActiveSkillCount = row.activeSkillCount,
                                             .PassiveSkillCount = row.passiveSkillCount,
                                         });
    }
}

void DefenceStaticDataRepository::LoadRewards(const StaticDataSource& source,
                                              const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<GameDataTable::DefenceRewards>()) {
        ExpectNextNumber(
            _defenceRewards, row.DefenceNumber,
            "디펜스 번호 {0}가 나와야 하는데 {1}가 나왔습니다. 디펜스 보상을 1씩 단조증가하도록 설정해주세요.");
        const float stageTime = _defences.At(row.DefenceNumber).StageStaticData->TotalStageTimeSec;
        // The cast drops the fraction, so a threshold is never later than the exact fifth by a
        // rounded-up second. A stage of 304 s gives 60, 121, 182, 243 and 304, where the first
        // comes from 60.8.
        const auto at = [stageTime](float part) { return static_cast<int>(stageTime * part); };
        DefenceRewardStaticData reward{.DefenceNumber = row.DefenceNumber};
        // The order matters: the position in this array is the defenceRewardIndex that
        // IsRewardAvailable takes, with 0 for the first fifth and 4 for the full stage.
        reward.AvailableTimesAndRewards = {{
            {at(0.2f), &itemWrappers.Get(row.OneFifthReward)},
            {at(0.4f), &itemWrappers.Get(row.TwoFifthsReward)},
            {at(0.6f), &itemWrappers.Get(row.ThreeFifthsReward)},
            {at(0.8f), &itemWrappers.Get(row.FourFifthsReward)},
            {static_cast<int>(stageTime), &itemWrappers.Get(row.FiveFifthReward)},
        }};
        _defenceRewards.Add(row.DefenceNumber, reward);
    }
}

void DefenceStaticDataRepository::LoadAssignments(const StaticDataSource& source) {
    // A stage can have several rows, so they are collected in one list per stage. The target
    // amount is put into the description here, which leaves finished text for the readers.
    for (const auto& row : source.Rows<GameDataTable::DefenceAssignments>())
        _defenceAssignments.GetOrAdd(row.StageNumber)
            .push_back({
                .StageNumber = row.StageNumber,
                .DefenceAssignmentType = row.DefenceAssignmentType,
                .TargetAmount = row.TargetAmount,
                .StartAt = row.StartAt,
                .TimeLimit = row.TimeLimit,
                .RewardEquipmentElements = row.RewardEquipmentElements,
                .RewardMainHeroElements = row.RewardMainHeroElements,
                .RewardSubHeroElements = row.RewardSubHeroElements,
                .RewardTemporarySpaceCoins = row.RewardTemporarySpaceCoins,
                .Description = Format(source.Text(row.DescriptionKey), row.TargetAmount),
            });
    for (auto& [stageNumber, assignments] : _defenceAssignments) {
        // The check below compares each assignment only with the one before it, so it needs them
        // by start time. GetDefenceAssignments hands out the same order.
        SortBy(assignments, &DefenceAssignmentStaticData::StartAt);
        // Each one lasts its time limit, or without one its target in seconds, and the next waits 2 s more.
        float earliestStart = 0;
        // The first assignment may start at 0 but not earlier.
        for (const auto& assignment : assignments) {
            if (assignment.StartAt < earliestStart)
                FailValidation(
                    "{0} 스테이지의 {1} 방어 임무의 시작 시각은 {2}초 이후여야 하는데 현재 {3}초입니다. 방어 "
                    "임무는 이전 방어 임무가 종료된 후 2초 이후에 시작해야 합니다.",
                    stageNumber, assignment.DefenceAssignmentType, earliestStart, assignment.StartAt);
            // An assignment starting at 10 with a limit of 30 lets the next one start at 42. With
            // a limit of 0 and a target of 20, the next may start at 32.
            earliestStart =
                assignment.StartAt + (assignment.TimeLimit > 0 ? assignment.TimeLimit : assignment.TargetAmount) + 2;
        }
    }
}

void DefenceStaticDataRepository::LoadSpecialAssignments(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::SpecialDefenceAssignments>())
        _specialDefenceAssignments.Add(row.Id,
                                       {
                                           .Id = row.Id,
                                           .TargetAmount = row.TargetAmount,
                                           .DefaultTemporarySpaceCoins = row.DefaultTemporarySpaceCoins,
                                           .AdditionalTemporarySpaceCoins = row.AdditionalTemporarySpaceCoins,
                                           .Weight = row.Weight,
                                           .Name = source.Text(row.NameKey),
                                           .Description = Format(source.Text(row.DescriptionKey), row.TargetAmount),
                                       });
    // Both ends are allowed, so 5, 6 and 7 pass while 4 and 8 fail.
    const auto isCoinCount = [](std::int64_t coins) { return coins >= 5 && coins <= 7; };
    for (const auto& [id, assignment] : _specialDefenceAssignments) {
        if (!isCoinCount(assignment.DefaultTemporarySpaceCoins))
            FailValidation(
                "특별 방어 임무 {0}의 기본 임시 우주 코인이 {1}개입니다. 기본 임시 우주 코인은 5개 이상 7개 "
                "이하여야 합니다.",
                id, assignment.DefaultTemporarySpaceCoins);
        // Unlike the default amount, the additional one may be 0, which stands for no extra coins.
        // A value such as 3 is rejected.
        if (assignment.AdditionalTemporarySpaceCoins != 0 && !isCoinCount(assignment.AdditionalTemporarySpaceCoins))
            FailValidation(
                "특별 방어 임무 {0}의 추가 임시 우주 코인이 {1}개입니다. 추가 임시 우주 코인은 0개가 아니라면 "
                "5개 이상 7개 이하여야 합니다.",
                id, assignment.AdditionalTemporarySpaceCoins);
    }
}

// Null for a number that has no defence. The pointer leads into this repository's map and is good
// only as long as the repository lives.
const DefenceStaticData* DefenceStaticDataRepository::FindDefence(int defenceNumber) const {
    return _defences.Find(defenceNumber);
}

const DefenceRewardStaticData* DefenceStaticDataRepository::FindDefenceReward(int defenceNumber) const {
    return _defenceRewards.Find(defenceNumber);
}

// The span views the stored list without copying it, so it must not outlive the repository.
std::span<const DefenceAssignmentStaticData> DefenceStaticDataRepository::GetDefenceAssignments(int stageNumber) const {
    if (const auto* assignments = _defenceAssignments.Find(stageNumber))
        return *assignments;
    return {};
}

const SpecialDefenceAssignmentStaticData* DefenceStaticDataRepository::FindSpecialDefenceAssignment(
    SpecialDefenceAssignmentId id) const {
    return _specialDefenceAssignments.Find(id);
}

std::vector<SpecialDefenceAssignmentId> DefenceStaticDataRepository::GetSpecialDefenceAssignmentCandidates(
    Random& random, std::span<const SpecialDefenceAssignmentId> previousCandidates, int candidatesCount) const {
    const int total = _specialDefenceAssignments.Count();
    const int previous = static_cast<int>(previousCandidates.size());
    // With 10 assignments, 3 previous ones and 8 wanted, 11 exceeds 10, so the request is logged
    // and cut to 7.
    if (total < candidatesCount + previous) {
        SharedLogger::I().Error(Format(
            "[{0}] 특별 방어 임무의 총 개수는 {1}개인데 이전 후보의 개수는 {2}개인데 새로운 후보의 개수로 {3}개가 "
            "전달되었습니다. 이전 후보의 개수와 새로운 후보의 개수는 특별 방어 임무의 총 개수보다 적어야 합니다. "
            "새로운 후보의 개수를 줄입니다.",
            "GetSpecialDefenceAssignmentCandidates", total, previous, candidatesCount));
        // The floor of 0 matters when more previous candidates are passed than assignments exist:
        // 3 minus 5 would give a negative size for the vector below. The result is then empty.
        candidatesCount = std::max(0, total - previous);
    }

    // Leaving out the previous offer before drawing means that no draw has to be repeated. The
    // pool holds pointers, so removing an entry from it leaves the repository untouched.
    std::vector<const SpecialDefenceAssignmentStaticData*> pool;
    for (const auto& [id, assignment] : _specialDefenceAssignments)
        if (std::ranges::find(previousCandidates, id) == previousCandidates.end())
            pool.push_back(&assignment);

    // Every slot starts as Invalid and the size is fixed here, so a draw that finds nothing still
    // leaves its slot in the result.
    std::vector<SpecialDefenceAssignmentId> candidates(candidatesCount, SpecialDefenceAssignmentId::Invalid);
    for (SpecialDefenceAssignmentId& candidate : candidates) {
        // The result points to an element of pool, not to the assignment itself, hence the double
        // pointer. That is what allows its index to be worked out for the removal.
        const auto* const* drawn = DrawWeighted(
            pool, [](const SpecialDefenceAssignmentStaticData* entry) { return entry->Weight; }, random);
        if (!drawn)
            continue;
        // The id has to be read before the erase, which shifts the pool's elements and invalidates
        // drawn.
        candidate = (*drawn)->Id;
        // Removing the drawn entry prevents repeats and takes its weight out of later draws. With
        // weights 1, 1 and 2, once the 2 is gone the other two are equally likely.
        pool.erase(pool.begin() + (drawn - pool.data()));
    }
    return candidates;
}

}  // namespace Shared
