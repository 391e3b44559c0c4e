/*
 * Builds walls out of pooled pieces in two ways: rows that step inward from the top and bottom
 * edges, and straight lines at random places. The dropping object holds its pieces itself and
 * gives them back when it returns to the pool. The line spawner instead creates independent single
 * walls, which run on their own clocks and stay up even if the spawner ends. In both ways a
 * warning circle comes first, and a piece's collider stays off until its animation calls back.
 */
#include "client/stage/area_effects/monster/ground/Walls.h"

#include <cmath>
#include <numbers>

#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// The collider of a piece; a piece whose art brings none blocks with a circle of its drawn size.
Collider& ColliderOf(Node& piece) {
    // An added collider stays on the piece, so later calls find it again instead of adding
    // another.
    if (auto* collider = piece.FindComponent<Collider>())
        return *collider;
    return piece.AddComponent<CircleCollider>(PhysicsLayer::LowWall, 0.5f);
}

// Gets the piece's animation handler, adding one if needed, and loads the animation for the path.
// It is called several times for the same piece, when preparing, dropping and giving back.
SpriteAnimationHandler& AnimationOf(Node& piece, std::string_view path) {
    auto* animation = piece.FindComponent<SpriteAnimationHandler>();
    if (!animation)
        animation = &piece.AddComponent<SpriteAnimationHandler>();
    animation->AllocateSharedResources(path);
    return *animation;
}

}  // namespace

// All dropped pieces hang under this one child, which sits on the node without offset or scaling.
void DropWallAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::DropWallAreaEffectObject);
    _body = &GetNode().AddChild("dropWalls");
    _body->SetLocalPosition({});
    _body->SetLocalScale(1);
}

// The drop count and parameters must be set before PrepareWalls, which works out the first row
// from them.
void DropWallAreaEffectObject::Initialize(const DropWallParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner});
    _use = parameters;
    _dropCount = 0;
    _indicatorAt = _createdAt;
    _dropAt = _createdAt + parameters.IndicatorDuration;
    PrepareWalls();
}

// Gives two positions per column, top then bottom, for the drop numbered _dropCount. With radius
// 1, four columns and an area from -10 to 10 by -6 to 6, X runs -9, -4, 1, 6. The first drop lies
// at Y = 5 and -5, the next, one diameter further in, at 3 and -3.
std::vector<Vec2> DropWallAreaEffectObject::GetDropPositions() const {
    const float r = _use.IndicatorRadius;
    const int n = _use.WallAmountAtOnce;
    const Rect& area = _use.WalkableArea;
    const float inset = r + 2 * r * static_cast<float>(_dropCount);
    std::vector<Vec2> positions;
    for (int i = 0; i < n; ++i) {
        const float x = area.XMin() + r + area.Width / static_cast<float>(n) * static_cast<float>(i);
        positions.push_back({x, area.YMax() - inset});
        positions.push_back({x, area.YMin() + inset});
    }
    return positions;
}

// Makes the pieces for the coming drop ahead of time, inactive and without collision. Piece i
// belongs to position i, so both lists must be rebuilt together.
void DropWallAreaEffectObject::PrepareWalls() {
    // A drop that never comes leaves nothing made for it.
    GiveBack(_preparedWalls);
    _positions = GetDropPositions();
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        Node& piece = ResourcePool::Instance().InstantiateFromResource(DropWallPath);
        piece.SetParent(_body, Keep::Local);
        piece.SetLocalPosition({});
        piece.SetLocalScale(PieceScale);
        AnimationOf(piece, DropWallPath).InitializeOnly();
        ColliderOf(piece).SetEnabled(false);
        piece.SetActive(false);
        _preparedWalls.push_back(&piece);
    }
}

