/*
 * Supplies ready-made monster behaviour as strategies that hand over to one another: Update and
 * OnHitted return the next strategy, or nullptr to name none. An idle strategy searches on a timer
 * and, on finding an enemy, calls its _combat factory, which builds either a chaser or a runner
 * along one axis. The chaser goes back to a fresh idle when nobody is left to hit, while the
 * runner keeps its first direction and names no successor. RegisterGenericMonsterAIs ties these
 * pairs to the AI types.
 */
#include "client/stage/monsters/GenericStrategies.h"

#include <cmath>

#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

// Under Hittable an enemy immune to hits is passed over for one farther off. Under the other
// filter the nearest living enemy is the answer even if immune, and no farther one is considered.
Character* FindTarget(Stage& stage, const Monster& owner, SearchFilter filter) {
    static const CharacterCondition hittable = [](Character& c) { return !c.IsDead() && !c.IsImmuneToHit(); };
    static const CharacterCondition living = [](Character& c) { return !c.IsDead(); };
    return stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.Pos(),
                                      Shared::GameConstants::AI_TARGET_SEARCH_MAX_DISTANCE,
                                      filter == SearchFilter::Hittable ? hittable : living);
}

// Idle

void GenericIdleAIStrategy::Begin(Stage&, Monster& owner) {
    if (_record.StopOnBegin)
        owner.StopMovement();
    // Zero lets the first update search at once; a delay of 2 at time 10 holds the search back
    // until 12.
    _searchAt = _record.FirstDelay > 0 ? GameTime::Now() + _record.FirstDelay : 0;
}

StrategyPtr GenericIdleAIStrategy::Update(Stage& stage, Monster& owner) {
    if (owner.Action().IsBeingSummoned())
        return nullptr;
    const float now = GameTime::Now();
    // With a period, the exact due time still counts as waiting; without one, the search runs on
    // each update from _searchAt on.
    if (now < _searchAt || (_record.SearchPeriod > 0 && now == _searchAt))
        return nullptr;
    // Set before the search, so one that finds nobody also waits a full period.
    if (_record.SearchPeriod > 0)
        _searchAt = now + _record.SearchPeriod;
    Character* target = FindTarget(stage, owner, _record.Filter);
    if (!target || !IsEnemyInSearchDistance(owner, target))
        return nullptr;
    return _combat(owner, *target);
}

StrategyPtr GenericIdleAIStrategy::OnHitted(Stage&, Monster& owner, Character* attacker) {
    // A hit leads straight into combat with the attacker, with no distance check, but not while
    // the monster is still being summoned.
    if (!_record.WakeOnHit || !attacker || owner.Action().IsBeingSummoned())
        return nullptr;
    return _combat(owner, *attacker);
}

// Chase

ChaseCombatAIStrategy::ChaseCombatAIStrategy(Character& target, std::function<StrategyPtr()> idle)
    : _target(target), _idle(std::move(idle)), _findTargetAt(GameTime::Now()) {}

StrategyPtr ChaseCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    if (now > _findTargetAt) {
        Character* found = FindTarget(stage, owner, SearchFilter::Hittable);
        // Nobody hittable is left in range, so the chase ends in a new idle strategy.
        if (!found)
            return _idle();
        _target = found;
        _findTargetAt = now + TARGET_CHECK_PERIOD;
    }
    // Between searches it keeps walking at where its target was, even a dead one.
    owner.Move(_target.Pos() - owner.Pos());
    return nullptr;
}

StrategyPtr ChaseCombatAIStrategy::OnHitted(Stage&, Monster&, Character* attacker) {
    // The attacker is chased only until the next timed search, which picks the nearest enemy
    // again.
    if (attacker && attacker != _target.Get())
        _target = attacker;
    return nullptr;
}

// Axis runner

AxisRunnerCombatAIStrategy::AxisRunnerCombatAIStrategy(Character& target, Vec2 moveDir, bool stopAndGo)
    : _target(target),
      _moveDir(moveDir),
      _stopAndGo(stopAndGo),
      _moveSpeedDecreaser(MakeModifier(SLOW_PERCENT, StatModType::PercentAdd)) {}

Vec2 AxisRunnerCombatAIStrategy::GetMoveDirection(const Character& target, const Monster& owner) {
    // The longer axis wins: an offset of (3, -2) gives (1, 0). Equal lengths go vertical, so (2,
    // 2) gives (0, 1), and so does no offset at all.
    const Vec2 d = target.Pos() - owner.Pos();
    if (std::fabs(d.X) > std::fabs(d.Y))
        return d.X < 0 ? Vec2{-1, 0} : Vec2{1, 0};
    return d.Y < 0 ? Vec2{0, -1} : Vec2{0, 1};
}

