// The big bodies that bosses of the mixed era throw, each tuned by its own constants and hitting with its boss's
// attack power: bouncing ones that drop sand, fire rings or turn at the walls toward their target, and thrown ones
// that call lightning down along their way, speed up, or split at the arena's edge. None ends with its boss.
#pragma once

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

class ProjectileObject;

struct EraMixBounceParameters {
    Character* Owner = nullptr;
    // Zeus's ball turns toward it at the walls.
    Character* Target = nullptr;
    Vec2 StartPosition;
    Vec2 MovingDirection{1, 0};
    Rect MoveRect;
};

// Genie's stone: bounces for 12 s, drops sand every half second and a wider patch where it ends, on its first hit.
class EraMixGenieReflectionFollowUpObject : public MovingMonsterBody {
public:
    static constexpr float ReflectionObjectDamageRatio = 1;
    static constexpr float ReflectionObjectSpeed = 5;
    static constexpr float ReflectionObjectLifeTime = 12;
    static constexpr float ReflectionObjectRadius = 2;
    static constexpr float ReflectionObjectRotateSpeed = 720;
    static constexpr int ReflectionObjectHitChances = 1;
    static constexpr const char* ReflectionObjectBodyPath = "Stages/Projectiles/Stone_Radius2";
    static constexpr float AreaEffectCreateInterval = 0.5f;
    static constexpr float AreaEffectDamageRatio = 1;
    static constexpr float AreaEffectRadius = 2;
    static constexpr float LastAreaEffectRadius = 3;
    static constexpr float IndicatorDuration = 0.5f;
    static constexpr float AreaEffectAttackPeriod = 0.25f;
    static constexpr float AreaEffectLifeTime = 10;
    static constexpr float Delay = 0;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::EraMixGenieReflectionFollowUpObject,
                                                   ReflectionObjectBodyPath);
    }
    void Initialize(const EraMixBounceParameters& parameters);
    bool IsAlive() const override { return _lifeLeft > 0 && _leftHitChances > 0; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void LeaveSand(Stage& stage, float radius) const;

    float _lifeLeft = 0;
    float _areaEffectCreateNextAt = 0;
};

// Crooner's sound ball: bounces for 12 s, hurts everyone inside it four times a second and fires a ring of ten
// every second.
class EraMixCroonerReflectionFireSplitObject : public MovingMonsterBody {
public:
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float ReflectionObjectSpeed = 6;
    static constexpr float ReflectionObjectLifeTime = 12;
    static constexpr float ReflectionObjectRadius = 0.8f;
    static constexpr float ReflectionObjectRotateSpeed = 0;
    static constexpr const char* ReflectionObjectBodyPath = "Stages/Projectiles/SoundRedImpulseRadius0_9";
    static constexpr float DamagePeriod = 0.25f;
    static constexpr float ProjectileFireDelay = 1;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr const char* ProjectileBodyPath = "Stages/Projectiles/SoundRedImpulseSmallRadius0_45";
    static constexpr float ProjectileSpeed = 12;
    static constexpr float ProjectileAcceleration = 1;
    static constexpr float ProjectileRadius = 0.45f;
    static constexpr float ProjectileAliveDistance = 37;
    static constexpr float ProjectileKnobackPower = 0.1f;
    static constexpr bool IsSpinBladeCollide = true;
    static constexpr int FireAmount = 10;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::EraMixCroonerReflectionFireSplitObject,
                                                   ReflectionObjectBodyPath);
    }
    void Initialize(const EraMixBounceParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + ReflectionObjectLifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    float _hittedCharacterClearAt = 0;
    float _projectileFireAt = 0;
};

// Zeus's lightning ball: spins for 10 s, turns at every wall toward its target instead of bouncing, hurts everyone
// inside it twice a second and fires a ring of eight every second.
class EraMixZeusSpecialReflectionHomingObject : public MovingMonsterBody {
public:
    static constexpr float MainBodyDamageCoefficient = 1;
    static constexpr const char* MainBodyPath = "Stages/Projectiles/LightningBall2Radius2_0";
    static constexpr float ObjectRadius = 2;
    static constexpr float MovingSpeed = 4;
    static constexpr float LifeTime = 10;
    static constexpr float AttackPeriod = 0.5f;
    static constexpr float RotatingSpeed = 720;
    static constexpr float ProjectileDamageCoefficient = 0.2f;
    static constexpr const char* ProjectileBodyPath = "Stages/Projectiles/LightningRadius0_3";
    static constexpr int ProjectileAmount = 8;
    static constexpr float ProjectileDelay = 1;
    static constexpr float ProjectileRadius = 0.3f;
    static constexpr float ProjectileSpeed = 12;
    static constexpr float ProjectileAcceleration = 0.1f;
    static constexpr float ProjectileKnobackPower = 0.1f;
    static constexpr float ProjectileAliveDistance = 100;
    static constexpr bool IsSpinBladeCollide = true;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::EraMixZeusSpecialReflectionHomingObject,
                                                   MainBodyPath);
    }
    void Initialize(const EraMixBounceParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + LifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    float _projectileDamage = 0;
    float _projectileFireAt = 0;
};

