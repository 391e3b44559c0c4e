/*
 * Most monster AIs here are built from an idle strategy set up by a small constant record and a
 * combat strategy for one style of fighting. The idle searches on a timer, or wakes when hit, and
 * calls its stored function to make the combat strategy; most combat strategies hold a function
 * that makes the idle to return to once the target is lost. A returned strategy takes over and
 * null keeps the current one, so state that must outlive a switch travels in those functions.
 * Registration at the end ties each AI type to a factory for its first idle.
 */
#include "client/stage/monsters/strategies/GenericStrategies.h"

#include "client/stage/characters/SpriteMonsterAnimationController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "client/stage/characters/Shield.h"
#include "client/stage/characters/SpriteMonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/characters/actions/MonsterAttackActions.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterAttackStarts.h"
#include "client/stage/monsters/strategies/DeathHookStrategies.h"
#include "client/stage/monsters/strategies/DefenceStrategies.h"
#include "client/stage/monsters/strategies/ForwardAreaStrategies.h"
#include "client/stage/monsters/strategies/MoveAndStopStrategies.h"
#include "client/stage/monsters/strategies/PassByStrategies.h"
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"
#include "client/stage/monsters/strategies/SummonerStrategies.h"
#include "client/stage/monsters/strategies/VolleyStrategies.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

// Hittable skips enemies that cannot be hit, while the other filter returns the closest living one
// whatever its state. With an immune enemy at distance 3 and a hittable one at 5, Hittable gives
// the one at 5 and NearestMustBeHittable the one at 3, so callers using the latter have to check
// the result themselves.
Character* FindTarget(Stage& stage, const Monster& owner, SearchFilter filter) {
    static const CharacterCondition hittable = IsHittable;
    static const CharacterCondition living = [](Character& c) { return !c.IsDead(); };
    return stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.Pos(),
                                      Shared::GameConstants::AI_TARGET_SEARCH_MAX_DISTANCE,
                                      filter == SearchFilter::Hittable ? hittable : living);
}

// Gives null when there is no rocket, or when it is dead or immune, so callers need a single null
// test before they start a fight.
Character* FightableRocket(const Stage& stage) {
    Character* rocket = stage.Rocket();
    return rocket && !rocket->IsImmuneToHit() && !rocket->IsDead() ? rocket : nullptr;
}

// An existing shield is topped up instead of replaced. Every call adds Param3 again, which is why
// the shielded monsters return to an idle record that does not raise the shield.
void RaiseShield(Monster& owner) {
    Shield& shield = owner.GetShield() ? *owner.GetShield() : owner.CreateShield();
    shield.IncreaseShieldAmount(ToInt(owner.StaticData.Param3));
}

// Idle

void GenericIdleAIStrategy::Begin(Stage&, Monster& owner) {
    if (_record.StopOnBegin)
        owner.StopMovement();
    if (_record.RaisesShield)
        RaiseShield(owner);
    // Zero lets the search start at once; a positive FirstDelay holds it back for that many
    // seconds after Begin.
    _searchAt = _record.FirstDelay > 0 ? GameTime::Now() + _record.FirstDelay : 0;
}

// A leaveAt of zero or less means the monster has no leaving time. On true it has already been
// taken off the stage, so the caller must stop its update there.
bool LeaveIfDue(Stage& stage, Monster& owner, float leaveAt) {
    if (leaveAt <= 0 || GameTime::Now() < leaveAt)
        return false;
    owner.DisappearFromStage(stage, false);
    return true;
}

