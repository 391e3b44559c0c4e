// The timed tasks of a defence stage: survive, eliminate, explore a sector's elite portal, collect star cores or gold
// boxes. Each starts at its stage time, counts from what was already done then, and pays a burst of items once its
// target is reached; one with a time limit fails when the limit passes first.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "client/stage/runtime/Stage.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

namespace Vexel {

using Shared::DefenceAssignmentStaticData;

class StageEnterEffect;

VEXEL_ENUM(DefenceAssignmentOutcome, InProgress = 0, Achieved, Failed);

class DefenceAssignmentChecker {
public:
    DefenceAssignmentChecker(Stage& stage, const DefenceAssignmentStaticData& assignment);

    void Update(Stage& stage, float stageRunningTime);
    bool IsInProgress() const { return _outcome == DefenceAssignmentOutcome::InProgress; }
    DefenceAssignmentOutcome Outcome() const { return _outcome; }
    float AchievedAmount() const { return _achievedAmount; }
    const DefenceAssignmentStaticData& Assignment() const { return _assignment; }

    static float GetRawAchievedAmount(Stage& stage, Shared::DefenceAssignmentType type);

private:
    void Complete(Stage& stage);

    const DefenceAssignmentStaticData& _assignment;
    float _initialAmount;
    float _achievedAmount = 0;
    DefenceAssignmentOutcome _outcome = DefenceAssignmentOutcome::InProgress;
};

// The rewards of achieved assignments on their way down: each comes from the sky as a hero's entry does, in a second
// from 60 units up its line, and its items spill where it lands, the support box first.
class DefenceAssignmentRewardDrops final : public StageExtension {
public:
    explicit DefenceAssignmentRewardDrops(Stage& stage);
    ~DefenceAssignmentRewardDrops() override;

    // Lands in the walkable area nearest to the position.
    void GiveDefenceAssignmentRewards(Stage& stage, Vec2 position, const DefenceAssignmentStaticData& assignment);
    void ClearBeforeChangingScene(Engine::Scene& scene) override;

private:
    std::vector<std::unique_ptr<StageEnterEffect>> _flights;
};

// The run's special assignment, which the player chose before the run and which counts for the whole stage.
class SpecialDefenceAssignmentChecker {
public:
    SpecialDefenceAssignmentChecker(Stage& stage, const Shared::SpecialDefenceAssignmentStaticData& assignment);
    // Shows achieved / target in whole numbers when the amount has changed.
    void Update(Stage& stage);
    // Never past the target.
    float GetAchievedAmount(Stage& stage) const;
    float AchievedAmount() const { return _achievedAmount; }
    const Shared::SpecialDefenceAssignmentStaticData& Assignment() const { return _specialDefenceAssignment; }

private:
    const Shared::SpecialDefenceAssignmentStaticData& _specialDefenceAssignment;
    float _achievedAmount = 0;
};

class DefenceAssignmentManager final : public StageExtension {
public:
    explicit DefenceAssignmentManager(Stage& stage);

    // Every frame while no result is decided.
    void Update(Stage& stage, float stageRunningTime);
    const DefenceAssignmentChecker* Current() const { return _current.get(); }
    int Completed() const { return _completed; }
    int Failed() const { return _failed; }
    // What the result reads of the special assignment; `Invalid` and 0 when the run has none.
    bool HasCompletedSpecialDefenceAssignment() const;
    Shared::SpecialDefenceAssignmentId GetSpecialDefenceAssignmentId() const;
    float GetSpecialDefenceAssignmentAchievedAmount() const;

private:
    std::span<const DefenceAssignmentStaticData> _defenceAssignments;
    std::unique_ptr<SpecialDefenceAssignmentChecker> _specialDefenceAssignmentChecker;
    std::unique_ptr<DefenceAssignmentChecker> _current;
    std::size_t _nextDefenceAssignmentIndex = 0;
    int _completed = 0;
    int _failed = 0;
};

}  // namespace Vexel
