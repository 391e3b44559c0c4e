/*
 * Computes positions on the stage plane: random ones in a rectangle or disc, and regular ones
 * along rays, across lanes or to either side of a spot. The functions keep no state of their own.
 * The random ones draw from the caller's generator, so the number and order of their draws decide
 * what it yields next.
 */
#include "client/stage/bosses/kit/Points.h"

#include <cmath>

namespace Vexel {

// A count of zero or less gives an empty list. Points are drawn independently, so they may lie
// close together.
std::vector<Vec2> PointsInRect(const Rect& rect, int count, Random& random) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(rect.XMin(), rect.XMax());
        const float y = random.Range(rect.YMin(), rect.YMax());
        points.push_back({x, y});
    }
    return points;
}

// Any spread but Uniform draws the distance evenly, which crowds the centre: half the points fall
// within half the radius, a quarter of the area.
Vec2 PointInDisc(Vec2 center, float radius, DiscSpread spread, Random& random) {
    if (spread == DiscSpread::Uniform)
        return center + random.InsideUnitCircle() * radius;
    const float angle = random.Range(0.0f, 360.0f);
    return center + Vec2::FromAngle(angle) * random.Range(0.0f, radius);
}

// Points come ray by ray, nearest first when spacing is positive. With first 2, spacing 3 and
// three per ray they lie at 2, 5 and 8 times the direction, which is not normalised here.
std::vector<Vec2> AlongRays(Vec2 origin, const std::vector<Vec2>& directions, int perRay, float first, float spacing) {
    std::vector<Vec2> points;
    for (const Vec2 direction : directions)
        for (int i = 0; i < perRay; ++i)
            points.push_back(origin + direction * (first + spacing * static_cast<float>(i)));
    return points;
}

// The half step puts each point mid-lane: a width of 12 in three lanes gives 2, 6 and 10 from the
// left edge.
std::vector<Vec2> LaneCentres(const Rect& rect, int lanes) {
    std::vector<Vec2> centres;
    const float width = rect.Width / static_cast<float>(lanes);
    for (int i = 0; i < lanes; ++i)
        centres.push_back({rect.XMin() + width * (static_cast<float>(i) + 0.5f), rect.Center().Y});
    return centres;
}

// A side that would leave the rectangle horizontally is replaced by a point the same distance up
// or down, towards the middle height. If both would leave, both become that same point.
SidePoints BesideInside(Vec2 point, float distance, const Rect& rect) {
    const float middle = rect.YMin() + rect.Height / 2;
    const Vec2 inward = point.Y > middle ? Vec2{0, -distance} : Vec2{0, distance};
    SidePoints sides{point - Vec2{distance, 0}, point + Vec2{distance, 0}};
    if (rect.XMin() > sides.Left.X)
        sides.Left = point + inward;
    if (sides.Right.X > rect.XMax())
        sides.Right = point + inward;
    return sides;
}

}  // namespace Vexel
