/*
 * Works out the world shapes of colliders, answers overlap, ray and push-out questions about them,
 * and keeps them filed in a grid of cells. A change of place or size only puts a collider on a
 * list of moved ones; its shape is computed and stored when FileMoved or FileNow runs, so until
 * then the grid holds the old one. Each collider remembers its places in the moved list and in its
 * cell, and every removal must keep those numbers right.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

Vec2 IntoBox(const WorldShape& box, Vec2 vector) {
    // The axis must have length 1, or distances would be scaled on the way in and out.
    return {Dot(vector, box.Axis), Cross(box.Axis, vector)};
}

Vec2 OutOfBox(const WorldShape& box, Vec2 vector) {
    return box.Axis * vector.X + box.Axis.Perpendicular() * vector.Y;
}

// From the nearest point of the box to a point in the box's frame; zero inside.
Vec2 GapToBox(const WorldShape& box, Vec2 local) {
    return local -
           Vec2{Clamp(local.X, -box.HalfSize.X, box.HalfSize.X), Clamp(local.Y, -box.HalfSize.Y, box.HalfSize.Y)};
}

}  // namespace

float WorldShape::Reach() const {
    // A circle has no half-size and a box no radius, so the sum serves both; for a box it reaches
    // the corners, whichever way it is turned.
    return Radius + HalfSize.Magnitude();
}

bool WorldShape::Overlaps(Vec2 center, float radius) const {
    // A radius above 0 marks a circle. Touching counts as overlapping, and a centre inside a box
    // has no gap, so it passes for any radius.
    const Vec2 gap = Radius > 0 ? center - Center : GapToBox(*this, IntoBox(*this, center - Center));
    return gap.SqrMagnitude() <= (radius + Radius) * (radius + Radius);
}

std::optional<float> WorldShape::RayDistance(Vec2 origin, Vec2 direction) const {
    if (Overlaps(origin, 0))
        return 0;
    if (Radius > 0) {
        // The direction must have length 1. The origin is outside here, so a centre behind it
        // cannot be hit. With radius 5, a centre 10 along and 3 aside is met at 10 - 4 = 6.
        const float along = Dot(Center - origin, direction), aside = Cross(direction, Center - origin);
        if (along <= 0 || std::abs(aside) > Radius)
            return std::nullopt;
        return along - std::sqrt(Radius * Radius - aside * aside);
    }

    const Vec2 from = IntoBox(*this, origin - Center), heading = IntoBox(*this, direction);
    // The ray is inside the box while it is between both pairs of sides, from the latest entry to
    // the earliest exit. Starting enter at 0 rules out boxes behind. A ray parallel to a pair of
    // sides would divide by zero, so it is only checked for lying between them.
    float enter = 0, leave = MaxFloat;
    for (const auto axis : {&Vec2::X, &Vec2::Y}) {
        if (heading.*axis == 0) {
            if (std::abs(from.*axis) > HalfSize.*axis)
                return std::nullopt;
            continue;
        }
        const float a = (-HalfSize.*axis - from.*axis) / heading.*axis,
                    b = (HalfSize.*axis - from.*axis) / heading.*axis;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Vec2 WorldShape::PushOut(Vec2 center, float radius) const {
    if (!Overlaps(center, radius))
        return {};
    if (Radius > 0) {
        const Vec2 away = DirectionTo(Center, center);
        // With both centres on one spot there is no way to point, so down is chosen.
        return (away == Vec2::Zero ? Vec2::Down : away) * (Radius + radius - Distance(Center, center));
    }
    const Vec2 local = IntoBox(*this, center - Center), gap = GapToBox(*this, local);
    if (gap.Normalized() != Vec2::Zero)
        return OutOfBox(*this, gap.Normalized() * (radius - gap.Magnitude()));
    // The centre is inside, so it leaves by the side that needs the shortest push. For half-size
    // (2, 1), radius 0.5 and local (1.5, 0) the depths are 1 and 1.5: a push of 1 along X ends at
    // 2.5, just touching.
    const Vec2 depth = HalfSize + Vec2{radius - std::abs(local.X), radius - std::abs(local.Y)};
    return OutOfBox(*this, depth.X < depth.Y ? Vec2{Sign(local.X) * depth.X, 0} : Vec2{0, Sign(local.Y) * depth.Y});
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    // The grid stores a copy of the shape, so a new offset has to be filed like a move.
    OnNodeMoved();
}

void Collider::Awake() {
    _serial = Physics::Current()._nextSerial++;
    WatchNodeMoves();
}

void Collider::OnEnable() {
    OnNodeMoved();
}

void Collider::OnDisable() {
    Physics::Current()._grid->Remove(*this);
}

void Collider::OnNodeMoved() {
    // The index is negative while the collider is not on the list, which keeps it from being
    // listed twice.
    if (IsRunning() && _movedIndex < 0)
        Physics::Current()._grid->MarkMoved(*this);
}

WorldShape CircleShape(const Transform2D& world, Vec2 offset, float radius) {
    // A circle stays a circle under uneven scale and takes the larger one: axes of length 2 and 1
    // turn radius 0.5 into 1.
    const float scale = std::sqrt(std::max(world.AxisX.SqrMagnitude(), world.AxisY.SqrMagnitude()));
    return {world.Apply(offset), std::max(0.0f, radius * scale), {}};
}

WorldShape CircleCollider::Shape() const {
    return CircleShape(GetNode().WorldTransform(), Offset(), _radius);
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    OnNodeMoved();
}

WorldShape BoxCollider::Shape() const {
    const Transform2D& world = GetNode().WorldTransform();
    const Vec2 scale{world.AxisX.Magnitude(), world.AxisY.Magnitude()};
    const Vec2 halfSize = Vec2{std::abs(_size.X), std::abs(_size.Y)} * scale / 2;
    // An X axis scaled to nothing has no direction, so Right stands in for a division by zero.
    return {world.Apply(Offset()), 0, halfSize, scale.X > 0 ? world.AxisX / scale.X : Vec2::Right};
}

void ColliderGrid::MarkMoved(Collider& collider) {
    std::vector<Collider*>& moved = MovedOf(collider);
    collider._movedIndex = static_cast<int>(moved.size());
    moved.push_back(&collider);
}

void ColliderGrid::Remove(Collider& collider) {
    Unfile(collider);
    if (collider._movedIndex >= 0)
        TakeOffMoved(collider);
}

void ColliderGrid::TakeOffMoved(Collider& collider) {
    std::vector<Collider*>& moved = MovedOf(collider);
    Collider* last = moved.back();
    // The last entry fills the gap, which avoids shifting the others. The collider may itself be
    // the last, so its own index is cleared only at the end.
    last->_movedIndex = collider._movedIndex;
    moved[static_cast<std::size_t>(collider._movedIndex)] = last;
    moved.pop_back();
    collider._movedIndex = -1;
}

void ColliderGrid::Unfile(Collider& collider) {
    if (collider._cell < 0)
        return;
    auto& cell = _cells[static_cast<std::size_t>(collider._cell)];
    cell.back().Target->_indexInCell = collider._indexInCell;
    cell[static_cast<std::size_t>(collider._indexInCell)] = cell.back();
    cell.pop_back();
    collider._cell = -1;
}

void ColliderGrid::FileMoved(LayerMask layers) {
    for (std::size_t layer = 0; layer < LayerCount; ++layer)
        if (layers.Contains(static_cast<PhysicsLayer>(layer)))
            FileMoved(_moved[layer]);
}

void ColliderGrid::FileMoved(std::vector<Collider*>& moved) {
    // Those moved lie apart in memory: the next ones start loading while this one is filed.
    constexpr std::size_t Ahead = 2;
    // The prefetches only save waiting. A collider is requested four places ahead, so that it is
    // likely loaded when its node is asked for two places ahead.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (i + 2 * Ahead < moved.size())
            __builtin_prefetch(moved[i + 2 * Ahead]);
        if (i + Ahead < moved.size())
            __builtin_prefetch(&moved[i + Ahead]->GetNode());
        File(*moved[i]);
        moved[i]->_movedIndex = -1;
    }
    moved.clear();
}

void ColliderGrid::FileNow(Collider& collider) {
    // A node may have moved without the collider being told yet; then it is filed although it is
    // not on the list.
    const bool isUntold = collider.IsRunning() && collider.HasUntoldNodeMove();
    if (collider._movedIndex < 0 && !isUntold)
        return;
    if (collider._movedIndex >= 0)
        TakeOffMoved(collider);
    File(collider);
    if (isUntold)
        collider.CatchUpWithNodeMoves();
}

void ColliderGrid::File(Collider& collider) {
    const WorldShape shape = collider.Shape();
    // Shapes that reach further than a cell share one cell for large ones. Any other is filed by
    // its centre alone and may stick out by up to CellSize, which a search by place has to allow
    // for.
    const int cellIndex =
        shape.Reach() > CellSize ? LargeCell : CellAt(Coordinate(shape.Center.X), Coordinate(shape.Center.Y));
    auto& cell = _cells[static_cast<std::size_t>(cellIndex)];
    // Within the same cell only the stored shape is replaced. Otherwise the old entry goes first,
    // because Unfile still needs the old cell and index.
    if (collider._cell != cellIndex) {
        Unfile(collider);
        collider._cell = cellIndex;
        collider._indexInCell = static_cast<int>(cell.size());
        cell.emplace_back();
    }
    cell[static_cast<std::size_t>(collider._indexInCell)] = {&collider, shape};
}

}  // namespace Engine
