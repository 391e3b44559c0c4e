// Monsters that advance in bursts: they walk at their target for a while, stand for a while, and may strike a sector
// to their left or right while they stand. The defence kinds walk at the rocket instead and never search.
#pragma once

#include <functional>

#include "base/Handle.h"
#include "base/Math.h"
#include "client/stage/characters/Character.h"
#include "client/stage/monsters/MonsterAI.h"

namespace Vexel {

struct MoveAndStopRecord {
    float MoveTime = 1.75f;
    float StopTime = 2.0f;
    // Plays the attack this long after stopping and strikes at the clip's hit moment.
    bool Strikes = false;
    // The first update finds the monster already walking.
    bool StartsWalking = false;
    // Invisible for the whole of each stand.
    bool InvisibleWhileStanding = false;
    // Looks for the nearest living enemy every period; without it the target stays whatever it was given.
    bool Searches = true;
};

class MoveAndStopCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_CHECK_PERIOD = 1.0f;
    static constexpr float ATTACK_WAIT_TIME = 0.4f;
    static constexpr float STRIKE_ANGLE = 120.0f;
    static constexpr float STRIKE_KNOCK_BACK_POWER = 0.1f;

    MoveAndStopCombatAIStrategy(Character& target, const MoveAndStopRecord& record, std::function<StrategyPtr()> idle)
        : _target(target), _record(record), _idle(std::move(idle)) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    const Character* Target() const override { return _target.Get(); }

private:
    void Strike(Stage& stage, Monster& owner);

    CharacterHandle _target;
    MoveAndStopRecord _record;
    std::function<StrategyPtr()> _idle;
    float _findTargetAt = 0;
    float _moveAt = 0;
    float _stopAt = 0;
    float _attackAt = 0;
    float _attackHitAt = 0;
    float _hitTimeOnAttackAnimation = 0;
    bool _isMoving = false;
    Vec2 _attackDirection;
};

void RegisterMoveAndStopMonsterAIs();

}  // namespace Vexel
