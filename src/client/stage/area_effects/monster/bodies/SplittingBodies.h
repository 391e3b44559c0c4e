// Bodies that burst when their flight ends or they strike a hero: into a ring of projectiles, or into a ring of
// bouncing bodies that live on by their own rules. They fly straight and burst at the wall, bounce, or re-aim at
// their target off the walls.
#pragma once

#include <optional>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"

namespace Vexel {

// How a splitting body flies and when its flight ends.
enum class SplitFlight {
    // Straight, facing its way; it ends after its distance, or at once on the wall it reaches.
    StraightToWall,
    // Mirrored off the walls; it ends with its lifetime.
    Bouncing,
    // Re-aimed at its target off the walls; it ends with its lifetime.
    HomingOffWalls,
};

// The shared body of them all: hit, then move, then the wall rule of its flight, then burst when due.
class SplittingMonsterBody : public MovingMonsterBody {
public:
    bool IsAlive() const override { return !_isSplited; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

protected:
    // With the flight time: the distance over the speed for a straight flight, the lifetime for the others.
    void InitializeSplit(const MonsterBodyParameters& body, SplitFlight flight, float flightTime);
    virtual void Split(Stage& stage) = 0;

private:
    void Burst(Stage& stage);

    bool _isSplited = false;
    SplitFlight _flightKind = SplitFlight::Bouncing;
    float _splitAt = 0;
};

struct SplitBodyParameters {
    // The body's lifetime is unused by a straight flight, which ends after `AliveDistance`.
    MonsterBodyParameters Body;
    float AliveDistance = 0;
    ProjectileRing Projectiles;
};

// Bursts into projectiles.
class SplitAreaEffectObject : public SplittingMonsterBody {
public:
    void AllocateSharedResources(AreaEffectType areaEffectType, std::string_view bodyPath,
                                 std::string_view projectilePath);
    void AllocateSharedResources() { MovingMonsterBody::AllocateSharedResources(AreaEffectType::SplitObject); }
    void Initialize(const SplitBodyParameters& parameters);

protected:
    // The ring fired from projectiles of the kind's own, or of the caller's when it names them.
    void InitializeRing(const ProjectileRing& ring);
    void Split(Stage& stage) override { FireProjectileRing(stage, _ring); }

    std::string _projectilePath;
    ProjectileRing _ring;
};

class ReflectionSplitAreaEffectObject : public SplitAreaEffectObject {
public:
    using SplitAreaEffectObject::AllocateSharedResources;
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReflectionSplitObject);
    }
    void Initialize(const SplitBodyParameters& parameters);
};

class ReflectionHomingSplitObject : public SplitAreaEffectObject {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReflectionHomingSplitObject);
    }
    void Initialize(const SplitBodyParameters& parameters);
};

struct SplitReflectionParameters {
    MonsterBodyParameters Body;
    float AliveDistance = 0;
    BouncerRing Bouncers;
    // The side of a homing splitter; the owner's when not given.
    std::optional<AllianceType> Alliance;
};

// Flies straight and splits into bouncing bodies.
class SplitReflectionObject : public SplittingMonsterBody {
public:
    void AllocateSharedResources(AreaEffectType areaEffectType, std::string_view imagePath) {
        MovingMonsterBody::AllocateSharedResources(areaEffectType, imagePath);
    }
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::SplitReflectionObject);
    }
    void Initialize(const SplitReflectionParameters& parameters);

protected:
    void Split(Stage& stage) override { SplitIntoBouncers(stage, _bouncers); }

    BouncerRing _bouncers;
};

// Re-aims at its target off the walls and splits into bouncing bodies when its lifetime ends.
class ReflectionHomingSplitReflectionObject : public SplitReflectionObject {
public:
    void Initialize(const SplitReflectionParameters& parameters);
};

struct SplitSpinMoveParameters {
    MonsterBodyParameters Body;
    int SpinMoveObjectAmount = 0;
    float SpinMoveObjectDamage = 0;
    // How far from the burst the ring starts.
    float SpinMoveObjectCreateDistance = 0;
    float SpinMoveObjectRadius = 0;
    float SpinMoveObjectLifeTime = 0;
    // Speeds, accelerations, picture spin and limits of the spinners; start radius and angle come from the ring.
    SpiralParameters Spiral;
    bool IsSpinMoveObjectLeftRotate = true;
    std::string SpinMoveObjectBodyPath;
};

// Bounces for its lifetime, then bursts into a ring of spinners turning one way.
class ReflectionSplitSpinMoveObjectAreaEffectObject : public SplittingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::ReflectionSplitSpinMoveObjectAreaEffectObject);
    }
    void Initialize(const SplitSpinMoveParameters& parameters);

protected:
    void Split(Stage& stage) override;

private:
    SplitSpinMoveParameters _spinners;
};

SplitAreaEffectObject& CreateSplitAreaEffectObject(Stage& stage, const SplitBodyParameters& parameters);
ReflectionSplitAreaEffectObject& CreateReflectionSplitAreaEffectObject(Stage& stage,
                                                                       const SplitBodyParameters& parameters);
ReflectionHomingSplitObject& CreateReflectionHomingSplitObject(Stage& stage, const SplitBodyParameters& parameters);
SplitReflectionObject& CreateSplitReflectionObject(Stage& stage, const SplitReflectionParameters& parameters);
ReflectionSplitSpinMoveObjectAreaEffectObject& CreateReflectionSplitSpinMoveObjectAreaEffectObject(
    Stage& stage, const SplitSpinMoveParameters& parameters);
ReflectionHomingSplitReflectionObject& CreateReflectionHomingReflectionSplitObject(
    Stage& stage, const SplitReflectionParameters& parameters);

}  // namespace Vexel
