// The strategies of ordinary and elite monsters: one idle record that waits and searches, and the combat mechanisms it
// hands over to. The AI types differ only in the values of these records.
#pragma once

#include <functional>
#include <memory>

#include "base/Random.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/monsters/MonsterAI.h"

namespace Vexel {

// Which found enemy an idle monster may wake for.
VEXEL_ENUM(SearchFilter,
           // The search skips the dead and those that cannot be hit.
           Hittable = 0,
           // The search skips only the dead; a nearest enemy that cannot be hit blocks the waking.
           NearestMustBeHittable);

// Builds the combat strategy for the enemy that woke the monster.
using CombatFactory = std::function<StrategyPtr(Stage& stage, Monster& owner, Character& target)>;

struct IdleRecord {
    // Seconds before the first search after the strategy begins.
    float FirstDelay = 0;
    // Seconds between searches; 0 searches every frame.
    float SearchPeriod = 0;
    SearchFilter Filter = SearchFilter::Hittable;
    bool StopOnBegin = true;
    // A hit hands over to combat against the attacker at once.
    bool WakeOnHit = false;
    // ... even while the monster is still being summoned.
    bool WakeWhileSummoned = false;
    // The last search's find is tested again every frame until the next search, so it wakes the monster as soon
    // as it can be hit.
    bool KeepsTarget = false;
    // The monster raises its shield as the strategy begins, by its row's Param3 in whole hits.
    bool RaisesShield = false;
    // It looks and wakes even while it is still being summoned.
    bool SearchesWhileSummoned = false;
};

// Stands two seconds, then looks every frame for the nearest enemy it could hit, even while it is still being
// summoned; hits do not wake it.
inline constexpr IdleRecord WaitThenWatchIdle{.FirstDelay = 2, .SearchesWhileSummoned = true};

class GenericIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    // A monster with a `leaveAt` leaves the stage, without dying, at that game time.
    GenericIdleAIStrategy(const IdleRecord& record, CombatFactory combat, float leaveAt = 0)
        : _record(record), _combat(std::move(combat)), _leaveAt(leaveAt) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) override;
    const Character* Target() const override { return _record.KeepsTarget ? _target.Get() : nullptr; }
    // The combat it would enter on finding the target, for a monster that is sent straight at it.
    StrategyPtr CombatAgainst(Stage& stage, Monster& owner, Character& target) const {
        return _combat(stage, owner, target);
    }

private:
    IdleRecord _record;
    CombatFactory _combat;
    float _leaveAt;
    float _searchAt = 0;
    CharacterHandle _target;
};

// How a chaser holds on to its target.
struct ChaseRecord {
    // A target that dies or can no longer be hit sends it back to idle at once; a search that finds another enemy,
    // or a hit from anyone but its target, starts the chase over, on the new find or on its target, and the new
    // chase searches again at its next update. A plain chaser switches targets in place and keeps walking at a lost
    // one until its next search.
    bool StartsOver = false;
};

// Begins with `first` and walks straight at what it finds; once it loses sight it waits as `later` says.
StrategyPtr ChaseIdleStrategy(const IdleRecord& first, const IdleRecord& later, ChaseRecord chase = {});

// The defended rocket while monsters may fight it: there, alive and not immune to hits.
Character* FightableRocket(const Stage& stage);

// Gives the monster a shield if it has none and adds the row's Param3 to it.
void RaiseShield(Monster& owner);

// True, after sending the monster off the stage without a death, once its time to leave has come.
bool LeaveIfDue(Stage& stage, Monster& owner, float leaveAt);

// Walks straight at its target and re-chooses the nearest enemy every period; with nobody left, back to idle.
class ChaseCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_CHECK_PERIOD = 1.0f;

    ChaseCombatAIStrategy(Character& target, std::function<StrategyPtr()> idle, ChaseRecord record = {});

    void Begin(Stage&, Monster&) override {}
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) override;

    const Character* Target() const override { return _target.Get(); }

private:
    StrategyPtr StartOver(Character& target) const;

    // What its frame reads fills the first line of it, the way back to idle the next.
    CharacterHandle _target;
    ChaseRecord _record;
    float _findTargetAt;
    std::function<StrategyPtr()> _idle;
};

// Runs along the one axis that pointed at its target when it woke, for the rest of its life; with `StopAndGo` it
// alternates a second at full speed with a second at 30 % of it.
class AxisRunnerCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float STOP_TIME = 1.0f;
    static constexpr float SLOW_PERCENT = -0.7f;

    AxisRunnerCombatAIStrategy(Character& target, Vec2 moveDir, bool stopAndGo);

    // One of the four axis directions from the owner towards the target; a tie runs vertically.
    static Vec2 GetMoveDirection(const Character& target, const Monster& owner);

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage& stage, Monster& owner) override;
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnRePosition(Stage& stage, Monster& owner) override;

    const Character* Target() const override { return _target.Get(); }

