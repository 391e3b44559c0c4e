/*
 * Keeps the latest order given to a summoned monster and plays it out frame by frame. The move,
 * idle and strategy-change commands only record state, which Update reads when it next runs, while
 * the chain, kill, draw-order and collider commands act at once through the owner handle. Begin
 * has to come first, because it sets that handle.
 */
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"

#include "client/stage/characters/Stats.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/Monster.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {

void SummonedMonsterAIStrategy::Begin(Stage&, Monster& owner) {
    _owner = owner;
    _currentActionType = ActionType::Idle;
}

Monster* SummonedMonsterAIStrategy::Summoned() const {
    // Only a monster is ever summoned.
    return static_cast<Monster*>(_owner.Get());
}

StrategyPtr SummonedMonsterAIStrategy::Update(Stage&, Monster& owner) {
    if (owner.Action().IsBeingSummoned())
        return nullptr;
    switch (_currentActionType) {
        // A remaining distance shorter than one frame's step counts as arrived: at speed 3 and a
        // 0.02 s frame the step is 0.06, so 0.05 away stops. The state stays Move, so a monster
        // pushed off the point walks back to it.
        case ActionType::Move:
            // At the point it holds there.
            if (Distance(owner.Pos(), _targetPos) >= owner.Stats().MoveSpeed.Value() * GameTime::Delta())
                owner.Move(_targetPos - owner.Pos());
            else
                owner.StopMovement();
            return nullptr;
        case ActionType::RangeAttack:
            if (!owner.Action().IsAttacking())
                _currentActionType = ActionType::Idle;
            return nullptr;
        // Ownership leaves with the return value, so the stored strategy can be handed over just
        // once per command.
        case ActionType::ChangeAIStrategy: return std::move(_changeMonsterAIStrategy);
        case ActionType::Idle:
        case ActionType::MeleeAttack: return nullptr;
    }
    return nullptr;
}

void SummonedMonsterAIStrategy::SendMoveCommand(Stage&, Vec2 targetPos) {
    _targetPos = targetPos;
    _currentActionType = ActionType::Move;
}

void SummonedMonsterAIStrategy::SendIdleCommand(Stage&, Vec2) {
    _currentActionType = ActionType::Idle;
}

void SummonedMonsterAIStrategy::SendChainCommand(Character* chainTarget) {
    if (Character* owner = _owner.Get())
        owner->ChainTarget(chainTarget);
}

void SummonedMonsterAIStrategy::SendForceKillSelfCommand(Stage& stage) {
    if (Character* owner = _owner.Get())
        owner->ForceKillSelf(stage);
}

void SummonedMonsterAIStrategy::SendUpdateDrawOrderCommand() {
    if (Character* owner = _owner.Get())
        owner->UpdateDrawOrder();
}

void SummonedMonsterAIStrategy::SendColliderEnable(bool enable) {
    if (Character* owner = _owner.Get())
        if (auto* collider = owner->GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(enable);
}

void SummonedMonsterAIStrategy::SendChangeMonsterAIStrategyCommand(Stage&, StrategyPtr monsterAIStrategy) {
    // A second command before the hand-over replaces the strategy still waiting here.
    _changeMonsterAIStrategy = std::move(monsterAIStrategy);
    _currentActionType = ActionType::ChangeAIStrategy;
}

}  // namespace Vexel
