/*
 * Runs the strategies of the attached heroes. Attaching pairs a hero with a first strategy and,
 * for the defence stage, a blackboard, then begins the strategy. Each controller update asks the
 * current strategies for a successor; when one comes back, the old strategy is ended and set
 * aside, and the new one receives the same blackboard and begins. Strategies set aside are
 * destroyed at the start of the next update, so one may replace or detach itself in the middle of
 * its own update.
 */
#include "client/stage/heroes/PCAIController.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/DefenceHeroAI.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

// Compares squares, which spares a square root. A character exactly at the distance counts as
// inside.
bool PCAIStrategyBase::IsCharacterInDistance(const Character& owner, const Character& other, float distance) {
    return SqrDistance(owner.Pos(), other.Pos()) <= distance * distance;
}

void FollowLeaderIdleAIStrategy::Begin(Stage&, PlayerCharacter& owner) {
    _aiBeginAt = GameTime::Now();
    owner.StopMovement();
}

std::unique_ptr<PCAIStrategyBase> FollowLeaderIdleAIStrategy::Update(Stage& stage, PlayerCharacter& owner) {
    // A strategy begun at 10 s with a wait of 1 s starts searching at 11 s; until then the hero
    // stands still.
    if (GameTime::Now() < _aiBeginAt + _waitingDuration)
        return nullptr;
    const Character* enemy = stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.Pos(),
                                                        Shared::GameConstants::PC_TARGET_SEARCH_MAX_DISTANCE,
                                                        [](Character& candidate) { return !candidate.IsDead(); });
    if (enemy && !enemy->IsDead())
        return std::make_unique<FollowLeaderCombatAIStrategy>();
    return nullptr;
}

// Sets the clocks that Update compares with. The leader's position serves as the first
// destination, so the hero closes in before any random spot is drawn.
void FollowLeaderCombatAIStrategy::Begin(Stage& stage, PlayerCharacter& owner) {
    const float now = GameTime::Now();
    _leaderCharacter = stage.PC();
    _destinationUpdatedAt = now;
    _destination = _leaderCharacter ? _leaderCharacter->Pos() : Vec2{};
    _transcendentAt = now + 10;
    owner.ForceAcquireSkill(owner.StaticData().BasicSkill, 3, stage);
}

std::unique_ptr<PCAIStrategyBase> FollowLeaderCombatAIStrategy::Update(Stage& stage, PlayerCharacter& owner) {
    // While an action runs, nothing below happens, so a skill upgrade or a new destination that
    // falls due meanwhile waits for the first idle update.
    if (!owner.Action().IsIdle())
        return nullptr;
    const float now = GameTime::Now();
    if (now >= _transcendentAt) {
        // Pushing the moment out to MaxFloat makes the upgrade happen once per Begin.
        _transcendentAt = MaxFloat;
        owner.ForceAcquireSkill(owner.StaticData().BasicSkill, Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL, stage);
    }
    const Character* leader = _leaderCharacter.Get();
    // The threshold is on the squared length, so a push shorter than 0.00001 counts as standing. A
    // moving leader is followed up every 0.33 s, a standing one every 2.5 s.
    const float period = leader && leader->MoveDir.SqrMagnitude() >= 1e-10f ? DESTINATION_UPDATE_PERIOD : 2.5f;
    if (leader && now >= _destinationUpdatedAt + period) {
        _destinationUpdatedAt = now;
        const Vec2 u = stage.GetRandom().InsideUnitCircle();
        // Adds a fixed 1.55 along the random direction to 1.75 times the random vector, which
        // keeps the spot off the leader himself. A vector of length 0.4 lands 1.55 + 0.7 = 2.25
        // away.
        _destination = leader->Pos() + u.Normalized() * 1.55f + u * 1.75f;
    }
    if (_destination) {
        const Vec2 toward = *_destination - owner.Pos();
        // Arrival means within 0.75. Dropping the destination keeps the hero still until the next
        // one is drawn, instead of jittering around the spot.
        if (toward.SqrMagnitude() <= SQUARED_DESTINATION_RESOLUTION) {
            owner.StopMovement();
            _destination.reset();
        } else {
            owner.Move(toward.Normalized());
        }
    }
    return nullptr;
}

PCAIController::PCAIController() = default;
PCAIController::~PCAIController() = default;

