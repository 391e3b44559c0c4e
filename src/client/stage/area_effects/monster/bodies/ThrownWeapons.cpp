/*
 * Flies and hits with the thrown weapons: circling boomerangs, a straight small axe and a hammer
 * that goes out and back. Each Initialize resets the state of a reused body, and UpdateLogic then
 * moves it and strikes through HitAround. The shared set _hittedCharacters decides who may be
 * struck again: the boomerang empties it once a period, the hammer once on turning back, the axe
 * before every test. The boomerang leaves AfterMove as a hook, which the Mjolnir variant uses to
 * fire projectiles, while the hammer calls lightning on its way out.
 */
#include "client/stage/area_effects/monster/bodies/ThrownWeapons.h"

#include <cmath>
#include <numbers>

#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "engine/tween/Ease.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// The hammer's flight out, on the tweens' own cubic curve.
float EaseOutCubic(float x) {
    return Engine::Evaluate(Engine::Ease::OutCubic, x);
}

// The weapons' hit: everyone of the other side in the circle, not pushed.
void HitAround(Stage& stage, MovingMonsterBody& body, float damage, Vec2 center, float radius,
               CombatSystem::CharacterSet& collector, const CombatSystem::CharacterSet* excepted) {
    // A body that never had an owner strikes nobody. Passing one set as both collector and
    // excepted makes a struck character immune until the caller clears the set; a null excepted
    // leaves nobody out.
    if (body.HadOwner())
        body.HitEnemiesIn(stage, CircularTargetArea(center, radius),
                          {.Damage = damage,
                           .KnockBackPivot = center,
                           .KnockBackPower = 0,
                           .HittedCharacterCollector = &collector,
                           .ExceptedCharacters = excepted});
}

}  // namespace

void CircleBoomerang::InitializeCircle(const CircleThrowParameters& parameters) {
    // Placed on its start, so that its first hit is not tested where its last use ended.
    InitializeBody({.Owner = parameters.Owner,
                    .StartPosition = parameters.StartPosition,
                    .MovingSpeed = parameters.MoveSpeed,
                    .Damage = parameters.Damage},
                   false);
    _attackPeriod = parameters.AttackPeriod;
    // The circle has the line from start to target as its diameter. Start (0, 0) and target (10,
    // 0) give pivot (5, 0) and radius 5, with the body starting on the side of the pivot away from
    // the target.
    _pivotPosition = (parameters.StartPosition + parameters.TargetPosition) / 2;
    _distanceFromPivot = Distance(parameters.StartPosition, _pivotPosition);
    _remainAngle = 360;
    _currentAngleDegree = MonsterBodies::AngleOf((parameters.StartPosition - _pivotPosition).Normalized());
    // Despite its name this holds the time of the next clearing. Zero makes it due in the first
    // update, once the clock is past 0, which drops whatever the set still holds.
    _lastClearedHittedCharactersAt = 0;
    _returnCallBack = parameters.ReturnCallBack;
    _isAlive = true;
}

void CircleBoomerang::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = Now();
    // With a period of 0.5, a clearing at 2.0 sets the next for the first update later than 2.5.
    // In between, a character already struck is passed over.
    if (_lastClearedHittedCharactersAt < now) {
        _lastClearedHittedCharactersAt = now + _attackPeriod;
        _hittedCharacters.clear();
    }
    HitAround(stage, *this, _damage, Position(), AttackRadius, _hittedCharacters, &_hittedCharacters);
    if (!_isAlive)
        return;
    MoveToCurrentPosition(deltaTime);
    // Runs after the new angle and position are set and before the end test, so the step that
    // closes the circle still gets its hook.
    AfterMove(stage);
    _bodyImage.Spin(deltaTime * SpinSpeed);
    if (_remainAngle > 0)
        return;
    // The body is marked ended and the callback moved out of the member before it is called. Code
    // run by the callback therefore finds the flight over, and nothing is left to call a second
    // time.
    _isAlive = false;
    if (auto callBack = std::exchange(_returnCallBack, nullptr))
        callBack();
}

void CircleBoomerang::MoveToCurrentPosition(float deltaTime) {
    // A throw onto its own start has no circle to fly: it is back at once.
    float step = _distanceFromPivot > 0.00001f
                     ? _flight.Speed * deltaTime / (2 * std::numbers::pi_v<float> * _distanceFromPivot) * 360
                     : _remainAngle;
    _remainAngle -= std::abs(step);
    // Cuts the last step so the body does not pass its start. With 5 degrees left and a step of
    // 11.5, _remainAngle falls to -6.5 and the step shrinks to 5; copysign makes this work for a
    // negative step as well.
    if (_remainAngle < 0)
        step -= std::copysign(-_remainAngle, step);
    _currentAngleDegree += step;
    // Computed afresh from pivot and angle rather than added to the old position, so the radius
    // does not drift over many steps.
    GetNode().SetPosition(_pivotPosition + Vec2::FromAngle(_currentAngleDegree) * _distanceFromPivot);
}