// Warnings and drops run on two clocks with the same interval. With a warning of 1 and an interval
// of 3, warnings come at 0, 3, 6 and drops at 1, 4, 7. _positions moves on to the next row only
// after a drop, so the interval has to be longer than the warning for each circle to mark its own
// row.
void DropWallAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    // After the last drop the object only keeps the standing walls, until its owner dies.
    if (_dropCount >= _use.MaxDropCount)
        return;
    const float now = Now();
    if (now >= _indicatorAt) {
        for (Vec2 position : _positions)
            CreateBlinkCircularAttackRangeIndicator(stage, position, _use.IndicatorRadius, _use.IndicatorDuration);
        // Adding to the planned time rather than to Now() keeps a late frame from shifting the
        // later warnings; _dropAt works the same way.
        _indicatorAt += _use.DropInterval;
    }
    if (now < _dropAt)
        return;
    for (std::size_t i = 0; i < _preparedWalls.size(); ++i) {
        Node& piece = *_preparedWalls[i];
        // The piece's origin goes one radius below the centre of its circle: a warning at Y = 5
        // with radius 1 puts it at Y = 4.
        piece.SetLocalPosition(_positions[i] - Vec2{0, _use.IndicatorRadius});
        piece.SetActive(true);
        Collider& collider = ColliderOf(piece);
        collider.SetEnabled(false);
        AnimationOf(piece, DropWallPath).InitializeAndPlay({}, [&collider] { collider.SetEnabled(true); });
        _createdWalls.push_back(&piece);
    }
    // The pieces now belong to _createdWalls. Without this clear, PrepareWalls would give them
    // back to the pool while they stand.
    _preparedWalls.clear();
    // Must come before PrepareWalls, which reads the count to place the next row further in.
    ++_dropCount;
    PrepareWalls();
    _dropAt += _use.DropInterval;
}

// Resets each piece before handing it over, as the pool serves it again later. Clearing the list
// afterwards keeps a piece from being returned twice.
void DropWallAreaEffectObject::GiveBack(std::vector<Node*>& pieces) {
    for (Node* piece : pieces) {
        AnimationOf(*piece, DropWallPath).InitializeOnly();
        ColliderOf(*piece).SetEnabled(false);
        piece->SetLocalPosition({});
        piece->SetLocalScale(1);
        piece->SetActive(false);
        ResourcePool::Instance().PutBackInstance(DropWallPath, *piece);
    }
    pieces.clear();
}

// Returns the pieces still waiting as well as those dropped; a set is prepared even after the last
// drop.
void DropWallAreaEffectObject::PuttingBackToPool() {
    GiveBack(_preparedWalls);
    GiveBack(_createdWalls);
    MovingMonsterBody::PuttingBackToPool();
}

// Looks the parts up once for all later uses. The sprite may be missing and is checked wherever it
// is used, but ColliderOf always supplies a collider.
void SingleWallObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::SingleWallObject, BODY_PATH);
    Node& body = *_bodyImage.Get();
    _animation = &AnimationOf(body, BODY_PATH);
    _animation->InitializeOnly();
    _spriteRenderer = body.FindComponent<SpriteRenderer>();
    _collider = &ColliderOf(body);
}

// Also does the cleaning up after an earlier use: white brings back the alpha lost in the fade,
// and the body starts hidden and passable.
void SingleWallObject::Initialize(const SingleWallParameters& parameters) {
    InitializeBody({.StartPosition = parameters.CreatePosition, .LifeTime = parameters.LifeTime}, false);
    GetNode().SetLocalScale(parameters.Radius);
    _radius = parameters.Radius;
    _indicatorDuration = parameters.IndicatorDuration;
    if (_spriteRenderer)
        _spriteRenderer->SetColor(Color::White);
    _isIndicatorCreated = _isBodyActivated = false;
    _fadeOutFrom = Disarmed;
    _bodyImage.SetVisible(false);
    _collider->SetEnabled(false);
}

void SingleWallObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    // The circle waits for the first update because Initialize is given no stage.
    if (!_isIndicatorCreated) {
        _isIndicatorCreated = true;
        CreateBlinkCircularAttackRangeIndicator(stage, Position(), _radius, _indicatorDuration);
    }
    if (!_isBodyActivated && now > _createdAt + _indicatorDuration) {
        _isBodyActivated = true;
        _bodyImage.SetVisible(true);
        _animation->InitializeAndPlay([this] { _collider->SetEnabled(true); });
        if (_spriteRenderer) {
            const Vec2 at = Position();
            // Neighbouring pieces at the same height get different orders from their X. At X =
            // 185.5 the remainder is 5.5, which adds 5; a negative X lowers the order instead.
            _spriteRenderer->Order = MonsterBodies::GroundOrder(at.Y) + static_cast<int>(std::fmod(at.X, 90.0f));
        }
    }
    // The lifetime counts from creation and so includes the warning: with a lifetime of 5 and a
    // warning of 1 the piece shows from second 1, and fades from 5 to 5.5.
    if (_fadeOutFrom == Disarmed && now > _createdAt + _lifeTime)
        _fadeOutFrom = now;
    if (_fadeOutFrom != Disarmed && _spriteRenderer)
        _spriteRenderer->SetAlpha(1 - MonsterBodies::TweenCurve((now - _fadeOutFrom) / FADE_OUT_DURATION));
}

// The collider alone is not enough; the body must be active too.
bool SingleWallObject::IsSolid() const {
    return _collider->IsEnabled() && _bodyImage.Get()->IsActive();
}

// Due from the moment of creation, so the first update already raises walls.
void PeriodicCreateLinearWallObject::Initialize(const LinearWallParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner});
    _use = parameters;
    _nextSpawnAt = _createdAt;
}

void PeriodicCreateLinearWallObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (Now() < _nextSpawnAt)
        return;
    SpawnLinearWalls(stage);
    // Counts from the actual spawn, so a late frame pushes the following batches back and never
    // causes two at once.
    _nextSpawnAt = Now() + _use.SpawnPeriod;
}

// Centres each line on its random point. With four pieces and a gap of 2 the line is 6 long and
// the offsets are -3, -1, 1, 3; a single piece has length 0 and stands on the point itself.
void PeriodicCreateLinearWallObject::SpawnLinearWalls(Stage& stage) {
    const int count = _use.SingleWallCountPerLine;
    const float length = _use.SingleWallGap * static_cast<float>(count - 1);
    for (Vec2 center : CombatSystem::GetRandomInsideRectPositions(_use.SpawnArea, length, _use.LinearWallCountAtOnce,
                                                                  stage.GetRandom())) {
        // One angle is drawn per line, outside the inner loop, which keeps its pieces in a
        // straight row.
        const float angle = stage.GetRandom().Range(0.0f, 2 * std::numbers::pi_v<float>);
        const Vec2 along{std::cos(angle), std::sin(angle)};
        for (int i = 0; i < count; ++i)
            CreateSingleWallObject(
                stage,
                {.CreatePosition = center + along * ((static_cast<float>(i) - static_cast<float>(count - 1) / 2) *
                                                     _use.SingleWallGap),
                 .LifeTime = _use.LinearWallLifeTime,
                 .IndicatorDuration = _use.IndicatorDuration,
                 .Radius = _use.SingleWallRadius});
    }
}

DropWallAreaEffectObject& CreateDropWallAreaEffect(Stage& stage, const DropWallParameters& parameters) {
    return MonsterBodies::CreateBody<DropWallAreaEffectObject>(stage, AreaEffectType::DropWallAreaEffectObject,
                                                               parameters);
}

// Needs no owner, so a single wall can be raised on its own as well as by SpawnLinearWalls.
SingleWallObject& CreateSingleWallObject(Stage& stage, const SingleWallParameters& parameters) {
    return MonsterBodies::CreateBody<SingleWallObject>(stage, AreaEffectType::SingleWallObject, parameters);
}

PeriodicCreateLinearWallObject& CreatePeriodicCreateLinearWallObject(Stage& stage,
                                                                     const LinearWallParameters& parameters) {
    return MonsterBodies::CreateBody<PeriodicCreateLinearWallObject>(
        stage, AreaEffectType::PeriodicCreateLinearWallObject, parameters);
}

}  // namespace Vexel
