// The forward-area monsters walk at their target and, once per attack period, stop and burn the strip in front of
// them (Param1 long, Param2 wide). The elite burns in a series for two seconds; the defence kind goes for the rocket.
// Hits change nothing for any of them.
#pragma once

#include "client/stage/characters/Character.h"
#include "client/stage/monsters/MonsterAI.h"

namespace Vexel {

class ForwardAreaAttackIdleAIStrategy : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_CHECK_PERIOD = 1.0f;

    explicit ForwardAreaAttackIdleAIStrategy(bool isElite = false) : _isElite(isElite) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

private:
    bool _isElite;
    float _findTargetAt = 0;
};

class ForwardAreaAttackEliteIdleAIStrategy final : public ForwardAreaAttackIdleAIStrategy {
public:
    ForwardAreaAttackEliteIdleAIStrategy() : ForwardAreaAttackIdleAIStrategy(true) {}
};

class ForwardAreaAttackCombatAIStrategy : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_CHECK_PERIOD = 1.0f;

    explicit ForwardAreaAttackCombatAIStrategy(Character& target, bool isElite = false)
        : _target(target), _isElite(isElite) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    const Character* Target() const override { return _target.Get(); }

private:
    CharacterHandle _target;
    bool _isElite;
    float _findTargetAt = 0;
    float _attackAt = 0;
    float _attackPeriod = 0;
};

class ForwardAreaAttackEliteCombatAIStrategy final : public ForwardAreaAttackCombatAIStrategy {
public:
    explicit ForwardAreaAttackEliteCombatAIStrategy(Character& target)
        : ForwardAreaAttackCombatAIStrategy(target, true) {}
};

class DefenceForwardAreaAttackIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float _targetSearchingPeriod = 0.66f;

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

private:
    float _searchTargetAt = 0;
};

class DefenceForwardAreaAttackCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    explicit DefenceForwardAreaAttackCombatAIStrategy(Character& targetBuilding) : _targetBuilding(targetBuilding) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    const Character* Target() const override { return _targetBuilding.Get(); }

private:
    CharacterHandle _targetBuilding;
    float _attackAt = 0;
    float _attackPeriod = 0;
};

// Starts the strike at the target; false when the monster's body cannot play it.
bool DoForwardAreaAttack(Stage& stage, Monster& owner, Character& target, bool isElite);

void RegisterForwardAreaMonsterAIs();

}  // namespace Vexel
