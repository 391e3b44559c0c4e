// Shots that fly at a steady speed and turn a little toward their target every frame: the homing shot that passes
// through heroes a number of times, the homing body that bursts into a ring, and the doctors' missiles that blink red
// and explode. None of them ends with its boss.
#pragma once

#include <limits>

#include "base/Color.h"
#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Engine {
class Rig;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

struct HomingProjectileParameters {
    // The target, the start, the direction (any length), radius, speed, damage, lifetime and picture.
    MonsterBodyParameters Body;
    float HomingPower = 0;
    bool WillRotateInMoveDirection = true;
    int HitChances = 1;
};

class HomingProjectileAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr float AttackPeriod = 0.3f;
    static constexpr float FADE_OUT_DURATION = 0.2f;

    void AllocateSharedResources() { MovingMonsterBody::AllocateSharedResources(AreaEffectType::HomingProjectile); }
    void Initialize(const HomingProjectileParameters& parameters);
    bool IsAlive() const override { return _hitChances >= 1 && !IsPastLifeTime(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    std::string_view BodyAlreadyMadeWarning() const override { return MonsterBodies::BodyAlreadyMadeWarning; }

private:
    float _homingPowerRate = 0;
    bool _willRotateInMoveDirection = true;
    int _hitChances = 0;
    float _lastAttackAt = std::numeric_limits<float>::lowest();
    // What fades at the end: the body's sprite, or its skeleton when it has no sprite.
    SpriteRenderer* _spriteRenderer = nullptr;
    Engine::Rig* _skeleton = nullptr;
    Color _saveBodyColor = Color::White;
};

struct HomingSplitParameters {
    MonsterBodyParameters Body;
    float HomingPower = 0;
    bool WillRotateInMoveDirection = true;
    ProjectileRing Projectiles;
};

// Bursts into its ring on its first hit, or when its lifetime runs out, once.
class HomingSplitObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() { MovingMonsterBody::AllocateSharedResources(AreaEffectType::HomingSplitObject); }
    void Initialize(const HomingSplitParameters& parameters);
    bool IsAlive() const override { return !_isSplited; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

protected:
    std::string_view BodyAlreadyMadeWarning() const override { return MonsterBodies::BodyAlreadyMadeWarning; }

private:
    void Split(Stage& stage);

    float _homingPower = 0;
    bool _willRotateInMoveDirection = true;
    ProjectileRing _ring;
    float _splitAt = 0;
    bool _isSplited = false;
};

struct HomingMissileParameters {
    MonsterBodyParameters Body;
    float HomingPower = 0;
};

// A doctor's missile: it blinks red for its last 0.95 s and explodes on contact or at the end of its life, hitting
// a wider circle; a hero hit by the contact is not hit again by the blast.
class DrHomingMissileAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr float WarningSequenceDuration = 0.95f;
    static constexpr const char* ExplosionPath = "Stages/ETCEffects/missile_boom";

    void AllocateSharedResources();
    void Initialize(const HomingMissileParameters& parameters);
    bool IsAlive() const override { return !_isExplosion; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    bool IsWarning() const { return _warningStartedAt != std::numeric_limits<float>::max(); }

protected:
    struct Kind {
        AreaEffectType Type;
        const char* BodyPath;
        float ExplosionRadius;
    };
    virtual Kind Which() const {
        return {AreaEffectType::DrHomingMissileObject, "Stages/Projectiles/MissileRadius0_5", 2.5f};
    }

private:
    void Blink();
    void Explode(Stage& stage);

    float _homingPowerRate = 0;
    float _warningAt = 0;
    float _explosionAt = 0;
    float _warningStartedAt = std::numeric_limits<float>::max();
    bool _isExplosion = false;
    bool _isHit = false;
    SpriteRenderer* _bodyRenderer = nullptr;
    std::vector<Character*> _characterList;
};

class DrHomingSmallMissileAreaEffectObject : public DrHomingMissileAreaEffectObject {
protected:
    Kind Which() const override {
        return {AreaEffectType::DrHomingSmallMissileObject, "Stages/Projectiles/MissileRadius0_25", 1.25f};
    }
};

HomingProjectileAreaEffectObject& CreateHomingProjectileAreaEffectObject(Stage& stage,
                                                                         const HomingProjectileParameters& parameters);
HomingSplitObject& CreateHomingSplitObject(Stage& stage, const HomingSplitParameters& parameters);
DrHomingMissileAreaEffectObject& CreateDrHommingMissile(Stage& stage, const HomingMissileParameters& parameters);
DrHomingSmallMissileAreaEffectObject& CreateDrHommingSmallMissile(Stage& stage,
                                                                  const HomingMissileParameters& parameters);

}  // namespace Vexel