void AxisRunnerCombatAIStrategy::Begin(Stage&, Monster&) {
    _isMoving = true;
    _moveAt = GameTime::Now();
    _stopAt = _moveAt + MOVE_TIME;
}

StrategyPtr AxisRunnerCombatAIStrategy::Update(Stage&, Monster& owner) {
    const Character* target = _target.Get();
    // The runner halts for good measure of a lost target but stays in this strategy; it moves on
    // if the same target can be hit again.
    if (!target || target->IsDead() || target->IsImmuneToHit()) {
        owner.StopMovement();
        return nullptr;
    }
    if (_stopAndGo) {
        const float now = GameTime::Now();
        // The pause is a slowdown, not a halt: Move is still called below and the modifier lowers
        // the speed. The _isMoving flag pairs the calls, so the modifier is not stacked.
        if (_isMoving && now > _stopAt) {
            _isMoving = false;
            _moveAt = now + STOP_TIME;
            owner.Stats().MoveSpeed.AddModifier(_moveSpeedDecreaser);
        } else if (!_isMoving && now > _moveAt) {
            _isMoving = true;
            _stopAt = now + MOVE_TIME;
            owner.Stats().MoveSpeed.RemoveModifier(_moveSpeedDecreaser);
        }
    }
    owner.Move(_moveDir);
    return nullptr;
}

void AxisRunnerCombatAIStrategy::End(Stage&, Monster& owner) {
    // The strategy may end during a pause, and the modifier would then stay on the monster's
    // stats.
    owner.Stats().MoveSpeed.RemoveModifier(_moveSpeedDecreaser);
}

StrategyPtr AxisRunnerCombatAIStrategy::OnRePosition(Stage& stage, Monster& owner) {
    // A runner does not turn back for its target, so it leaves the stage here, without the dead
    // effect.
    owner.DisappearFromStage(stage, false);
    return nullptr;
}

// The records

namespace {

// Melee monsters search once a second and wake when hit.
constexpr IdleRecord MeleeIdle{.SearchPeriod = 1, .WakeOnHit = true};
// Axis runners search once a second, may see an enemy that cannot be hit, and ignore hits.
constexpr IdleRecord AxisRunnerIdle{.SearchPeriod = 1, .Filter = SearchFilter::NearestMustBeHittable};

StrategyPtr MeleeIdleStrategy() {
    return std::make_unique<GenericIdleAIStrategy>(MeleeIdle, [](Monster&, Character& target) -> StrategyPtr {
        // The function passes itself on as the way back to idle, so melee monsters can go round
        // between the two strategies.
        return std::make_unique<ChaseCombatAIStrategy>(target, MeleeIdleStrategy);
    });
}

StrategyPtr AxisRunnerIdleStrategy(bool stopAndGo) {
    return std::make_unique<GenericIdleAIStrategy>(AxisRunnerIdle, [stopAndGo](Monster& owner, Character& target) {
        // The direction is worked out once, at the moment the enemy is noticed.
        return std::make_unique<AxisRunnerCombatAIStrategy>(
            target, AxisRunnerCombatAIStrategy::GetMoveDirection(target, owner), stopAndGo);
    });
}

template <class Make>
MonsterAIFactory WithoutBlackboard(Make make) {
    // The blackboard is dropped unused. Calling make for each monster gives it timers and a target
    // of its own.
    return [make](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) { return make(); };
}

}  // namespace

void RegisterGenericMonsterAIs() {
    for (MonsterAIType type :
         {MonsterAIType::MeleeAttackAI, MonsterAIType::EraHard_Boss_DenbeiAI, MonsterAIType::EraHard_Boss_SorajinAI,
          MonsterAIType::EraHard_Boss_RaizenAI, MonsterAIType::EraHard_Boss_HibikiAI,
          MonsterAIType::EraHard_Boss_JouzenAI, MonsterAIType::EraHard_Boss_GekkouAI,
          MonsterAIType::EraHard_Boss_YukimonAI, MonsterAIType::EraHard_Boss_KazemonAI,
          MonsterAIType::EraHard_Boss_KuroganeAI, MonsterAIType::EraHard_Boss_SusanooAI})
        RegisterMonsterAI(type, WithoutBlackboard(MeleeIdleStrategy));
    RegisterMonsterAI(MonsterAIType::OrthogonalMoveAI, WithoutBlackboard([] { return AxisRunnerIdleStrategy(false); }));
    RegisterMonsterAI(MonsterAIType::OrthogonalMoveAndStopAI,
                      WithoutBlackboard([] { return AxisRunnerIdleStrategy(true); }));
}

}  // namespace Vexel
