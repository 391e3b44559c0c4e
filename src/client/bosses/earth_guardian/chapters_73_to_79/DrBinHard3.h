// The third hard Dr. Bin's grid of explosions, laid out apart from the stage so that its geometry can be checked.
#pragma once

#include <vector>

#include "base/Rect.h"
#include "base/Vec2.h"

namespace Vexel {

// One band of the grid: its flashing rectangle and the touching circles that go off along it.
struct GridBand {
    Vec2 Center;
    float Width = 0;
    float Height = 0;
    float Radius = 0;
    std::vector<Vec2> Explosions;
};
// The arena cut into seven columns (vertical) or rows; every other one from the first, or from the second when
// inversed, each with circles of half its width from the arena's edge while their count stays below the arena's
// length over their diameter, so the last may reach past the far edge.
std::vector<GridBand> GridBands(const Rect& arena, bool vertical, bool isInversed);

}  // namespace Vexel
