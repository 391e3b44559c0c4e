#include "client/stage/events/DefenceAssignments.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Math.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/StageEnterEffect.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/skills/SkillSet.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using Shared::DefenceAssignmentType;

namespace {

float Parameter(Stage& stage, CustomParameterType type) {
    PlayerCharacter* hero = stage.PC();
    return hero ? hero->CustomParameters().GetParameterValue(type) : 0;
}

// The items themselves: the support box, then an object for every unit of each reward scattered around it.
void DropDefenceAssignmentRewards(Stage& stage, Vec2 position, const DefenceAssignmentStaticData& assignment) {
    CreateDefenceSupportBoxObject(stage, position);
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

DefenceAssignmentRewardDrops::DefenceAssignmentRewardDrops(Stage&) {}

DefenceAssignmentRewardDrops::~DefenceAssignmentRewardDrops() = default;

void DefenceAssignmentRewardDrops::GiveDefenceAssignmentRewards(Stage& stage, Vec2 position,
                                                                const DefenceAssignmentStaticData& assignment) {
    std::erase_if(_flights, [](const std::unique_ptr<StageEnterEffect>& flight) { return !flight->Comet(); });
    position = stage.ConfineToWalkableArea(position);
    StageEnterEffect& flight = *_flights.emplace_back(std::make_unique<StageEnterEffect>());
    flight.Launch(position, StageEnterEffect::FLIGHT_DISTANCE);
    EngineGlobal::Sounds().PlayBySoundPrefab(StageEnterEffect::APPEAR_SOUND_PATH, position);
    Engine::Node* comet = flight.Comet();
    if (!comet)
        return;
    // The effect stops its own tween when it goes back to its pool, so the landing never outlives the stage.
    Engine::Tweens::Move(*comet, position, StageEnterEffect::FLIGHT_DURATION)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([&stage, &flight, &assignment, position] {
            DropDefenceAssignmentRewards(stage, position, assignment);
            flight.PutBack();
            CameraShakeController::StageEnterEffectShake();
        });
}

void DefenceAssignmentRewardDrops::ClearBeforeChangingScene(Engine::Scene&) {
    _flights.clear();
}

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
        // Whole numbers: a survival's seconds would otherwise show every fraction.
        view.SetDefenceAssignmentAmountText(std::trunc(_achievedAmount), std::trunc(_assignment.TargetAmount));
        if (_achievedAmount >= _assignment.TargetAmount) {
            Complete(stage);
            view.FinalizeDefenceAssignment(true);
            // Reached in the frame in which its time ran out, it stays achieved.
            return;
        }
    }
    if (_assignment.TimeLimit <= 0)
        return;
    view.SetDefenceAssignmentRemainingTimeText(ToInt(_assignment.TimeLimit + _assignment.StartAt - stageRunningTime));
    if (stageRunningTime > _assignment.StartAt + _assignment.TimeLimit) {
        _outcome = DefenceAssignmentOutcome::Failed;
        view.FinalizeDefenceAssignment(false);
    }
}

void DefenceAssignmentChecker::Complete(Stage& stage) {
    PlayerCharacter* hero = stage.PC();
    if (_assignment.DefenceAssignmentType != DefenceAssignmentType::SurviveUntilSpaceshipFullyCharged)
        stage.Extension<DefenceAssignmentRewardDrops>().GiveDefenceAssignmentRewards(stage, hero ? hero->Pos() : Vec2{},
                                                                                     _assignment);
    if (hero)
        hero->CustomParameters().IncreaseParameterValue(CustomParameterType::CompletedDefenceAssignments, 1);
    _outcome = DefenceAssignmentOutcome::Achieved;
}

SpecialDefenceAssignmentChecker::SpecialDefenceAssignmentChecker(
    Stage& stage, const Shared::SpecialDefenceAssignmentStaticData& assignment)
    : _specialDefenceAssignment(assignment) {
    stage.Host().View.InitializeSpecialDefenceAssignmentDisplayer(assignment);
}

