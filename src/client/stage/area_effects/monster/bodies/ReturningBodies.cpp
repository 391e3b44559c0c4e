/*
 * Moves three sorts of bodies out and back, each by its own rule. The returning body is stepped by
 * its speed and reversed at a wall, while the two boomerangs compute their position from the clock
 * or from an angle and set it directly. Each Initialize fixes the end time, or what it is derived
 * from, and the matching UpdateLogic relies on it. The boomerangs keep the heroes already hit in
 * _hittedCharacters, and when that list is emptied decides how often a hero can be hit again.
 */
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"

#include <numbers>

#include "client/stage/characters/Character.h"

namespace Vexel {
namespace {

// A unit vector, or none where the two points are one.
Vec2 UnitFromTo(Vec2 from, Vec2 to) {
    const Vec2 between = to - from;
    // Points closer than 1e-5 count as one, which avoids normalizing a vector with almost no
    // length. From (0, 0) to (3, 4) the result is (0.6, 0.8).
    return between.Magnitude() <= 1e-5f ? Vec2{} : between.Normalized();
}

}  // namespace

void ReturningAreaEffectObject::Initialize(const MonsterBodyParameters& parameters) {
    InitializeBody(parameters);
    // Kept as given: the speed is along it.
    _flight.Direction = parameters.MovingDirection;
    _startPosition = parameters.StartPosition;
    _isHitted = false;
    // Limits a flight that meets no wall to ten seconds; a wall replaces this time with that of
    // the way back.
    _endAt = Now() + 10;
}

void ReturningAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    Move(deltaTime);
    if (StopAtWalls() != MonsterBodies::Wall::None) {
        _flight.Direction = -_flight.Direction;
        // The way back takes distance over speed: 24 units from the start at speed 8 leave 3
        // seconds. A speed of 0 ends the body now instead of dividing by zero.
        _endAt = _flight.Speed > 0 ? Now() + Distance(Position(), _startPosition) / _flight.Speed : Now();
        // A picture that does not spin is turned round once to point back; a spinning one needs no
        // turn.
        if (_flight.RotatingSpeed == 0)
            _bodyImage.Spin(180);
    }
    SpinIfSpinning(deltaTime);
    HitOnTheWay(stage, deltaTime, _isHitted);
}

void BoomerangAreaEffectObject::Initialize(const BoomerangParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.StartPosition,
                    .RotatingSpeed = parameters.RotatingSpeed,
                    .Damage = parameters.Damage},
                   false);
    _use = parameters;
    _startTimeAt = Now();
    // For a duration of 2 the body turns at 1.2 seconds and ends at 2.
    _tuneTimeAt = _startTimeAt + 0.6f * parameters.Duration;
    _endTimeAt = _startTimeAt + parameters.Duration;
    // The list of hit heroes is emptied at the turn, which allows a second hit on the way back.
    _hittedClearAt = _tuneTimeAt;
    // A throw onto its own start point has no way to face.
    _startToEndDirect = UnitFromTo(parameters.StartPosition, parameters.EndPosition);
}

void BoomerangAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    const float now = Now();
    const float duration = _use.Duration;
    Vec2 next;
    Vec2 facing;
    if (now <= _tuneTimeAt) {
        const float u = duration > 0 ? Clamp01((now - _startTimeAt) / (0.6f * duration)) : 1;
        // Cubic ease-out: halfway through this leg, u = 0.5 gives 0.875, so most of the way is
        // already covered. The speed falls to zero at the end point, where the return also starts
        // from zero, so the turn has no jerk.
        const float eased = 1 - (1 - u) * (1 - u) * (1 - u);
        next = _use.StartPosition + (_use.EndPosition - _use.StartPosition) * eased;
        facing = _startToEndDirect;
    } else {
        // The return has its own 0 to 1 scale over the last 40 %; v = 0.5 gives 0.125 of the way
        // back. A duration of 0 goes straight to 1 and avoids the division.
        const float v = duration > 0 ? Clamp01((now - _tuneTimeAt) / (0.4f * duration)) : 1;
        next = _use.EndPosition + (_use.StartPosition - _use.EndPosition) * (v * v * v);
        facing = -_startToEndDirect;
    }
    if (_use.RotatingSpeed == 0) {
        if (facing != Vec2{})
            _bodyImage.Face(facing);
    } else {
        _bodyImage.Spin(_use.RotatingSpeed * deltaTime);
    }
    if (now > _hittedClearAt) {
        _hittedCharacters.clear();
        // Takes the place of the turn time so that the list is not emptied again on every later
        // frame.
        _hittedClearAt = MonsterBodies::Disarmed;
    }
    HitCircleOncePerPeriod(stage);
    GetNode().SetPosition(next);
}

