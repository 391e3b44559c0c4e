/*
 * Timed target searches and a walk-and-strike loop drive these monsters. An idle strategy polls
 * until it has a target that can be hit, then returns a combat strategy. That one walks at the
 * target, strikes when its attack timer runs out and returns the matching idle once the target is
 * lost; a null return keeps the current strategy. The plain and elite kinds share one
 * implementation switched by _isElite, while the defence kind has its own pair that takes the
 * rocket from the stage.
 */
#include "client/stage/monsters/strategies/ForwardAreaStrategies.h"

#include "client/stage/characters/SpriteMonsterAnimationController.h"
#include "client/stage/characters/actions/ForwardAreaAttackActions.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// The series of the elite lasts two seconds on top of its period.
constexpr float EliteSeriesLength = ForwardAreaAttackEliteAction::ATTACKDURATION;

// The elite looks past immune enemies. The plain kind may be handed the nearest living enemy even
// while it is immune, so callers must still check IsImmuneToHit.
Character* FindTargetFor(Stage& stage, const Monster& owner, bool isElite) {
    return FindTarget(stage, owner, isElite ? SearchFilter::Hittable : SearchFilter::NearestMustBeHittable);
}

StrategyPtr IdleOf(bool isElite) {
    if (isElite)
        return std::make_unique<ForwardAreaAttackEliteIdleAIStrategy>();
    return std::make_unique<ForwardAreaAttackIdleAIStrategy>();
}

}  // namespace

// Initialize has to come before Do, because the local pointer is empty once the action is moved.
// Without an animator nothing starts, yet the combat strategies restart their attack timer
// whatever comes back.
bool DoForwardAreaAttack(Stage& stage, Monster& owner, Character& target, bool isElite) {
    SpriteMonsterAnimationController* animator =
        owner.SpriteAnimator(isElite ? "ForwardAreaAttackEliteAction" : "ForwardAreaAttackAction");
    if (!animator)
        return false;
    if (isElite) {
        auto action = std::make_unique<ForwardAreaAttackEliteAction>();
        action->Initialize(owner, target, *animator);
        owner.Do(stage, std::move(action));
    } else {
        auto action = std::make_unique<ForwardAreaAttackAction>();
        action->Initialize(owner, target, *animator);
        owner.Do(stage, std::move(action));
    }
    return true;
}

// Idle

void ForwardAreaAttackIdleAIStrategy::Begin(Stage&, Monster& owner) {
    owner.StopMovement();
    _findTargetAt = 0;
}

StrategyPtr ForwardAreaAttackIdleAIStrategy::Update(Stage& stage, Monster& owner) {
    if (owner.Action().IsBeingSummoned())
        return nullptr;
    const float now = GameTime::Now();
    if (now <= _findTargetAt)
        return nullptr;
    // Set before the search, so a failed search waits out the period too.
    _findTargetAt = now + TARGET_CHECK_PERIOD;
    Character* target = FindTargetFor(stage, owner, _isElite);
    if (!target || target->IsImmuneToHit())
        return nullptr;
    if (_isElite)
        return std::make_unique<ForwardAreaAttackEliteCombatAIStrategy>(*target);
    return std::make_unique<ForwardAreaAttackCombatAIStrategy>(*target);
}

// Combat

void ForwardAreaAttackCombatAIStrategy::Begin(Stage&, Monster& owner) {
    // Attack speed counts strikes per second: 0.5 gives a period of 2 seconds. It is read once, so
    // a later change of the stat has no effect until the next Begin.
    _attackPeriod = 1 / owner.Stats().CharacterAttackSpeed.Value();
    _attackAt = _isElite ? GameTime::Now() : 0;
    _findTargetAt = 0;
}

StrategyPtr ForwardAreaAttackCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    // A running strike holds back the search, the return to idle and the walk, so the target
    // cannot change in the middle of it.
    if (!owner.Action().IsIdle())
        return nullptr;
    const float now = GameTime::Now();
    if (now > _findTargetAt) {
        _findTargetAt = now + TARGET_CHECK_PERIOD;
        _target = FindTargetFor(stage, owner, _isElite);
    }
    Character* target = _target.Get();
    if (!target || target->IsImmuneToHit())
        return IdleOf(_isElite);
    if (now > _attackAt) {
        DoForwardAreaAttack(stage, owner, *target, _isElite);
        // The period runs from the start of a strike, so the elite adds the length of its series:
        // at attack speed 0.5 its strikes start 2 + 2 = 4 seconds apart.
        _attackAt = now + _attackPeriod + (_isElite ? EliteSeriesLength : 0);
    } else {
        owner.Move(target->Pos() - owner.Pos());
    }
    return nullptr;
}

// Defence

void DefenceForwardAreaAttackIdleAIStrategy::Begin(Stage&, Monster& owner) {
    owner.StopMovement();
    _searchTargetAt = 0;
}

StrategyPtr DefenceForwardAreaAttackIdleAIStrategy::Update(Stage& stage, Monster& owner) {
    if (owner.Action().IsBeingSummoned())
        return nullptr;
    const float now = GameTime::Now();
    if (now <= _searchTargetAt)
        return nullptr;
    _searchTargetAt = now + _targetSearchingPeriod;
    if (Character* rocket = FightableRocket(stage))
        return std::make_unique<DefenceForwardAreaAttackCombatAIStrategy>(*rocket);
    return nullptr;
}

void DefenceForwardAreaAttackCombatAIStrategy::Begin(Stage&, Monster& owner) {
    _attackAt = 0;
    _attackPeriod = 1 / owner.Stats().CharacterAttackSpeed.Value();
}

StrategyPtr DefenceForwardAreaAttackCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    if (!owner.Action().IsIdle())
        return nullptr;
    Character* building = _targetBuilding.Get();
    // A rocket that turns immune sends the monster back to idle, where Begin stops its walk and
    // the search polls until the rocket can be fought again.
    if (!building || building->IsImmuneToHit())
        return std::make_unique<DefenceForwardAreaAttackIdleAIStrategy>();
    const float now = GameTime::Now();
    if (now > _attackAt) {
        DoForwardAreaAttack(stage, owner, *building, false);
        _attackAt = now + _attackPeriod;
    } else {
        owner.Move(building->Pos() - owner.Pos());
    }
    return nullptr;
}

void RegisterForwardAreaMonsterAIs() {
    RegisterMonsterAI(MonsterAIType::ForwardAreaAttackAI, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return StrategyPtr(std::make_unique<ForwardAreaAttackIdleAIStrategy>());
    });
    RegisterMonsterAI(MonsterAIType::ForwardAreaAttackEliteAI, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return StrategyPtr(std::make_unique<ForwardAreaAttackEliteIdleAIStrategy>());
    });
    RegisterMonsterAI(MonsterAIType::Defence_ForwardAreaAttackAI,
                      [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
                          return StrategyPtr(std::make_unique<DefenceForwardAreaAttackIdleAIStrategy>());
                      });
}

}  // namespace Vexel
