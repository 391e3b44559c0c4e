// A circle or box that queries can find and that may block bodies. It follows its node's position, turn and scale.
#pragma once

#include "base/PackedHeap.h"
#include "base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform2D.h"

#include <cstdint>
#include <optional>

namespace Engine {

enum class PhysicsLayer : std::uint8_t {
    Default,
    Player,
    Monster,
    CharacterHitBox,
    Projectile,
    BreakableItem,
    AcquirableItem,
    LowWall,
};

class LayerMask {
public:
    template <std::same_as<PhysicsLayer>... Layers>
    constexpr LayerMask(Layers... layers) : _bits((0u | ... | (1u << static_cast<unsigned>(layers)))) {}

    static constexpr LayerMask All() {
        LayerMask mask;
        mask._bits = ~0u;
        return mask;
    }
    constexpr bool Contains(PhysicsLayer layer) const { return (_bits >> static_cast<unsigned>(layer)) & 1u; }

private:
    unsigned _bits;
};

// The layers that `Projectile` collides with.
inline constexpr LayerMask ProjectileTargets{PhysicsLayer::CharacterHitBox, PhysicsLayer::BreakableItem};

// A collider as it lies in the world: a circle when `Radius` is positive, else a turned box.
struct WorldShape {
    Vec2 Center;
    float Radius = 0;
    Vec2 HalfSize;
    Vec2 Axis{1, 0};

    // No point of the shape is further than this from its centre.
    float Reach() const;
    bool Overlaps(Vec2 center, float radius) const;
    // How far along a ray with a unit direction the shape begins; 0 from inside.
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;
    // The shortest move that takes a circle out of the shape; zero when they are apart.
    Vec2 PushOut(Vec2 center, float radius) const;
};

// A circle's shape at its node's world transform; the radius grows with the larger axis of the node's scale.
WorldShape CircleShape(const Transform2D& world, Vec2 offset, float radius);

// On a line of its own, where the fields that a move and the physics step look at first lie beside the base's running
// flag, so that each collider of a moving crowd costs one cache line there.
class alignas(64) Collider : public Component, public Base::PackedAllocation {
public:
    PhysicsLayer Layer() const { return _layer; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    // A trigger is found by queries but neither blocks nor pushes.
    bool IsTrigger = false;

    virtual WorldShape Shape() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(PhysicsLayer layer, Vec2 offset) : _layer(layer), _offset(offset) {}
    void OnNodeMoved() override;

private:
    friend class Body;
    friend class ColliderGrid;
    friend class Physics;

    PhysicsLayer _layer;
    int _movedIndex = -1;
    Vec2 _offset;
    bool _hasBody = false;
    std::uint64_t _serial = 0;
    int _cell = -1;
    int _indexInCell = -1;
};

class CircleCollider final : public Collider {
public:
    CircleCollider(PhysicsLayer layer, float radius, Vec2 offset = {}) : Collider(layer, offset), _radius(radius) {}

    float Radius() const { return _radius; }
    WorldShape Shape() const override;

private:
    float _radius;
};

class BoxCollider final : public Collider {
public:
    BoxCollider(PhysicsLayer layer, Vec2 size, Vec2 offset = {}) : Collider(layer, offset), _size(size) {}

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    WorldShape Shape() const override;

private:
    Vec2 _size;
};

}  // namespace Engine
