// An upright rectangle, given by its lower left corner and its size.
#pragma once

#include "base/Vec2.h"

namespace Base {

struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.X - size.X / 2, center.Y - size.Y / 2, size.X, size.Y};
    }

    constexpr float XMin() const { return X; }
    constexpr float YMin() const { return Y; }
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vec2 Min() const { return {X, Y}; }
    constexpr Vec2 Max() const { return {XMax(), YMax()}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    constexpr Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    // The lower and left edges belong to the rectangle, the upper and right ones do not.
    constexpr bool Contains(Vec2 point) const {
        return point.X >= X && point.X < XMax() && point.Y >= Y && point.Y < YMax();
    }

    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > X && other.X < XMax() && other.YMax() > Y && other.Y < YMax();
    }

    constexpr Vec2 ClosestPoint(Vec2 point) const { return {Clamp(point.X, X, XMax()), Clamp(point.Y, Y, YMax())}; }

    // Grown on every side; a negative margin shrinks it.
    constexpr Rect Expanded(float margin) const {
        return {X - margin, Y - margin, Width + 2 * margin, Height + 2 * margin};
    }

    constexpr Rect Moved(Vec2 offset) const { return {X + offset.X, Y + offset.Y, Width, Height}; }

    // Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        return FromCorners({std::max(X, other.X), std::max(Y, other.Y)},
                           {std::min(XMax(), other.XMax()), std::min(YMax(), other.YMax())});
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Base
