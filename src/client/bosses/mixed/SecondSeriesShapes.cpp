/*
 * Turns strips of an arena into warnings and into circle centres. A caller draws a band with
 * WarnColumn or WarnRow and fills it with the points from CircleColumn or CircleRow at the same x
 * or y; the band's thickness is passed separately, so it should be twice the circles' radius to
 * match them. Both circle functions share CirclesAlong, which knows nothing of the arena.
 */
#include "client/bosses/mixed/SecondSeriesShapes.h"

#include <cmath>

#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {

void WarnColumn(const Cast& cast, const Rect& arena, float x, float width, float seconds) {
    // The indicator is placed by its centre, hence half the height above the bottom edge.
    CreateSquareAttackRangeIndicator(cast.GetStage(), {.Center = {x, arena.YMin() + arena.Height / 2},
                                                       .Width = width,
                                                       .Height = arena.Height,
                                                       .Angle = 0,
                                                       .Duration = seconds});
}

void WarnRow(const Cast& cast, const Rect& arena, float y, float height, float seconds) {
    CreateSquareAttackRangeIndicator(cast.GetStage(), {.Center = {arena.XMin() + arena.Width / 2, y},
                                                       .Width = arena.Width,
                                                       .Height = height,
                                                       .Angle = 0,
                                                       .Duration = seconds});
}

namespace {

std::vector<Vec2> CirclesAlong(Vec2 first, Vec2 step, float length, float radius) {
    std::vector<Vec2> points;
    // Written as a negation so that NaN is turned away along with zero and negative radii, before
    // the division below.
    if (!(radius > 0))
        return points;
    // A length of 10 with radius 1.5 gives 3.33, rounded up to 4: centres 1.5, 4.5, 7.5 and 10.5
    // from the edge, the last circle reaching 12.
    const int count = static_cast<int>(std::ceil(length / (2 * radius)));
    for (int j = 0; j < count; ++j)
        points.push_back(first + step * static_cast<float>(j));
    return points;
}

}  // namespace

std::vector<Vec2> CircleColumn(const Rect& arena, float x, float radius) {
    // The first centre is a radius in, so that its circle touches the edge.
    return CirclesAlong({x, arena.YMin() + radius}, {0, 2 * radius}, arena.Height, radius);
}

std::vector<Vec2> CircleRow(const Rect& arena, float y, float radius) {
    return CirclesAlong({arena.XMin() + radius, y}, {2 * radius, 0}, arena.Width, radius);
}

}  // namespace Vexel
