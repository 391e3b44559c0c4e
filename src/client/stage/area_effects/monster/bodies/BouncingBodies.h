// Bouncing bodies that add one trait each to the plain one: hitting many times, growing, setting on fire, pausing
// to aim at their target, re-aiming at it off the walls, flying home like a boomerang, or telling their creator
// what befalls them.
#pragma once

#include <functional>
#include <limits>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

struct MultiHitBodyParameters {
    MonsterBodyParameters Body;
    // The largest int means no limit.
    int HitChances = std::numeric_limits<int>::max();
    bool IsDisappearOnOwnerDead = false;
};

// Hits each hero at most once every 0.25 s, up to its hit chances.
class ReflectionAreaEffectMultiHitObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReflectionMultiHitObject);
    }
    void Initialize(const MultiHitBodyParameters& parameters);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    bool _isDisappearOnOwnerDied = false;
};

struct ExpandingBodyParameters {
    MonsterBodyParameters Body;
    int HitChances = std::numeric_limits<int>::max();
    // Radius units a second; a negative speed keeps the start radius.
    float RadiusExpandingSpeed = 0;
    float MaxRadius = 0;
};

// The multi-hit body that grows from its start radius to its largest.
class ExpandingReflectionMultiHitAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ExpandingReflectionMultiHitAreaEffectObject);
    }
    void Initialize(const ExpandingBodyParameters& parameters);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    float _expandingSpeed = 0;
    float _maxRadius = 0;
};

struct IgnitingBodyParameters {
    MonsterBodyParameters Body;
    float BurnDamage = 0;
    float BurnDuration = 0;
};

// The plain body whose hit also sets the hero on fire, even a hit that dealt nothing.
class IgnitingReflectiveAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr float BURN_UPDATE_THRESHOLD_TIME = 0.66f;

    using MovingMonsterBody::AllocateSharedResources;
    void Initialize(const IgnitingBodyParameters& parameters);
    bool IsAlive() const override { return !IsPastLifeTime() && !_isHitted; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    bool _isHitted = false;
    float _burnDamage = 0;
    float _burnDuration = 0;
};

struct TargetDetectionBodyParameters {
    MonsterBodyParameters Body;
    // Seconds of flight before each pause, and the pause.
    float DetectionInterval = 0;
    float DetectionDelay = 0;
    // The speed right after a pause, returning to the start speed by the rate a second.
    float BoostSpeed = 0;
    float SpeedReturnRate = 0;
};

// Flies, stands still while turning to its target, dashes at it, slows back down, and again.
class TargetDetectionReflectionAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::TargetDetectionReflectionAreaEffectObject);
    }
    void Initialize(const TargetDetectionBodyParameters& parameters);
    bool IsAlive() const override { return !IsPastLifeTime() && !_isHitted; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    bool IsDetecting() const { return _isDetecting; }

private:
    bool _isHitted = false;
    float _detectionInterval = 0;
    float _detectionDelay = 0;
    float _boostSpeed = 0;
    float _speedReturnRate = 0;
    float _originMovingSpeed = 0;
    float _detectingStartAt = 0;
    float _detectingEndAt = 0;
    bool _isDetecting = false;
};

struct HomingBodyParameters {
    MonsterBodyParameters Body;
    float AttackPeriod = 0;
    // Only the generic kind may end with its owner.
    bool IsDisappearOnOwnerDead = false;
};

// Re-aims at its target off every wall and hits everyone in its circle once a period.
class ReflectionHomingAreaEffectObject : public MovingMonsterBody {
public:
    using MovingMonsterBody::AllocateSharedResources;
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReflectionHomingObject);
    }
    void Initialize(const HomingBodyParameters& parameters);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    bool _isDisappearOnOwnerDead = false;
};