struct EraMixThrowParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    Vec2 Direction{1, 0};
};

// Tiehan's missile: one piercing projectile, and every 0.2 s a lightning strike asked for where it flies, falling
// 1.5 s later. It lasts as long as the missile.
class EraMixTiehanLightningCreateObject : public MovingMonsterBody {
public:
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr const char* ProjectileBodyPath = "Stages/Projectiles/tiehan_misile";
    static constexpr float ProjectileSpeed = 15;
    static constexpr float ProjectileAcceleration = 1;
    static constexpr float ProjectileRadius = 1;
    static constexpr float ProjectileAliveDistance = 100;
    static constexpr float ProjectileKnobackPower = 0.1f;
    static constexpr bool IsSpinBladeCollide = false;
    static constexpr float LIGHTNINGDAMAGE_COEFFICIENT = 1;
    static constexpr float AreaEffectRadius = 2;
    static constexpr float IndicatorDuration = 0;
    static constexpr float LightningDelay = 0.2f;
    // How long after it is asked for a strike falls.
    static constexpr float StrikeDelay = 1.5f;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::EraMixTiehanLightningCreateObject);
    }
    void Initialize(Stage& stage, const EraMixThrowParameters& parameters);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    Handle<ProjectileObject> _projectile;
    float _lightningCreateAt = 0;
};

struct RotatingShurikenParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    Vec2 Direction{1, 0};
    float Speed = 0;
    float Acceleration = 0;
    float RotatingSpeed = 0;
    float Damage = 0;
    float LifeTime = 0;
};

// Kurogane's shuriken: spins and speeds up along its way, and ends on its first hit or with its lifetime.
class EraMixKuroganeRotatingShurikenObject : public MovingMonsterBody {
public:
    static constexpr const char* BodyImagePath = "Stages/Projectiles/ShurikenBig0_65";
    static constexpr float ObjectRadius = 0.65f;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::EraMixKuroganeRotatingShurikenObject, BodyImagePath);
    }
    void Initialize(const RotatingShurikenParameters& parameters);
    bool IsAlive() const override { return !_isHit && Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    float _acceleration = 0;
    bool _isHit = false;
};

// Yukimon's shuriken: flies through heroes to the arena's edge and splits there into two bouncing shurikens thrown
// back within 45 degrees of its mirrored way; after 20 s without an edge it splits where it is.
class EraMixYukimonSplitToReflectionObject : public MovingMonsterBody {
public:
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr const char* SplitProjectilePath = "Stages/Projectiles/ShurikenBig2_0";
    static constexpr float SplitProjectileRadius = 1;
    static constexpr float SplitProjectileSpeed = 10;
    static constexpr float SplitProjectileLifeTime = 20;
    static constexpr float SplitProjectileRotateSpeed = 720;
    static constexpr int ReflectionObjectAmount = 2;
    static constexpr float ReflectionObjectDamageRatio = 1;
    static constexpr float ReflectionObjectSpeed = 8;
    static constexpr float ReflectionObjectLifeTime = 8;
    static constexpr float ReflectionObjectRadius = 1;
    static constexpr float ReflectionObjectKnobackPower = 0.1f;
    static constexpr float ReflectionObjectRotateSpeed = 720;
    static constexpr const char* ReflectionObjectBodyPath = "Stages/AreaEffects/SengokuNinjaAttack/Shuriken1_0";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::EraMixYukimonSplitToReflectionObject,
                                                   SplitProjectilePath);
    }
    void Initialize(Stage& stage, const EraMixThrowParameters& parameters);
    bool IsAlive() const override { return !_isSplited; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void Split(Stage& stage);

    Vec2 _splitDirection;
    float _splitAt = 0;
    bool _isSplited = false;
};

EraMixGenieReflectionFollowUpObject& CreateEraMixGenieReflectionFollowUpObject(
    Stage& stage, const EraMixBounceParameters& parameters);
EraMixCroonerReflectionFireSplitObject& CreateEraMixCroonerReflectionFireSplitObject(
    Stage& stage, const EraMixBounceParameters& parameters);
EraMixZeusSpecialReflectionHomingObject& CreateEraMixZeusSpecialReflectionHomingObject(
    Stage& stage, const EraMixBounceParameters& parameters);
EraMixTiehanLightningCreateObject& CreateEraMixTiehanLightningCreateObject(Stage& stage,
                                                                           const EraMixThrowParameters& parameters);
EraMixKuroganeRotatingShurikenObject& CreateEraMixKuroganeRotatingShurikenObject(
    Stage& stage, const RotatingShurikenParameters& parameters);
EraMixYukimonSplitToReflectionObject& CreateEraMixYukimonSplitToReflectionObject(
    Stage& stage, const EraMixThrowParameters& parameters);

}  // namespace Vexel
