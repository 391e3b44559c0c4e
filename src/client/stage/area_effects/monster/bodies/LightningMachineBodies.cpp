/*
 * Throws a homing ball and, when it bursts, spawns a ring of spiral bodies through the spinner
 * factory of SpinMoveBodies.h. UpdateLogic runs the ball frame by frame: it tests for a hit,
 * steers, moves, then checks the clock. A hit and a run-out clock both end in Burst, whose flag
 * _isSplited is also what ends the ball's life. Numbers are read through the virtual Tune(), so
 * the same code serves both ball classes.
 */
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"

#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/characters/Character.h"

namespace Vexel {

void LightningMachineHardHomingSplitSpinMoveObject::AllocateSharedResources() {
    // Tune() is virtual, so a derived ball allocates under its own kind and picture without a
    // version of this method.
    MovingMonsterBody::AllocateSharedResources(Tune().Type, Tune().HomingObjectBodyPath);
}

void LightningMachineHardHomingSplitSpinMoveObject::Initialize(const LightningBallThrow& parameters) {
    // Owner is read at once for its attack power, so a throw needs a non-null owner.
    const LightningMachineTuning& tune = Tune();
    // A monster's range attack power is its special attack power.
    _objectDamage = parameters.Owner->RangeAttackPower() * tune.HomingObjectDamageCoefficient;
    InitializeBody({.Owner = parameters.Owner,
                    .Target = parameters.Target,
                    .ObjectRadius = tune.HomingObjectRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.StartDirection,
                    .MovingSpeed = tune.HomingObjectMoveSpeed,
                    .Damage = _objectDamage},
                   false);
    _flight.Direction = parameters.StartDirection;
    _isSplited = false;
    // The ball's time is kept here and not passed to InitializeBody as a lifetime, because running
    // out must go through Burst and not just end the body.
    _splitAt = Now() + tune.HomingObjectLifeTime;
}

void LightningMachineHardHomingSplitSpinMoveObject::Burst(Stage& stage) {
    if (_isSplited)
        return;
    // Set before the spawning, so a further call finds the ball already burst and a ball gives one
    // ring at most.
    _isSplited = true;
    const int amount = Tune().SplitSpinMoveObjectAmount;
    // The spinners share the full circle evenly: with 8 the step is 45 degrees, so i = 3 starts at
    // 135. An amount of 0 skips the loop and with it the division.
    for (int i = 0; i < amount; ++i)
        CreateSpinMoveObject(stage, Position(), 360.0f / static_cast<float>(amount) * static_cast<float>(i), {}, false);
}

void LightningMachineHardHomingSplitSpinMoveObject::CreateSpinMoveObject(Stage& stage, Vec2 firePos, float startAngle,
                                                                         Vec2 offsetPosition, bool isLeftRotate) {
    const LightningMachineTuning& tune = Tune();
    // Written for the left-hand turn; the other direction is derived from it below by Mirrored().
    const SpiralParameters left{.StartRadius = tune.AreaEffectCreateDistance,
                                .StartAngle = startAngle,
                                .RadiusUpSpeed = tune.RadiusUpSpeed,
                                .AngleUpSpeed = tune.AngleUpSpeed,
                                .RadiusUpAcceleration = tune.RadiusUpAcceleration,
                                .AngleUpAcceleration = tune.AngleUpAcceleration,
                                .BodyRotatingSpeed = tune.BodyRotationSpeed,
                                .OffsetPosition = offsetPosition,
                                .MaxRadius = tune.MaxRadius,
                                .MaxRadiusUpSpeed = tune.MaxRadiusUpSpeed,
                                .MaxAngleUpSpeed = tune.MaxAngleUpSpeed};
    // The Vexel:: prefix is needed, since the member of the same name hides the free function. The
    // damage starts from the owner's power and not from _objectDamage, so the two coefficients do
    // not multiply.
    Vexel::CreateSpinMoveObject(stage, {.Owner = Owner(),
                                        .Alliance = Alliance(),
                                        .MadeBy = MadeBy(),
                                        .Damage = OwnerRangeAttackPower() * tune.SpinMoveObjectDamageCoefficient,
                                        .StartPosition = firePos,
                                        .LifeTime = tune.AreaEffectLifeTime,
                                        .AttackRadius = tune.AttackRadius,
                                        .Spiral = isLeftRotate ? left : left.Mirrored(),
                                        .BodyPath = tune.SpinMoveObjectBodyPath});
}

void LightningMachineHardHomingSplitSpinMoveObject::UpdateLogic(Stage& stage, float deltaTime) {
    HitTestMoving(
        deltaTime, [this] { return IsAlive(); },
        [&](Character& character) {
            HitInOwnersName(stage, character, _objectDamage, _flight.Direction, Position());
            Burst(stage);
        });
    // A ball that burst on a hit must neither steer nor move any more in this frame.
    if (_isSplited)
        return;
    const Vec2 position = Position();
    // Without a target the ball's own position stands in as the goal, so there is no null to
    // follow.
    _flight.Direction = MonsterBodies::HomingTurn(_flight.Direction, position, _target ? _target->Pos() : position,
                                                  Tune().HomingPower, deltaTime);
    // A zero direction has no angle to face, so the picture keeps its last one.
    if (_flight.Direction != Vec2{})
        _bodyImage.Face(_flight.Direction);
    Move(deltaTime);
    if (Now() >= _splitAt)
        Burst(stage);
}

LightningMachineHardHomingSplitSpinMoveObject& CreateLightningMachineHardHomingSplitSpinMoveObject(
    Stage& stage, const LightningBallThrow& parameters) {
    // The kind given here is the one in the class's Tuning.Type; keep the two the same when adding
    // a ball.
    return MonsterBodies::CreateBody<LightningMachineHardHomingSplitSpinMoveObject>(
        stage, AreaEffectType::LightningMachineHardHomingSplitSpinMoveObject, parameters);
}

LightningMachineHard2HomingSplitSpinMoveObject& CreateLightningMachineHard2HomingSplitSpinMoveObject(
    Stage& stage, const LightningBallThrow& parameters) {
    return MonsterBodies::CreateBody<LightningMachineHard2HomingSplitSpinMoveObject>(
        stage, AreaEffectType::LightningMachineHard2HomingSplitSpinMoveObject, parameters);
}

}  // namespace Vexel