private:
    CharacterHandle _target;
    Vec2 _moveDir;
    bool _stopAndGo;
    float _moveAt = 0;
    float _stopAt = 0;
    bool _isMoving = true;
    StatModifierRef _moveSpeedDecreaser;
};

// Turns the monster invisible for 2.5 s, leaves it visible for 2.5 s, and so on, from the first run after the fifth
// second of the stage.
class InvisibilityCycle {
public:
    static constexpr float InvisibleDuration = 2.5f;
    static constexpr float InvisibleCoolTime = 2.5f;

    void Run(Stage& stage, Monster& owner);

private:
    float _invisibleAt = 0;
};

// Gives the monster the invisible status for the duration, replacing one it has.
void TurnInvisible(Stage& stage, Monster& owner, float duration);

struct DasherRecord {
    // Dashes in series of the row's Param3, back to back, and pauses only after each series.
    bool InSeries = false;
    bool Invisible = false;
};

// Walks at its target and dashes at it every three seconds after its last dash ended, the first at once. A multi-dasher
// dashes in series of its row's Param3, back to back, and pauses three seconds after each series.
class DasherCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_CHECK_PERIOD = 1.0f;
    static constexpr float DASH_PRE_DELAY = 1.0f;
    static constexpr float DASH_POST_DELAY = 1.0f;
    static constexpr float DASH_COOL_TIME = 3.0f;

    // Starts the dash at the target; the plain one only dashes.
    using Dash = std::function<void(Stage& stage, Monster& owner, Character& target)>;

    DasherCombatAIStrategy(Character& target, std::function<StrategyPtr()> idle, Dash dash = {},
                           DasherRecord record = {})
        : _target(target), _idle(std::move(idle)), _dash(std::move(dash)), _record(record) {}

    void Begin(Stage&, Monster&) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    const Character* Target() const override { return _target.Get(); }

private:
    CharacterHandle _target;
    std::function<StrategyPtr()> _idle;
    Dash _dash;
    DasherRecord _record;
    InvisibilityCycle _invisibility;
    int _dashCount = 1;
    int _currentDashCount = 0;
    float _findTargetAt = 0;
    float _dashStartAt = 0;
    bool _isDashing = false;
};

// Stands and fires a volley of three, a third of a turn apart, every three seconds, turning each volley by 60 degrees.
class TurretCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_CHECK_PERIOD = 1.0f;
    static constexpr float FIRE_PERIOD = 3.0f;
    static constexpr float ROTATE_ANGLE = 60.0f;

    // The reflecting turret's shots bounce about the arena.
    TurretCombatAIStrategy(Character& target, std::function<StrategyPtr()> idle, bool reflecting = false)
        : _target(target), _idle(std::move(idle)), _reflecting(reflecting) {}

    void Begin(Stage&, Monster&) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    const Character* Target() const override { return _target.Get(); }

private:
    CharacterHandle _target;
    std::function<StrategyPtr()> _idle;
    float _findTargetAt = 0;
    float _fireAt = 0;
    float _startAngle = 0;
    bool _reflecting;
};

// How a healer keeps its distance and mends its allies.
struct HealAIBlackboard final : MonsterAIBlackboardBase {
    HealAIBlackboard(float healRange, float healPercent, float healPeriod, float maxProximityDistance,
                     float maxEscapeDistance, float moveTime, float stopTime)
        : HealRange(healRange),
          HealPercent(healPercent),
          HealPeriod(healPeriod),
          MaxProximityDistance(maxProximityDistance),
          MaxEscapeDistance(maxEscapeDistance),
          MoveTime(moveTime),
          StopTime(stopTime) {}

    float HealRange;
    float HealPercent;
    float HealPeriod;
    float MaxProximityDistance;
    float MaxEscapeDistance;
    float MoveTime;
    float StopTime;
};

// Walks for a while, away from a close enemy or towards a far one, then stands and heals the allies around it.
class HealCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    HealCombatAIStrategy(Character& target, std::shared_ptr<MonsterAIBlackboardBase> blackboard,
                         std::function<StrategyPtr(std::shared_ptr<MonsterAIBlackboardBase>)> idle);

    void Begin(Stage&, Monster&) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    const Character* Target() const override { return _target.Get(); }
    std::shared_ptr<MonsterAIBlackboardBase> Blackboard() const override { return _blackboard; }

private:
    const HealAIBlackboard& Board() const { return static_cast<const HealAIBlackboard&>(*_blackboard); }

    CharacterHandle _target;
    std::function<StrategyPtr(std::shared_ptr<MonsterAIBlackboardBase>)> _idle;
    float _findTargetAt = 0;
    bool _isMoving = false;
    float _moveAt = 0;
    float _stopAt = 0;
    Vec2 _moveDirection;
    std::shared_ptr<MonsterAIBlackboardBase> _blackboard;
};

// The closest living enemy within the AI search distance, by the filter.
Character* FindTarget(Stage& stage, const Monster& owner, SearchFilter filter);

}  // namespace Vexel
