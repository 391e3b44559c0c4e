// How a monster decides: one controller per spawn holds one current strategy, forwards the monster's frame and
// events to it, and switches to whatever strategy it hands back. Strategies of one monster share a blackboard.
#pragma once

#include <functional>
#include <memory>

#include "base/Handle.h"
#include "base/PackedHeap.h"

namespace Vexel {

class Character;
class ISummonedMonsterCommandSender;
class Monster;
class Stage;

// How the monster and the stage talk to the AI.
class IMonsterAIEvent {
public:
    virtual ~IMonsterAIEvent() = default;
    virtual void OnEnterredIntoStage(Stage& stage) = 0;
    virtual void OnHitted(Stage& stage, Character* attacker) = 0;
    virtual void OnDead(Stage& stage) = 0;
    virtual void OnDisappearing(Stage& stage) = 0;
    virtual void Update(Stage& stage) = 0;
    // The stage has brought the straying monster back near the hero.
    virtual void OnRePosition(Stage& stage) = 0;
};

class MonsterAIBlackboardBase {
public:
    virtual ~MonsterAIBlackboardBase() = default;
    virtual void OnEnterredIntoStage(Stage& /*stage*/, Monster& /*owner*/) {}
};

class MonsterAIStrategyBase;
using StrategyPtr = std::unique_ptr<MonsterAIStrategyBase>;

class MonsterAIStrategyBase : public Base::PackedAllocation {
public:
    virtual ~MonsterAIStrategyBase() = default;

    virtual void Begin(Stage& stage, Monster& owner) = 0;
    // A strategy to switch to, or null to stay.
    virtual StrategyPtr Update(Stage& stage, Monster& owner) = 0;
    virtual void End(Stage& stage, Monster& owner) = 0;
    virtual StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) = 0;
    virtual StrategyPtr OnDead(Stage& /*stage*/, Monster& /*owner*/) { return nullptr; }
    virtual StrategyPtr OnDisappearing(Stage& /*stage*/, Monster& /*owner*/) { return nullptr; }
    virtual StrategyPtr OnRePosition(Stage& /*stage*/, Monster& /*owner*/) { return nullptr; }
    // The enemy the strategy holds, if any.
    virtual const Character* Target() const { return nullptr; }

    // The blackboard that the monster's strategies share, or null. A strategy that has one keeps it among its own
    // fields, after those that its frame reads, so that a chaser's frame reads one line of it and not two.
    virtual std::shared_ptr<MonsterAIBlackboardBase> Blackboard() const { return nullptr; }

    // True when the enemy still exists and can be hit; the distance was already checked by the search.
    static bool IsEnemyInSearchDistance(const Monster& owner, const Character* enemy);
    static bool IsEnemyInDistance(const Monster& owner, const Character& enemy, float distance);
};

class MonsterAIController final : public IMonsterAIEvent {
public:
    void InitializeAIStrategy(Monster& owner, Stage& stage, std::unique_ptr<MonsterAIBlackboardBase> blackboard);
    // For a strategy that a test or a summoner installs directly.
    void InitializeWith(Monster& owner, Stage& stage, StrategyPtr strategy);
    // A summoned monster does as its summoner tells it through the returned sender, until it is handed a strategy.
    ISummonedMonsterCommandSender& InitializeSummonMonsterAIStrategy(Monster& owner, Stage& stage);

    void OnEnterredIntoStage(Stage& stage) override;
    void OnHitted(Stage& stage, Character* attacker) override;
    void OnDead(Stage& stage) override;
    void OnDisappearing(Stage& stage) override;
    void Update(Stage& stage) override;
    void OnRePosition(Stage& stage) override;
    void ChangeTo(Stage& stage, StrategyPtr next);

    MonsterAIStrategyBase* Current() const { return _strategy.get(); }
    bool IsInitialized() const { return _owner != nullptr; }
    // Drops the last spawn's strategies, the retired one first, so a pooled monster's next spawn starts as a new
    // controller would.
    void Reset();

private:
    void SwitchIfAny(Stage& stage, StrategyPtr next);

    Monster* _owner = nullptr;
    StrategyPtr _strategy;
    // A strategy switched away from inside its own call lives until the next switch.
    StrategyPtr _retired;
};

}  // namespace Vexel
