/*
 * Moves monster bodies through a rectangle frame by frame, turning them at its walls and testing
 * them against characters. Initialize hands the shared part of the parameters to InitializeBody
 * first and then sets the fields of its own trait, since bodies are pooled and used again. Bodies
 * that mirror off the walls test their hits before they move and go no further if a hit ended
 * them. The homing ones move and re-aim first, then test the circle at the place they have
 * reached.
 */
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"

#include <algorithm>
#include <cmath>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"

namespace Vexel {
namespace {

using MonsterBodies::Wall;

Vec2 PositionOf(const Character* character, Vec2 otherwise) {
    return character ? character->Pos() : otherwise;
}

}  // namespace

void ReflectionAreaEffectMultiHitObject::Initialize(const MultiHitBodyParameters& parameters) {
    InitializeBody(parameters.Body);
    _leftHitChances = parameters.HitChances;
    _isDisappearOnOwnerDied = parameters.IsDisappearOnOwnerDead;
}

bool ReflectionAreaEffectMultiHitObject::IsAlive() const {
    return !IsPastLifeTime() && _leftHitChances > 0 && !(_isDisappearOnOwnerDied && IsOwnerDead());
}

void ReflectionAreaEffectMultiHitObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    ClearHitsWhenPeriodTurns(true);
    HitMovingOncePerPeriod(stage, deltaTime);
    if (!IsAlive())
        return;
    Move(deltaTime);
    MirrorOffWalls();
    SpinIfSpinning(deltaTime);
}

void ExpandingReflectionMultiHitAreaEffectObject::Initialize(const ExpandingBodyParameters& parameters) {
    InitializeBody(parameters.Body);
    _leftHitChances = parameters.HitChances;
    _expandingSpeed = std::max(parameters.RadiusExpandingSpeed, 0.0f);
    // Needs the start radius that InitializeBody has set. Without this floor the std::min in
    // UpdateLogic would shrink the body: a start radius of 2 with MaxRadius left at 0 gives 2
    // here, so the body keeps its size.
    _maxRadius = std::max(parameters.MaxRadius, _radius);
    ScaleToRadius();
}

bool ExpandingReflectionMultiHitAreaEffectObject::IsAlive() const {
    return !IsPastLifeTime() && _leftHitChances > 0;
}

void ExpandingReflectionMultiHitAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    ClearHitsWhenPeriodTurns(true);
    HitMovingOncePerPeriod(stage, deltaTime);
    if (!IsAlive())
        return;
    // Growth follows the hit test, so a frame's hits use the radius of the frame before. From 1 at
    // speed 2 up to 1.5, frames of 0.1 s give 1.2, 1.4 and then 1.5.
    _radius = std::min(_radius + _expandingSpeed * deltaTime, _maxRadius);
    ScaleToRadius();
    Move(deltaTime);
    MirrorOffWalls();
    SpinIfSpinning(deltaTime);
}

void IgnitingReflectiveAreaEffectObject::Initialize(const IgnitingBodyParameters& parameters) {
    InitializeBody(parameters.Body);
    _isHitted = false;
    _burnDamage = parameters.BurnDamage;
    _burnDuration = parameters.BurnDuration;
}

void IgnitingReflectiveAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    // The first lambda reads the _isHitted that the second one sets, so its answer turns false
    // within the test as soon as one character is hit.
    HitTestMoving(
        deltaTime, [this] { return IsAlive(); },
        [&](Character& character) {
            HitCharacter(stage, character);
            if (StatusEffect* burn = character.StatusEffects().AddOrUpdateStatusEffectThrottled(
                    stage, character, StatusEffectType::Burn, EnumName(StatusEffectType::Burn),
                    BURN_UPDATE_THRESHOLD_TIME, _burnDuration, Now(), _burnDamage, 0))
                burn->RememberMaker(MadeBy());
            _isHitted = true;
        });
    if (!IsAlive())
        return;
    Move(deltaTime);
    MirrorOffWalls();
    SpinIfSpinning(deltaTime);
}

void TargetDetectionReflectionAreaEffectObject::Initialize(const TargetDetectionBodyParameters& parameters) {
    InitializeBody(parameters.Body);
    _originMovingSpeed = parameters.Body.MovingSpeed;
    _detectionInterval = parameters.DetectionInterval;
    _detectionDelay = parameters.DetectionDelay;
    _boostSpeed = parameters.BoostSpeed;
    _speedReturnRate = std::abs(parameters.SpeedReturnRate);
    _isHitted = false;
    _isDetecting = false;
    // The lowest float puts the first window in the past, so the first update schedules the real
    // one from its own time rather than from the creation. As _isDetecting is false then, that
    // update gives no boost.
    _detectingStartAt = _detectingEndAt = std::numeric_limits<float>::lowest();
    ScaleToRadius();
}

void TargetDetectionReflectionAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    HitOnTheWay(stage, deltaTime, _isHitted);
    if (!IsAlive())
        return;
    const float now = Now();
    // One window is planned at a time. With an interval of 2 and a delay of 0.5, a first update at
    // 10 s plans aiming from 12 to 12.5; the first frame after 12.5 plans the next window and
    // releases the dash.
    if (now > _detectingEndAt) {
        _detectingStartAt = now + _detectionInterval;
        _detectingEndAt = _detectingStartAt + _detectionDelay;
        // Only a window in which the body really aimed ends in a boost. If a long frame jumps from
        // 11.9 to 12.6 over that window, the body flies on without one.
        if (_isDetecting)
            _flight.Speed = _boostSpeed;
        _isDetecting = false;
    }
    if (now > _detectingStartAt) {
        _isDetecting = true;
        // Aiming is renewed in each frame of the window, so the dash goes to where the target was
        // in the last of them. Without a target, or right on top of it, the vector is zero and the
        // old direction stays.
        const Vec2 toTarget = (_target ? _target->CenterPos() : Position()) - Position();
        if (toTarget.SqrMagnitude() > 0)
            _flight.Direction = toTarget.Normalized();
    }
    if (!_isDetecting) {
        const float step = _speedReturnRate * deltaTime;
        // Works from either side and stops at the start speed, so a boost below it speeds up
        // instead. It runs before Move: a boost of 12 with a start speed of 4, a rate of 8 and a
        // frame of 0.1 s first moves at 11.2.
        _flight.Speed = _flight.Speed > _originMovingSpeed ? std::max(_flight.Speed - step, _originMovingSpeed)
                                                           : std::min(_flight.Speed + step, _originMovingSpeed);
        Move(deltaTime);
    }
    MirrorOffWalls();
    SpinIfSpinning(deltaTime);
}

void ReflectionHomingAreaEffectObject::Initialize(const HomingBodyParameters& parameters) {
    InitializeBody(parameters.Body, false);
    _attackPeriod = parameters.AttackPeriod;
    // Typed kinds never end with their owner.
    _isDisappearOnOwnerDead = PoolKey() == AreaEffectType::ReflectionHomingObject && parameters.IsDisappearOnOwnerDead;
}

bool ReflectionHomingAreaEffectObject::IsAlive() const {
    return !IsPastLifeTime() && !(_isDisappearOnOwnerDead && IsOwnerDead());
}

void ReflectionHomingAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    Move(deltaTime);
    ReAimOffWalls(PositionOf(_target.Get(), Position()));
    FaceOrSpin(deltaTime);
    ClearHitsWhenPeriodTurns(false);
    HitCircleOncePerPeriod(stage);
}

void SpecialOperationsSoldierHardReflectionHomingObject::Initialize(const MonsterBodyParameters& parameters) {
    InitializeBody(parameters, false);
    _isHit = false;
}

void SpecialOperationsSoldierHardReflectionHomingObject::UpdateLogic(Stage& stage, float deltaTime) {
    Move(deltaTime);
    ReAimOffWalls(PositionOf(_target.Get(), Position()));
    FaceOrSpin(deltaTime);
    HitCircleOncePerPeriod(stage);
    // The set serves as the hit flag, which works because this method does not call
    // ClearHitsWhenPeriodTurns as the other homing bodies do. It is read after the circle test, so
    // the characters hit in that frame are dealt with before the body ends.
    if (!_hittedCharacters.empty())
        _isHit = true;
}

void ReflectionHomingBoomerangObject::Initialize(const BoomerangBodyParameters& parameters) {
    // A spinning boomerang's picture is not turned to its way.
    InitializeBody(parameters.Body, parameters.Body.RotatingSpeed == 0);
    _reflectionCount = parameters.ReflectionCount;
    _attackPeriod = parameters.AttackPeriod;
    _currentReflectionCount = 0;
    _isAlive = true;
}

