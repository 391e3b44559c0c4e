// The shapes in which boss volleys leave. All are one arc, n directions from a first angle in equal steps about an
// axis, but each shape places its first angle and step its own way, and bosses of different eras rely on each, so
// they stay apart. Angles are degrees, counter-clockwise.
#pragma once

#include <vector>

#include "base/Random.h"
#include "base/Vec2.h"

namespace Vexel {

// n directions: the axis turned by first + step × i.
std::vector<Vec2> Arc(Vec2 axis, int count, float first, float step);

struct RingShape {
    int Count = 0;
    // Degrees the whole ring is turned; the first member leaves along `From` turned by it.
    float Offset = 0;
    Vec2 From{0, 1};
    bool Clockwise = false;
};
// Member i along `From` turned by Offset ± 360 / n × i.
std::vector<Vec2> Ring(const RingShape& ring);

struct FanShape {
    int Count = 0;
    // The sector, in degrees.
    float Sector = 0;
};
// Symmetric about the aim in steps of S / n: (2i − (n − 1)) × S / 2n.
std::vector<Vec2> CentredFan(Vec2 aim, const FanShape& fan);
// From −S / 2 in steps of S / n; the last member stops one step short of +S / 2.
std::vector<Vec2> LopsidedFan(Vec2 aim, const FanShape& fan);
// (S / n) × (i − ⌊n / 2⌋): symmetric for an odd n, one more member clockwise for an even one.
std::vector<Vec2> FloorFan(Vec2 aim, const FanShape& fan);
// From −S / 2 to +S / 2 in steps of S / (n − 1), both edges included; a single member goes along the aim.
std::vector<Vec2> EdgeFan(Vec2 aim, const FanShape& fan);
// The sector cut into n equal slices, member i at an angle drawn anew within its own slice, both edges included:
// −S / 2 + (S / n) × i + r, r in [0, S / n].
std::vector<Vec2> SliceFan(Vec2 aim, const FanShape& fan, Random& random);
// Members a fixed step apart, centred on the aim.
std::vector<Vec2> SteppedFan(Vec2 aim, int count, float step);
// The aim turned a quarter to the left and to the right.
std::vector<Vec2> Sides(Vec2 aim);
// The direction turned by a random angle within ± the spread.
Vec2 Jitter(Vec2 direction, float spread, Random& random);

}  // namespace Vexel
