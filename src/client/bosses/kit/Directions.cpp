/*
 * Turns an aim and a count into the directions of a volley. Most shapes only work out a first
 * angle and a step and leave the turning to the shared arc; the sliced fan draws an angle for each
 * member, so it has a loop of its own.
 */
#include "client/bosses/kit/Directions.h"

#include <cmath>

namespace Vexel {

std::vector<Vec2> Arc(Vec2 axis, int count, float first, float step) {
    std::vector<Vec2> directions;
    // Clamped because a negative count would turn into a huge size when cast.
    directions.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        directions.push_back(axis.Rotated(first + step * static_cast<float>(i)));
    return directions;
}

std::vector<Vec2> Ring(const RingShape& ring) {
    const float step = 360.0f / static_cast<float>(ring.Count);
    return Arc(ring.From, ring.Count, ring.Offset, ring.Clockwise ? -step : step);
}

// Three members over 90 degrees leave at -30, 0 and 30.
std::vector<Vec2> CentredFan(Vec2 aim, const FanShape& fan) {
    const float n = static_cast<float>(fan.Count);
    return Arc(aim, fan.Count, -(n - 1) * 0.5f * fan.Sector / n, fan.Sector / n);
}

// Three members over 90 degrees leave at -45, -15 and 15.
std::vector<Vec2> LopsidedFan(Vec2 aim, const FanShape& fan) {
    return Arc(aim, fan.Count, -fan.Sector / 2, fan.Sector / static_cast<float>(fan.Count));
}

// The halving must stay in integers: four members over 80 degrees start two steps back, at -40,
// -20, 0 and 20.
std::vector<Vec2> FloorFan(Vec2 aim, const FanShape& fan) {
    const float step = fan.Sector / static_cast<float>(fan.Count);
    return Arc(aim, fan.Count, -step * static_cast<float>(fan.Count / 2), step);
}

std::vector<Vec2> EdgeFan(Vec2 aim, const FanShape& fan) {
    // A single member would make the step below divide by zero.
    if (fan.Count == 1)
        return {aim};
    return Arc(aim, fan.Count, -fan.Sector / 2, fan.Sector / static_cast<float>(fan.Count - 1));
}

std::vector<Vec2> SliceFan(Vec2 aim, const FanShape& fan, Random& random) {
    const float slice = fan.Sector / static_cast<float>(fan.Count);
    std::vector<Vec2> directions;
    directions.reserve(static_cast<std::size_t>(std::max(fan.Count, 0)));
    for (int i = 0; i < fan.Count; ++i)
        directions.push_back(aim.Rotated(random.Range(0.0f, slice) + slice * static_cast<float>(i) - fan.Sector / 2));
    return directions;
}

// Four members 10 degrees apart leave at -15, -5, 5 and 15.
std::vector<Vec2> SteppedFan(Vec2 aim, int count, float step) {
    return Arc(aim, count, -step * static_cast<float>(count - 1) / 2, step);
}

std::vector<Vec2> Sides(Vec2 aim) {
    return {aim.Rotated(90), aim.Rotated(-90)};
}

Vec2 Jitter(Vec2 direction, float spread, Random& random) {
    return direction.Rotated(random.Range(-spread, spread));
}

}  // namespace Vexel
