// Monsters that do not chase: they fix the way to their target once and run on through and past it. In a
// rectangular arena one that has run out towards the edge is put back on a ring round its target; the fast kind
// instead runs in bursts and leaves the stage when the stage would bring it back.
#pragma once

#include "client/stage/characters/Stats.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"

namespace Vexel {

class PassByCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float FIND_TARGET_CHECK_DURATION = 1.0f;
    static constexpr float REPOSITION_CHECK_DURATION = 1.0f;
    static constexpr float MOVE_TIME = 3.0f;
    static constexpr float FAST_TIME = 1.0f;

    // The fast kind alternates three seconds at its speed with one at 250 % of it.
    PassByCombatAIStrategy(Character& target, bool fastAndNormal, std::function<StrategyPtr()> idle);

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage& stage, Monster& owner) override;
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnRePosition(Stage& stage, Monster& owner) override;
    const Character* Target() const override { return _target.Get(); }

    Vec2 Direction() const { return _direction; }

private:
    void PutBackFromTheEdge(Stage& stage, Monster& owner, float now);
    void SwitchSpeed(Monster& owner, float now);

    CharacterHandle _target;
    bool _fastAndNormal;
    std::function<StrategyPtr()> _idle;
    Vec2 _direction;
    float _findTargetCheckAt;
    float _repositionCheckAt;
    float _normalMoveAt;
    float _fastMoveAt = MaxFloat;
    StatModifierRef _fastMoveStat;
};

void RegisterPassByMonsterAIs();

}  // namespace Vexel
