// Gives a circle collider mass: it is pushed by other bodies and slides after a knock-back.
// Walking and dashing write the node's position instead. With its collider disabled it slides but touches nothing.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class Physics;

// What the physics step and a walk read of a body lies in its second cache line, apart from the base.
class Body final : public Component, public Base::PackedAllocation {
public:
    // The collider is on the same node and lives as long.
    explicit Body(CircleCollider& collider);

    alignas(64) float Mass = 1;
    float Drag = 0;
    Vec2 Velocity{0, 0};

    // The body slides about impulse / (mass x drag) far.
    void AddImpulse(Vec2 impulse);
    CircleCollider& GetCollider() const { return _collider; }
    // What is left of a walking step once the part that would press into the bodies that blocked the last one is
    // taken off, so that a packed crowd stops pressing in and flows around instead. Its way is kept for the next.
    Vec2 YieldToCrowd(Vec2 step);

    void OnEnable() override;
    // Also stops the body.
    void OnDisable() override;

private:
    friend class Physics;

    CircleCollider& _collider;
    // Where the physics that steps it keeps its place in the crowd, while it is enabled.
    Physics* _physics = nullptr;
    int _index = -1;
    // The collider's radius, which never changes, so that the physics step need not read the collider's second line.
    float _radius;
    // Where the body last walked. The crowd's pushes against it in the last step are kept by the physics.
    Vec2 _heading{0, 0};
};

}  // namespace Engine
