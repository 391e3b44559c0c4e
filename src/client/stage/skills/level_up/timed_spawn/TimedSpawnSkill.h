// The active skills that spread a fixed number of objects evenly over their active phase: meteors, traps, bombs,
// drills, whales, stars, ambushes, drones, orbs. They share one schedule and differ in when its first object is due,
// whether the next is counted from the last due time or from the last spawn, and whether what is left at the end of
// the phase is spawned at once or dropped. All of them run faster, and recharge sooner, with the hero's skill attack
// speed.
#pragma once

#include <limits>

#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class CharacterStatCalculators;

struct SpawnRule {
    enum class FirstSpawn {
        // In the first active frame.
        AtActivation,
        // One period after the last spawn of an earlier phase (long ago for a new skill).
        PeriodAfterLastSpawn,
        // In the first frame whose game time is at least one period.
        PeriodAfterZero,
    };
    FirstSpawn First = FirstSpawn::AtActivation;
    // From the previous due time, so that a late frame does not shift the later spawns; else from the last spawn.
    bool CountsFromDueTime = false;
    // What is still due when the phase ends is spawned at once, each at its own target.
    bool SpawnsRestOnDeactivation = false;
    // One spawn more than the count that divides the phase may come, should a frame fall on the phase's last
    // moment; the claws are counted so.
    bool AllowsOneMore = false;
};

// Counts and times one phase's spawns. Game time starts at 100 s, so 0 is long ago.
class SpawnSchedule {
public:
    explicit SpawnSchedule(SpawnRule rule) : _rule(rule) {}

    // A count below 1 spawns nothing.
    void Begin(float now, int count, float duration);
    // Whether one spawn is due now; if so it is counted.
    bool TakeDue(float now);
    // The spawns left, all counted as done.
    int TakeRest();
    int Left() const { return _left; }
    int Spawned() const { return _count - _left; }
    float Period() const { return _period; }
    const SpawnRule& Rule() const { return _rule; }

private:
    SpawnRule _rule;
    int _count = 0;
    int _left = 0;
    float _period = 0;
    float _nextAt = std::numeric_limits<float>::max();
    float _lastSpawnAt = 0;
};

class TimedSpawnSkill : public SkillBase {
public:
    TimedSpawnSkill(const SkillInputs& inputs, SpawnRule rule);

    // The row's, divided by the hero's skill attack speed, read each time they are asked for.
    float Duration() const override;
    float Cooltime() const override;
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

    const SpawnSchedule& Schedule() const { return _schedule; }

protected:
    // How many objects this phase spreads over its duration.
    virtual int SpawnCount() const = 0;
    // One object; `index` counts from 0 within the phase.
    virtual void Spawn(PlayerCharacter& owner, Stage& stage, int index) = 0;
    // Before the first spawn of a phase, after the base activation.
    virtual void BeginPhase(PlayerCharacter& /*owner*/, Stage& /*stage*/) {}

    // Ends the phase's spawns early, as a skill that spawns them all at once does.
    void DropRestOfPhase() { _schedule.TakeRest(); }

    PlayerCharacterStatCalculators& _characterStats;

private:
    SpawnSchedule _schedule;
};

}  // namespace Vexel
