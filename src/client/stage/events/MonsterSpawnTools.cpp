/*
 * Picks the point at which something of a given size enters the stage. PickSpawnPoint turns the
 * size into an inner and an outer radius, clips a square of the outer radius round the hero to the
 * walkable area, and passes both to the picker that the stage's spawn logic calls for. Nothing is
 * kept between calls except the state of the stage's random generator.
 */
#include <algorithm>

#include "base/Format.h"
#include "base/Random.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel::MonsterSpawnTools {

SpawnRadius CalculateSpawnRadius(float size, Shared::StageFormType stageFormType) {
    SpawnRadius radius{.Inner = std::min(size * SPAWN_RADIUS_RATE, MAX_SPAWN_RADIUS_INNER),
                       .Outer = std::min(size * SPAWN_RADIUS_RATE + size * SPAWN_OUTLINE_RATE, MAX_SPAWN_RADIUS_OUTER)};
    // Added after the cap, so on these stages the outer radius may pass MAX_SPAWN_RADIUS_OUTER by
    // up to 3.
    if (stageFormType != Shared::StageFormType::Infinite)
        radius.Outer += 3.0f;
    return radius;
}

Rect CalculateSpawnBoundary(const Stage& stage, float halfWidth, float halfHeight) {
    const Vec2 center = stage.PC() ? stage.PC()->Pos() : Vec2{};
    const Rect around = Rect::FromCenter(center, {2 * halfWidth, 2 * halfHeight});
    const Rect area = stage.WalkableArea();
    const float xMin = std::max(around.XMin(), area.XMin());
    const float yMin = std::max(around.YMin(), area.YMin());
    const float xMax = std::min(around.XMax(), area.XMax());
    const float yMax = std::min(around.YMax(), area.YMax());
    // With the hero at x 8, a half width of 10 and an arena from 0 to 30, the result runs from 0
    // to 18. The floor of 0 keeps the size from going negative when the two rectangles do not
    // meet.
    return {xMin, yMin, std::max(0.0f, xMax - xMin), std::max(0.0f, yMax - yMin)};
}

Vec2 PickRandomPointFromAnnulus(Random& random, Vec2 center, float innerRadius, float outerRadius) {
    const Vec2 direction = Vec2::FromAngle(random.Range(0.0f, 360.0f));
    return center + direction * random.Range(innerRadius, outerRadius);
}

Vec2 PickRandomPointFromHalfAnnulus(Random& random, Vec2 center, float innerRadius, float outerRadius,
                                    Vec2 halfDirection) {
    const Vec2 direction = halfDirection.Rotated(random.Range(-90.0f, 90.0f));
    return center + direction * random.Range(innerRadius, outerRadius);
}

Vec2 PickRandomPointFromAnnulusWithinBoundary(Random& random, const Rect& boundary, float innerRadius,
                                              float outerRadius, Vec2 pcPosition) {
    const Vec2 point = PickRandomPointFromAnnulus(random, pcPosition, innerRadius, outerRadius);
    if (boundary.Contains(point))
        return point;
    // The first draw fell outside, so a second is taken from the half of the ring that faces the
    // middle of the boundary. It is not tested again but pulled to the closest point inside, which
    // may lie nearer to the hero than the inner radius.
    Vec2 towardsCenter = (boundary.Center() - pcPosition).Normalized();
    // A hero exactly at the centre gives no direction to turn towards, so a random one takes its
    // place.
    if (towardsCenter == Vec2{})
        towardsCenter = random.Direction();
    return boundary.ClosestPoint(
        PickRandomPointFromHalfAnnulus(random, pcPosition, innerRadius, outerRadius, towardsCenter));
}

Vec2 PickRandomPointFromVertical(Random& random, const Rect& boundary, float beginRadius, float endRadius) {
    const int side = random.Range(0, 2);
    const float d = random.Range(beginRadius, endRadius);
    const Vec2 center = boundary.Center();
    Vec2 point{center.X + random.Range(boundary.XMin(), boundary.XMax()), side == 0 ? center.Y + d : center.Y - d};
    point.Y = Clamp(point.Y, boundary.YMin(), boundary.YMax());
    point.X = Clamp(point.X, boundary.XMin(), boundary.XMax());
    return point;
}

Vec2 PickSpawnPoint(Stage& stage, float size) {
    const auto& data = stage.StaticData();
    const SpawnRadius radius = CalculateSpawnRadius(size, data.StageFormType);
    const Rect boundary = CalculateSpawnBoundary(stage, radius.Outer, radius.Outer);
    // Without a hero the boundary is built round the origin, and its clipped centre serves as the
    // middle of the ring.
    const Vec2 hero = stage.PC() ? stage.PC()->Pos() : boundary.Center();
    switch (data.SpawnLogicType) {
        case Shared::SpawnLogicType::FromEveryBoundary:
        case Shared::SpawnLogicType::FromThreeQuadrant:
            return PickRandomPointFromAnnulusWithinBoundary(stage.GetRandom(), boundary, radius.Inner, radius.Outer,
                                                            hero);
        case Shared::SpawnLogicType::FromVerticalBoundary:
            return PickRandomPointFromVertical(stage.GetRandom(), boundary, radius.Inner, radius.Outer);
    }
    throw NotImplementedException(EnumName(data.SpawnLogicType));
}

}  // namespace Vexel::MonsterSpawnTools