void CircleBoomerang::PuttingBackToPool() {
    // Drops an unused callback without calling it, so a pooled body does not hold on to what the
    // callback captured.
    _returnCallBack = nullptr;
    MovingMonsterBody::PuttingBackToPool();
}

void MjolnirBoomerangAreaEffectObject::Initialize(const CircleThrowParameters& parameters) {
    InitializeCircle(parameters);
    // Has to follow InitializeCircle, which sets the angle. Starting at the current angle lets the
    // first forward step fire a pair.
    _createProjectileAngleDegreeAt = _currentAngleDegree;
    _projectileDamage = parameters.ProjectileDamage;
    _projectileAnglePeriod = parameters.ProjectileAnglePeriod;
}

void MjolnirBoomerangAreaEffectObject::AfterMove(Stage& stage) {
    if (_createProjectileAngleDegreeAt > _currentAngleDegree)
        return;
    // Advances by the period from the old threshold, not from the current angle, so the spacing
    // does not slip with the step size. From 180 with a period of 30, the thresholds are 180, 210
    // and 240. One update fires one pair at most; if a long step passes two thresholds, the second
    // pair follows in the next update.
    _createProjectileAngleDegreeAt += _projectileAnglePeriod;
    // One projectile leaves the circle directly away from the pivot, the other crosses it through
    // the pivot.
    const Vec2 outward = (Position() - _pivotPosition).Normalized();
    for (Vec2 direction : {outward, -outward})
        CreateProjectile(stage, {.BodyResourcePath = ProjectilePath,
                                 .SpawnPosition = Position(),
                                 .Setup = {.Alliance = Alliance(),
                                           .Owner = Owner(),
                                           .MadeBy = MadeBy(),
                                           .BaseDamage = _projectileDamage,
                                           .KnockBackPower = 0,
                                           .Direction = direction,
                                           .Speed = 10,
                                           .Acceleration = 1,
                                           .CollidingRadius = ProjectileRadius,
                                           .AliveDistance = 30,
                                           .HitChances = 1,
                                           .SplitCount = 0,
                                           .IsRemovableBySpinBladeObject = false}});
}

void VikingSmallAxeAreaEffectObject::Initialize(const SmallAxeParameters& parameters) {
    // The start is read from the owner, so Owner must not be null here.
    InitializeBody({.Owner = parameters.Owner,
                    .StartPosition = parameters.Owner->Pos(),
                    .MovingSpeed = parameters.MoveSpeed,
                    .Damage = parameters.Damage},
                   false);
    // Used as given, without normalizing: a direction of length 2 doubles the flying speed.
    _moveDirection = parameters.Direction;
    _isAlive = true;
}

void VikingSmallAxeAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    _bodyImage.Spin(deltaTime * SpinSpeed);
    GetNode().Translate(_moveDirection * (_flight.Speed * deltaTime));
    // Emptied before each test, so that a non-empty set afterwards means a hit in this very
    // update. The test follows the move, and everyone found in the circle is struck before the axe
    // ends.
    _hittedCharacters.clear();
    HitAround(stage, *this, _damage, Position(), AttackRadius, _hittedCharacters, nullptr);
    if (!_hittedCharacters.empty()) {
        _isAlive = false;
        return;
    }
    // Without a fence the arena's own edge ends it, so that a miss does not fly for ever.
    const Rect edge = MonsterBodies::ArenaOf(stage);
    const Vec2 at = Position();
    // Tests the axe's centre, with the lower edges counted as inside and the upper ones as
    // outside. In an arena from -20 to 20, X = -20 flies on and X = 20 ends it.
    if (at.X < edge.XMin() || at.X >= edge.XMax() || at.Y < edge.YMin() || at.Y >= edge.YMax())
        _isAlive = false;
}

void VikingThunderHammerAreaEffectObject::Initialize(Stage& stage, const ThunderHammerParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.StartPosition}, false);
    _use = parameters;
    // Splits the time 0.6 out and 0.4 back: created at 10 with a Duration of 5, the hammer turns
    // at 13 and ends at 15. These lines read _createdAt, so they stay after InitializeBody.
    _tuneTimeAt = _createdAt + 0.6f * parameters.Duration;
    _endTimeAt = _createdAt + parameters.Duration;
    _hittedClearAt = _tuneTimeAt;
    _startToEndDirect = (parameters.EndPosition - parameters.StartPosition).Normalized();
    _lightningIndex = 0;
    // A reused body may still hold the last throw's timings, so the list is emptied first.
    _lightningTiming.clear();
    // Dividing by the count plus one keeps strikes off both ends of the path: a count of 3 gives
    // 0.25, 0.5 and 0.75. A count of 0 leaves the list empty.
    for (int i = 1; i <= parameters.LightningCount; ++i)
        _lightningTiming.push_back(static_cast<float>(i) / static_cast<float>(parameters.LightningCount + 1));
    const Vec2 d = _startToEndDirect;
    // Picks at random which perpendicular the first strike takes. For a flight along (1, 0) that
    // is (0, -1) or (0, 1).
    _lightningDirect = stage.GetRandom().Range(0, 2) == 1 ? Vec2{d.Y, -d.X} : Vec2{-d.Y, d.X};
}

