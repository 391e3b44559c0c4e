/*
 * Picks places for boss skills: random points in a rectangle, in a disc or outside a side, the
 * pair of points beside a given one, and the safe lane of each wave. The functions keep no state;
 * the random ones draw from the caller's generator, so the order of their draws is part of the
 * result for a given seed.
 */
#include "client/bosses/kit/Points.h"

#include <algorithm>
#include <cmath>

#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

Rect StageRect(const Shared::StageStaticData& stage) {
    return Rect::FromCenter({0, 0}, {stage.Width, stage.Height});
}

std::vector<Vec2> PointsInRect(const Rect& rect, int count, Random& random) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(rect.XMin(), rect.XMax());
        const float y = random.Range(rect.YMin(), rect.YMax());
        points.push_back({x, y});
    }
    return points;
}

Vec2 PointInDisc(Vec2 center, float radius, DiscSpread spread, Random& random) {
    if (spread == DiscSpread::Uniform)
        return center + random.InsideUnitCircle() * radius;
    // Direction and distance are drawn apart, so points crowd towards the centre: half of them
    // fall within half the radius, which is a quarter of the area.
    const Vec2 way = random.InsideUnitCircle().Normalized();
    return center + way * random.Range(0.0f, radius);
}

std::vector<Vec2> SpacedInDisc(Vec2 center, float radius, int count, float spacing, int tries, Random& random) {
    std::vector<Vec2> points;
    const auto isOverlapping = [&](Vec2 candidate) {
        return std::ranges::any_of(points, [&](Vec2 point) { return Distance(point, candidate) < spacing; });
    };
    for (int i = 0; i < count; ++i) {
        Vec2 chosen;
        bool found = false;
        for (int draw = 0; draw < tries && !found; ++draw) {
            chosen = PointInDisc(center, radius, DiscSpread::Uniform, random);
            found = !isOverlapping(chosen);
        }
        // When all tries overlap, a fresh point is taken unchecked, so the list still reaches
        // `count` but the spacing is not guaranteed.
        points.push_back(found ? chosen : PointInDisc(center, radius, DiscSpread::Uniform, random));
    }
    return points;
}

// Without a last lane every lane qualifies. With five lanes, last 2 and reach 1, the candidates
// are 1 and 3; the last lane itself never repeats.
std::vector<int> SafeLaneCandidates(int lanes, std::optional<int> last, int reach) {
    std::vector<int> candidates;
    for (int lane = 0; lane < lanes; ++lane)
        if (!last || (lane != *last && std::abs(*last - lane) <= reach))
            candidates.push_back(lane);
    return candidates;
}

// Each wave's lane is drawn from those within reach of the one before. The candidates must not be
// empty, so more than one wave needs at least two lanes and a reach of 1 or more.
std::vector<int> SafeLanes(int lanes, int waves, int reach, Random& random) {
    std::vector<int> safe;
    std::optional<int> last;
    for (int wave = 0; wave < waves; ++wave) {
        const std::vector<int> candidates = SafeLaneCandidates(lanes, last, reach);
        last = candidates[random.Index(candidates.size())];
        safe.push_back(*last);
    }
    return safe;
}

SidePoints BesideInside(Vec2 point, float distance, const Rect& rect) {
    const float middle = rect.YMin() + rect.Height / 2;
    // The replacement for a side point that falls outside goes towards the middle height. In a
    // rectangle from -10 to 10 across and -5 to 5 up, the point (9, 3) at distance 2 keeps (7, 3)
    // on its left, while its right, at 11, becomes (9, 1).
    const Vec2 inward = point.Y > middle ? Vec2{0, -distance} : Vec2{0, distance};
    SidePoints sides{point - Vec2{distance, 0}, point + Vec2{distance, 0}};
    if (rect.XMin() > sides.Left.X)
        sides.Left = point + inward;
    if (sides.Right.X > rect.XMax())
        sides.Right = point + inward;
    return sides;
}

Vec2 PointBeyondASide(const Rect& rect, const BeyondTheSides& beyond, Random& random) {
    // The overhang lets points lie past the corners: a side from -5 to 5 with an overhang of 2
    // gives -7 to 7.
    const auto along = [&](float from, float to) { return random.Range(from - beyond.Overhang, to + beyond.Overhang); };
    switch (random.Range(0, 4)) {
        case 0: {
            const float out = random.Range(beyond.Near, beyond.Far);
            return {rect.XMin() - out, along(rect.YMin(), rect.YMax())};
        }
        case 1: {
            const float out = random.Range(beyond.Near, beyond.Far);
            return {rect.XMax() + out, along(rect.YMin(), rect.YMax())};
        }
        // The place along the side is drawn before the distance out here, the reverse of the left
        // and right sides.
        case 2: {
            const float x = along(rect.XMin(), rect.XMax());
            return {x, rect.YMin() - random.Range(beyond.Near, beyond.Far)};
        }
        default: {
            const float x = along(rect.XMin(), rect.XMax());
            return {x, rect.YMax() + random.Range(beyond.Near, beyond.Far)};
        }
    }
}

}  // namespace Vexel
