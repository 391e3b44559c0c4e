// Steers AI heroes: each has a current strategy, whose update may hand over to the next, and a blackboard its
// strategies share. The follow-the-leader companion trails the player's hero and fights at its side; the defence
// mode's guards and its walk into the rocket are in `DefenceHeroAI`.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Enum.h"
#include "base/Handle.h"
#include "base/Vec2.h"

namespace Vexel {

using namespace Base;

class Character;
class PlayerCharacter;
class Stage;

VEXEL_ENUM(PCAIType, FollowLeader = 0, DefenceStage, MoveToRocket);

class PCAIBlackboardBase {
public:
    virtual ~PCAIBlackboardBase() = default;
    virtual void Initialize(Stage& /*stage*/, PlayerCharacter& /*owner*/) {}
};

class PCAIStrategyBase {
public:
    virtual ~PCAIStrategyBase() = default;

    virtual void Initialize(PCAIBlackboardBase* blackboard, PlayerCharacter&) { _blackboard = blackboard; }
    virtual void Begin(Stage& stage, PlayerCharacter& owner) = 0;
    // The next strategy, or none to keep this one.
    virtual std::unique_ptr<PCAIStrategyBase> Update(Stage& stage, PlayerCharacter& owner) = 0;
    virtual void End(Stage& stage, PlayerCharacter& owner) = 0;
    PCAIBlackboardBase* Blackboard() const { return _blackboard; }

    static bool IsCharacterInDistance(const Character& owner, const Character& other, float distance);

private:
    PCAIBlackboardBase* _blackboard = nullptr;
};

// Its only use is to wait for the first enemy.
class FollowLeaderIdleAIStrategy final : public PCAIStrategyBase {
public:
    explicit FollowLeaderIdleAIStrategy(float waitingDuration = 1) : _waitingDuration(waitingDuration) {}

    void Begin(Stage& stage, PlayerCharacter& owner) override;
    std::unique_ptr<PCAIStrategyBase> Update(Stage& stage, PlayerCharacter& owner) override;
    void End(Stage&, PlayerCharacter&) override {}

private:
    float _waitingDuration;
    float _aiBeginAt = 0;
};

class FollowLeaderCombatAIStrategy final : public PCAIStrategyBase {
public:
    static constexpr float DESTINATION_UPDATE_PERIOD = 0.33f;
    static constexpr float DESTINATION_RESOLUTION = 0.75f;
    static constexpr float SQUARED_DESTINATION_RESOLUTION = 0.5625f;

    void Begin(Stage& stage, PlayerCharacter& owner) override;
    std::unique_ptr<PCAIStrategyBase> Update(Stage& stage, PlayerCharacter& owner) override;
    void End(Stage&, PlayerCharacter&) override {}
    const std::optional<Vec2>& Destination() const { return _destination; }

private:
    Handle<Character> _leaderCharacter;
    float _destinationUpdatedAt = 0;
    std::optional<Vec2> _destination;
    float _transcendentAt = 0;
};

class PCAIController {
public:
    PCAIController();
    ~PCAIController();

    PCAIBlackboardBase* AttachPCAI(Stage& stage, PlayerCharacter* owner, PCAIType aiType);
    void DetachPCAI(Stage& stage, PlayerCharacter& owner);
    PCAIBlackboardBase* FindAttachedBlackboard(const PlayerCharacter& owner) const;
    bool IsAttached(const PlayerCharacter& owner) const;
    PCAIStrategyBase* CurrentStrategy(const PlayerCharacter& owner) const;
    void Update(Stage& stage);
    void Clear() { _pcAIs.clear(); }

private:
    struct Attached {
        Handle<PlayerCharacter> Owner;
        std::unique_ptr<PCAIStrategyBase> Strategy;
        std::unique_ptr<PCAIBlackboardBase> Blackboard;
    };

    void ChangeTo(Stage& stage, std::size_t index, std::unique_ptr<PCAIStrategyBase> nextStrategy);
    std::optional<std::size_t> IndexOf(const PlayerCharacter& owner) const;

    std::vector<Attached> _pcAIs;
    // Replaced strategies may still be running their update.
    std::vector<std::unique_ptr<PCAIStrategyBase>> _retired;
};

}  // namespace Vexel
