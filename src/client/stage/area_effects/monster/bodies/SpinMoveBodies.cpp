/*
 * Advances bodies along a spiral and places them by absolute position. Begin sets up the body and
 * its spiral, then each frame SpinAbout steps the spiral about a centre, turns the picture and
 * moves the body, after which the hit test runs at the new point. The classes differ in that
 * centre, in how the limits apply and in what happens to _hittedCharacters: it ends the plain
 * spinner, while the other two empty it to hit again.
 */
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"

#include <cmath>

#include "client/stage/characters/Character.h"

namespace Vexel {

// Negating both radius and angle flips the path left to right about the centre: radius 2 at angle
// 0 lies at (-2, 0), and its mirror at (2, 0). The limits stay positive, so a mirrored spiral
// needs the two-sided limits in Step to be held at all.
SpiralParameters SpiralParameters::Mirrored() const {
    SpiralParameters mirrored = *this;
    mirrored.StartRadius = -StartRadius;
    mirrored.StartAngle = -StartAngle;
    mirrored.RadiusUpSpeed = -RadiusUpSpeed;
    mirrored.AngleUpSpeed = -AngleUpSpeed;
    mirrored.RadiusUpAcceleration = -RadiusUpAcceleration;
    mirrored.AngleUpAcceleration = -AngleUpAcceleration;
    return mirrored;
}

Vec2 MonsterBodies::SpiralPoint(Vec2 centre, float radius, float angle, Vec2 offset) {
    // Angle 0 with a positive radius lies to the left of the centre; radius 2 at 180 degrees is 2
    // to the right.
    return centre + Vec2{-radius, 0}.Rotated(angle) + offset.Rotated(angle);
}

void MonsterBodies::Spiral::Start(const SpiralParameters& values) {
    // A copy of its own, since Step changes the speeds in it as the spiral accelerates.
    Values = values;
    Radius = NextRadius = values.StartRadius;
    Angle = NextAngle = values.StartAngle;
}

void MonsterBodies::Spiral::Step(float deltaTime, bool limitsBothWays) {
    SpiralParameters& v = Values;
    Radius += v.RadiusUpSpeed * deltaTime;
    Angle += v.AngleUpSpeed * deltaTime;
    // A look ahead by one more step at the same speed, used only to find which way the picture
    // faces.
    NextRadius = Radius + v.RadiusUpSpeed * deltaTime;
    NextAngle = Angle + v.AngleUpSpeed * deltaTime;
    // Speeds grow after the position has used them: with a step of 0.1, radius 1, speed 3 and
    // acceleration 1 give radius 1.3 now and speed 3.1 for the next frame.
    v.RadiusUpSpeed += v.RadiusUpAcceleration * deltaTime;
    v.AngleUpSpeed += v.AngleUpAcceleration * deltaTime;
    if (limitsBothWays) {
        const float maxRadius = std::abs(v.MaxRadius), maxRadiusSpeed = std::abs(v.MaxRadiusUpSpeed),
                    maxAngleSpeed = std::abs(v.MaxAngleUpSpeed);
        // A mirrored spiral grows into negative radii, so -6.2 with a limit of 6 is held at -6.
        // The angle itself has no limit, only its speed.
        Radius = Clamp(Radius, -maxRadius, maxRadius);
        v.RadiusUpSpeed = Clamp(v.RadiusUpSpeed, -maxRadiusSpeed, maxRadiusSpeed);
        v.AngleUpSpeed = Clamp(v.AngleUpSpeed, -maxAngleSpeed, maxAngleSpeed);
    } else {
        // Holds from above only: a radius of -7 passes a limit of 6 unchanged.
        Radius = std::min(Radius, v.MaxRadius);
        v.RadiusUpSpeed = std::min(v.RadiusUpSpeed, v.MaxRadiusUpSpeed);
        v.AngleUpSpeed = std::min(v.AngleUpSpeed, v.MaxAngleUpSpeed);
    }
}

void SpinMoveObject::Begin(const SpinMoveParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .Alliance = parameters.Alliance,
                    .MadeBy = parameters.MadeBy,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.StartPosition,
                    .Damage = parameters.Damage,
                    .LifeTime = parameters.LifeTime,
                    .BodyImagePath = parameters.BodyPath},
                   false);
    _spiral.Start(parameters.Spiral);
    _startPosition = parameters.StartPosition;
    _isHit = false;
    // InitializeBody was given the centre; this puts the body on its spiral before the first
    // update.
    GetNode().SetPosition(
        MonsterBodies::SpiralPoint(_startPosition, _spiral.Radius, _spiral.Angle, _spiral.Values.OffsetPosition));
}

