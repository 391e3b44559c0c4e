/*
 * Runs the life of a character's action and defines the simple ones. Once the controller is built,
 * Replace is the one path by which a new action takes over, whether Update found the old one out
 * of time or ChangeTo cut it short, and it keeps the owner's dead flag and the death count in
 * step. The old action is ended or cancelled before the new one begins, so its cleanup cannot undo
 * what the new one sets up; hit protection depends on that order.
 */
#include "client/stage/characters/actions/ActionBase.h"

#include <atomic>

#include "client/stage/characters/Character.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/actions/Deaths.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void ActionBase::InitializeBase(ActionType actionType, float duration,
                                CharacterAnimationController* animationController) {
    if (_isInitialized)
        throw LogicErrorException("액션이 이미 초기화되었는데 다시 초기화가 요청되었습니다.");
    _actionType = actionType;
    _duration = duration < 0 ? INFINITE : duration;
    _animationController = animationController;
    _isInitialized = true;
}

void ActionBase::Begin(Stage*, float now) {
    if (!_isInitialized)
        throw LogicErrorException("액션이 초기화되지 않고 시작되었습니다.");
    _begunAt = now;
    // The sentinel is copied, not added to, so `now >= EndAt()` stays false for an infinite action
    // and the controller does not end it by time.
    _endAt = _duration == INFINITE ? INFINITE : now + _duration;
}

bool ActionBase::Cancel(Stage*) {
    if (_isCanceled)
        return false;
    _isCanceled = true;
    return true;
}

CharacterActionController::CharacterActionController(CharacterAnimationController& animationController,
                                                     bool& ownerIsDead)
    : _animationController(animationController),
      _ownerIsDead(ownerIsDead),
      _currentAction(std::make_unique<IdleAction>(animationController)) {
    // The first idle action does not pass through Replace, so the flag is set here. Its Begin
    // plays animations at once, with a null stage, so the animation controller must already be
    // usable.
    _ownerIsDead = false;
    _currentAction->Begin(nullptr, GameTime::Now());
}

CharacterActionController::~CharacterActionController() = default;

void CharacterActionController::Update(Stage* stage) {
    // Freed before any action code of this update runs, when the action that asked for its own
    // replacement has long returned.
    _retired.clear();
    const float now = GameTime::Now();
    _currentAction->Update(stage, GameTime::Delta(), now);
    // Read after Update, since an action may call ChangeTo from there; the end time checked is
    // then the new action's.
    ActionBase& current = *_currentAction;
    if (now >= current.EndAt()) {
        std::unique_ptr<ActionBase> next = current.End(stage);
        if (!next)
            next = std::make_unique<IdleAction>(_animationController);
        Replace(std::move(next));
        _currentAction->Begin(stage, now);
    }
}

void CharacterActionController::ChangeTo(Stage* stage, std::unique_ptr<ActionBase> nextAction) {
    // Overrides of Cancel must reach ActionBase::Cancel, which sets the flag this loop waits for.
    // `nextAction` must not be null, because Replace asks for its type.
    while (!_currentAction->IsCanceled())
        _currentAction->Cancel(stage);
    // The old action may be the caller, so it is freed at the next update.
    Replace(std::move(nextAction));
    _currentAction->Begin(stage, GameTime::Now());
}

namespace {
std::atomic<std::uint64_t> deathsSoFar{0};
}

std::uint64_t CharacterDeathsSoFar() {
    return deathsSoFar.load(std::memory_order_relaxed);
}

void CharacterActionController::Replace(std::unique_ptr<ActionBase> next) {
    _retired.push_back(std::exchange(_currentAction, std::move(next)));
    // The exchange stores the new state and yields the old one, so only a change from alive to
    // dead counts: idle to dead adds one, dead to dead adds none.
    if (!std::exchange(_ownerIsDead, IsDead()) && _ownerIsDead)
        deathsSoFar.fetch_add(1, std::memory_order_relaxed);
}

void IdleAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _animationController->PlayIdleAttackActionInfinitely();
    if (_animationController->IsPlayingMovement())
        _animationController->StopMovement();
}

void StunAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _animationController->PlayIdleAttackActionInfinitely();
    if (_animationController->IsPlayingMovement())
        _animationController->StopMovement();
}

std::unique_ptr<ActionBase> HitProtectedAction::End(Stage*) {
    _owner.UnsetImmuneToHit();
    return Next();
}

bool HitProtectedAction::Cancel(Stage* stage) {
    // A repeated cancel stops here; otherwise it could strip the protection that a later action
    // has given the same owner.
    if (!ActionBase::Cancel(stage))
        return false;
    _owner.UnsetImmuneToHit();
    return true;
}

std::unique_ptr<ActionBase> AppearingAction::Next() {
    return std::make_unique<IdleAction>(*_animationController);
}

std::unique_ptr<ActionBase> SummonedAction::Next() {
    return std::make_unique<IdleAction>(*_animationController);
}

void AppearingAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _owner.SetImmuneToHit();
    _animationController->PlayAppear(Duration());
}

void SummonedAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    if (_animationController->AppearAnimationDuration() > 0)
        _animationController->PlayAppear(Duration());
    else
        _animationController->PlayIdleAttackActionInfinitely();
    _owner.SetImmuneToHit();
}

void DeadAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _owner.ForceKnockBack(_hitVector, Character::DeadForceConversionRate);
    _owner.SetImmuneToHit();
    // A hit vector of almost no length has no usable direction, so the body keeps its facing;
    // otherwise it turns against the blow.
    if (_hitVector.SqrMagnitude() >= 1e-10f)
        _animationController->UpdateBodyDirectionByMoveDirection(-_hitVector);
    _animationController->StopAllAndPlayDead();
    _owner.ShowShadow(false);
}

void DisappearingAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _owner.SetImmuneToHit();
    _animationController->PlayDisappear();
    _owner.ShowShadow(false);
}

}  // namespace Vexel
