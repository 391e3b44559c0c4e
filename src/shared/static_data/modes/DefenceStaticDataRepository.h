// Space defence: the numbered defences of the rocket, their rewards by time survived, and the assignments of a run.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"
#include "shared/types/DefenceTypes.h"
#include "shared/types/ElementType.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;

struct DefenceStaticData {
    int DefenceNumber = 0;
    std::string DefenceName;
    const Shared::StageStaticData* StageStaticData = nullptr;
    ElementType StageElement{};
    DefenceStageFormType StageFormType{};
    int OpenConditionChapter = 0;
    std::int64_t RewardAccountExp = 0;
    std::int64_t RewardEquipmentElements = 0;
    std::int64_t RewardMainHeroElements = 0;
    std::int64_t RewardSubHeroElements = 0;
    std::int64_t RewardTemporarySpaceCoins = 0;
    std::int64_t TotalLevelUpBonusGold = 0;
    float SpaceShipMaxHP = 0;
    // Degrees; the left and right sectors share the rest of the circle.
    float TopSectorAngle = 0;
    float TopSectorCharacterArrivalTime = 0;
    float LeftSectorCharacterArrivalTime = 0;
    float RightSectorCharacterArrivalTime = 0;
    int ActiveSkillCount = 0;
    int PassiveSkillCount = 0;
};

struct DefenceRewardStaticData {
    struct TimedReward {
        // Whole seconds survived.
        int Time = 0;
        const ItemWrapperStaticData* Reward = nullptr;
    };

    int DefenceNumber = 0;
    // One for each fifth of the stage.
    std::array<TimedReward, 5> AvailableTimesAndRewards;

    bool IsRewardAvailable(int defenceRewardIndex, int clearedHighestDefenceNumber, int highestDefenceTime) const;
};

struct DefenceAssignmentStaticData {
    int StageNumber = 0;
    Shared::DefenceAssignmentType DefenceAssignmentType{};
    float TargetAmount = 0;
    float StartAt = 0;
    // 0 or less sets no limit.
    float TimeLimit = 0;
    std::int64_t RewardEquipmentElements = 0;
    std::int64_t RewardMainHeroElements = 0;
    std::int64_t RewardSubHeroElements = 0;
    std::int64_t RewardTemporarySpaceCoins = 0;
    std::string Description;
};

struct SpecialDefenceAssignmentStaticData {
    SpecialDefenceAssignmentId Id{};
    float TargetAmount = 0;
    std::int64_t DefaultTemporarySpaceCoins = 0;
    std::int64_t AdditionalTemporarySpaceCoins = 0;
    int Weight = 0;
    std::string Name;
    std::string Description;
};

class DefenceStaticDataRepository {
public:
    DefenceStaticDataRepository(const StaticDataSource& source, const StageStaticDataRepository& stages,
                                const ItemWrapperStaticDataRepository& itemWrappers);

    int FINAL_DEFENCE_NUMBER() const { return _defences.Count(); }
    const DefenceStaticData* FindDefence(int defenceNumber) const;
    const DefenceRewardStaticData* FindDefenceReward(int defenceNumber) const;
    // In the order they start; empty for a stage without any.
    std::span<const DefenceAssignmentStaticData> GetDefenceAssignments(int stageNumber) const;
    const SpecialDefenceAssignmentStaticData* FindSpecialDefenceAssignment(SpecialDefenceAssignmentId id) const;

    // Draws by weight, never the same twice nor one of the previous offer. A slot that no weight is left for is
    // Invalid.
    std::vector<SpecialDefenceAssignmentId> GetSpecialDefenceAssignmentCandidates(
        Random& random, std::span<const SpecialDefenceAssignmentId> previousCandidates, int candidatesCount) const;

private:
    void LoadDefences(const StaticDataSource& source, const StageStaticDataRepository& stages);
    void LoadRewards(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    void LoadAssignments(const StaticDataSource& source);
    void LoadSpecialAssignments(const StaticDataSource& source);

    OrderedMap<int, DefenceStaticData> _defences;
    OrderedMap<int, DefenceRewardStaticData> _defenceRewards;
    OrderedMap<int, std::vector<DefenceAssignmentStaticData>> _defenceAssignments;
    OrderedMap<SpecialDefenceAssignmentId, SpecialDefenceAssignmentStaticData> _specialDefenceAssignments;
};

}  // namespace Shared
