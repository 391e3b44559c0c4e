#include "engine/physics/Physics.h"

#include <utility>

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/CrowdSolver.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

constexpr float LightestMass = 1e-4f;
constexpr float RestingSpeed = 1e-3f;
constexpr LayerMask WallLayers{PhysicsLayer::LowWall, PhysicsLayer::Monster};

// A crowd's bodies, colliders and nodes lie apart in memory; these start loading the ones a walk over them reaches
// next, so that it does not wait for each in turn: a body, then its collider, then the collider's node.
constexpr std::size_t PrefetchAhead = 2;

void PrefetchAfter(const std::vector<Body*>& bodies, std::size_t index) {
    if (index + 2 * PrefetchAhead < bodies.size())
        __builtin_prefetch(&bodies[index + 2 * PrefetchAhead]->Mass);
    if (index + PrefetchAhead < bodies.size())
        __builtin_prefetch(&bodies[index + PrefetchAhead]->GetCollider());
    if (index + 1 < bodies.size())
        __builtin_prefetch(&bodies[index + 1]->GetCollider().GetNode());
}

bool IsOrIsBelowABody(Node* node) {
    for (; node; node = node->Parent())
        if (node->FindComponent<Body>())
            return true;
    return false;
}

float InverseMass(const Body& body) {
    return 1 / std::max(body.Mass, LightestMass);
}

}  // namespace

Body::Body(CircleCollider& collider) : _collider(collider), _radius(collider.Radius()) {
    collider._hasBody = true;
}

void Body::AddImpulse(Vec2 impulse) {
    Velocity += impulse * InverseMass(*this);
}

Vec2 Body::YieldToCrowd(Vec2 step) {
    _heading = step;
    if (!_physics)
        return step;
    const Vec2 blocked = _physics->_blocked[static_cast<std::size_t>(_index)];
    const float against = Dot(step, blocked);
    if (against >= 0)
        return step;
    return step - blocked * (against / blocked.SqrMagnitude());
}

void Body::OnEnable() {
    Physics::Current().Add(*this);
}

void Body::OnDisable() {
    Velocity = {};
    _heading = {};
    Physics::Current().Remove(*this);
}

Physics::Physics() : _grid(std::make_unique<ColliderGrid>()), _crowd(std::make_unique<CrowdSolver>()) {}

Physics::~Physics() = default;

Physics& Physics::Current() {
    return World::Current().GetPhysics();
}

void Physics::Add(Body& body) {
    body._physics = this;
    body._index = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    _blocked.emplace_back();
}

void Physics::Remove(Body& body) {
    const auto index = static_cast<std::size_t>(body._index);
    _bodies.back()->_index = body._index;
    _bodies[index] = _bodies.back();
    _blocked[index] = _blocked.back();
    _bodies.pop_back();
    _blocked.pop_back();
    body._physics = nullptr;
    body._index = -1;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    World::Current().TellMoves();
    std::vector<Collider*> found;
    const Vec2 reach{radius, radius};
    _grid->ForEachNear(center - reach, center + reach, layers, [&](Collider& collider, const WorldShape& shape) {
        if (shape.Overlaps(center, radius))
            found.push_back(&collider);
    });
    std::ranges::sort(found, {}, &Collider::_serial);
    return found;
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    const auto found = OverlapCircle(point, 0, layers);
    return found.empty() ? nullptr : found.front();
}

std::vector<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    constexpr float Longest = 1e6f;
    direction = direction.Normalized();
    const Vec2 end = origin + direction * std::min(length, Longest);
    const Vec2 min{std::min(origin.X, end.X), std::min(origin.Y, end.Y)};
    const Vec2 max{std::max(origin.X, end.X), std::max(origin.Y, end.Y)};

    World::Current().TellMoves();
    std::vector<RayHit> hits;
    _grid->ForEachNear(min, max, layers, [&](Collider& collider, const WorldShape& shape) {
        if (const auto distance = shape.RayDistance(origin, direction); distance && *distance <= length)
            hits.push_back({&collider, *distance, origin + direction * *distance});
    });
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.Distance, hit.Target->_serial); });
    return hits;
}

void Physics::Step(float deltaTime) {
    if (deltaTime <= 0)
        return;
    Separate(deltaTime);
    KeepPlayersOutOfWalls();
}

