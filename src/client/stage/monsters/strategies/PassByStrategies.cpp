/*
 * Runs a monster straight through its target instead of chasing it. An idle strategy finds a
 * target and builds the combat strategy, which fixes a direction in Begin and repeats it from
 * Update until another target, no target or a dead one ends the run. The flag chosen at
 * registration passes through both strategies and decides what happens on the way: bursts of
 * speed, or a return to a ring round the target.
 */
#include "client/stage/monsters/strategies/PassByStrategies.h"

#include "client/foundation/CameraController.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

PassByCombatAIStrategy::PassByCombatAIStrategy(Character& target, bool fastAndNormal, std::function<StrategyPtr()> idle)
    : _target(target),
      _fastAndNormal(fastAndNormal),
      _idle(std::move(idle)),
      _findTargetCheckAt(GameTime::Now()),
      _repositionCheckAt(GameTime::Now()),
      _normalMoveAt(GameTime::Now()),
      _fastMoveStat(MakeModifier(1.5f, StatModType::PercentAdd)) {}

void PassByCombatAIStrategy::Begin(Stage&, Monster& owner) {
    if (const Character* target = _target.Get())
        _direction = (target->Pos() - owner.Pos()).Normalized();
}

StrategyPtr PassByCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    if (owner.IsDead())
        return nullptr;
    const float now = GameTime::Now();
    if (now > _findTargetCheckAt) {
        Character* found = FindTarget(stage, owner, SearchFilter::NearestMustBeHittable);
        // Finding the same character keeps this run and its old direction, while a different one
        // starts a fresh strategy whose Begin aims anew and whose timers restart. Finding nobody
        // goes back to idle.
        if (found != _target.Get())
            return found ? std::make_unique<PassByCombatAIStrategy>(*found, _fastAndNormal, _idle) : _idle();
        _findTargetCheckAt = now + FIND_TARGET_CHECK_DURATION;
    }
    // A target that is only immune keeps the run going.
    if (_target.IsDead())
        return _idle();
    if (_fastAndNormal)
        SwitchSpeed(owner, now);
    else
        PutBackFromTheEdge(stage, owner, now);
    owner.Move(_direction);
    return nullptr;
}

// Tested once a second against the walkable rectangle shrunk to 90 % about the origin.
void PassByCombatAIStrategy::PutBackFromTheEdge(Stage& stage, Monster& owner, float now) {
    const Shared::StageFormType form = stage.StaticData().StageFormType;
    if (now <= _repositionCheckAt || form != Shared::StageFormType::Rectangle)
        return;
    const Rect area = stage.WalkableArea();
    const Vec2 p = owner.Pos();
    // Both ends are scaled as coordinates, not drawn in towards the rectangle's own centre. With X
    // = -10 and Width = 20 a monster is inside from -9 up to, but not including, 9.
    const bool inside = 0.9f * area.X <= p.X && p.X < 0.9f * (area.X + area.Width) && 0.9f * area.Y <= p.Y &&
                        p.Y < 0.9f * (area.Y + area.Height);
    if (!inside) {
        const float cameraSize = ProcessWide<CameraController>::TryGet()
                                     ? CameraController::Current().TargetOrthographicSize()
                                     : CameraController::InitialOrthographicSize;
        const auto radius = MonsterSpawnTools::CalculateSpawnRadius(cameraSize, form);
        const Rect boundary = MonsterSpawnTools::CalculateSpawnBoundary(stage, radius.Outer, radius.Outer);
        const Vec2 target = _target.Pos();
        owner.GetNode().SetPosition(MonsterSpawnTools::PickRandomPointFromAnnulusWithinBoundary(
            stage.GetRandom(), boundary, radius.Inner, radius.Outer, target));
        // Aimed after the move, as the line to the target has to start from the new position.
        _direction = (target - owner.Pos()).Normalized();
    }
    _repositionCheckAt = now + REPOSITION_CHECK_DURATION;
}

// One timer is armed while the other is parked at MaxFloat. For a run built at 10 s, the first
// update after that arms the fast timer for about 13; just past 13 the bonus goes on until about
// 14, and so round again. The very first switch removes a modifier that was not yet added.
void PassByCombatAIStrategy::SwitchSpeed(Monster& owner, float now) {
    if (now > _fastMoveAt) {
        _fastMoveAt = MaxFloat;
        _normalMoveAt = now + FAST_TIME;
        owner.Stats().MoveSpeed.AddModifier(_fastMoveStat);
    } else if (now > _normalMoveAt) {
        _normalMoveAt = MaxFloat;
        _fastMoveAt = now + MOVE_TIME;
        owner.Stats().MoveSpeed.RemoveModifier(_fastMoveStat);
    }
}

void PassByCombatAIStrategy::End(Stage&, Monster& owner) {
    // A run can end in the middle of a burst, and the bonus would otherwise outlast the strategy
    // that holds it.
    owner.Stats().MoveSpeed.RemoveModifier(_fastMoveStat);
}

StrategyPtr PassByCombatAIStrategy::OnRePosition(Stage& stage, Monster& owner) {
    if (_fastAndNormal)
        owner.DisappearFromStage(stage, false);
    return nullptr;
}

namespace {

// Pass-by monsters keep what they found, wake on any hit, and do not wait while they are summoned.
constexpr IdleRecord PassByIdle{.SearchPeriod = 1,
                                .Filter = SearchFilter::NearestMustBeHittable,
                                .WakeOnHit = true,
                                .WakeWhileSummoned = true,
                                .KeepsTarget = true,
                                .SearchesWhileSummoned = true};

// Idle and combat build each other through factories: a combat strategy holds a function that
// makes a new idle one, not the idle strategy itself. The flag is captured by value, as the
// lambdas outlive this call.
StrategyPtr PassByIdleStrategy(bool fastAndNormal) {
    return std::make_unique<GenericIdleAIStrategy>(
        PassByIdle, [fastAndNormal](Stage&, Monster&, Character& target) -> StrategyPtr {
            return std::make_unique<PassByCombatAIStrategy>(
                target, fastAndNormal, [fastAndNormal] { return PassByIdleStrategy(fastAndNormal); });
        });
}

}  // namespace

void RegisterPassByMonsterAIs() {
    RegisterMonsterAI(MonsterAIType::PassByAI,
                      [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) { return PassByIdleStrategy(false); });
    RegisterMonsterAI(MonsterAIType::PassByFastAndNormalMoveAI,
                      [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) { return PassByIdleStrategy(true); });
}

}  // namespace Vexel
