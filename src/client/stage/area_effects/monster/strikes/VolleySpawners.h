// Invisible spawners that sweep the arena with plain projectiles: a diagonal volley planned whole at its start, and
// a rain of arrows whose archers stand outside the fence and shoot across it lane by lane. And the archer itself,
// which shoots its arrows at its appearing clip's hit.
#pragma once

#include <string>
#include <vector>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Engine {
class Rig;
}

namespace Vexel {

struct DiagonalVolleyParameters {
    Character* Owner = nullptr;
    int FireCount = 0;
    // The shots are spread evenly over it.
    float FireDuration = 0;
    float HorizontalWidth = 0;
    int FireLineCount = 0;
    std::string BodyProjectileResourcePath;
    float BaseDamage = 0;
    float KnockBackPower = 0;
    float Speed = 0;
    float Acceleration = 0;
    float CollidingRadius = 0;
    float AliveDistance = 0;
    int HitChances = 1;
    int SplitCount = 0;
    bool IsRemovableBySpinBladeObject = true;
    std::string HitSoundPrefabPath;
};

// Shots up and to the right along lanes around where its boss stood, each entering from the left or bottom edge.
class DiagonalProjectileCreateObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::DiagonalProjectileCreateObject);
    }
    void Initialize(Stage& stage, const DiagonalVolleyParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead() && Now() <= _createdAt + _use.FireDuration; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

    const std::vector<Vec2>& FirePositions() const { return _firePositions; }

    // Where the ray from `b` along `dir` crosses the segment from p1 to p2.
    static bool FindIntersection(Vec2 p1, Vec2 p2, Vec2 b, Vec2 dir, Vec2& intersection);

private:
    void GetProjectileFireData(Stage& stage, float now);

    DiagonalVolleyParameters _use;
    std::vector<float> _attackAts;
    std::vector<float> _offsets;
    std::vector<Vec2> _firePositions;
    std::size_t _currentAttackCount = 0;
};

struct ArcherParameters;

// An archer that appears, shoots its arrows at its clip's hit and goes.
class ThreekingdomArcherAttackObject : public MovingMonsterBody {
public:
    // Which way it shoots.
    enum class DirectionType { Right, Left, Up, Down };

    static constexpr const char* BodyPath = "Stages/CommonAttackEffect/ThreeKingdomArcher/ThreeKingdomAcher";
    static constexpr const char* ArrowPath = "Stages/Projectiles/ArrowRadius0_3";

    void AllocateSharedResources();
    void Initialize(const ArcherParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void DoShot(Stage& stage);

    Engine::Rig* _rig = nullptr;
    Vec2 _spawnPosition;
    float _projectileDamage = 0;
    float _projectileSpeed = 0;
    float _projectileAcceleration = 0;
    float _projectileAliveDistance = 0;
    int _projectileAmount = 0;
    float _sectorAngle = 0;
    std::string _arrowBone;
    Vec2 _projectileDirection;
    float _shotAt = 0;
};

struct ArcherParameters {
    Character* Owner = nullptr;
    Vec2 SpawnPosition;
    float ProjectileDamage = 0;
    float ProjectileSpeed = 0;
    float ProjectileAcceleration = 0;
    float ProjectileAliveDistance = 0;
    int ProjectileAmount = 1;
    // Degrees the arrows fan over.
    float ProjectileFireSectorAngle = 0;
    ThreekingdomArcherAttackObject::DirectionType Direction = ThreekingdomArcherAttackObject::DirectionType::Down;
};

struct RainOfArrowsParameters {
    Character* Owner = nullptr;
    // Lanes along each edge; at least one.
    int CellAmount = 1;
    // Archers a volley, each in a lane of its own.
    int ArcherAmount = 0;
    float ProjectileDamage = 0;
    float ProjectileSpeed = 0;
    float ProjectileAcceleration = 0;
    float ProjectileAliveDistance = 0;
    float SpawnPeriod = 0;
    Rect FenceArea;
};

// Every period a row of archers above the fence shooting down and a column right of it shooting left, each lane
// warned a second before its archer appears.
class PeriodicRainOfArrowObject : public MovingMonsterBody {
public:
    static constexpr float INDICATOR_LEAD_DURATION = 1.0f;
    static constexpr float ARCHER_SPAWN_TO_SHOT_DURATION = 1.0f;
    static constexpr float INDICATOR_TAIL_DURATION = 0.5f;
    static constexpr float INDICATOR_LANE_THICKNESS = 1.0f;
    static constexpr float LINE_INNER_PADDING = 2.0f;
    static constexpr float SPAWN_EDGE_OFFSET = 1.75f;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::PeriodicRainOfArrowsAreaEffectObject);
    }
    void Initialize(const RainOfArrowsParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead(); }

private:
    void Fire(Stage& stage);
    void FireVolley(Stage& stage, ThreekingdomArcherAttackObject::DirectionType direction);
    void PickRandomCells(Stage& stage);
    void SpawnArchers(Stage& stage, const std::vector<Vec2>& spawnPositions,
                      ThreekingdomArcherAttackObject::DirectionType direction);

    RainOfArrowsParameters _use;
    std::vector<int> _cellIndices;
};

DiagonalProjectileCreateObject& CreateDiagonalProjectileCreateObject(Stage& stage,
                                                                     const DiagonalVolleyParameters& parameters);
ThreekingdomArcherAttackObject& CreateThreekingdomArcher(Stage& stage, const ArcherParameters& parameters);
PeriodicRainOfArrowObject& CreatePeriodicRainOfArrowObject(Stage& stage, const RainOfArrowsParameters& parameters);

}  // namespace Vexel
