// A monster called up by a boss's summon does as it is told until it is handed a strategy of its own: the
// summoning action walks it, chains it, removes it or turns it loose through the command sender.
#pragma once

#include "client/stage/characters/Character.h"
#include "client/stage/monsters/MonsterAI.h"

namespace Vexel {

class ISummonedMonsterCommandSender {
public:
    virtual ~ISummonedMonsterCommandSender() = default;
    virtual void SendMoveCommand(Stage& stage, Vec2 targetPos) = 0;
    // Stops driving the monster; the direction is not used.
    virtual void SendIdleCommand(Stage& stage, Vec2 direction) = 0;
    // The damage the monster takes goes to that character.
    virtual void SendChainCommand(Character* chainTarget) = 0;
    virtual void SendForceKillSelfCommand(Stage& stage) = 0;
    virtual void SendUpdateDrawOrderCommand() = 0;
    virtual void SendColliderEnable(bool enable) = 0;
    // Handed over at the next update that the summoning does not hold up.
    virtual void SendChangeMonsterAIStrategyCommand(Stage& stage, StrategyPtr monsterAIStrategy) = 0;
};

class SummonedMonsterAIStrategy final : public MonsterAIStrategyBase, public ISummonedMonsterCommandSender {
public:
    enum class ActionType : std::int32_t { Idle = 0, Move, RangeAttack, MeleeAttack, ChangeAIStrategy };

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    void SendMoveCommand(Stage& stage, Vec2 targetPos) override;
    void SendIdleCommand(Stage& stage, Vec2 direction) override;
    void SendChainCommand(Character* chainTarget) override;
    void SendForceKillSelfCommand(Stage& stage) override;
    void SendUpdateDrawOrderCommand() override;
    void SendColliderEnable(bool enable) override;
    void SendChangeMonsterAIStrategyCommand(Stage& stage, StrategyPtr monsterAIStrategy) override;

    // The monster it drives, for a summoner that keeps it by handle or hands it a strategy made for it; null once it
    // has left the stage.
    Monster* Summoned() const;

private:
    CharacterHandle _owner;
    ActionType _currentActionType = ActionType::Idle;
    Vec2 _targetPos;
    StrategyPtr _changeMonsterAIStrategy;
};

}  // namespace Vexel
