/*
 * Runs the bodies that fly, then burst once into projectiles, bouncing bodies or spinners. Each
 * Initialize turns its parameters into a flight kind and a burst time through InitializeSplit,
 * then stores what the burst will need. UpdateLogic drives every flight kind alike, and both a hit
 * and an expired time lead to Burst, which calls the subclass's Split. Split reads the stored ring
 * long after the caller's parameters may be gone, so the rings are kept as copies.
 */
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/Character.h"

namespace Vexel {

void SplittingMonsterBody::InitializeSplit(const MonsterBodyParameters& body, SplitFlight flight, float flightTime) {
    InitializeBody(body, flight != SplitFlight::HomingOffWalls);
    _flightKind = flight;
    _isSplited = false;
    // An absolute time on the Now() clock, not a countdown. A flight time of 0 is due at once, so
    // the first update bursts the body.
    _splitAt = Now() + flightTime;
}

void SplittingMonsterBody::Burst(Stage& stage) {
    // A body bursts once, whatever ends it.
    if (_isSplited)
        return;
    // Set before Split, so IsAlive() is already false while the pieces are made and a nested call
    // to Burst returns at once.
    _isSplited = true;
    Split(stage);
}

void SplittingMonsterBody::UpdateLogic(Stage& stage, float deltaTime) {
    // Hits are tested before the move. The liveness callback reads the flag that Burst sets, so
    // the first hero struck changes its answer during the test itself.
    HitTestMoving(
        deltaTime, [this] { return IsAlive(); },
        [&](Character& character) {
            HitCharacter(stage, character);
            Burst(stage);
        });
    // A body that burst on a hero stays where it split and skips the wall rules.
    if (!IsAlive())
        return;
    Move(deltaTime);
    switch (_flightKind) {
        case SplitFlight::StraightToWall:
            _bodyImage.Face(_flight.Direction);
            // Pulls the deadline forward instead of bursting here. With a deadline of 3.0 and a
            // wall reached at 1.2, _splitAt becomes 1.2 and the check after the switch bursts the
            // body in this same update, once StopAtWalls has run.
            if (StopAtWalls() != MonsterBodies::Wall::None)
                _splitAt = Now();
            break;
        case SplitFlight::Bouncing:
            MirrorOffWalls();
            SpinIfSpinning(deltaTime);
            break;
        case SplitFlight::HomingOffWalls:
            // With no target the body's own position stands in as the aim point. The picture is
            // turned only after a wall contact, and only if it has no spin of its own, which
            // facing would overwrite, and the direction is not zero.
            if (ReAimOffWalls(_target ? _target->Pos() : Position()) != MonsterBodies::Wall::None &&
                _flight.RotatingSpeed == 0 && _flight.Direction != Vec2{})
                _bodyImage.Face(_flight.Direction);
            SpinIfSpinning(deltaTime);
            break;
    }
    // One deadline check serves all three flights. It comes after the move and the wall rule, so
    // the pieces start from the body's final position.
    if (_splitAt <= Now())
        Burst(stage);
}

void SplitAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType, std::string_view bodyPath,
                                                    std::string_view projectilePath) {
    MovingMonsterBody::AllocateSharedResources(areaEffectType, bodyPath);
    // Copied into an owned string, because a string_view does not keep its characters alive.
    _projectilePath = std::string(projectilePath);
}

// The fallback path is written to the member copy, so the caller's ring stays unchanged. A path
// named by the caller wins over the one given to AllocateSharedResources.
void SplitAreaEffectObject::InitializeRing(const ProjectileRing& ring) {
    _ring = ring;
    if (_ring.BodyPath.empty())
        _ring.BodyPath = _projectilePath;
}

void SplitAreaEffectObject::Initialize(const SplitBodyParameters& parameters) {
    // Time is distance over speed: AliveDistance 10 at speed 5 gives a flight time of 2. The test
    // also keeps a zero speed out of the division.
    const float speed = parameters.Body.MovingSpeed;
    // A body that does not fly has no flight to end: it bursts where it stands rather than staying for ever.
    InitializeSplit(parameters.Body, SplitFlight::StraightToWall, speed > 0 ? parameters.AliveDistance / speed : 0);
    InitializeRing(parameters.Projectiles);
}

void ReflectionSplitAreaEffectObject::Initialize(const SplitBodyParameters& parameters) {
    // AliveDistance is not read here: a bouncing body is timed by its LifeTime alone.
    InitializeSplit(parameters.Body, SplitFlight::Bouncing, parameters.Body.LifeTime);
    InitializeRing(parameters.Projectiles);
}

void ReflectionHomingSplitObject::Initialize(const SplitBodyParameters& parameters) {
    InitializeSplit(parameters.Body, SplitFlight::HomingOffWalls, parameters.Body.LifeTime);
    InitializeRing(parameters.Projectiles);
}