// The position follows from the clock alone, so uneven frame times do not change the path. A
// Duration of 0 would divide by zero, so t is then taken as 1.
void VikingThunderHammerAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    Vec2 next;
    if (now <= _tuneTimeAt) {
        const float t = _use.Duration > 0 ? Clamp01((now - _createdAt) / (0.6f * _use.Duration)) : 1;
        // The curve is fast at first and slow towards the end: half-way through the outward time
        // the hammer has covered 0.875 of the path.
        next = _use.StartPosition + (_use.EndPosition - _use.StartPosition) * EaseOutCubic(t);
        _bodyImage.Face(_startToEndDirect);
        // Receives the plain time fraction, not the eased one, so strikes come at even intervals
        // while the hammer runs ahead of them.
        CallLightning(stage, t);
    } else {
        const float t = _use.Duration > 0 ? Clamp01((now - _tuneTimeAt) / (0.4f * _use.Duration)) : 1;
        // The way back mirrors that curve, slow to leave and fast to arrive: at half its time only
        // 0.125 of the path is covered.
        next = _use.EndPosition + (_use.StartPosition - _use.EndPosition) * (t * t * t);
        _bodyImage.Face(-_startToEndDirect);
    }
    // Lets the hammer strike the same character once on the way out and once more on the way back.
    // Setting the time to Disarmed keeps the clearing from repeating in later updates.
    if (now > _hittedClearAt) {
        _hittedCharacters.clear();
        _hittedClearAt = Disarmed;
    }
    // Tested at the position set by the previous update; the body moves to the new one only
    // afterwards.
    HitAround(stage, *this, _use.HammerDamage, Position(), HitRadius, _hittedCharacters, &_hittedCharacters);
    GetNode().SetPosition(next);
}

// Calls each strike whose time has passed, at most 10 per call; _lightningIndex persists, so the
// rest wait for the next call. With timings 0.25, 0.5 and 0.75, a first call at t = 0.6 makes two
// strikes on opposite sides.
void VikingThunderHammerAreaEffectObject::CallLightning(Stage& stage, float t) {
    for (int strikes = 0;
         strikes < 10 && _lightningIndex < _lightningTiming.size() && _lightningTiming[_lightningIndex] < t;
         ++strikes) {
        // The side is saved before the flip, so this strike uses the current one and the next gets
        // the opposite.
        const Vec2 side = _lightningDirect;
        _lightningDirect = -_lightningDirect;
        // The timing doubles as the place on the straight path: on a path from (0, 0) to (10, 0),
        // timing 0.5 with side (0, 1) strikes at (5, 2). The index moves on here, which also ends
        // the loop.
        const float along = Clamp01(_lightningTiming[_lightningIndex++]);
        CreateVikingThunderWarriorLightningAreaEffectObject(
            stage, {.Owner = Owner(),
                    .AttackPosition =
                        _use.StartPosition + (_use.EndPosition - _use.StartPosition) * along + side * LightningDistance,
                    .AttackRadius = LightningRadius,
                    .Damage = _use.LightningDamage,
                    .IndicatorTime = LightningIndicatorDuration,
                    .ProjectileAmount = _use.ProjectileAmount,
                    .ProjectileSpeed = _use.ProjectileSpeed,
                    .ProjectileAcceleration = _use.ProjectileAcceleration,
                    .ProjectileAliveDistance = _use.ProjectileAliveDistance,
                    .ProjectileKnobackPower = _use.ProjectileKnobackPower});
    }
}

AxeBoomerangAreaEffectObject& CreateAxeBoomerangAreaEffectObject(Stage& stage,
                                                                 const CircleThrowParameters& parameters) {
    return MonsterBodies::CreateBody<AxeBoomerangAreaEffectObject>(stage, AreaEffectType::AxeBoomerang, parameters);
}

MjolnirBoomerangAreaEffectObject& CreateMjolnirBoomerangAreaEffectObject(Stage& stage,
                                                                         const CircleThrowParameters& parameters) {
    return MonsterBodies::CreateBody<MjolnirBoomerangAreaEffectObject>(stage, AreaEffectType::MjolnirBoomerang,
                                                                       parameters);
}

VikingSmallAxeAreaEffectObject& CreateVikingSmallAxeAreaEffectObject(Stage& stage,
                                                                     const SmallAxeParameters& parameters) {
    return MonsterBodies::CreateBody<VikingSmallAxeAreaEffectObject>(stage, AreaEffectType::VikingSmallAxe, parameters);
}

VikingThunderHammerAreaEffectObject& CreateVikingThunderHammerAreaEffectObject(
    Stage& stage, const ThunderHammerParameters& parameters) {
    return MonsterBodies::CreateBody<VikingThunderHammerAreaEffectObject>(stage, AreaEffectType::VikingThunderHammer,
                                                                          parameters);
}

}  // namespace Vexel
