// Shots on a spiral: a radius and an angle about a centre both grow each frame, each with its speed and
// acceleration and with limits. The plain spinner ends on its first hit, the multi-hit one passes through heroes,
// and the boss's blades circle the boss wherever it goes and end with it.
#pragma once

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

struct SpiralParameters {
    float StartRadius = 0;
    // Degrees.
    float StartAngle = 0;
    float RadiusUpSpeed = 0;
    float AngleUpSpeed = 0;
    float RadiusUpAcceleration = 0;
    float AngleUpAcceleration = 0;
    // Degrees a second the picture spins; 0 faces it along the path.
    float BodyRotatingSpeed = 0;
    // Turns with the angle.
    Vec2 OffsetPosition;
    float MaxRadius = 9999;
    float MaxRadiusUpSpeed = 9999;
    float MaxAngleUpSpeed = 9999;

    // The same spiral turning the other way: radius, angle, speeds and accelerations negated, the rest kept.
    SpiralParameters Mirrored() const;
};

namespace MonsterBodies {

// A spiral's point: the centre, plus (−r, 0) and the offset turned by the angle.
Vec2 SpiralPoint(Vec2 centre, float radius, float angle, Vec2 offset);

// The moving part of a spiral.
struct Spiral {
    SpiralParameters Values;
    float Radius = 0;
    float Angle = 0;
    float NextRadius = 0;
    float NextAngle = 0;

    void Start(const SpiralParameters& values);
    // One frame's growth; the limits hold both ways, or only from above for the boss's blades.
    void Step(float deltaTime, bool limitsBothWays);
};

}  // namespace MonsterBodies

struct SpinMoveParameters {
    Character* Owner = nullptr;
    // The side of a body with no owner, and what made it when its maker had gone before it was made.
    AllianceType Alliance = AllianceType::Monsters;
    std::optional<Shared::CharacterType> MadeBy;
    AreaEffectType Type = AreaEffectType::SpinMoveObject;
    float Damage = 0;
    // The spiral's centre; for the boss's blades, the offset from the boss's centre.
    Vec2 StartPosition;
    float LifeTime = 0;
    float AttackRadius = 0;
    SpiralParameters Spiral;
    // The picture of a generic kind.
    std::string BodyPath;
};

class SpinMoveObject : public MovingMonsterBody {
public:
    using MovingMonsterBody::AllocateSharedResources;
    void AllocateSharedResources() { MovingMonsterBody::AllocateSharedResources(AreaEffectType::SpinMoveObject); }
    void Initialize(const SpinMoveParameters& parameters);
    bool IsAlive() const override { return !_isHit && !IsPastLifeTime(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

protected:
    std::string_view BodyAlreadyMadeWarning() const override { return MonsterBodies::BodyAlreadyMadeWarning; }
    void Begin(const SpinMoveParameters& parameters);
    // Steps the spiral, turns the picture and places the body at the new point.
    void SpinAbout(Vec2 centre, float deltaTime, bool limitsBothWays);

    MonsterBodies::Spiral _spiral;
    Vec2 _startPosition;
    bool _isHit = false;
};

class SpinMoveMultiHitObject : public SpinMoveObject {
public:
    static constexpr float HittedCharactersClearPeriod = 0.25f;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::SpinMoveMultiHitObject);
    }
    void Initialize(const SpinMoveParameters& parameters) { Begin(parameters); }
    bool IsAlive() const override { return !IsPastLifeTime(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;
};

class MonsterInfinitySpinBladeObject : public SpinMoveObject {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::MonsterInfinitySpinBladeObject);
    }
    void Initialize(const SpinMoveParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead() && !IsPastLifeTime(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

protected:
    // A blade that still carries a picture flies with it; it makes no second one.
    bool KeepsAttachedBody() const override { return true; }

private:
    float _hittedCharactersClearAt = 0;
};

SpinMoveObject& CreateSpinMoveObject(Stage& stage, const SpinMoveParameters& parameters);
SpinMoveMultiHitObject& CreateSpinMoveMultiHitObject(Stage& stage, const SpinMoveParameters& parameters);
MonsterInfinitySpinBladeObject& CreateMonsterInfinitySpinBladeObject(Stage& stage,
                                                                     const SpinMoveParameters& parameters);

}  // namespace Vexel
