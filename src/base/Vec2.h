// A point or direction in the plane. Y is up, and angles are degrees, counter-clockwise.
#pragma once

#include "base/Math.h"

namespace Base {

struct Vec2 {
    float X = 0;
    float Y = 0;

    static const Vec2 Zero, One, Up, Down, Left, Right;

    // The unit vector at that angle from the right.
    static Vec2 FromAngle(float degrees) { return {std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)}; }

    constexpr float SqrMagnitude() const { return X * X + Y * Y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // From the right, in [-180, 180].
    float Angle() const { return std::atan2(Y, X) * Rad2Deg; }
    // A quarter turn counter-clockwise.
    constexpr Vec2 Perpendicular() const { return {-Y, X}; }

    // Zero for a tiny or NaN vector.
    Vec2 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? *this / length : Vec2{};
    }

    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromAngle(degrees);
        return {X * turn.X - Y * turn.Y, X * turn.Y + Y * turn.X};
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
};

inline constexpr Vec2 Vec2::Zero{0, 0}, Vec2::One{1, 1};
inline constexpr Vec2 Vec2::Up{0, 1}, Vec2::Down{0, -1}, Vec2::Left{-1, 0}, Vec2::Right{1, 0};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.X * b.X + a.Y * b.Y;
}

// Positive when b lies counter-clockwise of a.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.X * b.Y - a.Y * b.X;
}

constexpr float SqrDistance(Vec2 a, Vec2 b) {
    return (a - b).SqrMagnitude();
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Magnitude();
}

inline Vec2 DirectionTo(Vec2 from, Vec2 to) {
    return (to - from).Normalized();
}

// In [-180, 180]; 0 when either vector is zero.
inline float SignedAngle(Vec2 from, Vec2 to) {
    const float cross = Cross(from, to), dot = Dot(from, to);
    return cross == 0 && dot == 0 ? 0 : std::atan2(cross, dot) * Rad2Deg;
}

inline float AngleBetween(Vec2 a, Vec2 b) {
    return std::abs(SignedAngle(a, b));
}

constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

inline Vec2 ClampMagnitude(Vec2 vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

}  // namespace Base
