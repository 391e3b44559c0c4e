// Monsters that shoot: they close in on their target and, once a countdown has run down while the target stood in
// range, fire a shot, a fan, a series or a ring of bouncing shots. They keep walking while the countdown runs. The
// kinds differ in the countdown, in how they walk and in what they fire, so they are one combat mechanism with a
// record.
#pragma once

#include <functional>

#include "client/stage/characters/actions/MonsterVolleyActions.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"

namespace Vexel {

// What the countdown starts from, on entering combat and after each volley.
VEXEL_ENUM(VolleyDelay,
           // Uniformly between 0.01 and 2 s.
           RandomShort = 0,
           // One over the attack speed, read afresh each time.
           AttackInterval,
           // Four seconds.
           Fixed);

struct VolleyRecord {
    SearchFilter Filter = SearchFilter::NearestMustBeHittable;
    VolleyDelay Delay = VolleyDelay::AttackInterval;
    // Heads for a point short of the target scattered about it, re-chosen every 2.5 s; otherwise walks straight.
    bool Scatters = false;
    // Fights the defended rocket and never searches; gives up once the rocket cannot be fought.
    bool AtRocket = false;
    // ... but fights whoever hits it, and goes back to the rocket at its next look, once a second.
    bool TurnsOnAttackers = false;
    // The first volley goes at the first chance.
    bool FirstAtOnce = false;
    // Stands for one destination period before it first picks where to walk.
    bool WaitsBeforeWalking = false;
    // Runs the invisibility cycle, whatever it is doing.
    bool Invisible = false;
    // Hits never turn it on the attacker.
    bool IgnoresHits = false;
    // A new nearest enemy becomes its target and the fight goes on, its countdown and cycle running on; otherwise
    // it starts a fresh fight against the new find.
    bool RetargetsInPlace = false;
};

// Starts the volley through its gate; false when the gate refused.
using VolleyFire = std::function<bool(Stage& stage, Monster& owner, Character& target)>;

class VolleyCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_CHECK_PERIOD = 1.0f;
    static constexpr float DESTINATION_PERIOD = 2.5f;
    static constexpr float FIXED_DELAY = 4.0f;

    VolleyCombatAIStrategy(const VolleyRecord& record, Random& random, Character& target, VolleyFire fire,
                           std::function<StrategyPtr()> idle);

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) override;

    const Character* Target() const override { return _target.Get(); }

private:
    float StartDelay(Random& random, const Monster& owner) const;
    StrategyPtr Against(Stage& stage, Character& target) const;
    void Walk(Stage& stage, Monster& owner, Vec2 toTarget);

    const VolleyRecord& _record;
    CharacterHandle _target;
    VolleyFire _fire;
    std::function<StrategyPtr()> _idle;
    Vec2 _vectorToDestination;
    float _timeAfterSetDestination = 9999;
    float _attackDelay = 0;
    float _findTargetCheckAt;
    InvisibilityCycle _invisibility;
};

// The bouncing ring an elite fires, kept for the monster's whole life.
struct EliteReflectionRangeAttackAIBlackboard final : MonsterAIBlackboardBase {
    explicit EliteReflectionRangeAttackAIBlackboard(ReflectionRing ring) : Ring(std::move(ring)) {}
    ReflectionRing Ring;
};

// The row's Param1 is the number of shots, Param2 the fan's angle or the series' period.
VolleyFire FanFromRow(bool removableBySpinBlade, bool withIndicator);
VolleyFire SeriesFromRow(bool removableBySpinBlade, bool withIndicator);
bool FireShot(Stage& stage, Monster& owner, Character& target);

void RegisterVolleyMonsterAIs();

}  // namespace Vexel
