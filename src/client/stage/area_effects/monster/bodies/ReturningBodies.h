// Bodies that go out and come back: the thrown spear or axe that returns along its line from the wall to where it
// was thrown, the boomerangs that ease out to a point and back, and the hammer that flies one circle through its
// target. None of them ends with its boss.
#pragma once

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

// Flies straight; at the wall it turns back along its line and ends at its start, or on its first hit.
class ReturningAreaEffectObject : public MovingMonsterBody {
public:
    using MovingMonsterBody::AllocateSharedResources;
    void Initialize(const MonsterBodyParameters& parameters);
    bool IsAlive() const override { return Now() <= _endAt && !_isHitted; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    Vec2 _startPosition;
    float _endAt = 0;
    bool _isHitted = false;
};

struct BoomerangParameters {
    Character* Owner = nullptr;
    AreaEffectType Type = AreaEffectType::CaptainMilitaryBoomerang;
    float Duration = 0;
    Vec2 StartPosition;
    Vec2 EndPosition;
    float Damage = 0;
    float AttackRadius = 0;
    // Spins the picture; 0 faces it along its flight.
    float RotatingSpeed = 0;
};

// Out to its end point in 60 % of its time, slowing, and back in the rest, speeding up; each hero is hit at most once
// each way. It hits where it was, then moves.
class BoomerangAreaEffectObject : public MovingMonsterBody {
public:
    using MovingMonsterBody::AllocateSharedResources;
    void Initialize(const BoomerangParameters& parameters);
    bool IsAlive() const override { return Now() < _endTimeAt; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    BoomerangParameters _use;
    float _startTimeAt = 0;
    float _tuneTimeAt = 0;
    float _endTimeAt = 0;
    float _hittedClearAt = 0;
    Vec2 _startToEndDirect;
};

// The same flight for thrown weapons and slashes, with a picture that may spin.
class BoomerangObject : public BoomerangAreaEffectObject {};

struct CircleBoomerangParameters {
    Character* Owner = nullptr;
    AreaEffectType Type = AreaEffectType::InvestmentKingCircleBoomerangObject;
    float Damage = 0;
    float MoveSpeed = 0;
    float BodyRotatingSpeed = 0;
    float AttackRadius = 0;
    Vec2 StartPosition;
    Vec2 TargetPosition;
    bool IsMoveRight = true;
};

// One lap of the circle whose diameter joins the start and the target, hitting each hero at most once per 0.5 s.
class CircleBoomerangObject : public MovingMonsterBody {
public:
    static constexpr float AttackPeriod = 0.5f;

    using MovingMonsterBody::AllocateSharedResources;
    void Initialize(const CircleBoomerangParameters& parameters);
    bool IsAlive() const override { return !IsPastLifeTime(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    float _bodyRotatingSpeed = 0;
    float _currentDegree = 0;
    float _degreeSpeed = 0;
    float _circleRadius = 0;
    Vec2 _circleCenter;
    Vec2 _directionTargetToStartPos;
    float _lastClearedHittedCharactersAt = 0;
    bool _isMoveRight = true;
};

ReturningAreaEffectObject& CreateReturningAreaEffectObject(Stage& stage, const MonsterBodyParameters& parameters);
BoomerangAreaEffectObject& CreateBoomerangAreaEffectObject(Stage& stage, const BoomerangParameters& parameters);
BoomerangObject& CreateBoomerangObject(Stage& stage, const BoomerangParameters& parameters);
CircleBoomerangObject& CreateCircleBoomerangObject(Stage& stage, const CircleBoomerangParameters& parameters);

}  // namespace Vexel