// The homing body of one boss's dash: it hits everyone in its circle on the first frame anyone is there, and ends.
class SpecialOperationsSoldierHardReflectionHomingObject : public MovingMonsterBody {
public:
    static constexpr const char* BODY_PATH = "Stages/Projectiles/LightningBallRadius0_5";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::SpecialOperationsSoldierHardReflectionHomingObject,
                                                   BODY_PATH);
    }
    void Initialize(const MonsterBodyParameters& parameters);
    bool IsAlive() const override { return !_isHit && !IsPastLifeTime(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    bool _isHit = false;
};

struct BoomerangBodyParameters {
    MonsterBodyParameters Body;
    // Wall contacts before it turns home.
    int ReflectionCount = 0;
    float AttackPeriod = 0;
};

// Re-aims at its target off the walls a number of times, then flies home and ends there; it ends with its owner.
class ReflectionHomingBoomerangObject : public MovingMonsterBody {
public:
    using MovingMonsterBody::AllocateSharedResources;
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReflectionHomingBoomerangObject);
    }
    void Initialize(const BoomerangBodyParameters& parameters);
    bool IsAlive() const override { return _isAlive && !IsOwnerDead(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    int ReflectionCount() const { return _currentReflectionCount; }

private:
    int _reflectionCount = 0;
    int _currentReflectionCount = 0;
    bool _isAlive = false;
};

class ReactiveReflectionAreaEffectObject;
struct ReactiveBodyParameters {
    MonsterBodyParameters Body;
    std::function<void(Stage&, Character&, ReactiveReflectionAreaEffectObject&)> OnHitCharacter;
    std::function<void(Stage&, ReactiveReflectionAreaEffectObject&)> OnFinished;
    std::function<void(Stage&, ReactiveReflectionAreaEffectObject&, Vec2 wallNormal)> OnReflected;
};

// The plain body that tells its creator of its hit, each bounce and the end of its lifetime.
class ReactiveReflectionAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReactiveReflectionAreaEffectObject);
    }
    void Initialize(ReactiveBodyParameters parameters);
    bool IsAlive() const override { return !_isFinished && !_isHitted; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    bool _isHitted = false;
    bool _isFinished = false;
    ReactiveBodyParameters _handlers;
};

class ReactiveReflectionHomingAreaEffectObject;
struct ReactiveHomingBodyParameters {
    MonsterBodyParameters Body;
    float AttackPeriod = 0;
    std::function<void(Stage&, ReactiveReflectionHomingAreaEffectObject&)> OnHitCharacter;
    std::function<void(Stage&, ReactiveReflectionHomingAreaEffectObject&, Vec2 wallNormal)> OnReflected;
    std::function<void(Stage&, ReactiveReflectionHomingAreaEffectObject&)> OnFinished;
};

// The homing body that tells its creator of each frame it hit, each bounce and its end; it ends only with its time.
class ReactiveReflectionHomingAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReactiveReflectionHomingAreaEffectObject);
    }
    void Initialize(ReactiveHomingBodyParameters parameters);
    bool IsAlive() const override { return !_isFinished; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    bool _isFinished = false;
    ReactiveHomingBodyParameters _handlers;
};

// The factories: a body of the kind (the generic kind when a picture is given), set up and added to the stage.
ReflectionAreaEffectMultiHitObject& CreateReflectionAreaEffectMultiHitObject(Stage& stage,
                                                                             const MultiHitBodyParameters& parameters);
ExpandingReflectionMultiHitAreaEffectObject& CreateExpandingReflectionMultiHitAreaEffectObject(
    Stage& stage, const ExpandingBodyParameters& parameters);
IgnitingReflectiveAreaEffectObject& CreateIgnitingReflectiveObject(Stage& stage,
                                                                   const IgnitingBodyParameters& parameters);
TargetDetectionReflectionAreaEffectObject& CreateTargetDetectionReflectionAreaEffectObject(
    Stage& stage, const TargetDetectionBodyParameters& parameters);
ReflectionHomingAreaEffectObject& CreateReflectionHomingAreaEffectObject(Stage& stage,
                                                                         const HomingBodyParameters& parameters);
SpecialOperationsSoldierHardReflectionHomingObject& CreateSpecialOperationsSoldierHardReflectionHomingObject(
    Stage& stage, const MonsterBodyParameters& parameters);
ReflectionHomingBoomerangObject& CreateReflectionHomingBoomerangObject(Stage& stage,
                                                                       const BoomerangBodyParameters& parameters);
ReactiveReflectionAreaEffectObject& CreateReactiveReflectionAreaEffectObject(Stage& stage,
                                                                             ReactiveBodyParameters parameters);
ReactiveReflectionHomingAreaEffectObject& CreateReactiveReflectionHomingAreaEffectObject(
    Stage& stage, ReactiveHomingBodyParameters parameters);

}  // namespace Vexel