// This step's slide. It waits for the crowd's pushes, so that each body's node moves once a step.
Vec2 Physics::Slide(Body& body, float deltaTime) {
    if (body.Velocity == Vec2::Zero)
        return {};
    body.Velocity /= 1 + body.Drag * deltaTime;
    if (body.Velocity.SqrMagnitude() > RestingSpeed * RestingSpeed)
        return body.Velocity * deltaTime;
    body.Velocity = {};
    return {};
}

// Each body is slid and gathered in one visit, and what the way back needs of it is kept beside its circle, so that a
// crowd of thousands is walked through memory as few times as it can be.
void Physics::Separate(float deltaTime) {
    _solids.clear();
    _playerBodies.clear();
    _crowd->Circles.clear();
    bool isAnySolidNested = false;
    // A crowd's nodes mostly share one parent, so each parent is looked at once in a row.
    const Node* lastParent = nullptr;
    bool isLastParentBelowABody = false;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        PrefetchAfter(_bodies, i);
        Body* body = _bodies[i];
        // The node is reached through the collider, whose line is read anyway, rather than through the body's base.
        Node& node = body->_collider.GetNode();
        const Vec2 slide = Slide(*body, deltaTime);
        _blocked[i] = {};
        if (!body->_collider.IsRunning() || body->_collider.IsTrigger) {
            if (slide != Vec2::Zero)
                node.Translate(slide);
            continue;
        }
        const WorldShape shape = CircleShape(node.WorldTransform(), body->_collider.Offset(), body->_radius);
        const bool isPlayer = body->_collider.Layer() == PhysicsLayer::Player;
        if (Node* parent = node.Parent(); parent != lastParent) {
            lastParent = parent;
            isLastParentBelowABody = IsOrIsBelowABody(parent);
        }
        isAnySolidNested = isAnySolidNested || isLastParentBelowABody;
        _solids.push_back({static_cast<int>(i), &body->_collider, &node, shape.Center, slide, isPlayer});
        if (isPlayer)
            _playerBodies.push_back(body);
        _crowd->Circles.push_back({shape.Center + _solids.back().Slide, shape.Radius, InverseMass(*body),
                                   std::exchange(body->_heading, Vec2::Zero)});
    }
    _crowd->Solve();
    // A crowd too large for the cache would find the first bodies gathered gone by the time it came back to them, so
    // it goes back from the last, whose parts are still at hand; and it ends at the first, where the stage's walk over
    // its characters begins. Bodies that hang below no other move apart from each other, so their order does not
    // matter; a body that hangs below another moves with it, so then they go back in the order they were gathered.
    const std::size_t count = _solids.size();
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = isAnySolidNested ? n : count - 1 - n;
        if (n + PrefetchAhead < count) {
            const std::size_t ahead = isAnySolidNested ? n + PrefetchAhead : count - 1 - n - PrefetchAhead;
            __builtin_prefetch(_solids[ahead].TheNode);
            __builtin_prefetch(_solids[ahead].TheCollider);
        }
        const Solid& solid = _solids[i];
        const CrowdSolver::Circle& circle = _crowd->Circles[i];
        // Nothing moves a solid body's node between its gathering and here, unless it hangs below another body's.
        const Vec2 center =
            solid.TheNode->IsWorldFresh() ? solid.Center : solid.TheNode->TransformPoint(solid.TheCollider->Offset());
        Vec2 push = circle.Center - (center + solid.Slide);
        // However hard a crowd presses, it must not carry a hero through a thin wall in one step.
        if (solid.IsPlayer)
            push = ClampMagnitude(push, circle.Radius / 2);
        _blocked[static_cast<std::size_t>(solid.BodyIndex)] = circle.Blocked;
        if (const Vec2 move = solid.Slide + push; move.SqrMagnitude() > 0)
            solid.TheNode->Translate(move);
        // The collider and its node are at hand now; a later query would have to fetch them again.
        _grid->FileNow(*solid.TheCollider);
    }
}

void Physics::KeepPlayersOutOfWalls() {
    for (Body* body : _playerBodies) {
        const WorldShape shape = body->_collider.Shape();
        for (const Collider* wall : OverlapCircle(shape.Center, shape.Radius, WallLayers)) {
            if (wall->_hasBody || wall->IsTrigger)
                continue;
            const Vec2 push = wall->Shape().PushOut(body->_collider.Shape().Center, shape.Radius);
            const Vec2 normal = push.Normalized();
            body->GetNode().Translate(push);
            body->Velocity -= normal * std::min(0.0f, Dot(body->Velocity, normal));
        }
    }
}

}  // namespace Engine
