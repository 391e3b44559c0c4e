// What some monsters leave behind when they die: a ring of newcomers, a delayed ring of shots, a poisonous puddle or
// a burning zone. The hook wraps the monster's strategy, whichever it is at the time, and every strategy that it
// hands over to, so the monster's way of fighting stays that of its plain kind.
#pragma once

#include <functional>

#include "client/stage/characters/Character.h"
#include "client/stage/monsters/MonsterAI.h"

namespace Vexel {

struct DeathHook {
    // Runs once as the monster dies, and only then: the killing hit that reaches the strategy afterwards, as a hit on
    // a dead owner, leaves nothing more. `hadTarget` tells whether the strategy then held an enemy.
    std::function<void(Stage& stage, Monster& owner, bool hadTarget)> OnDead;
};

class DeathHookAIStrategy final : public MonsterAIStrategyBase {
public:
    DeathHookAIStrategy(StrategyPtr inner, DeathHook hook);

    void Begin(Stage& stage, Monster& owner) override { _inner->Begin(stage, owner); }
    StrategyPtr Update(Stage& stage, Monster& owner) override { return Wrap(_inner->Update(stage, owner)); }
    void End(Stage& stage, Monster& owner) override { _inner->End(stage, owner); }
    StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) override {
        return Wrap(_inner->OnHitted(stage, owner, attacker));
    }
    StrategyPtr OnDead(Stage& stage, Monster& owner) override;
    StrategyPtr OnDisappearing(Stage& stage, Monster& owner) override {
        return Wrap(_inner->OnDisappearing(stage, owner));
    }
    StrategyPtr OnRePosition(Stage& stage, Monster& owner) override { return Wrap(_inner->OnRePosition(stage, owner)); }
    const Character* Target() const override { return _inner->Target(); }
    std::shared_ptr<MonsterAIBlackboardBase> Blackboard() const override { return _inner->Blackboard(); }

    MonsterAIStrategyBase& Inner() const { return *_inner; }
    // The strategy under the same hook, as every strategy that follows this one is.
    StrategyPtr Wrap(StrategyPtr next) const;

private:
    StrategyPtr _inner;
    DeathHook _hook;
};

StrategyPtr WithDeathHook(StrategyPtr strategy, DeathHook hook);

// A warning mark on each spot, and a second later a ring of the row's spawn type round the spot of death, Param3 of
// them in all, one in the middle. What comes is fixed at the death.
void SummonOnDie(Stage& stage, Monster& owner);

struct DeathVolley {
    int ProjectileAmount = 0;
    float Delay = 0;
};
// A ring of shots from straight up, counter-clockwise, fired the delay after the death from where the body was.
void FireDeathVolley(Stage& stage, Monster& owner, const DeathVolley& volley);

void RegisterDeathHookMonsterAIs();

}  // namespace Vexel