// Returns the blackboard, still owned by the controller, or null for the types that have none. A
// null owner or an unknown type throws before anything is stored.
PCAIBlackboardBase* PCAIController::AttachPCAI(Stage& stage, PlayerCharacter* owner, PCAIType aiType) {
    if (!owner)
        throw ArgumentException("owner");
    std::unique_ptr<PCAIStrategyBase> strategy;
    std::unique_ptr<PCAIBlackboardBase> blackboard;
    switch (aiType) {
        case PCAIType::FollowLeader: strategy = std::make_unique<FollowLeaderIdleAIStrategy>(1); break;
        case PCAIType::MoveToRocket: strategy = std::make_unique<DefenceStageMoveToRocketAIStrategy>(); break;
        case PCAIType::DefenceStage:
            strategy = std::make_unique<DefenceStageIdleAIStrategy>(1);
            blackboard = std::make_unique<DefenceStageAIBlackboard>();
            blackboard->Initialize(stage, *owner);
            break;
        default: throw NotImplementedException(Format("[{0}] 구현 안 됨. 구현해주세요.", aiType));
    }
    // The strategy keeps a raw pointer to the blackboard. Moving the unique_ptr into the list
    // below does not move the object, so that pointer stays valid.
    strategy->Initialize(blackboard.get(), *owner);
    _pcAIs.push_back({*owner, std::move(strategy), std::move(blackboard)});
    Attached& attached = _pcAIs.back();
    // Read before Begin, so the reference into the list is not used once the strategy's own code
    // has run.
    PCAIBlackboardBase* result = attached.Blackboard.get();
    attached.Strategy->Begin(stage, *owner);
    return result;
}

std::optional<std::size_t> PCAIController::IndexOf(const PlayerCharacter& owner) const {
    for (std::size_t i = 0; i < _pcAIs.size(); ++i)
        if (_pcAIs[i].Owner.Get() == &owner)
            return i;
    return std::nullopt;
}

bool PCAIController::IsAttached(const PlayerCharacter& owner) const {
    return IndexOf(owner).has_value();
}

PCAIStrategyBase* PCAIController::CurrentStrategy(const PlayerCharacter& owner) const {
    const auto index = IndexOf(owner);
    return index ? _pcAIs[*index].Strategy.get() : nullptr;
}

void PCAIController::DetachPCAI(Stage& stage, PlayerCharacter& owner) {
    const auto index = IndexOf(owner);
    if (!index) {
        Log::I().Error(
            Format("{0} PlayerCharacter는 PCAIController에 등록되지 않았음. {1}실패", owner.Type, "DetachPCAI"));
        return;
    }
    _pcAIs[*index].Strategy->End(stage, owner);
    // Kept rather than destroyed, since the strategy may be detaching its own hero from inside its
    // update.
    _retired.push_back(std::move(_pcAIs[*index].Strategy));
    _pcAIs.erase(_pcAIs.begin() + static_cast<std::ptrdiff_t>(*index));
}

PCAIBlackboardBase* PCAIController::FindAttachedBlackboard(const PlayerCharacter& owner) const {
    const auto index = IndexOf(owner);
    if (!index) {
        Log::I().Error(Format("{0} PlayerCharacter는 PCAIController에 등록되지 않았음. {1}실패", owner.Type,
                              "FindAttachedBlackboard"));
        return nullptr;
    }
    return _pcAIs[*index].Blackboard.get();
}

void PCAIController::Update(Stage& stage) {
    _retired.clear();
    for (std::size_t i = 0; i < _pcAIs.size(); ++i) {
        PlayerCharacter* owner = _pcAIs[i].Owner.Get();
        // Heroes skipped here stay attached, and their strategy carries on from where it was once
        // they can act again.
        if (!owner || owner->IsDead() || owner->Action().IsAppearing() || !owner->GetNode().IsActiveInHierarchy())
            continue;
        // Entries are reached by index, as a strategy's update may attach another hero and make
        // the list reallocate.
        if (auto next = _pcAIs[i].Strategy->Update(stage, *owner))
            ChangeTo(stage, i, std::move(next));
    }
}

void PCAIController::ChangeTo(Stage& stage, std::size_t index, std::unique_ptr<PCAIStrategyBase> nextStrategy) {
    Attached& attached = _pcAIs[index];
    PlayerCharacter& owner = *attached.Owner;
    attached.Strategy->End(stage, owner);
    // The exchange puts the successor in place and hands the old strategy to the retired list in
    // one step, leaving no moment without a strategy.
    _retired.push_back(std::exchange(attached.Strategy, std::move(nextStrategy)));
    attached.Strategy->Initialize(attached.Blackboard.get(), owner);
    attached.Strategy->Begin(stage, owner);
}

}  // namespace Vexel