void SpinMoveObject::Initialize(const SpinMoveParameters& parameters) {
    Begin(parameters);
}

void SpinMoveObject::SpinAbout(Vec2 centre, float deltaTime, bool limitsBothWays) {
    _spiral.Step(deltaTime, limitsBothWays);
    const Vec2 offset = _spiral.Values.OffsetPosition;
    const Vec2 point = MonsterBodies::SpiralPoint(centre, _spiral.Radius, _spiral.Angle, offset);
    const Vec2 next = MonsterBodies::SpiralPoint(centre, _spiral.NextRadius, _spiral.NextAngle, offset);
    if (_spiral.Values.BodyRotatingSpeed != 0)
        _bodyImage.Spin(_spiral.Values.BodyRotatingSpeed * deltaTime);
    else if (next != point)
        _bodyImage.Face(next - point);
    GetNode().SetPosition(point);
}

void SpinMoveObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    SpinAbout(_startPosition, deltaTime, true);
    HitCircleOncePerPeriod(stage);
    // Anyone in the list ends the body through IsAlive. Nothing here empties the list during the
    // flight.
    if (!_hittedCharacters.empty())
        _isHit = true;
}

void SpinMoveMultiHitObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    _attackPeriod = HittedCharactersClearPeriod;
    // Comes before the hit test, so a hero freed by the turn of the period can be hit in the same
    // frame.
    ClearHitsWhenPeriodTurns(true);
    SpinAbout(_startPosition, deltaTime, true);
    HitCircleOncePerPeriod(stage);
}

void MonsterInfinitySpinBladeObject::Initialize(const SpinMoveParameters& parameters) {
    Begin(parameters);
    _hittedCharactersClearAt = 0;
    // StartPosition is an offset from the owner here, so the place set by Begin is replaced with
    // one relative to the owner. The first update then moves the blade out to its spiral.
    if (const Character* owner = Owner())
        GetNode().SetPosition(owner->CenterPos() + parameters.StartPosition);
}

void MonsterInfinitySpinBladeObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    // The blades circle the boss where it stands now.
    SpinAbout((Owner() ? Owner()->CenterPos() : Vec2{}) + _startPosition, deltaTime, false);
    // This field holds the time of the last clearing, so a hero who stays in reach can be hit
    // again after a little over a quarter of a second.
    if (Now() > _hittedCharactersClearAt + 0.25f) {
        _hittedCharacters.clear();
        _hittedCharactersClearAt = Now();
    }
    HitCircleOncePerPeriod(stage);
}

SpinMoveObject& CreateSpinMoveObject(Stage& stage, const SpinMoveParameters& parameters) {
    // A given picture path selects the generic kind and overrides Type; Type counts only when the
    // path is empty.
    const AreaEffectType type = parameters.BodyPath.empty() ? parameters.Type : AreaEffectType::SpinMoveObject;
    return MonsterBodies::CreateBody<SpinMoveObject>(stage, type, parameters);
}

SpinMoveMultiHitObject& CreateSpinMoveMultiHitObject(Stage& stage, const SpinMoveParameters& parameters) {
    // The kind is fixed, so parameters.Type has no say in it.
    return MonsterBodies::CreateBody<SpinMoveMultiHitObject>(stage, AreaEffectType::SpinMoveMultiHitObject, parameters);
}

MonsterInfinitySpinBladeObject& CreateMonsterInfinitySpinBladeObject(Stage& stage,
                                                                     const SpinMoveParameters& parameters) {
    return MonsterBodies::CreateBody<MonsterInfinitySpinBladeObject>(
        stage, AreaEffectType::MonsterInfinitySpinBladeObject, parameters);
}

}  // namespace Vexel
