/*
 * Runs a monster's current AI strategy. Frame updates and events go to that strategy, and a
 * non-null strategy returned from them replaces it, while null keeps it. Entering the stage goes
 * to the strategy's blackboard instead and cannot cause a switch. An initialize call must come
 * first, since without a strategy the events do nothing.
 */
#include "client/stage/monsters/MonsterAI.h"

#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"

namespace Vexel {

// This base version ignores distance: an enemy that exists and is not immune to hits counts as
// found.
bool MonsterAIStrategyBase::IsEnemyInSearchDistance(const Monster&, const Character* enemy) {
    return enemy && !enemy->IsImmuneToHit();
}

bool MonsterAIStrategyBase::IsEnemyInDistance(const Monster& owner, const Character& enemy, float distance) {
    // Comparing squares avoids a square root, and the edge counts as inside: at distance 3, an
    // enemy 3 away gives 9 <= 9.
    return SqrDistance(enemy.Pos(), owner.Pos()) <= distance * distance;
}

void MonsterAIController::InitializeAIStrategy(Monster& owner, Stage& stage,
                                               std::unique_ptr<MonsterAIBlackboardBase> blackboard) {
    InitializeWith(owner, stage, CreateAIStrategy(owner, owner.StaticData.AIType, std::move(blackboard)));
}

void MonsterAIController::Reset() {
    // Neither strategy gets an `End` call here.
    _retired.reset();
    _strategy.reset();
    _owner = nullptr;
}

void MonsterAIController::InitializeWith(Monster& owner, Stage& stage, StrategyPtr strategy) {
    // Owner and strategy are both set before `Begin`, so an event raised inside it already finds
    // them.
    _owner = &owner;
    _strategy = std::move(strategy);
    if (_strategy)
        _strategy->Begin(stage, owner);
}

ISummonedMonsterCommandSender& MonsterAIController::InitializeSummonMonsterAIStrategy(Monster& owner, Stage& stage) {
    auto strategy = std::make_unique<SummonedMonsterAIStrategy>();
    // Taken before the move, which passes on ownership but leaves the object in place; the
    // reference lasts only as long as the strategy.
    SummonedMonsterAIStrategy& sender = *strategy;
    InitializeWith(owner, stage, std::move(strategy));
    return sender;
}

void MonsterAIController::OnEnterredIntoStage(Stage& stage) {
    if (_strategy && _strategy->Blackboard())
        _strategy->Blackboard()->OnEnterredIntoStage(stage, *_owner);
}

void MonsterAIController::OnHitted(Stage& stage, Character* attacker) {
    if (_strategy)
        SwitchIfAny(stage, _strategy->OnHitted(stage, *_owner, attacker));
}

void MonsterAIController::OnDead(Stage& stage) {
    if (_strategy)
        SwitchIfAny(stage, _strategy->OnDead(stage, *_owner));
}

void MonsterAIController::OnDisappearing(Stage& stage) {
    if (_strategy)
        SwitchIfAny(stage, _strategy->OnDisappearing(stage, *_owner));
}

void MonsterAIController::OnRePosition(Stage& stage) {
    if (_strategy)
        SwitchIfAny(stage, _strategy->OnRePosition(stage, *_owner));
}

void MonsterAIController::Update(Stage& stage) {
    // The strategy test comes first because `_owner` is null after `Reset`.
    if (!_strategy || _owner->Action().IsDead() || _owner->Action().IsAppearing())
        return;
    SwitchIfAny(stage, _strategy->Update(stage, *_owner));
}

void MonsterAIController::SwitchIfAny(Stage& stage, StrategyPtr next) {
    if (next)
        ChangeTo(stage, std::move(next));
}

void MonsterAIController::ChangeTo(Stage& stage, StrategyPtr next) {
    if (_strategy)
        _strategy->End(stage, *_owner);
    // Keeps the outgoing strategy alive until a later switch or `Reset`, as one of its own methods
    // may still be running.
    _retired = std::move(_strategy);
    _strategy = std::move(next);
    _strategy->Begin(stage, *_owner);
}

}  // namespace Vexel
