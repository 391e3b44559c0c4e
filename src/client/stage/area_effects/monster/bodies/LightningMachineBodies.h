// The hard lightning machines' ball: it homes on a hero and, on touching one or when its time is up, bursts into
// eight small balls that wind outwards clockwise. Everything but the throw is the class's own tuning; the damage
// follows the machine's special attack power, each ball keeping the damage it was thrown with.
#pragma once

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

// Both Tuning tables fill this struct by position, so the order of the fields is part of their
// meaning. Swapping two floats here still compiles but silently exchanges their values in both
// tables.
struct LightningMachineTuning {
    AreaEffectType Type;
    const char* HomingObjectBodyPath;
    float HomingObjectRadius;
    float HomingObjectMoveSpeed;
    float HomingObjectDamageCoefficient;
    // Seconds from the throw until the ball bursts without having touched anyone.
    float HomingObjectLifeTime;
    float HomingPower;
    int SplitSpinMoveObjectAmount;
    const char* SpinMoveObjectBodyPath;
    // Applied to the owner's power for each spinner: at 0.2 and a power of 100, a spinner deals 20
    // while a ball with coefficient 1 deals 100.
    float SpinMoveObjectDamageCoefficient;
    // The spiral's start radius: spinners appear this far from the burst point, not on it.
    float AreaEffectCreateDistance;
    float AttackRadius;
    // Seconds a spinner lasts, counted from the burst and not from the throw.
    float AreaEffectLifeTime;
    float RadiusUpSpeed;
    float AngleUpSpeed;
    float RadiusUpAcceleration;
    float AngleUpAcceleration;
    float BodyRotationSpeed;
    // Once the radius gets here it stays, and the spinner circles at that distance until its time
    // is up.
    float MaxRadius;
    float MaxRadiusUpSpeed;
    float MaxAngleUpSpeed;
};

// What differs from throw to throw. Owner must be set, while Target may stay null.
struct LightningBallThrow {
    Character* Owner = nullptr;
    Character* Target = nullptr;
    Vec2 StartPosition;
    Vec2 StartDirection{1, 0};
};

class LightningMachineHardHomingSplitSpinMoveObject : public MovingMonsterBody {
public:
    // With these values a spinner's radius grows as 1 + 3t + t²/2, so it meets the limit of 6
    // after about 1.4 seconds of its 15.
    static constexpr LightningMachineTuning Tuning{AreaEffectType::LightningMachineHardHomingSplitSpinMoveObject,
                                                   "Stages/Projectiles/LightningBallRadius1_5",
                                                   1.5f,
                                                   6,
                                                   1,
                                                   12,
                                                   1,
                                                   8,
                                                   "Stages/Projectiles/LightningBallRadius0_5",
                                                   1,
                                                   1,
                                                   1,
                                                   15,
                                                   3,
                                                   45,
                                                   1,
                                                   1,
                                                   0,
                                                   6,
                                                   9999,
                                                   9999};

    void AllocateSharedResources();
    void Initialize(const LightningBallThrow& parameters);
    // Replaces any check on lifetime or owner: the ball lives until Burst has run.
    bool IsAlive() const override { return !_isSplited; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    // One spinner of the burst.
    void CreateSpinMoveObject(Stage& stage, Vec2 firePos, float startAngle, Vec2 offsetPosition, bool isLeftRotate);

    float ObjectDamage() const { return _objectDamage; }

protected:
    // The way to the numbers for all shared code. Naming Tuning directly in a method of this class
    // would give the base table even for a derived ball.
    virtual const LightningMachineTuning& Tune() const { return Tuning; }

private:
    void Burst(Stage& stage);

    // A point in time on the Now() clock, not a duration.
    float _splitAt = 0;
    bool _isSplited = false;
    // Each ball's own: a second ball thrown later does not change the first one's.
    float _objectDamage = 0;
};

class LightningMachineHard2HomingSplitSpinMoveObject : public LightningMachineHardHomingSplitSpinMoveObject {
public:
    // Against the base table the ball is slower, has less time and a higher homing power. Its
    // spinners turn four times as fast at first, 180 degrees a second against 45, and stay closer,
    // at 4 against 6.
    static constexpr LightningMachineTuning Tuning{AreaEffectType::LightningMachineHard2HomingSplitSpinMoveObject,
                                                   "Stages/Projectiles/LightningBallRadius1_0",
                                                   1.5f,
                                                   5,
                                                   1,
                                                   9,
                                                   2,
                                                   8,
                                                   "Stages/Projectiles/LightningBallRadius0_5",
                                                   0.2f,
                                                   1,
                                                   1,
                                                   10,
                                                   3,
                                                   180,
                                                   1,
                                                   1,
                                                   0,
                                                   4,
                                                   9999,
                                                   9999};

protected:
    // Tuning here only hides the base's constant; without this override the inherited code would
    // go on using the base values.
    const LightningMachineTuning& Tune() const override { return Tuning; }
};

LightningMachineHardHomingSplitSpinMoveObject& CreateLightningMachineHardHomingSplitSpinMoveObject(
    Stage& stage, const LightningBallThrow& parameters);
LightningMachineHard2HomingSplitSpinMoveObject& CreateLightningMachineHard2HomingSplitSpinMoveObject(
    Stage& stage, const LightningBallThrow& parameters);

}  // namespace Vexel
