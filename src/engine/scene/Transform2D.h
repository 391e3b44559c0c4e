// An affine map of the plane: where a node's origin and its two unit axes land.
#pragma once

#include "base/Vec2.h"

namespace Engine {

struct Transform2D {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{0, 0};

    // Scales, then turns counter-clockwise, then moves.
    static Transform2D From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2::Right : Vec2::FromAngle(degrees);
        return {right * scale.X, right.Perpendicular() * scale.Y, position};
    }

    Vec2 ApplyToVector(Vec2 v) const { return {AxisX.X * v.X + AxisY.X * v.Y, AxisX.Y * v.X + AxisY.Y * v.Y}; }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + Origin; }
    // A map that is flattened by a zero scale has no inverse; everything then maps to the origin.
    Transform2D Inverse() const {
        const float k = Determinant() == 0 ? 0 : 1 / Determinant();
        Transform2D inverse{{AxisY.Y * k, -AxisX.Y * k}, {-AxisY.X * k, AxisX.X * k}, {0, 0}};
        inverse.Origin = -inverse.ApplyToVector(Origin);
        return inverse;
    }
    float Determinant() const { return AxisX.X * AxisY.Y - AxisY.X * AxisX.Y; }

    // The map that applies `inner` first.
    Transform2D operator*(const Transform2D& inner) const {
        return {ApplyToVector(inner.AxisX), ApplyToVector(inner.AxisY), Apply(inner.Origin)};
    }
};

}  // namespace Engine
