// The shapes that area attacks reach: circles, turned rectangles, sectors, ellipses and rings. Plain values; angles
// are degrees. Each of the first three also gives the upright rectangle around it, for the zone grid.
#pragma once

#include "base/Rect.h"

namespace Vexel {

using namespace Base;

struct CircularTargetArea {
    Vec2 Center;
    float Radius = 0;

    CircularTargetArea() = default;
    CircularTargetArea(Vec2 center, float radius) : Center(center), Radius(radius) {}

    bool Contains(Vec2 point, float colliderRadius) const {
        return SqrDistance(point, Center) <= (Radius + colliderRadius) * (Radius + colliderRadius);
    }
    Rect GetMinMaxRect() const { return Rect::FromCenter(Center, {2 * Radius, 2 * Radius}); }
};

struct SquareTargetArea {
    Vec2 Center;
    // Width along the angle, height across it.
    Vec2 Size;
    float Angle = 0;

    SquareTargetArea() = default;
    SquareTargetArea(Vec2 center, Vec2 size, float angle) : Center(center), Size(size), Angle(angle) {}
    SquareTargetArea(Vec2 center, float width, float height, float angle)
        : Center(center), Size{width, height}, Angle(angle) {}

    // The rectangle widened by the radius, with rounded corners.
    bool Contains(Vec2 point, float colliderRadius) const;
    Rect GetMinMaxRect() const;
};

class CircularSectorTargetArea {
public:
    // A zero direction is replaced by the right, with a warning. `angle` is the full opening.
    CircularSectorTargetArea(Vec2 center, Vec2 direction, float radius, float angle);

    Vec2 Center() const { return _circular.Center; }
    float Radius() const { return _circular.Radius; }
    Vec2 Direction() const { return _direction; }
    float Angle() const { return _angle; }
    float CosRadian() const { return _cosRadian; }

    bool Contains(Vec2 point) const { return Contains(point, 0); }
    bool Contains(Vec2 point, float colliderRadius) const;
    bool IsInAngle(Vec2 targetDir) const { return _cosRadian <= Dot(targetDir, _direction); }
    Rect GetMinMaxRect() const;

private:
    CircularTargetArea _circular;
    Vec2 _direction;
    float _angle;
    float _cosRadian;
};

// Axis-aligned; `dot1` and `dot2` are its foci, left and right.
struct EllipseTargetArea {
    Vec2 Center;
    float xRadius = 0;
    float yRadius = 0;
    Vec2 dot1;
    Vec2 dot2;

    EllipseTargetArea(Vec2 center, float radius) : EllipseTargetArea(center, radius, radius / 2) {}
    EllipseTargetArea(Vec2 center, float xRadius, float yRadius);
};

struct DonutTargetArea {
    Vec2 Center;
    float Radius = 0;
    float HoleRadius = 0;
};

}  // namespace Vexel