StrategyPtr GenericIdleAIStrategy::Update(Stage& stage, Monster& owner) {
    // The order matters: a monster still being summoned, unless its record lets it search
    // meanwhile, returns before LeaveIfDue is reached and so cannot leave during its arrival.
    if ((owner.Action().IsBeingSummoned() && !_record.SearchesWhileSummoned) || LeaveIfDue(stage, owner, _leaveAt))
        return nullptr;
    const float now = GameTime::Now();
    Character* target = nullptr;
    // With a period of zero or less _searchAt never advances, so the search runs on each update
    // once the first delay is over, including the update that falls exactly on it. With a positive
    // period the time must have passed _searchAt.
    if (now > _searchAt || (_record.SearchPeriod <= 0 && now == _searchAt)) {
        if (_record.SearchPeriod > 0)
            _searchAt = now + _record.SearchPeriod;
        target = FindTarget(stage, owner, _record.Filter);
        _target = target;
    } else if (_record.KeepsTarget) {
        // Looks again at the last find between searches. An enemy found while immune can then be
        // fought as soon as it turns hittable, without waiting for the next search; other records
        // have no target until then.
        target = _target.Get();
    }
    if (!target || !IsEnemyInSearchDistance(owner, target))
        return nullptr;
    return _combat(stage, owner, *target);
}

// The attacker becomes the target directly, with no search and no distance check. A monster still
// being summoned ignores the hit unless its record allows waking or searching in that state.
StrategyPtr GenericIdleAIStrategy::OnHitted(Stage& stage, Monster& owner, Character* attacker) {
    const bool summoned =
        owner.Action().IsBeingSummoned() && !_record.WakeWhileSummoned && !_record.SearchesWhileSummoned;
    if (!_record.WakeOnHit || !attacker || summoned)
        return nullptr;
    return _combat(stage, owner, *attacker);
}

// Chase

ChaseCombatAIStrategy::ChaseCombatAIStrategy(Character& target, std::function<StrategyPtr()> idle, ChaseRecord record)
    : _target(target), _record(record), _findTargetAt(GameTime::Now()), _idle(std::move(idle)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    // Fails the build if members added or moved ahead of _findTargetAt push its end past the first
    // 64 bytes of the object. The warning is silenced because offsetof is used on a class that is
    // not standard layout.
    static_assert(offsetof(ChaseCombatAIStrategy, _findTargetAt) + sizeof(float) <= 64);
#pragma GCC diagnostic pop
}

// Builds a fresh strategy with the same idle function and record instead of changing this one, so
// every timer starts anew.
StrategyPtr ChaseCombatAIStrategy::StartOver(Character& target) const {
    return std::make_unique<ChaseCombatAIStrategy>(target, _idle, _record);
}

StrategyPtr ChaseCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    // The constructor sets _findTargetAt to the current time, so the target passed in is checked
    // against a real search as soon as the clock has moved on.
    if (now > _findTargetAt) {
        Character* found = FindTarget(stage, owner, SearchFilter::Hittable);
        if (!found)
            return _idle();
        // A different closest enemy replaces the whole strategy here, while a plain chaser just
        // changes its target below.
        if (_record.StartsOver && found != _target.Get())
            return StartOver(*found);
        _target = found;
        _findTargetAt = now + TARGET_CHECK_PERIOD;
    }
    // A chaser that starts over gives up a dead or immune target on the same update. A plain one
    // notices at its next search.
    if (_record.StartsOver) {
        const Character* target = _target.Get();
        if (!target || target->IsDead() || target->IsImmuneToHit())
            return _idle();
    }
    // Between searches a plain chaser keeps walking at where its target was, even a dead one.
    owner.Move(_target.Pos() - owner.Pos());
    return nullptr;
}

StrategyPtr ChaseCombatAIStrategy::OnHitted(Stage&, Monster& owner, Character* attacker) {
    if (!attacker || attacker == _target.Get())
        return nullptr;
    // Only the target changes; _findTargetAt stays as it was. The next search may therefore turn
    // the chaser from its attacker back to the closest hittable enemy.
    if (!_record.StartsOver) {
        _target = attacker;
        return nullptr;
    }
    // The killing hit comes after the death; a target already gone is left to the next update.
    Character* target = _target.Get();
    return owner.IsDead() || !target ? nullptr : StartOver(*target);
}

// Axis runner

AxisRunnerCombatAIStrategy::AxisRunnerCombatAIStrategy(Character& target, Vec2 moveDir, bool stopAndGo)
    : _target(target),
      _moveDir(moveDir),
      _stopAndGo(stopAndGo),
      _moveSpeedDecreaser(MakeModifier(SLOW_PERCENT, StatModType::PercentAdd)) {}

