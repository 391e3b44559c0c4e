// Follows the objective of a chapter challenge through the run: how much of it the hero has done so far, against
// the challenge's target. The stage's panel asks it; nothing here draws.
#pragma once

#include "client/stage/runtime/Stage.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"

namespace Vexel {

using Shared::ChallengeObjectiveType;

struct ChallengeObjective {
    ChallengeObjectiveType Type = ChallengeObjectiveType::EliminateMonsters;
    float TargetAmount = 0;
    // The skill to raise, for `AcquireTargetSkill` only.
    Shared::SkillId TargetSkill = Shared::SkillId::Invalid;
};

class ChallengeObjectiveChecker final : public StageExtension {
public:
    explicit ChallengeObjectiveChecker(Stage&) {}

    // Counting starts now; the kills and breaks before do not count.
    void Start(Stage& stage, const ChallengeObjective& objective);
    void Update(Stage& stage);

    bool IsStarted() const { return _isStarted; }
    const ChallengeObjective& Objective() const { return _objective; }
    float TargetAmount() const { return _objective.TargetAmount; }
    // Levels, kills, breaks, seconds, percent or skills, by the kind of objective.
    float AchievedAmount() const { return _achievedAmount; }
    bool IsAchieved() const { return _isStarted && _achievedAmount >= _objective.TargetAmount; }

private:
    float Measure(Stage& stage, PlayerCharacter& hero);

    ChallengeObjective _objective;
    bool _isStarted = false;
    float _achievedAmount = 0;
    std::int64_t _killsAtStart = 0;
    float _brokenBoxesAtStart = 0;
    float _stillSeconds = 0;
    float _lastHP = 0;
    float _unhurtSeconds = 0;
};

}  // namespace Vexel
