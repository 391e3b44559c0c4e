/*
 * Builds outlines as functions that give a point's signed distance, each with a box around it, and
 * combines them into new ones. Every modifier and operator wraps a copy of the inner function in a
 * new one and works out a new box, so the forms it was given stay as they are and may be dropped.
 * Asking a combined form for a distance runs through the wrappers from the last one applied to the
 * basic shape. The box must never be smaller than the outline, or parts of it would not be
 * painted. After joining, cutting or uneven scaling the sign still holds, but the distance may be
 * just an estimate.
 */
#include "engine/assets/art/Form.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Noise.h"
#include "engine/scene/Transform2D.h"

namespace Engine::Art {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

// How far along the segment the nearest point lies, from 0 to 1.
float NearestShare(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The lower limit avoids a division by zero when both ends are the same point; the share is
    // then 0.
    return std::clamp(Dot(point - from, along) / std::max(Dot(along, along), 1e-9f), 0.0f, 1.0f);
}

// Gives the distance function the smallest box around the points, widened by `margin` on every
// side. Needs at least one point.
Form Around(const std::vector<Vec2>& points, float margin, std::function<float(Vec2)> distanceTo) {
    Vec2 low = points.front(), high = low;
    for (Vec2 point : points) {
        low = {std::min(low.X, point.X), std::min(low.Y, point.Y)};
        high = {std::max(high.X, point.X), std::max(high.Y, point.Y)};
    }
    return {std::move(distanceTo), (low + high) * 0.5f, (high - low) * 0.5f + Vec2{margin, margin}};
}

}  // namespace

// A negative distance shrinks the form: a circle of 0.5 grown by -0.2 has a radius of 0.3.
Form Form::Grown(float distance) const {
    return {[inner = DistanceTo, distance](Vec2 p) { return inner(p) - distance; }, Centre,
            Reach + Vec2{distance, distance}};
}

// Folds the distance around the middle of the band. With a width of 0.1, depths 0 and 0.1 both
// give 0, depth 0.05 gives -0.05, and depth 0.3 gives 0.2, which is outside. The band lies within
// the old outline, so the box stays.
Form Form::Rim(float width) const {
    return {[inner = DistanceTo, width](Vec2 p) { return std::abs(inner(p) + width / 2) - width / 2; }, Centre, Reach};
}

Form Form::Moved(Vec2 offset) const {
    // Moves the point back instead of the form; `Turned` and `Scaled` undo their change on the
    // point in the same way.
    return {[inner = DistanceTo, offset](Vec2 p) { return inner(p - offset); }, Centre + offset, Reach};
}

// Turns around the origin, not around the form's own centre, so a form that was moved first swings
// along.
Form Form::Turned(float degrees) const {
    const Transform2D turn = Transform2D::From({}, degrees, Vec2::One);
    const float cos = std::abs(turn.AxisX.X), sin = std::abs(turn.AxisX.Y);
    // The new box holds the turned old box: at 90 degrees the two reaches swap, at 45 each is
    // about 0.71 of their sum.
    return {[inner = DistanceTo, back = turn.Inverse()](Vec2 p) { return inner(back.Apply(p)); },
            turn.Apply(Centre),
            {cos * Reach.X + sin * Reach.Y, sin * Reach.X + cos * Reach.Y}};
}

// The smaller factor scales the distance, so it is never too large: with {2, 0.5} it is halved. A
// negative factor mirrors the form, and zero is not allowed, as the point is divided by it.
Form Form::Scaled(Vec2 factor) const {
    const Vec2 size{std::abs(factor.X), std::abs(factor.Y)};
    return {[inner = DistanceTo, factor, least = std::min(size.X, size.Y)](Vec2 p) {
                return inner({p.X / factor.X, p.Y / factor.Y}) * least;
            },
            {Centre.X * factor.X, Centre.Y * factor.Y},
            {Reach.X * size.X, Reach.Y * size.Y}};
}

// Both at once: the nearer outline counts, and the box spans the corners of both boxes.
Form operator+(const Form& a, const Form& b) {
    return Around({a.Centre - a.Reach, a.Centre + a.Reach, b.Centre - b.Reach, b.Centre + b.Reach}, 0,
                  [a = a.DistanceTo, b = b.DistanceTo](Vec2 p) { return std::min(a(p), b(p)); });
}

// What is left lies within `a`, so the box of `a` is enough. The same goes for `&`, where the
// order of the two matters for the box alone.
Form operator-(const Form& a, const Form& b) {
    return {[a = a.DistanceTo, b = b.DistanceTo](Vec2 p) { return std::max(a(p), -b(p)); }, a.Centre, a.Reach};
}

Form operator&(const Form& a, const Form& b) {
    return {[a = a.DistanceTo, b = b.DistanceTo](Vec2 p) { return std::max(a(p), b(p)); }, a.Centre, a.Reach};
}

