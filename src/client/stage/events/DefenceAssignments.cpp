#include "client/stage/events/DefenceAssignments.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Math.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/ItemObjectPool.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using Shared::DefenceAssignmentType;

namespace {

float Parameter(Stage& stage, CustomParameterType type) {
    PlayerCharacter* hero = stage.PC();
    return hero ? hero->CustomParameters().GetParameterValue(type) : 0;
}

// An object for every unit of each reward, scattered around the landing point.
void GiveDefenceAssignmentRewards(Stage& stage, Vec2 position, const DefenceAssignmentStaticData& assignment) {
    position = stage.ConfineToWalkableArea(position);
    const auto near = [&] { return position + stage.GetRandom().InsideUnitCircle(); };
    for (std::int64_t i = 0; i < assignment.RewardEquipmentElements; ++i)
        CreateRandomEquipmentElementObject(stage, near());
    for (std::int64_t i = 0; i < assignment.RewardMainHeroElements; ++i)
        CreateHeroElementObject(stage, near(), true);
    for (std::int64_t i = 0; i < assignment.RewardSubHeroElements; ++i)
        CreateHeroElementObject(stage, near(), false);
    for (std::int64_t i = 0; i < assignment.RewardTemporarySpaceCoins; ++i)
        CreateTemporarySpaceCoinObject(stage, near());
}

}  // namespace

float DefenceAssignmentChecker::GetRawAchievedAmount(Stage& stage, DefenceAssignmentType type) {
    switch (type) {
        case DefenceAssignmentType::SurviveUntilNextAlienArrival:
        case DefenceAssignmentType::SurviveUntilSpaceshipFullyCharged: return stage.StageRunningTime();
        case DefenceAssignmentType::EliminateMonsters: return static_cast<float>(stage.EliminatedMonsters());
        case DefenceAssignmentType::EliminateElites: return static_cast<float>(stage.EliminatedElites());
        case DefenceAssignmentType::ExploreTopSectorElitePortal:
            return Parameter(stage, CustomParameterType::TopSectorElitePortalExplorationCount);
        case DefenceAssignmentType::ExploreLeftSectorElitePortal:
            return Parameter(stage, CustomParameterType::LeftSectorElitePortalExplorationCount);
        case DefenceAssignmentType::ExploreRightSectorElitePortal:
            return Parameter(stage, CustomParameterType::RightSectorElitePortalExplorationCount);
        case DefenceAssignmentType::AcquireStarCores: return Parameter(stage, CustomParameterType::AcquiredStarCores);
        case DefenceAssignmentType::BringStarCores: return Parameter(stage, CustomParameterType::BroughtStarCores);
        case DefenceAssignmentType::AcquireGoldBoxes: return Parameter(stage, CustomParameterType::AcquiredGoldBoxes);
    }
    throw NotImplementedException(Format("{0} 구현되지 않음.", type));
}

DefenceAssignmentChecker::DefenceAssignmentChecker(Stage& stage, const DefenceAssignmentStaticData& assignment)
    : _assignment(assignment), _initialAmount(GetRawAchievedAmount(stage, assignment.DefenceAssignmentType)) {
    stage.Host().View.InitializeDefenceAssignmentDisplayer(assignment);
}

void DefenceAssignmentChecker::Update(Stage& stage, float stageRunningTime) {
    if (!IsInProgress())
        return;
    IStageView& view = stage.Host().View;
    const float achieved = std::min(GetRawAchievedAmount(stage, _assignment.DefenceAssignmentType) - _initialAmount,
                                    _assignment.TargetAmount);
    if (achieved != _achievedAmount) {
        _achievedAmount = achieved;
        view.SetDefenceAssignmentAmountText(_achievedAmount, _assignment.TargetAmount);
        if (_achievedAmount >= _assignment.TargetAmount) {
            Complete(stage);
            view.FinalizeDefenceAssignment(true);
            // Reached in the frame in which its time ran out, it stays achieved.
            return;
        }
    }
    if (_assignment.TimeLimit <= 0)
        return;
    if (stageRunningTime > _assignment.StartAt + _assignment.TimeLimit) {
        _outcome = DefenceAssignmentOutcome::Failed;
        view.FinalizeDefenceAssignment(false);
        return;
    }
    view.SetDefenceAssignmentRemainingTimeText(ToInt(_assignment.TimeLimit + _assignment.StartAt - stageRunningTime));
}

void DefenceAssignmentChecker::Complete(Stage& stage) {
    PlayerCharacter* hero = stage.PC();
    if (_assignment.DefenceAssignmentType != DefenceAssignmentType::SurviveUntilSpaceshipFullyCharged)
        GiveDefenceAssignmentRewards(stage, hero ? hero->Pos() : Vec2{}, _assignment);
    if (hero)
        hero->CustomParameters().IncreaseParameterValue(CustomParameterType::CompletedDefenceAssignments, 1);
    _outcome = DefenceAssignmentOutcome::Achieved;
}

DefenceAssignmentManager::DefenceAssignmentManager(Stage& stage)
    : _defenceAssignments(stage.Data().Defences().GetDefenceAssignments(stage.StageNumber())) {}

void DefenceAssignmentManager::Update(Stage& stage, float stageRunningTime) {
    if (_nextDefenceAssignmentIndex < _defenceAssignments.size() &&
        _defenceAssignments[_nextDefenceAssignmentIndex].StartAt < stageRunningTime) {
        _current = std::make_unique<DefenceAssignmentChecker>(stage, _defenceAssignments[_nextDefenceAssignmentIndex]);
        ++_nextDefenceAssignmentIndex;
    }
    if (!_current)
        return;
    _current->Update(stage, stageRunningTime);
    if (!_current->IsInProgress()) {
        ++(_current->Outcome() == DefenceAssignmentOutcome::Achieved ? _completed : _failed);
        _current.reset();
    }
}

}  // namespace Vexel
