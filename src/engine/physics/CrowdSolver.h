// Pushes overlapping circles apart, the lighter one further. It keeps its buffers from step to step.
#pragma once

#include "base/Vec2.h"

#include <vector>

namespace Engine {

class CrowdSolver {
public:
    struct Circle {
        Vec2 Center;
        float Radius = 0;
        float InverseMass = 1;
        // Where the circle was going; the pushes against that way are summed in `Blocked`.
        Vec2 Heading{0, 0};
        Vec2 Blocked{0, 0};
    };

    // Filled by the caller, moved by `Solve`.
    std::vector<Circle> Circles;

    void Solve();

private:
    // Of places in `_sorted`.
    struct Pair {
        std::uint32_t First, Second;
    };

    void FillGrid();
    void FindPairs();
    void PairWithCell(std::uint32_t slot, std::uint32_t firstSlot, std::uint32_t endSlot);
    void PairIfNear(std::uint32_t first, std::uint32_t second);
    void PushApart(Pair pair);
    int Coordinate(float position) const;
    std::uint32_t CellAt(int x, int y) const;

    // The grid wraps around. Circles too large for its cells are tested against all others.
    float _cellSize = 1;
    int _side = 4, _sideShift = 2;
    std::vector<std::uint32_t> _cellStart;
    std::vector<std::uint32_t> _cellOf;
    // The circles by cell, the large ones last, and where each came from.
    std::vector<Circle> _sorted;
    std::vector<std::uint32_t> _origin;
    std::vector<std::uint32_t> _slotOf;
    std::uint32_t _smallCount = 0;
    std::vector<Pair> _pairs;
};

}  // namespace Engine