Vec2 Polar(float degrees, float radius) {
    return Vec2{std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)} * radius;
}

Form Circle(float radius, Vec2 centre) {
    return {[=](Vec2 p) { return Distance(p, centre) - radius; }, centre, {radius, radius}};
}

Form Ellipse(Vec2 radii, Vec2 centre) {
    return {[=](Vec2 p) {
                const Vec2 unit{(p.X - centre.X) / radii.X, (p.Y - centre.Y) / radii.Y};
                const float level = unit.Magnitude(), slope = Vec2{unit.X / radii.X, unit.Y / radii.Y}.Magnitude();
                // Divides by the slope to turn the level, which is 1 on the outline, into a
                // length. With radii {2, 1} the point (3, 0) has level 1.5 and slope 0.75, which
                // gives 1. In the very centre the slope is 0, so the smaller radius stands in.
                return slope > 0 ? level * (level - 1) / slope : -std::min(radii.X, radii.Y);
            },
            centre, radii};
}

Form Box(Vec2 half, float cornerRadius, Vec2 centre) {
    return {[=](Vec2 p) {
                const float x = std::abs(p.X - centre.X) - half.X + cornerRadius;
                const float y = std::abs(p.Y - centre.Y) - half.Y + cornerRadius;
                // The first part measures outside the box, corners included, and the second
                // inside. For a half size of {1, 1} without rounding, (4, 5) gives 5 and the
                // centre gives -1.
                return Vec2{std::max(x, 0.0f), std::max(y, 0.0f)}.Magnitude() + std::min(std::max(x, y), 0.0f) -
                       cornerRadius;
            },
            centre, half};
}

Form Stroke(Vec2 from, Vec2 to, float fromRadius, float toRadius) {
    return Path({from, to}, fromRadius, toRadius);
}

// The function keeps its own copy of the points. A single point has no segment and so draws
// nothing.
Form Path(const std::vector<Vec2>& points, float firstRadius, float lastRadius) {
    return Around(points, std::max(firstRadius, lastRadius), [=](Vec2 p) {
        float nearest = 1e9f;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float share = NearestShare(p, points[i], points[i + 1]);
            // The radius changes evenly per segment, not per length: the middle one of three
            // points has the mean radius wherever it lies.
            const float radius = firstRadius + (lastRadius - firstRadius) * (i + share) / (points.size() - 1);
            nearest = std::min(nearest, Distance(p, points[i] + (points[i + 1] - points[i]) * share) - radius);
        }
        return nearest;
    });
}

Form Polygon(std::vector<Vec2> points) {
    return Around(points, 0, [points](Vec2 p) {
        float nearestSquared = 1e9f;
        bool isInside = false;
        // Starting from the last point closes the outline.
        Vec2 a = points.back();
        for (Vec2 b : points) {
            const Vec2 gap = p - a - (b - a) * NearestShare(p, a, b);
            nearestSquared = std::min(nearestSquared, Dot(gap, gap));
            // Counts the edges to the right of the point; an odd number means inside. The first
            // test also rules out level edges, which would divide by zero.
            if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y))
                isInside = !isInside;
            a = b;
        }
        return std::sqrt(nearestSquared) * (isInside ? -1 : 1);
    });
}

// Corners alternate between the two radii: 5 points give 10 corners, 36 degrees apart. Equal radii
// give a regular polygon with twice as many corners. `points` must be at least 1.
Form Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(Polar(90 + 180.0f * i / points, i % 2 ? innerRadius : outerRadius));
    return Polygon(std::move(corners));
}

Form Blob(float radius, float waviness, std::uint32_t seed) {
    Scatter scatter(seed);
    const float slow = scatter.Between(0, 6), middle = scatter.Between(0, 6), fast = scatter.Between(0, 6);
    return {[=](Vec2 p) {
                const float angle = std::atan2(p.Y, p.X);
                const float wave =
                    std::sin(3 * angle + slow) + std::sin(5 * angle + middle) + std::sin(8 * angle + fast);
                // The wave lies between -3 and 3, so the edge stays between `radius` * (1 -
                // `waviness`) and `radius`. Whole multiples of the angle make it close without a
                // step.
                return p.Magnitude() - radius * (1 - waviness * (0.5f + wave / 6));
            },
            {},
            {radius, radius}};
}

Form Wedge(float radius, float openingDegrees) {
    if (openingDegrees >= 360)
        return Circle(radius);
    const Vec2 edge = Polar(openingDegrees / 2, 1);
    return {[=](Vec2 p) {
                // Folds the lower half onto the upper one, so a single edge has to be tested.
                p.Y = std::abs(p.Y);
                const float toEdge = Distance(p, edge * std::clamp(Dot(p, edge), 0.0f, radius));
                return std::max(p.Magnitude() - radius, edge.X * p.Y > edge.Y * p.X ? toEdge : -toEdge);
            },
            {},
            {radius, radius}};
}

}  // namespace Engine::Art
