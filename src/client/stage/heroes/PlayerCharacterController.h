// Moves the player's hero: the on-screen joystick, else the W, A, S and D keys, else (with auto-play on) a pilot
// that hunts, dodges, gathers and wanders. The hero attacks by itself; this only moves it.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/Handle.h"
#include "base/Vec2.h"
#include "client/stage/characters/AllianceType.h"
#include "engine/platform/Input.h"

namespace Vexel {

using namespace Base;

class Character;
class IStageAcquirableItem;
class PlayerCharacter;
class Stage;

// The player's hands: the joystick's direction (at most 1 long, zero when untouched) and the keys held.
class IStageInput {
public:
    virtual ~IStageInput() = default;
    virtual Vec2 JoystickDirection() const = 0;
    virtual bool IsKeyHeld(Engine::Key key) const = 0;
};

// The direction that the keys W, A, S and D hold, one long, or zero when none is held or they cancel out.
Vec2 KeyboardDirection(const IStageInput& input);

struct PlayerCharacterControllerException : Exception {
    using Exception::Exception;
};

class PlayerCharacterController {
public:
    PlayerCharacterController(PlayerCharacter& target, const IStageInput& input);
    ~PlayerCharacterController();
    PlayerCharacterController(const PlayerCharacterController&) = delete;
    PlayerCharacterController& operator=(const PlayerCharacterController&) = delete;

    bool IsControlling() const;
    bool IsAutoPlayActivated() const { return _isAutoPlayActivated; }
    bool IsValid() const { return _isValid; }
    void SwitchAutoPlay(bool activate);
    void SwitchValidity(bool isValid) { _isValid = isValid; }
    Vec2 ControlDirection() const { return _controlDirection; }

    // After this many seconds of the stage the hero's hit points and attack power go into the fight statistics.
    static constexpr float ReportsStatsAfter = 5;

    void Update(Stage& stage);
    void BeginControl(Stage& stage, Vec2 joystickDirection);
    void UpdateControl(Stage& stage, Vec2 joystickDirection);
    void EndControl(Stage& stage);
    Vec2 ReadKeyboardInputAndMakeJoystickDirection() const;

    struct ClosestMonsters {
        Character* Boss = nullptr;
        Character* Elite = nullptr;
        Character* Closest = nullptr;
    };
    ClosestMonsters FindClosestMonsterInDistance(Stage& stage, AllianceType enemyAlliance, Vec2 position,
                                                 float distance);
    // The nearest experience pickup and the nearest other pickup within the distance; the defence heroes look too.
    static std::pair<IStageAcquirableItem*, IStageAcquirableItem*> FindExpAndAcquirableItemObjectInDistance(
        Stage& stage, Vec2 position, float distance);

private:
    void ReadJoystickAndControlPlayer(Stage& stage);
    void ReadStageAndAutoControlPlayer(Stage& stage);
    void Apply(Stage& stage, std::optional<Vec2> direction);
    PlayerCharacter& Hero() const;

    Handle<PlayerCharacter> _pc;
    const IStageInput& _input;
    Vec2 _controlDirection;
    Vec2 _lastControlledDirection{1, 0};
    bool _isAutoPlayActivated = false;
    bool _isValid = true;
    std::optional<Vec2> _lastAutoHuntingDirection;
    float _autoHuntingDecidedAt = 0;
    long long _avoidingDirectionCounter = 0;
    float _lastAvoidingDirectionDecidedAt = 0;
    std::vector<Character*> v_enemies;
    std::vector<std::pair<Vec2, float>> v_collidingFenceObjects;
    std::vector<std::pair<Vec2, float>> v_collidingAreaEffectObjects;
};

// The nearest boss, elite and monster of the alliance within the distance; `enemies` is a reused work list.
PlayerCharacterController::ClosestMonsters FindClosestMonsters(Stage& stage, AllianceType enemyAlliance, Vec2 position,
                                                               float distance, std::vector<Character*>& enemies);

}  // namespace Vexel