float SpecialDefenceAssignmentChecker::GetAchievedAmount(Stage& stage) const {
    using enum Shared::SpecialDefenceAssignmentId;
    const auto overHeroes = [&stage](int (SkillSet::*count)() const) {
        int total = 0;
        for (const PlayerCharacter* hero : stage.PlayerCharacters())
            if (const auto* skills = dynamic_cast<const SkillSet*>(hero->Skills()))
                total += (skills->*count)();
        return static_cast<float>(total);
    };
    float amount = 0;
    switch (_specialDefenceAssignment.Id) {
        case TranscendSkills:
        case TranscendSkillsHard: amount = overHeroes(&SkillSet::NumberOfTranscendentSkills); break;
        case AcquireMaxLevelSkills:
        case AcquireMaxLevelSkillsHard: amount = overHeroes(&SkillSet::NumberOfMaxLevelSkills); break;
        case MaintainRocketHpHigh:
        case MaintainRocketHpHighHard: {
            const Character* rocket = stage.Rocket();
            const bool high = rocket && rocket->CurrentHP() > 0.8f * rocket->MaxHP();
            amount = _achievedAmount + (high ? GameTime::Delta() : 0);
            break;
        }
        case AcquireExpMagnets: amount = Parameter(stage, CustomParameterType::AcquiredExpMagnets); break;
        case AcquireHearts: amount = Parameter(stage, CustomParameterType::AcquiredHpResorative); break;
        case AcquireGoldBoxes:
        case AcquireGoldBoxesHard: amount = Parameter(stage, CustomParameterType::AcquiredGoldBoxes); break;
        case AcquireStarCores:
        case AcquireStarCoresHard: amount = Parameter(stage, CustomParameterType::AcquiredStarCores); break;
        case CompleteDefenceAssignments:
        case CompleteDefenceAssignmentsHard:
            amount = Parameter(stage, CustomParameterType::CompletedDefenceAssignments);
            break;
        default:
            throw NotImplementedException(Format("특별 방어 임무{0} 구현되지 않음.", _specialDefenceAssignment.Id));
    }
    return std::min(amount, _specialDefenceAssignment.TargetAmount);
}

void SpecialDefenceAssignmentChecker::Update(Stage& stage) {
    const float achieved = GetAchievedAmount(stage);
    if (achieved == _achievedAmount)
        return;
    _achievedAmount = achieved;
    stage.Host().View.SetSpecialDefenceAssignmentAmountText(std::trunc(achieved),
                                                            std::trunc(_specialDefenceAssignment.TargetAmount));
}

DefenceAssignmentManager::DefenceAssignmentManager(Stage& stage)
    : _defenceAssignments(stage.Data().Defences().GetDefenceAssignments(stage.StageNumber())) {
    if (const auto* special = stage.Data().Defences().FindSpecialDefenceAssignment(stage.SpecialDefenceAssignment()))
        _specialDefenceAssignmentChecker = std::make_unique<SpecialDefenceAssignmentChecker>(stage, *special);
}

bool DefenceAssignmentManager::HasCompletedSpecialDefenceAssignment() const {
    return _specialDefenceAssignmentChecker && _specialDefenceAssignmentChecker->AchievedAmount() >=
                                                   _specialDefenceAssignmentChecker->Assignment().TargetAmount;
}

Shared::SpecialDefenceAssignmentId DefenceAssignmentManager::GetSpecialDefenceAssignmentId() const {
    return _specialDefenceAssignmentChecker ? _specialDefenceAssignmentChecker->Assignment().Id
                                            : Shared::SpecialDefenceAssignmentId::Invalid;
}

float DefenceAssignmentManager::GetSpecialDefenceAssignmentAchievedAmount() const {
    return _specialDefenceAssignmentChecker ? _specialDefenceAssignmentChecker->AchievedAmount() : 0;
}

void DefenceAssignmentManager::Update(Stage& stage, float stageRunningTime) {
    if (_specialDefenceAssignmentChecker)
        _specialDefenceAssignmentChecker->Update(stage);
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