void CircleBoomerangObject::Initialize(const CircleBoomerangParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.StartPosition,
                    .Damage = parameters.Damage},
                   false);
    _bodyRotatingSpeed = parameters.BodyRotatingSpeed;
    _isMoveRight = parameters.IsMoveRight;
    // The start and the target lie opposite each other on the circle. From (0, 0) to (4, 0) the
    // centre is (2, 0) and the radius 2, so angle 0 is the start and 180 the target.
    _circleCenter = (parameters.StartPosition + parameters.TargetPosition) / 2;
    _circleRadius = Distance(parameters.StartPosition, parameters.TargetPosition) / 2;
    _directionTargetToStartPos = UnitFromTo(parameters.TargetPosition, parameters.StartPosition);
    _currentDegree = 0;
    // One lap's circumference over the speed: radius 2 at speed 4 takes about 3.14 seconds. A
    // speed of 0 gives no lifetime.
    _lifeTime = parameters.MoveSpeed > 0 ? _circleRadius * 2 * std::numbers::pi_v<float> / parameters.MoveSpeed : 0;
    // A circle of no size is done at once; it must not spin at an endless speed.
    _degreeSpeed = _lifeTime > 0 ? 360 / _lifeTime : 0;
    _lastClearedHittedCharactersAt = 0;
}

void CircleBoomerangObject::UpdateLogic(Stage& stage, float deltaTime) {
    _currentDegree += (_isMoveRight ? 1 : -1) * _degreeSpeed * deltaTime;
    // Worked out afresh from the angle, so rounding does not pull the body off its circle.
    const Vec2 next = _circleCenter + _directionTargetToStartPos.Rotated(_currentDegree) * _circleRadius;
    if (_bodyRotatingSpeed == 0) {
        // Must run before SetPosition, as the facing comes from the step between the old and the
        // new point.
        if (next != Position())
            _bodyImage.Face(next - Position());
    } else {
        _bodyImage.Spin(_bodyRotatingSpeed * deltaTime);
    }
    GetNode().SetPosition(next);
    if (Now() > _lastClearedHittedCharactersAt) {
        _hittedCharacters.clear();
        // Despite its name the field holds the next time to clear: after clearing at 10.0, the
        // list stays until the first frame past 10.5.
        _lastClearedHittedCharactersAt = Now() + AttackPeriod;
    }
    HitCircleOncePerPeriod(stage);
}

ReturningAreaEffectObject& CreateReturningAreaEffectObject(Stage& stage, const MonsterBodyParameters& parameters) {
    return MonsterBodies::CreateBody<ReturningAreaEffectObject>(stage, parameters.Type, parameters);
}

BoomerangAreaEffectObject& CreateBoomerangAreaEffectObject(Stage& stage, const BoomerangParameters& parameters) {
    return MonsterBodies::CreateBody<BoomerangAreaEffectObject>(stage, parameters.Type, parameters);
}

BoomerangObject& CreateBoomerangObject(Stage& stage, const BoomerangParameters& parameters) {
    // Same flight code as above; only the class of the body made differs.
    return MonsterBodies::CreateBody<BoomerangObject>(stage, parameters.Type, parameters);
}

CircleBoomerangObject& CreateCircleBoomerangObject(Stage& stage, const CircleBoomerangParameters& parameters) {
    return MonsterBodies::CreateBody<CircleBoomerangObject>(stage, parameters.Type, parameters);
}

}  // namespace Vexel