// The count of wall contacts chooses between two phases. With ReflectionCount 2 the first contact
// aims at the target, the second at the owner, and from the next frame on the else branch steers;
// with 0 the body goes home from its first frame. IsAlive does not look at the lifetime.
void ReflectionHomingBoomerangObject::UpdateLogic(Stage& stage, float deltaTime) {
    Node& node = GetNode();
    if (_currentReflectionCount < _reflectionCount) {
        Move(deltaTime);
        Vec2 position = node.Position();
        if (MonsterBodies::ClampToWall(_flight.MoveRect, position) != Wall::None) {
            ++_currentReflectionCount;
            // The last contact sends it home.
            const Vec2 aimAt = _currentReflectionCount >= _reflectionCount ? (Owner() ? Owner()->CenterPos() : position)
                                                                           : PositionOf(_target.Get(), position);
            node.SetPosition(position);
            const Vec2 toAim = aimAt - position;
            _flight.Direction = toAim.Magnitude() <= 0.00001f ? Vec2{} : toAim.Normalized();
            if (_flight.RotatingSpeed == 0 && _flight.Direction != Vec2{})
                _bodyImage.Face(_flight.Direction);
        }
    } else if (Owner()) {
        const Vec2 home = Owner()->CenterPos();
        const Vec2 toHome = home - node.Position();
        const float distance = toHome.Magnitude();
        if (distance > 0)
            _flight.Direction = toHome / distance;
        const float step = _flight.Speed * deltaTime;
        // Landing exactly on the owner keeps the body from flying past. With a speed of 10 and a
        // frame of 0.1 s, a body 0.6 away goes straight home, while one 3 away comes to 2.
        node.SetPosition(distance < step ? home : node.Position() + _flight.Direction * step);
        if (Distance(node.Position(), home) < _radius)
            _isAlive = false;
    }
    SpinIfSpinning(deltaTime);
    ClearHitsWhenPeriodTurns(false);
    HitCircleOncePerPeriod(stage);
}

void ReactiveReflectionAreaEffectObject::Initialize(ReactiveBodyParameters parameters) {
    InitializeBody(parameters.Body);
    // InitializeBody has to read Body before this move takes the struct over.
    _handlers = std::move(parameters);
    _isHitted = false;
    _isFinished = false;
    ScaleToRadius();
}

void ReactiveReflectionAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    HitTestMoving(
        deltaTime, [this] { return IsAlive(); },
        [&](Character& character) {
            HitCharacter(stage, character);
            // Emptying the slot before the call means the handler fires at most once per use, even
            // if several characters are touched in a frame. It runs before _isHitted is set, so
            // this hit does not yet show in IsAlive.
            if (auto onHit = std::exchange(_handlers.OnHitCharacter, {}))
                onHit(stage, character, *this);
            _isHitted = true;
        });
    if (IsPastLifeTime()) {
        if (_handlers.OnFinished)
            _handlers.OnFinished(stage, *this);
        _isFinished = true;
    }
    if (!IsAlive())
        return;
    Move(deltaTime);
    Vec2 position = GetNode().Position();
    const Wall wall = MonsterBodies::ClampToWall(_flight.MoveRect, position);
    if (wall != Wall::None) {
        const Vec2 normal = MonsterBodies::WallNormal(wall);
        // The handler finds the mirrored direction already in place and may change it, but the
        // clamped position is written only afterwards and replaces one the handler sets.
        _flight.Direction = MonsterBodies::Mirror(_flight.Direction, normal);
        if (_handlers.OnReflected)
            _handlers.OnReflected(stage, *this, normal);
        GetNode().SetPosition(position);
    }
    FaceOrSpin(deltaTime);
}

void ReactiveReflectionAreaEffectObject::PuttingBackToPool() {
    MovingMonsterBody::PuttingBackToPool();
    // The handlers own whatever they captured, so an idle body in the pool would keep all of it
    // alive.
    _handlers = {};
}

void ReactiveReflectionHomingAreaEffectObject::Initialize(ReactiveHomingBodyParameters parameters) {
    InitializeBody(parameters.Body);
    _attackPeriod = parameters.AttackPeriod;
    _handlers = std::move(parameters);
    _isFinished = false;
    ScaleToRadius();
}

void ReactiveReflectionHomingAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    Move(deltaTime);
    Vec2 position = GetNode().Position();
    const Wall wall = MonsterBodies::ClampToWall(_flight.MoveRect, position);
    if (wall != Wall::None) {
        const Vec2 toAim = PositionOf(_target.Get(), position) - position;
        // The handler sees the raw vector to the target; it is normalized only after the call,
        // which also replaces any direction the handler sets. With the target 3 right and 4 up,
        // the handler reads (3, 4) and the flight goes on with (0.6, 0.8).
        _flight.Direction = toAim;
        if (_handlers.OnReflected)
            _handlers.OnReflected(stage, *this, MonsterBodies::WallNormal(wall));
        GetNode().SetPosition(position);
        _flight.Direction = toAim.Magnitude() <= 0.00001f ? Vec2{} : toAim.Normalized();
    }
    FaceOrSpin(deltaTime);
    ClearHitsWhenPeriodTurns(false);
    if (HitCircleOncePerPeriod(stage) && _handlers.OnHitCharacter)
        _handlers.OnHitCharacter(stage, *this);
    if (IsPastLifeTime()) {
        if (auto onFinished = std::exchange(_handlers.OnFinished, {}))
            onFinished(stage, *this);
        _isFinished = true;
    }
}

void ReactiveReflectionHomingAreaEffectObject::PuttingBackToPool() {
    MovingMonsterBody::PuttingBackToPool();
    _handlers = {};
}

ReflectionAreaEffectMultiHitObject& CreateReflectionAreaEffectMultiHitObject(Stage& stage,
                                                                             const MultiHitBodyParameters& parameters) {
    return MonsterBodies::CreateBody<ReflectionAreaEffectMultiHitObject>(
        stage, AreaEffectType::ReflectionMultiHitObject, parameters);
}

ExpandingReflectionMultiHitAreaEffectObject& CreateExpandingReflectionMultiHitAreaEffectObject(
    Stage& stage, const ExpandingBodyParameters& parameters) {
    return MonsterBodies::CreateBody<ExpandingReflectionMultiHitAreaEffectObject>(
        stage, AreaEffectType::ExpandingReflectionMultiHitAreaEffectObject, parameters);
}

IgnitingReflectiveAreaEffectObject& CreateIgnitingReflectiveObject(Stage& stage,
                                                                   const IgnitingBodyParameters& parameters) {
    return MonsterBodies::CreateBody<IgnitingReflectiveAreaEffectObject>(
        stage, AreaEffectType::IgnitingReflectiveAreaEffectObject, parameters);
}

TargetDetectionReflectionAreaEffectObject& CreateTargetDetectionReflectionAreaEffectObject(
    Stage& stage, const TargetDetectionBodyParameters& parameters) {
    return MonsterBodies::CreateBody<TargetDetectionReflectionAreaEffectObject>(
        stage, AreaEffectType::TargetDetectionReflectionAreaEffectObject, parameters);
}

ReflectionHomingAreaEffectObject& CreateReflectionHomingAreaEffectObject(Stage& stage,
                                                                         const HomingBodyParameters& parameters) {
    // KindFor's choice also decides how Initialize treats IsDisappearOnOwnerDead: under a key
    // other than ReflectionHomingObject the flag is ignored.
    return MonsterBodies::CreateBody<ReflectionHomingAreaEffectObject>(
        stage, MonsterBodies::KindFor(parameters.Body, AreaEffectType::ReflectionHomingObject), parameters);
}

SpecialOperationsSoldierHardReflectionHomingObject& CreateSpecialOperationsSoldierHardReflectionHomingObject(
    Stage& stage, const MonsterBodyParameters& parameters) {
    return MonsterBodies::CreateBody<SpecialOperationsSoldierHardReflectionHomingObject>(
        stage, AreaEffectType::SpecialOperationsSoldierHardReflectionHomingObject, parameters);
}

ReflectionHomingBoomerangObject& CreateReflectionHomingBoomerangObject(Stage& stage,
                                                                       const BoomerangBodyParameters& parameters) {
    return MonsterBodies::CreateBody<ReflectionHomingBoomerangObject>(
        stage, MonsterBodies::KindFor(parameters.Body, AreaEffectType::ReflectionHomingBoomerangObject), parameters);
}

ReactiveReflectionAreaEffectObject& CreateReactiveReflectionAreaEffectObject(Stage& stage,
                                                                             ReactiveBodyParameters parameters) {
    return MonsterBodies::CreateBody<ReactiveReflectionAreaEffectObject>(
        stage, AreaEffectType::ReactiveReflectionAreaEffectObject, std::move(parameters));
}

ReactiveReflectionHomingAreaEffectObject& CreateReactiveReflectionHomingAreaEffectObject(
    Stage& stage, ReactiveHomingBodyParameters parameters) {
    return MonsterBodies::CreateBody<ReactiveReflectionHomingAreaEffectObject>(
        stage, AreaEffectType::ReactiveReflectionHomingAreaEffectObject, std::move(parameters));
}

}  // namespace Vexel
