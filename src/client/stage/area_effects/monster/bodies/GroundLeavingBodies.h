// Boss shots that chase a hero and leave damaging ground behind: Genie's stone that drops sand as it flies, the
// poison machine's pulsing ball that drops puddles, and the three-leaps bug's ball that turns at the walls toward its
// target. Each ends with a last patch of ground where it hits or where its lifetime runs out.
#pragma once

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

// What is dropped on the way and at the end.
struct GroundTrail {
    float CreationPeriod = 0;
    float Lifetime = 0;
    float TickPeriod = 0;
    float DamagePerTick = 0;
    float Radius = 0;
};

struct GenieSandHomingParameters {
    Character* Owner = nullptr;
    Character* Target = nullptr;
    Vec2 StartPosition;
    float MoveSpeed = 0;
    float Lifetime = 0;
    float HomingPower = 0;
    float HomingObjectDamage = 0;
    float HomingObjectRadius = 0;
    GroundTrail Sand;
    // The sand left where its lifetime ends; a hit leaves twice the trail's radius.
    float LastAreaEffectRadius = 0;
};

class GenieSandHomingObject : public MovingMonsterBody {
public:
    static constexpr const char* BODY_PREFAB_PATH = "Stages/Projectiles/Stone_Radius2";
    static constexpr float RotateSpeed = 180;

    void AllocateSharedResources();
    void Initialize(const GenieSandHomingParameters& parameters);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void LeaveSand(Stage& stage, float radius) const;

    GroundTrail _sand;
    float _homingPowerRate = 0;
    float _lastAreaEffectRadius = 0;
    float _createAreaEffectAt = 0;
    bool _isAlive = false;
};

struct PoisonHomingParameters {
    Character* Owner = nullptr;
    Character* Target = nullptr;
    Vec2 StartPosition;
    float ProjectileSpeed = 0;
    float ProjectileLifetime = 0;
    float ProjectileDamage = 0;
    float ProjectileRadius = 0;
    // Its end leaves a puddle of twice the trail's radius.
    GroundTrail Poison;
};

// Flies straight at where its target is, every frame, and pulses twice a puddle.
class PoisonMachineHomingProjectile : public MovingMonsterBody {
public:
    static constexpr const char* PROJECTILE_BODY_PREFAB_PATH = "Stages/AreaEffects/PoisonEffects/PoisonBall";

    void AllocateSharedResources();
    void Initialize(const PoisonHomingParameters& parameters);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void LeavePuddle(Stage& stage, float radius) const;
    void Pulse(float now);

    GroundTrail _poison;
    float _createAreaEffectAt = 0;
    bool _isAlive = false;
};

struct ThreeLeapsBugPoisonParameters {
    Character* Owner = nullptr;
    Character* Target = nullptr;
    float ObjectRadius = 0;
    Vec2 StartPosition;
    Vec2 MovingDirection{1, 0};
    float MovingSpeed = 0;
    float Damage = 0;
    float LifeTime = 0;
    float PoisonousAreaDuration = 0;
    float PoisonousAreaRadius = 0;
    float PoisonousAreaDamage = 0;
    Rect MoveRect;
};

// Flies straight; at the edge of its rectangle it is put on the edge and turned at its target. It hits everyone in
// its circle at once and leaves one puddle, on that hit or at the end of its lifetime.
class ThreeLeapsBugPoisonHomingObject : public MovingMonsterBody {
public:
    static constexpr const char* BodyPath = "Stages/AreaEffects/PoisonEffects/PoisonBallRadius0_8";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ThreeLeapsBugPoisonHomingObject, BodyPath);
    }
    void Initialize(const ThreeLeapsBugPoisonParameters& parameters);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void Throb(float now);

    float _poisonousAreaDuration = 0;
    float _poisonousAreaRadius = 0;
    float _poisonousAreaDamage = 0;
    bool _isAlive = false;
};

GenieSandHomingObject& CreateGenieSandHomingObject(Stage& stage, const GenieSandHomingParameters& parameters);
PoisonMachineHomingProjectile& CreatePoisonMachineHomingProjectile(Stage& stage,
                                                                   const PoisonHomingParameters& parameters);
ThreeLeapsBugPoisonHomingObject& CreateThreeLeapsBugPoisonHomingObject(Stage& stage,
                                                                       const ThreeLeapsBugPoisonParameters& parameters);

}  // namespace Vexel