// Picks the axis with the larger distance, and the vertical one on a tie. An offset of (5, 2)
// gives (1, 0), (3, -3) gives (0, -1), and a target on the same spot gives (0, 1).
Vec2 AxisRunnerCombatAIStrategy::GetMoveDirection(const Character& target, const Monster& owner) {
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

// The direction was fixed when the strategy was made; the target decides whether the runner moves,
// not where to. Losing it stops the runner but never returns it to idle, so it runs on the same
// way if an immune target becomes hittable again.
StrategyPtr AxisRunnerCombatAIStrategy::Update(Stage&, Monster& owner) {
    const Character* target = _target.Get();
    if (!target || target->IsDead() || target->IsImmuneToHit()) {
        owner.StopMovement();
        return nullptr;
    }
    if (_stopAndGo) {
        const float now = GameTime::Now();
        // The stop phase is a slowdown: Move is still called below, with the speed modifier in
        // force. _isMoving makes the two branches alternate, so the modifier is added once per
        // stop and removed before the next one.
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

// The strategy may end during a slow phase, and without this the slowdown would stay on the
// monster's stats.
void AxisRunnerCombatAIStrategy::End(Stage&, Monster& owner) {
    owner.Stats().MoveSpeed.RemoveModifier(_moveSpeedDecreaser);
}

// The runner is not placed anew near the heroes but leaves the stage.
StrategyPtr AxisRunnerCombatAIStrategy::OnRePosition(Stage& stage, Monster& owner) {
    owner.DisappearFromStage(stage, false);
    return nullptr;
}

// Invisibility

void TurnInvisible(Stage& stage, Monster& owner, float duration) {
    owner.StatusEffects().AddOrUpdateStatusEffect(stage, owner, StatusEffectType::Invisible, duration, GameTime::Now());
}

// The wait counts from the start of the last invisibility, so it covers the effect and the
// cooldown: 3 seconds of one and 5 of the other would give a new start after more than 8 seconds.
void InvisibilityCycle::Run(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    if (now <= _invisibleAt + InvisibleDuration + InvisibleCoolTime)
        return;
    _invisibleAt = now;
    TurnInvisible(stage, owner, InvisibleDuration);
}

// Dasher

void DasherCombatAIStrategy::Begin(Stage&, Monster& owner) {
    _isDashing = false;
    _findTargetAt = 0;
    _currentDashCount = 0;
    // Param3 is cut to a whole number and kept at 1 or more, because Update divides by it with %:
    // 2.9 gives 2 dashes and 0 gives 1.
    _dashCount = _record.InSeries ? std::max(1, static_cast<int>(owner.StaticData.Param3)) : 1;
    // The single dasher counts its pause from a dash that ended at time zero.
    _dashStartAt = _record.InSeries ? 0 : DASH_COOL_TIME;
    _invisibility = {};
}

StrategyPtr DasherCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    // The cycle runs on through dashes and stuns.
    if (_record.Invisible)
        _invisibility.Run(stage, owner);
    if (!owner.Action().IsIdle())
        return nullptr;
    const float now = GameTime::Now();
    // An idle action while _isDashing is still set is the sign that the dash has just ended.
    if (_isDashing) {
        // The next dash of a series follows at once; a finished series pauses.
        _dashStartAt = _currentDashCount == 0 ? now + DASH_COOL_TIME : now;
        _isDashing = false;
    }
    if (now > _findTargetAt) {
        _findTargetAt = now + TARGET_CHECK_PERIOD;
        _target = FindTarget(stage, owner, SearchFilter::Hittable);
    }
    Character* target = _target.Get();
    if (!target)
        return _idle();
    // The comparison is strict, so on the update that ends a dash within a series, where
    // _dashStartAt equals now, the monster walks. The next dash starts on a later update.
    if (now > _dashStartAt) {
        // An empty function means the plain dash with the row's speed and duration; a dasher that
        // does more passes its own.
        if (_dash)
            _dash(stage, owner, *target);
        else
            owner.DoDashAction(stage, *target, owner.StaticData.Param1, DASH_PRE_DELAY, owner.StaticData.Param2,
                               DASH_POST_DELAY);
        _isDashing = true;
        // The count wraps to 0 on the last dash of a series, which is what brings the pause. For
        // three dashes it goes 1, 2, 0; for a single dasher it is 0 after each dash.
        _currentDashCount = (_currentDashCount + 1) % _dashCount;
    } else {
        owner.Move(target->Pos() - owner.Pos());
    }
    return nullptr;
}

// Turret

void TurretCombatAIStrategy::Begin(Stage&, Monster&) {
    // Zero forces a search on the first update, which replaces the target given to the
    // constructor. The first volley still waits a full period.
    _findTargetAt = 0;
    _fireAt = GameTime::Now() + FIRE_PERIOD;
    _startAngle = ROTATE_ANGLE;
}

StrategyPtr TurretCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    if (now > _findTargetAt) {
        _findTargetAt = now + TARGET_CHECK_PERIOD;
        _target = FindTarget(stage, owner, SearchFilter::NearestMustBeHittable);
    }
    // The target only decides whether the turret stays in combat. The volley is aimed by
    // _startAngle, whatever the target's position.
    if (!IsEnemyInSearchDistance(owner, _target.Get()))
        return _idle();
    if (now >= _fireAt) {
        if (MonsterAnimationController* animator = owner.Animator())
            owner.Do(stage, std::make_unique<TurretAttackAction>(owner, Vec2{0, 1}, _startAngle,
                                                                 owner.ProjectileBodyPath(), *animator, _reflecting));
        // Timer and angle advance even when there is no animator to play the volley. Each volley
        // is turned by ROTATE_ANGLE from the last; at a step of 60, 300 is followed by 360, which
        // wraps to 0.
        _fireAt = now + FIRE_PERIOD;
        _startAngle += ROTATE_ANGLE;
        if (_startAngle >= 360)
            _startAngle -= 360;
    }
    return nullptr;
}

// Healer

HealCombatAIStrategy::HealCombatAIStrategy(Character& target, std::shared_ptr<MonsterAIBlackboardBase> blackboard,
                                           std::function<StrategyPtr(std::shared_ptr<MonsterAIBlackboardBase>)> idle)
    : _target(target), _idle(std::move(idle)), _blackboard(std::move(blackboard)) {}

void HealCombatAIStrategy::Begin(Stage&, Monster&) {
    _findTargetAt = 0;
    // Standing with _moveAt at the current time makes the healer begin with a walk, not a cast, as
    // soon as the clock moves on.
    _isMoving = false;
    _moveAt = GameTime::Now();
    _stopAt = _moveAt + Board().MoveTime;
}

StrategyPtr HealCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    // A running cast keeps the action busy, so neither the search nor the move and stop timers are
    // looked at until it ends.
    if (!owner.Action().IsIdle())
        return nullptr;
    const float now = GameTime::Now();
    if (now > _findTargetAt) {
        _findTargetAt = now + 1.0f;
        _target = FindTarget(stage, owner, SearchFilter::NearestMustBeHittable);
    }
    Character* target = _target.Get();
    // The code below reads the target's position without a null test, so it depends on this check
    // turning a missing target away.
    if (!IsEnemyInSearchDistance(owner, target))
        return _idle(_blackboard);
    const HealAIBlackboard& board = Board();
    if (_isMoving && now > _stopAt) {
        owner.StopMovement();
        _isMoving = false;
        _moveAt = now + board.StopTime;
    } else if (!_isMoving && now > _moveAt) {
        _isMoving = true;
        _stopAt = now + board.MoveTime;
        const bool tooClose = Distance(target->Pos(), owner.Pos()) < board.MaxEscapeDistance;
        // Chosen once per walk and then kept, so the healer does not follow a target that moves
        // meanwhile. With a MaxEscapeDistance of 5, a target at distance 4 makes it back off and
        // one at 5 makes it approach.
        _moveDirection = tooClose ? owner.Pos() - target->Pos() : target->Pos() - owner.Pos();
    }
    // A cast lasts the whole stand, so the one that ends with it leaves the healer idle for that frame: another
    // would keep it standing a second too long.
    if (_isMoving) {
        owner.Move(_moveDirection);
    } else if (now >= _moveAt) {
        return nullptr;
    } else if (MonsterAnimationController* animator = owner.SpriteAnimator("DoHealAction")) {
        // The cast is given StopTime as its length so that it fills the whole stand.
        owner.Do(stage, std::make_unique<HealAction>(owner, target, board.HealRange, board.HealPercent, board.StopTime,
                                                     board.HealPeriod, *animator));
    }
    return nullptr;
}

