// Where boss attacks land and summons stand: drawn in the arena, around a point, along rays and in lanes.
#pragma once

#include <optional>
#include <vector>

#include "base/Random.h"
#include "base/Rect.h"
#include "client/stage/characters/CombatSystem.h"

namespace Shared {
struct StageStaticData;
}

namespace Vexel {

// The stage's whole walkable area about the origin, fence or not.
Rect StageRect(const Shared::StageStaticData& stage);

// Each point x first, then y, uniform over the rectangle.
std::vector<Vec2> PointsInRect(const Rect& rect, int count, Random& random);

enum class DiscSpread {
    // Uniform over the area.
    Uniform,
    // A way, a point of the unit disc made unit length (none when it falls on the centre), then a distance uniform
    // up to the radius, so that points crowd towards the centre.
    CentreHeavy,
};
Vec2 PointInDisc(Vec2 center, float radius, DiscSpread spread, Random& random);

// n points drawn uniformly in the disc one after another, each the first of `tries` draws that is no nearer than
// `spacing` to any point before it; when every draw is too near, one more draw is taken as it falls.
std::vector<Vec2> SpacedInDisc(Vec2 center, float radius, int count, float spacing, int tries, Random& random);

// Points scattered on a grid come from the combat rules, which the stage's own hazards use as well.
using CombatSystem::GridShortfall;
using CombatSystem::ScatteredOnGrid;

// Lanes that each leave one of n lanes safe in turn: the candidates after the last safe lane (none before the first
// wave) are the lanes in ascending order other than it and no further than `reach` from it, and each wave takes one
// of them with equal chances, so the player can always walk from one safe lane to the next.
std::vector<int> SafeLaneCandidates(int lanes, std::optional<int> last, int reach);
std::vector<int> SafeLanes(int lanes, int waves, int reach, Random& random);

// Beside a point on the left and right at the distance; a side past the rectangle's edge moves the distance down
// instead when the point is above the rectangle's middle, else up, so that on a narrow stage both may end on one spot.
struct SidePoints {
    Vec2 Left;
    Vec2 Right;
};
SidePoints BesideInside(Vec2 point, float distance, const Rect& rect);

// A point outside the rectangle, beyond one of its sides drawn at random (left, right, below, above): between `Near`
// and `Far` out from that side, and anywhere along it up to `Overhang` past either end, so corners are reached too.
// Left and right draw the offset and then y; below and above draw x and then the offset.
struct BeyondTheSides {
    float Near = 0;
    float Far = 0;
    float Overhang = 0;
};
Vec2 PointBeyondASide(const Rect& rect, const BeyondTheSides& beyond, Random& random);

}  // namespace Vexel
