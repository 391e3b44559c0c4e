/*
 * Tests whether a point with a collider radius falls in a rotated rectangle or a circular sector,
 * and computes axis-aligned boxes around both; an ellipse gets its two foci here.
 */
#include "client/stage/characters/TargetAreas.h"

#include <algorithm>
#include <cmath>

#include "client/foundation/Log.h"

namespace Vexel {

bool SquareTargetArea::Contains(Vec2 point, float colliderRadius) const {
    const Vec2 local = (point - Center).Rotated(-Angle);
    const float a = std::abs(local.X), b = std::abs(local.Y);
    const float hx = Size.X / 2, hy = Size.Y / 2;
    if (a > hx + colliderRadius || b > hy + colliderRadius)
        return false;
    // Valid only after the check above has bounded both distances. What remains is the corner,
    // tested as a circle: with size 4 by 2 and radius 1, local (2.6, 1.6) gives 0.72 and is in,
    // (2.8, 1.8) gives 1.28 and is out.
    if (a <= hx || b <= hy)
        return true;
    return (a - hx) * (a - hx) + (b - hy) * (b - hy) <= colliderRadius * colliderRadius;
}

Rect SquareTargetArea::GetMinMaxRect() const {
    if (Angle == 0)
        return Rect::FromCenter(Center, Size);
    Vec2 min{MaxFloat, MaxFloat}, max{-MaxFloat, -MaxFloat};
    for (const Vec2 corner : {Vec2{-Size.X / 2, -Size.Y / 2}, Vec2{Size.X / 2, -Size.Y / 2},
                              Vec2{Size.X / 2, Size.Y / 2}, Vec2{-Size.X / 2, Size.Y / 2}}) {
        const Vec2 world = Center + corner.Rotated(Angle);
        min = {std::min(min.X, world.X), std::min(min.Y, world.Y)};
        max = {std::max(max.X, world.X), std::max(max.Y, world.Y)};
    }
    return Rect::FromCorners(min, max);
}

CircularSectorTargetArea::CircularSectorTargetArea(Vec2 center, Vec2 direction, float radius, float angle)
    : _circular(center, radius), _angle(angle), _cosRadian(std::cos(angle / 2 * Pi / 180)) {
    if (direction.SqrMagnitude() < 1e-10f) {
        Log::I().Warn(
            "CircularSectorTargetArea에 direction이 Vector2.zero로 입력됨. direction을 Vector2.right로 "
            "대체합니다.");
        direction = Vec2::Right;
    }
    _direction = direction.Normalized();
}

bool CircularSectorTargetArea::Contains(Vec2 point, float colliderRadius) const {
    const Vec2 offset = point - Center();
    const float reach = Radius() + colliderRadius;
    // The collider radius lengthens the reach but does not widen the angle: the point itself must
    // lie within it.
    return offset.SqrMagnitude() <= reach * reach && IsInAngle(offset.Normalized());
}

Rect CircularSectorTargetArea::GetMinMaxRect() const {
    const Vec2 first = _direction.Rotated(-_angle / 2), second = _direction.Rotated(_angle / 2);
    // On the unit circle, a side's extreme is the axis direction if the sector covers it, else an
    // edge end or the apex at 0. Facing right with 90 degrees, X runs from 0 to 1 and Y from -0.71
    // to 0.71.
    const float maxX = IsInAngle(Vec2::Right) ? 1 : std::max({0.0f, first.X, second.X});
    const float minY = IsInAngle(Vec2::Down) ? -1 : std::min({0.0f, first.Y, second.Y});
    const float minX = IsInAngle(Vec2::Left) ? -1 : std::min({0.0f, first.X, second.X});
    const float maxY = IsInAngle(Vec2::Up) ? 1 : std::max({0.0f, first.Y, second.Y});
    const Vec2 start = Center() + Vec2{minX, minY} * Radius();
    return {start.X, start.Y, std::abs(maxX - minX) * Radius(), std::abs(maxY - minY) * Radius()};
}

EllipseTargetArea::EllipseTargetArea(Vec2 center, float xRadius, float yRadius)
    : Center(center), xRadius(xRadius), yRadius(yRadius) {
    // The foci lie along X, which takes xRadius to be at least yRadius: 5 and 3 give 4.
    const float focus = std::sqrt(xRadius * xRadius - yRadius * yRadius);
    dot1 = center - Vec2{focus, 0};
    dot2 = center + Vec2{focus, 0};
}

}  // namespace Vexel
