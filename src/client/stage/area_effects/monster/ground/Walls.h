// Boss patterns that narrow the arena with solid walls instead of damage: rows of pieces that drop in from the top
// and bottom edges and stay until the boss dies, and short straight walls raised at random places that stand a while
// and fade. A piece blocks heroes only once its animation has reached its hit (a single wall) or its end (a dropped
// piece), and a warning circle marks every piece first.
#pragma once

#include <vector>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Engine {
class Collider;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

class SpriteAnimationHandler;

struct DropWallParameters {
    Character* Owner = nullptr;
    // Pieces in each of the two rows of a drop.
    int WallAmountAtOnce = 0;
    float IndicatorRadius = 0;
    float IndicatorDuration = 0;
    float DropInterval = 0;
    int MaxDropCount = 0;
    Rect WalkableArea;
};

// Each drop adds a row along the top edge and one along the bottom, one step further in than the last.
class DropWallAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* DropWallPath = "Stages/AreaEffects/DropWall/DropWall";
    static constexpr float PieceScale = 1.7f;

    void AllocateSharedResources();
    void Initialize(const DropWallParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    // The pieces dropped so far, standing or still falling into place.
    const std::vector<Node*>& CreatedWalls() const { return _createdWalls; }

private:
    void PrepareWalls();
    std::vector<Vec2> GetDropPositions() const;
    void GiveBack(std::vector<Node*>& pieces);

    DropWallParameters _use;
    Node* _body = nullptr;
    float _indicatorAt = 0;
    float _dropAt = 0;
    int _dropCount = 0;
    std::vector<Vec2> _positions;
    std::vector<Node*> _preparedWalls;
    std::vector<Node*> _createdWalls;
};

struct SingleWallParameters {
    Vec2 CreatePosition;
    float LifeTime = 0;
    float IndicatorDuration = 0;
    float Radius = 0;
};

// One piece: warned, rising (solid from its hit on), standing, fading out over its last half second while still
// solid. It belongs to nobody.
class SingleWallObject : public MovingMonsterBody {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/SingleWall/SingleWall";
    static constexpr float FADE_OUT_DURATION = 0.5f;

    void AllocateSharedResources();
    void Initialize(const SingleWallParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime + FADE_OUT_DURATION; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

    bool IsSolid() const;

private:
    SpriteAnimationHandler* _animation = nullptr;
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Engine::Collider* _collider = nullptr;
    float _indicatorDuration = 0;
    bool _isIndicatorCreated = false;
    bool _isBodyActivated = false;
    float _fadeOutFrom = MonsterBodies::Disarmed;
};

struct LinearWallParameters {
    Character* Owner = nullptr;
    float SingleWallRadius = 0;
    float LinearWallLifeTime = 0;
    float IndicatorDuration = 0;
    // Between the pieces of one wall.
    float SingleWallGap = 0;
    int SingleWallCountPerLine = 0;
    int LinearWallCountAtOnce = 0;
    // The first walls come at once.
    float SpawnPeriod = 0;
    Rect SpawnArea;
};

// Raises straight walls of single pieces at random places and angles, a batch every period, while its boss lives.
class PeriodicCreateLinearWallObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::PeriodicCreateLinearWallObject);
    }
    void Initialize(const LinearWallParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void SpawnLinearWalls(Stage& stage);

    LinearWallParameters _use;
    float _nextSpawnAt = 0;
};

DropWallAreaEffectObject& CreateDropWallAreaEffect(Stage& stage, const DropWallParameters& parameters);
SingleWallObject& CreateSingleWallObject(Stage& stage, const SingleWallParameters& parameters);
PeriodicCreateLinearWallObject& CreatePeriodicCreateLinearWallObject(Stage& stage,
                                                                     const LinearWallParameters& parameters);

}  // namespace Vexel
