// A character does one action at a time: idle, an attack, a skill, stunned, dying, appearing, being summoned. An
// action has a type and a duration that may be infinite; its controller begins it, updates it once a frame, ends it
// when its time is up and begins the next one, or cancels it when something else takes over.
#pragma once

#include <memory>
#include <vector>

#include "base/Enum.h"
#include "base/Handle.h"
#include "base/Math.h"
#include "base/PackedHeap.h"
#include "base/Vec2.h"

namespace Vexel {

using namespace Base;

class CharacterAnimationController;
class Character;
class Stage;

VEXEL_ENUM(ActionType, Idle = 0, Attack, Skill, Reload, Stunned, Dead, Appearing, Summoned);

class ActionBase : public Base::PackedAllocation {
public:
    // An action without a time limit.
    static constexpr float INFINITE = MaxFloat;

    // Not initialised: a later `Initialize` calls `InitializeBase`.
    ActionBase() = default;
    ActionBase(ActionType actionType, float duration, CharacterAnimationController* animationController) {
        InitializeBase(actionType, duration, animationController);
    }
    virtual ~ActionBase() = default;
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;

    ActionType GetActionType() const { return _actionType; }
    float Duration() const { return _duration; }
    float BegunAt() const { return _begunAt; }
    float EndAt() const { return _endAt; }
    bool IsCanceled() const { return _isCanceled; }

    // Overrides call the base first.
    virtual void Begin(Stage* stage, float now);
    virtual void Update(Stage* stage, float deltaTime, float now) = 0;
    // At `EndAt`: undoes what `Begin` set up and names the next action; none means idle.
    virtual std::unique_ptr<ActionBase> End(Stage* stage) = 0;
    // True on the first call only; overrides clean up only then.
    virtual bool Cancel(Stage* stage);

protected:
    // A negative duration is infinite.
    void SetDuration(float duration) { _duration = duration < 0 ? INFINITE : duration; }
    void InitializeBase(ActionType actionType, float duration, CharacterAnimationController* animationController);

    CharacterAnimationController* _animationController = nullptr;

private:
    ActionType _actionType = ActionType::Idle;
    float _duration = 0;
    float _begunAt = -1;
    float _endAt = -1;
    bool _isCanceled = false;
    bool _isInitialized = false;
};

// Holds the running action. A replaced action is kept until the next update, so an action may replace itself.
// Whether the running action is a death is also written to `ownerIsDead`, which the owner keeps among the fields that
// a walk over a crowd reads, so that asking it needs no look at the controller or the action.
class CharacterActionController : public Base::PackedAllocation {
public:
    CharacterActionController(CharacterAnimationController& animationController, bool& ownerIsDead);
    virtual ~CharacterActionController();
    CharacterActionController(const CharacterActionController&) = delete;
    CharacterActionController& operator=(const CharacterActionController&) = delete;

    void Update(Stage* stage);
    // Cancels the current action, unless it already was, and begins the next one. It does not call `End`.
    virtual void ChangeTo(Stage* stage, std::unique_ptr<ActionBase> nextAction);

    ActionBase& CurrentAction() const { return *_currentAction; }
    bool IsIdle() const { return Is(ActionType::Idle); }
    bool IsAttacking() const { return Is(ActionType::Attack); }
    bool IsSkilling() const { return Is(ActionType::Skill); }
    bool IsReloading() const { return Is(ActionType::Reload); }
    bool IsStunned() const { return Is(ActionType::Stunned); }
    bool IsDead() const { return Is(ActionType::Dead); }
    bool IsAppearing() const { return Is(ActionType::Appearing); }
    bool IsBeingSummoned() const { return Is(ActionType::Summoned); }

protected:
    CharacterAnimationController& _animationController;

private:
    bool Is(ActionType type) const { return _currentAction->GetActionType() == type; }
    // Makes `next` the running action, keeping the one it replaces until the next update.
    void Replace(std::unique_ptr<ActionBase> next);

    bool& _ownerIsDead;
    std::unique_ptr<ActionBase> _currentAction;
    std::vector<std::unique_ptr<ActionBase>> _retired;
};

class PCActionController final : public CharacterActionController {
public:
    using CharacterActionController::CharacterActionController;
};

class IdleAction : public ActionBase {
public:
    explicit IdleAction(CharacterAnimationController& animationController)
        : ActionBase(ActionType::Idle, -1, &animationController) {}

    void Begin(Stage* stage, float now) override;
    void Update(Stage*, float, float) override {}
    std::unique_ptr<ActionBase> End(Stage*) override { return nullptr; }
};

class StunAction final : public ActionBase {
public:
    StunAction(CharacterAnimationController& animationController, float duration)
        : ActionBase(ActionType::Stunned, duration, &animationController) {}

    void Begin(Stage* stage, float now) override;
    void Update(Stage*, float, float) override {}
    std::unique_ptr<ActionBase> End(Stage*) override { return nullptr; }
};

// An action during which its owner cannot be hit; ending or cancelling it makes the owner hittable again.
class HitProtectedAction : public ActionBase {
public:
    HitProtectedAction(ActionType actionType, float duration, Character& owner,
                       CharacterAnimationController& animationController)
        : ActionBase(actionType, duration, &animationController), _owner(owner) {}

    void Update(Stage*, float, float) override {}
    std::unique_ptr<ActionBase> End(Stage* stage) override;
    bool Cancel(Stage* stage) override;

protected:
    // What follows once the action has run its time; none for idle.
    virtual std::unique_ptr<ActionBase> Next() { return nullptr; }

    Character& _owner;
};

class AppearingAction final : public HitProtectedAction {
public:
    AppearingAction(float appearingDuration, Character& owner, CharacterAnimationController& animationController)
        : HitProtectedAction(ActionType::Appearing, appearingDuration, owner, animationController) {}

    void Begin(Stage* stage, float now) override;

protected:
    std::unique_ptr<ActionBase> Next() override;
};

class SummonedAction final : public HitProtectedAction {
public:
    SummonedAction(CharacterAnimationController& animationController, Character& owner, float summonTime)
        : HitProtectedAction(ActionType::Summoned, summonTime, owner, animationController) {}

    void Begin(Stage* stage, float now) override;

protected:
    std::unique_ptr<ActionBase> Next() override;
};

class DeadAction final : public HitProtectedAction {
public:
    DeadAction(Vec2 hitVector, Character& owner, CharacterAnimationController& animationController)
        : HitProtectedAction(ActionType::Dead, -1, owner, animationController), _hitVector(hitVector) {}

    void Begin(Stage* stage, float now) override;

private:
    Vec2 _hitVector;
};

// Counts as dead: a disappearing character is hit and removed like a dead one.
class DisappearingAction final : public HitProtectedAction {
public:
    DisappearingAction(Character& owner, CharacterAnimationController& animationController)
        : HitProtectedAction(ActionType::Dead, -1, owner, animationController) {}

    void Begin(Stage* stage, float now) override;
};

}  // namespace Vexel