// The records

namespace {

// Melee monsters search once a second and wake when hit.
constexpr IdleRecord MeleeIdle{.SearchPeriod = 1, .WakeOnHit = true};
// Axis runners search once a second, may see an enemy that cannot be hit, set off as soon as it can be, and ignore
// hits.
constexpr IdleRecord AxisRunnerIdle{
    .SearchPeriod = 1, .Filter = SearchFilter::NearestMustBeHittable, .KeepsTarget = true};

StrategyPtr MeleeIdleStrategy() {
    return ChaseIdleStrategy(MeleeIdle, MeleeIdle);
}

// Summoned melee monsters keep what they found and turn on whoever hits them, even as they arrive.
constexpr IdleRecord SummonedMeleeIdle{.SearchPeriod = 1,
                                       .Filter = SearchFilter::NearestMustBeHittable,
                                       .WakeOnHit = true,
                                       .WakeWhileSummoned = true,
                                       .KeepsTarget = true};
// Shielded melee monsters raise their shield and see only enemies they could hit.
constexpr IdleRecord ShieldMeleeIdle{.SearchPeriod = 1, .WakeOnHit = true, .RaisesShield = true};

// Gets no way back to idle, since the runner never hands over. The direction is worked out at the
// moment the fight starts.
StrategyPtr AxisRunnerIdleStrategy(bool stopAndGo) {
    return std::make_unique<GenericIdleAIStrategy>(
        AxisRunnerIdle, [stopAndGo](Stage&, Monster& owner, Character& target) {
            return std::make_unique<AxisRunnerCombatAIStrategy>(
                target, AxisRunnerCombatAIStrategy::GetMoveDirection(target, owner), stopAndGo);
        });
}

// Dashers ignore hits.
constexpr IdleRecord DasherIdle{.SearchPeriod = 1};

// The dash that also calls up Param3 newcomers of the row's spawn type with the dasher's own weights.
void DashAndSummon(Stage& stage, Monster& owner, Character& target) {
    // Param3 is the number of newcomers here, while the dasher in series reads it as its number of
    // dashes, so its meaning depends on the row's AI type.
    DoDashAndMonsterSummonAction(
        stage, owner, target,
        {.Speed = owner.StaticData.Param1,
         .PreDelay = DasherCombatAIStrategy::DASH_PRE_DELAY,
         .Duration = owner.StaticData.Param2,
         .PostDelay = DasherCombatAIStrategy::DASH_POST_DELAY},
        SummonOf(owner, ToInt(owner.StaticData.Param3), owner.InitialAttackPowerWeight, owner.InitialHPWeight));
}

// Passes itself as the function to return by. It is called when the target is lost, not here, so
// there is no endless recursion, and each return begins the waiting record again.
StrategyPtr DashAndSummonerIdleStrategy() {
    return std::make_unique<GenericIdleAIStrategy>(
        WaitThenWatchIdle, [](Stage&, Monster&, Character& target) -> StrategyPtr {
            return std::make_unique<DasherCombatAIStrategy>(target, DashAndSummonerIdleStrategy, DashAndSummon);
        });
}

StrategyPtr MultiDasherIdleStrategy() {
    return std::make_unique<GenericIdleAIStrategy>(DasherIdle, [](Stage&, Monster&, Character& target) -> StrategyPtr {
        return std::make_unique<DasherCombatAIStrategy>(target, MultiDasherIdleStrategy, DasherCombatAIStrategy::Dash{},
                                                        DasherRecord{.InSeries = true});
    });
}

// The invisibility cycle belongs to the combat strategy, so it does not run during idle and starts
// afresh with each fight.
StrategyPtr InvisibleDasherIdleStrategy() {
    return std::make_unique<GenericIdleAIStrategy>(DasherIdle, [](Stage&, Monster&, Character& target) -> StrategyPtr {
        return std::make_unique<DasherCombatAIStrategy>(
            target, InvisibleDasherIdleStrategy, DasherCombatAIStrategy::Dash{}, DasherRecord{.Invisible = true});
    });
}

StrategyPtr DasherIdleStrategy() {
    return std::make_unique<GenericIdleAIStrategy>(DasherIdle, [](Stage&, Monster&, Character& target) -> StrategyPtr {
        return std::make_unique<DasherCombatAIStrategy>(target, DasherIdleStrategy);
    });
}

// Turrets ignore nothing: a hit wakes them too.
constexpr IdleRecord TurretIdle{.SearchPeriod = 1, .Filter = SearchFilter::NearestMustBeHittable, .WakeOnHit = true};
// Healers look for the nearest enemy they could hit, and ignore hits.
constexpr IdleRecord HealerIdle{.SearchPeriod = 1, .Filter = SearchFilter::NearestMustBeHittable};

StrategyPtr TurretIdleStrategy() {
    return std::make_unique<GenericIdleAIStrategy>(TurretIdle, [](Stage&, Monster&, Character& target) -> StrategyPtr {
        return std::make_unique<TurretCombatAIStrategy>(target, TurretIdleStrategy);
    });
}

// Returns to itself and not to TurretIdleStrategy; otherwise the turret would stop reflecting
// after its first lost target.
StrategyPtr ReflectingTurretIdleStrategy() {
    return std::make_unique<GenericIdleAIStrategy>(TurretIdle, [](Stage&, Monster&, Character& target) -> StrategyPtr {
        return std::make_unique<TurretCombatAIStrategy>(target, ReflectingTurretIdleStrategy, true);
    });
}

// The shielded healer is the healer that raises its shield first.
constexpr IdleRecord ShieldHealerIdle{
    .SearchPeriod = 1, .Filter = SearchFilter::NearestMustBeHittable, .RaisesShield = true};

// The first record serves once and HealerIdle follows it, so a shielded healer does not raise its
// shield again after each fight. The shared pointer carries the same blackboard through every
// switch.
StrategyPtr HealerIdleStrategy(const IdleRecord& first, std::shared_ptr<MonsterAIBlackboardBase> blackboard) {
    return std::make_unique<GenericIdleAIStrategy>(
        first, [blackboard](Stage&, Monster&, Character& target) -> StrategyPtr {
            return std::make_unique<HealCombatAIStrategy>(
                target, blackboard,
                [](std::shared_ptr<MonsterAIBlackboardBase> board) { return HealerIdleStrategy(HealerIdle, board); });
        });
}

// A healer's own blackboard when the spawn hands one, otherwise its row's range and share with the usual timing.
MonsterAIFactory HealerFactory(const IdleRecord& first) {
    // Captures the record by reference and runs at spawn, long after registration, so the record
    // must have static storage like the constants above.
    return [&first](Monster& owner, std::unique_ptr<MonsterAIBlackboardBase> blackboard) -> StrategyPtr {
        // The cast gives null both for a missing blackboard and for one of another kind, so either
        // is replaced by the default.
        if (!dynamic_cast<HealAIBlackboard*>(blackboard.get()))
            blackboard =
                std::make_unique<HealAIBlackboard>(owner.StaticData.Param1, owner.StaticData.Param2, 0.5f, 6, 8, 2, 1);
        return HealerIdleStrategy(first, std::shared_ptr<MonsterAIBlackboardBase>(std::move(blackboard)));
    };
}

template <class Make>
MonsterAIFactory WithoutBlackboard(Make make) {
    // Adapts a maker without arguments to the factory signature. A blackboard handed in by the
    // spawn is dropped unread.
    return [make](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) { return make(); };
}

}  // namespace

