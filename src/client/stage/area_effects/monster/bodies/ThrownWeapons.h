// Spinning weapons that bosses throw, each hitting the heroes in a circle around it: boomerangs that fly one full
// circle through their target point back to the thrower (the hammer shedding sparks on the way), a small axe that
// flies straight until it hits or leaves the arena, and a thunder hammer that flies out, calls lightning down beside
// its path and flies back. None ends with its boss.
#pragma once

#include <functional>
#include <vector>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

struct CircleThrowParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    // The far side of the circle.
    Vec2 TargetPosition;
    // Along the circle; a positive speed flies counter-clockwise.
    float MoveSpeed = 0;
    float Damage = 0;
    // A hero in its way is hit again once a period.
    float AttackPeriod = 0;
    // The hammer's sparks, a pair every so many degrees.
    float ProjectileDamage = 0;
    float ProjectileAnglePeriod = 0;
    // Called once, as the circle closes. It may outlive the skill that threw it.
    std::function<void()> ReturnCallBack;
};

class CircleBoomerang : public MovingMonsterBody {
public:
    static constexpr float AttackRadius = 1.4f;
    static constexpr float SpinSpeed = 1800;

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    void InitializeCircle(const CircleThrowParameters& parameters);
    virtual void AfterMove(Stage& /*stage*/) {}

    Vec2 _pivotPosition;
    float _currentAngleDegree = 0;

private:
    void MoveToCurrentPosition(float deltaTime);

    float _distanceFromPivot = 0;
    float _remainAngle = 0;
    float _lastClearedHittedCharactersAt = 0;
    std::function<void()> _returnCallBack;
    bool _isAlive = false;
};

class AxeBoomerangAreaEffectObject : public CircleBoomerang {
public:
    static constexpr const char* AXE_PREFAB_PATH = "Stages/AreaEffects/VikingAxeLeader/AxeBoomerang";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::AxeBoomerang, AXE_PREFAB_PATH);
    }
    void Initialize(const CircleThrowParameters& parameters) { InitializeCircle(parameters); }
};

class MjolnirBoomerangAreaEffectObject : public CircleBoomerang {
public:
    static constexpr const char* AxePrefabPath = "Stages/AreaEffects/MjolnirBoomerang";
    static constexpr const char* ProjectilePath = "Stages/Projectiles/LightningRadius0_4";
    static constexpr float ProjectileRadius = 0.4f;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::MjolnirBoomerang, AxePrefabPath);
    }
    void Initialize(const CircleThrowParameters& parameters);

private:
    void AfterMove(Stage& stage) override;

    float _createProjectileAngleDegreeAt = 0;
    float _projectileDamage = 0;
    float _projectileAnglePeriod = 0;
};

struct SmallAxeParameters {
    Character* Owner = nullptr;
    Vec2 Direction{1, 0};
    float MoveSpeed = 0;
    float Damage = 0;
};

// Thrown from its owner; ends on its first hit or when it leaves the fence, or the arena where there is none.
class VikingSmallAxeAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* AxePrefabPath = "Stages/AreaEffects/VikingAxeLeader/VikingSmallAxe";
    static constexpr float AttackRadius = 1;
    static constexpr float SpinSpeed = 1800;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::VikingSmallAxe, AxePrefabPath);
    }
    void Initialize(const SmallAxeParameters& parameters);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    Vec2 _moveDirection;
    bool _isAlive = false;
};

struct ThunderHammerParameters {
    Character* Owner = nullptr;
    float Duration = 0;
    Vec2 StartPosition;
    Vec2 EndPosition;
    float HammerDamage = 0;
    float LightningDamage = 0;
    int LightningCount = 0;
    int ProjectileAmount = 0;
    float ProjectileSpeed = 0;
    float ProjectileAcceleration = 0;
    float ProjectileAliveDistance = 0;
    float ProjectileKnobackPower = 0;
};

// Out in the first 0.6 of its time, easing off, and back in the rest; the strikes fall evenly along its straight
// path, 2 units to alternate sides.
class VikingThunderHammerAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* HammerPrefabPath = "Stages/AreaEffects/VikingThunderWarrior/VikingThunderHammer";
    static constexpr float LightningDistance = 2;
    static constexpr float LightningIndicatorDuration = 1;
    static constexpr float LightningRadius = 3;
    static constexpr float HitRadius = 1.385f;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::VikingThunderHammer, HammerPrefabPath);
    }
    void Initialize(Stage& stage, const ThunderHammerParameters& parameters);
    bool IsAlive() const override { return Now() < _endTimeAt; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void CallLightning(Stage& stage, float t);

    ThunderHammerParameters _use;
    float _tuneTimeAt = 0;
    float _endTimeAt = 0;
    float _hittedClearAt = 0;
    Vec2 _startToEndDirect;
    Vec2 _lightningDirect;
    std::size_t _lightningIndex = 0;
    std::vector<float> _lightningTiming;
};

AxeBoomerangAreaEffectObject& CreateAxeBoomerangAreaEffectObject(Stage& stage, const CircleThrowParameters& parameters);
MjolnirBoomerangAreaEffectObject& CreateMjolnirBoomerangAreaEffectObject(Stage& stage,
                                                                         const CircleThrowParameters& parameters);
VikingSmallAxeAreaEffectObject& CreateVikingSmallAxeAreaEffectObject(Stage& stage,
                                                                     const SmallAxeParameters& parameters);
VikingThunderHammerAreaEffectObject& CreateVikingThunderHammerAreaEffectObject(
    Stage& stage, const ThunderHammerParameters& parameters);

}  // namespace Vexel