void SplitReflectionObject::Initialize(const SplitReflectionParameters& parameters) {
    const float speed = parameters.Body.MovingSpeed;
    // As the projectile splitter: no flight, no waiting.
    InitializeSplit(parameters.Body, SplitFlight::StraightToWall, speed > 0 ? parameters.AliveDistance / speed : 0);
    _bouncers = parameters.Bouncers;
}

void ReflectionHomingSplitReflectionObject::Initialize(const SplitReflectionParameters& parameters) {
    InitializeSplit(parameters.Body, SplitFlight::HomingOffWalls, parameters.Body.LifeTime);
    // Applied after InitializeSplit, so that a side given explicitly has the last word over the
    // body's own set-up.
    if (parameters.Alliance)
        InitializeAreaObject(*parameters.Alliance);
    _bouncers = parameters.Bouncers;
}

void ReflectionSplitSpinMoveObjectAreaEffectObject::Initialize(const SplitSpinMoveParameters& parameters) {
    InitializeSplit(parameters.Body, SplitFlight::Bouncing, parameters.Body.LifeTime);
    _spinners = parameters;
}

// Spaces the spinners evenly over a full turn: an amount of 4 gives start angles 0, 90, 180 and
// 270. With an amount of 0 the loop never runs, so nothing is divided by it.
void ReflectionSplitSpinMoveObjectAreaEffectObject::Split(Stage& stage) {
    const int amount = _spinners.SpinMoveObjectAmount;
    for (int i = 0; i < amount; ++i) {
        // A fresh copy for each spinner. Mirroring one shared spiral in place would flip it back
        // on every second pass.
        SpiralParameters spiral = _spinners.Spiral;
        spiral.StartRadius = _spinners.SpinMoveObjectCreateDistance;
        spiral.StartAngle = 360.0f / static_cast<float>(amount) * static_cast<float>(i);
        // The ring is centred on the burst position passed below, so an offset left in the stored
        // spiral must not shift it.
        spiral.OffsetPosition = {};
        // A right-hand ring turns the other way; the picture spin and the limits stay as they are.
        if (!_spinners.IsSpinMoveObjectLeftRotate)
            spiral = spiral.Mirrored();
        CreateSpinMoveObject(stage, {.Owner = Owner(),
                                     .Alliance = Alliance(),
                                     .MadeBy = MadeBy(),
                                     .Damage = _spinners.SpinMoveObjectDamage,
                                     .StartPosition = Position(),
                                     .LifeTime = _spinners.SpinMoveObjectLifeTime,
                                     .AttackRadius = _spinners.SpinMoveObjectRadius,
                                     .Spiral = spiral,
                                     .BodyPath = _spinners.SpinMoveObjectBodyPath});
    }
}

SplitAreaEffectObject& CreateSplitAreaEffectObject(Stage& stage, const SplitBodyParameters& parameters) {
    return MonsterBodies::CreateBody<SplitAreaEffectObject>(
        stage, MonsterBodies::KindFor(parameters.Body, AreaEffectType::SplitObject), parameters);
}

ReflectionSplitAreaEffectObject& CreateReflectionSplitAreaEffectObject(Stage& stage,
                                                                       const SplitBodyParameters& parameters) {
    return MonsterBodies::CreateBody<ReflectionSplitAreaEffectObject>(
        stage, MonsterBodies::KindFor(parameters.Body, AreaEffectType::ReflectionSplitObject), parameters);
}

ReflectionHomingSplitObject& CreateReflectionHomingSplitObject(Stage& stage, const SplitBodyParameters& parameters) {
    return MonsterBodies::CreateBody<ReflectionHomingSplitObject>(stage, AreaEffectType::ReflectionHomingSplitObject,
                                                                  parameters);
}

SplitReflectionObject& CreateSplitReflectionObject(Stage& stage, const SplitReflectionParameters& parameters) {
    return MonsterBodies::CreateBody<SplitReflectionObject>(
        stage, MonsterBodies::KindFor(parameters.Body, AreaEffectType::SplitReflectionObject), parameters);
}

ReflectionSplitSpinMoveObjectAreaEffectObject& CreateReflectionSplitSpinMoveObjectAreaEffectObject(
    Stage& stage, const SplitSpinMoveParameters& parameters) {
    return MonsterBodies::CreateBody<ReflectionSplitSpinMoveObjectAreaEffectObject>(
        stage, AreaEffectType::ReflectionSplitSpinMoveObjectAreaEffectObject, parameters);
}

ReflectionHomingSplitReflectionObject& CreateReflectionHomingReflectionSplitObject(
    Stage& stage, const SplitReflectionParameters& parameters) {
    // The kind is taken straight from the parameters, with no default for this class, so the
    // caller has to fill in Body.Type.
    return MonsterBodies::CreateBody<ReflectionHomingSplitReflectionObject>(stage, parameters.Body.Type, parameters);
}

}  // namespace Vexel
