// The arena cut into seven strips, columns or rows, every other one warned of as a band and then struck down its
// length by touching circles; the missiles and the lightning of several bosses fall on the same grid.
#pragma once

#include <vector>

#include "base/Rect.h"

namespace Vexel {

class Cast;

enum class LaneHit {
    // Explosions with no warning of their own.
    Missiles,
    // Lightning strikes with no warning of their own.
    Lightning,
};

// The even lanes, or the odd ones when inversed.
struct LaneStrike {
    bool Rows = false;
    bool Inversed = false;
    LaneHit Hit = LaneHit::Missiles;
};

// One lane of such a wave: its flashing rectangle and the centres of its circles, whose radius is half the lane's
// width, stacked edge to edge from the left or the bottom; the last of a lane may reach past the far edge.
struct LaneBand {
    Vec2 Center;
    float Width = 0;
    float Height = 0;
    float Radius = 0;
    std::vector<Vec2> Strikes;
};
std::vector<LaneBand> LaneBands(const Rect& arena, const LaneStrike& strike);

// A wave marks its lanes for 0.5 s, and the circles go off 3 s after it for ten times the special attack power.
void StrikeLanes(const Cast& cast, const LaneStrike& strike);

}  // namespace Vexel