// The first idle uses its own record and every later one uses the second: a shielded monster
// raises its shield once, and a summoned one becomes an ordinary melee monster after its first
// fight. The second record is captured by reference and must outlive all monsters made from it, so
// pass a constant with static storage, not a local.
StrategyPtr ChaseIdleStrategy(const IdleRecord& first, const IdleRecord& later, ChaseRecord chase) {
    return std::make_unique<GenericIdleAIStrategy>(
        first, [&later, chase](Stage&, Monster&, Character& target) -> StrategyPtr {
            return std::make_unique<ChaseCombatAIStrategy>(
                target, [&later, chase] { return ChaseIdleStrategy(later, later, chase); }, chase);
        });
}

void RegisterGenericMonsterAIs() {
    // These types differ in name alone as far as the AI goes: all of them get the plain melee
    // chaser.
    for (MonsterAIType type :
         {MonsterAIType::MeleeAttackAI, MonsterAIType::EraHard_Boss_DenbeiAI, MonsterAIType::EraHard_Boss_SorajinAI,
          MonsterAIType::EraHard_Boss_RaizenAI, MonsterAIType::EraHard_Boss_HibikiAI,
          MonsterAIType::EraHard_Boss_JouzenAI, MonsterAIType::EraHard_Boss_GekkouAI,
          MonsterAIType::EraHard_Boss_YukimonAI, MonsterAIType::EraHard_Boss_KazemonAI,
          MonsterAIType::EraHard_Boss_KuroganeAI, MonsterAIType::EraHard_Boss_SusanooAI})
        RegisterMonsterAI(type, WithoutBlackboard(MeleeIdleStrategy));
    RegisterMonsterAI(MonsterAIType::DashAttackAI, WithoutBlackboard(DasherIdleStrategy));
    RegisterMonsterAI(MonsterAIType::MultiDashAI, WithoutBlackboard(MultiDasherIdleStrategy));
    RegisterMonsterAI(MonsterAIType::InvisibleDashAI, WithoutBlackboard(InvisibleDasherIdleStrategy));
    RegisterMonsterAI(MonsterAIType::DashAttackAndSummonerAI, WithoutBlackboard(DashAndSummonerIdleStrategy));
    RegisterMonsterAI(MonsterAIType::TurretAttackAI, WithoutBlackboard(TurretIdleStrategy));
    RegisterMonsterAI(MonsterAIType::TurretReflectionRangeAttackAI, WithoutBlackboard(ReflectingTurretIdleStrategy));
    RegisterMonsterAI(MonsterAIType::HealAI, HealerFactory(HealerIdle));
    RegisterMonsterAI(MonsterAIType::ShieldHealAI, HealerFactory(ShieldHealerIdle));
    RegisterMonsterAI(MonsterAIType::ShieldMeleeAI,
                      WithoutBlackboard([] { return ChaseIdleStrategy(ShieldMeleeIdle, MeleeIdle); }));
    RegisterMonsterAI(MonsterAIType::OrthogonalMoveAI, WithoutBlackboard([] { return AxisRunnerIdleStrategy(false); }));
    RegisterMonsterAI(MonsterAIType::OrthogonalMoveAndStopAI,
                      WithoutBlackboard([] { return AxisRunnerIdleStrategy(true); }));
    RegisterMonsterAI(MonsterAIType::SummonMeleeAttackAI,
                      WithoutBlackboard([] { return ChaseIdleStrategy(SummonedMeleeIdle, MeleeIdle); }));
    // The other groups are registered from here as well, so one call to this function covers them.
    RegisterMoveAndStopMonsterAIs();
    RegisterVolleyMonsterAIs();
    RegisterSummonerMonsterAIs();
    RegisterPassByMonsterAIs();
    RegisterDefenceMonsterAIs();
    RegisterDeathHookMonsterAIs();
    RegisterRewardGoblinAI();
    RegisterForwardAreaMonsterAIs();
}

}  // namespace Vexel
