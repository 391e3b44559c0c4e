// Invisible emitters that repeat a pattern around their boss: a batch of warned explosions scattered over the arena
// every cycle, and a ring of homing shots fired from the boss at a steady interval, turned a little each time.
#pragma once

#include <string>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"
#include "client/stage/characters/Character.h"

namespace Engine {
class Rig;
}

namespace Vexel {

struct PeriodicExplosionParameters {
    Character* Owner = nullptr;
    int ExplosionAmount = 0;
    float ExplosionDamage = 0;
    float IndicatorDuration = 0;
    // Between the explosions of one batch.
    float ExplosionInterval = 0;
    // Between batches; the first comes at once.
    float ExplosionCyclePeriod = 0;
};

class PeriodicExplosionAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* EXPLOSION_PARTICLE_PATH = "Stages/ETCEffects/missile_boom";
    static constexpr float EXPLOSION_RADIUS = 2.0f;
    static constexpr float EXPLOSION_PARTICLE_SCALE = 4.0f / 3;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::PeriodicExplosionAreaEffectObject);
    }
    void Initialize(const PeriodicExplosionParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    PeriodicExplosionParameters _use;
    float _cycleAt = 0;
};

struct CircularHomingFireParameters {
    Character* Owner = nullptr;
    Character* Target = nullptr;
    // Where the ring's centre sits from the boss's centre.
    Vec2 LocalPositionFromOwnerCenter;
    int FireAmount = 0;
    float FireInterval = 0;
    // Degrees from +x of the first shot of the first ring.
    float FireAngleOffset = 0;
    // Degrees each ring is turned from the one before.
    float FireAngleStep = 0;
    float FireDistanceFromOwner = 0;
    std::string HomingProjectileBodyPath;
    float HomingProjectileDamage = 0;
    float HomingProjectileRadius = 0;
    float HomingProjectileMoveSpeed = 0;
    float HomingProjectileHomingPower = 0;
    float HomingProjectileLifetime = 0;
    bool HomingProjectileWillRotateInMoveDirection = true;
    int HomingProjectileHitChance = 1;
};

// Rings its boss from the first frame on, one ring an interval, for as long as the boss's body is on the stage: a
// boss that has fallen still rings through its death clip and stops only once it has left.
class PeriodicCircularFireHomingProjectileAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(
            AreaEffectType::PeriodicCircularFireHomingProjectileAreaEffectObject);
    }
    void Initialize(const CircularHomingFireParameters& parameters);
    bool IsAlive() const override { return !HasOwnerLeftTheStage(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void CircularFireHomingProjectile(Stage& stage);

    CircularHomingFireParameters _use;
    float _fireAt = 0;
    float _currentFireAngle = 0;
    float _fireAngleSpacing = 0;
};

// A bare carrier of timed steps that a boss skill attaches, living exactly as long as its owner.
class DiesWithOwnerAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::DiesWithOwnerAreaEffectObject);
    }
    void Initialize(Character& owner) { InitializeBody({.Owner = &owner, .StartPosition = owner.Pos()}); }
    bool IsAlive() const override { return !IsOwnerDead(); }
};

struct SummonPortalParameters {
    Character* Owner = nullptr;
    Vec2 Position;
    // Seconds between two soldiers, drawn anew each time, both ends included.
    float SummonIntervalMin = 0;
    float SummonIntervalMax = 0;
};

// The valor ranger's portal: fades in, and at random intervals calls in a soldier that goes for the nearest hero,
// each announced on the ground a second before; it fades out when its boss dies.
class NeoValorRangerSummonPortalObject : public MovingMonsterBody {
public:
    static constexpr const char* PORTAL_BODY_PATH =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossFreya/Viking_BossFreya_eff";
    static constexpr const char* SUMMON_GROUND_EFFECT_PATH = "Stages/ETCEffects/edf_summon_eff";
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr float SUMMON_EFFECT_LEAD_TIME = 1;

    void AllocateSharedResources();
    void Initialize(Stage& stage, const SummonPortalParameters& parameters);
    bool IsAlive() const override { return !_isFadingOut || Now() < _fadeOutEndAt; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    float GetSummonInterval(Stage& stage) const;
    void SummonRandomMonster(Stage& stage);
    void SetAlpha(float alpha) const;

    Engine::Rig* _skeleton = nullptr;
    SummonPortalParameters _use;
    float _nextSummonAt = 0;
    bool _isSummonEffectPlayed = false;
    bool _isFadingOut = false;
    float _fadeOutEndAt = 0;
    // Where the fade-out took the portal's alpha from, if it cut the fade-in short.
    float _fadeOutFromAlpha = 1;
};

PeriodicExplosionAreaEffectObject& CreatePeriodicExplosionAreaEffectObject(
    Stage& stage, const PeriodicExplosionParameters& parameters);
PeriodicCircularFireHomingProjectileAreaEffectObject& CreatePeriodicCircularFireHomingProjectileAreaEffectObject(
    Stage& stage, const CircularHomingFireParameters& parameters);

NeoValorRangerSummonPortalObject& CreateNeoValorRangerSummonPortalObject(Stage& stage,
                                                                         const SummonPortalParameters& parameters);
DiesWithOwnerAreaEffectObject& CreateDiesWithOnwerAreaEffectObject(Stage& stage, Character& owner);

}  // namespace Vexel
