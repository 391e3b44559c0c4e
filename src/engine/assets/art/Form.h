// Outlines as signed distances, the pieces that stand-in shapes are painted from. Angles are in degrees.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Vec2.h"

namespace Engine::Art {

struct Form {
    // Negative inside.
    std::function<float(Vec2)> DistanceTo;
    // The box that holds it; nothing outside is looked at.
    Vec2 Centre;
    Vec2 Reach;

    Form Grown(float distance) const;
    // A band of this width along the inside of the outline.
    Form Rim(float width) const;
    Form Moved(Vec2 offset) const;
    Form Turned(float degrees) const;
    Form Scaled(Vec2 factor) const;
};

Form operator+(const Form& a, const Form& b);
Form operator-(const Form& a, const Form& b);
Form operator&(const Form& a, const Form& b);

Vec2 Polar(float degrees, float radius);

Form Circle(float radius, Vec2 centre = {});
Form Ellipse(Vec2 radii, Vec2 centre = {});
Form Box(Vec2 half, float cornerRadius = 0, Vec2 centre = {});
// A stroke whose radius changes from one end to the other.
Form Stroke(Vec2 from, Vec2 to, float fromRadius, float toRadius);
Form Path(const std::vector<Vec2>& points, float firstRadius, float lastRadius);
Form Polygon(std::vector<Vec2> points);
// With a point straight up.
Form Star(int points, float outerRadius, float innerRadius);
// A circle with a wavy edge that stays within `radius`.
Form Blob(float radius, float waviness, std::uint32_t seed);
// A slice of a circle, opening to the right.
Form Wedge(float radius, float openingDegrees);

}  // namespace Engine::Art
