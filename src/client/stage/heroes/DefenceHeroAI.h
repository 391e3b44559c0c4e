// The defence mode's hero AI: a guard waits for its post, then holds a circle around it, hunting monsters and
// experience inside, stepping aside from dangerous monsters and hazards and walking home when it strays; at the end
// every hero walks into the rocket.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PCAIController.h"

namespace Vexel {

class IStageAreaEffect;

struct DefenceStageAIBlackboard final : PCAIBlackboardBase {
    // The circle around the guard's post; the guard stays idle until the stage sets it.
    std::optional<CircularTargetArea> DefencingArea;
};

class DefenceStageIdleAIStrategy final : public PCAIStrategyBase {
public:
    explicit DefenceStageIdleAIStrategy(float waitingDuration = 1) : _waitingDuration(waitingDuration) {}

    void Begin(Stage& stage, PlayerCharacter& owner) override;
    std::unique_ptr<PCAIStrategyBase> Update(Stage& stage, PlayerCharacter& owner) override;
    void End(Stage&, PlayerCharacter&) override {}

private:
    float _waitingDuration;
    float _aiBeginAt = 0;
};

class DefenceStageCombatAIStrategy final : public PCAIStrategyBase {
public:
    void Initialize(PCAIBlackboardBase* blackboard, PlayerCharacter& owner) override;
    void Begin(Stage&, PlayerCharacter&) override {}
    std::unique_ptr<PCAIStrategyBase> Update(Stage& stage, PlayerCharacter& owner) override;
    void End(Stage&, PlayerCharacter&) override {}

    std::optional<Vec2> DecideMoveDirection(Stage& stage, PlayerCharacter& owner, const CircularTargetArea& area);

private:
    std::optional<Vec2> Return(Stage& stage, const PlayerCharacter& owner, Vec2 home, float now);
    std::optional<Vec2> Hunt(Stage& stage, PlayerCharacter& owner, const CircularTargetArea& area, float now);
    Vec2 AvoidHazards(Stage& stage, const PlayerCharacter& owner, Vec2 direction, Vec2 home);

    std::optional<Vec2> _currentMoveDirection;
    std::optional<Vec2> _lastAutoHuntingDirection;
    float _autoHuntingDecidedAt = 0;
    float _lastAvoidingDirectionDecidedAt = 0;
    float _avoidingDirectionCoefficient = 1;
    std::optional<Vec2> _lastAutoReturingDirection;
    float _autoReturningDecidedAt = 0;
    bool _isReturningToArea = false;
    std::vector<std::pair<const IStageAreaEffect*, float>> v_collidingAreaEffectObjects;
    std::vector<Character*> v_enemies;
};

// Walks into the rocket and leaves the stage there; a hero the player steers is left to the player.
class DefenceStageMoveToRocketAIStrategy final : public PCAIStrategyBase {
public:
    void Begin(Stage&, PlayerCharacter&) override {}
    std::unique_ptr<PCAIStrategyBase> Update(Stage& stage, PlayerCharacter& owner) override;
    void End(Stage&, PlayerCharacter&) override {}
};

}  // namespace Vexel
