// Moves bodies, keeps them apart and out of walls, and answers where colliders are.
// Bodies push each other by mass. A collider without a body on `LowWall` or `Monster` blocks `Player` bodies only.
#pragma once

#include "engine/physics/Body.h"

#include <memory>
#include <vector>

namespace Engine {

class ColliderGrid;
class CrowdSolver;

struct RayHit {
    Collider* Target = nullptr;
    float Distance = 0;
    Vec2 Point;
};

class Physics {
public:
    Physics();
    ~Physics();

    static Physics& Current();

    // Queries see running colliders where they are right now.

    // In the order in which the colliders were made.
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
    // The first-made collider that covers the point, or null.
    Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
    // Nearest first. A collider around the origin is hit at distance 0.
    std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers = LayerMask::All());

    void Step(float deltaTime);

private:
    friend class Body;
    friend class Collider;

    void Add(Body& body);
    void Remove(Body& body);
    static Vec2 Slide(Body& body, float deltaTime);
    void Separate(float deltaTime);
    void KeepPlayersOutOfWalls();

    // A body that touches others in this step, one for each of the crowd's circles. What the way back needs of its
    // body is kept here, so that the way back does not fetch the body again.
    struct Solid {
        int BodyIndex;
        CircleCollider* TheCollider;
        Node* TheNode;
        // Where its collider stood before this step's slide and push.
        Vec2 Center;
        Vec2 Slide;
        bool IsPlayer;
    };

    std::vector<Body*> _bodies;
    // The crowd's pushes against each body's way in the last step, beside `_bodies`, so that writing them back does
    // not fetch every body again.
    std::vector<Vec2> _blocked;
    std::vector<Solid> _solids;
    // Those of `_solids` on `Player`, in their order.
    std::vector<Body*> _playerBodies;
    std::unique_ptr<ColliderGrid> _grid;
    std::unique_ptr<CrowdSolver> _crowd;
    std::uint64_t _nextSerial = 0;
};

}  // namespace Engine
