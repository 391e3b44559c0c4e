#include "engine/physics/CrowdSolver.h"

#include <numeric>

namespace Engine {

namespace {

constexpr int Passes = 3;
// Of one pair in one pass, so that deep overlaps dissolve over some frames instead of exploding.
constexpr float MaxPush = 0.1f;
// Circles this much further apart than touching are paired too, as the pushes may bring them together.
constexpr float PairingSlack = 1.1f;
// A circle of more than this many times the mean radius would make the cells too crowded.
constexpr float LargeRadiusRatio = 2;
constexpr float GoldenAngle = 137.50776f;
constexpr std::uint32_t NoCell = ~0u;

}  // namespace

void CrowdSolver::Solve() {
    if (Circles.size() < 2)
        return;
    FillGrid();
    FindPairs();
    for (int pass = 0; pass < Passes; ++pass)
        for (const Pair pair : _pairs)
            PushApart(pair);
}

int CrowdSolver::Coordinate(float position) const {
    return FloorToInt(position / _cellSize) & (_side - 1);
}

std::uint32_t CrowdSolver::CellAt(int x, int y) const {
    return static_cast<std::uint32_t>((y & (_side - 1)) * _side + (x & (_side - 1)));
}

void CrowdSolver::FillGrid() {
    const auto count = static_cast<std::uint32_t>(Circles.size());
    float radiusSum = 0, largestSmall = 0.01f;
    for (const Circle& circle : Circles)
        radiusSum += circle.Radius;
    const float largeRadius = LargeRadiusRatio * radiusSum / static_cast<float>(count);
    for (const Circle& circle : Circles)
        if (circle.Radius <= largeRadius)
            largestSmall = std::max(largestSmall, circle.Radius);
    _cellSize = 2 * largestSmall * PairingSlack;
    for (_side = 4; static_cast<std::uint32_t>(_side * _side) < count;)
        _side *= 2;

    // A counting sort by cell: each start first holds its cell's end and is counted down.
    _cellStart.assign(static_cast<std::size_t>(_side * _side + 1), 0);
    _cellOf.assign(count, NoCell);
    _large.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (Circles[i].Radius > largeRadius) {
            _large.push_back(i);
            continue;
        }
        _cellOf[i] = CellAt(Coordinate(Circles[i].Center.X), Coordinate(Circles[i].Center.Y));
        ++_cellStart[_cellOf[i]];
    }
    std::partial_sum(_cellStart.begin(), _cellStart.end(), _cellStart.begin());
    _byCell.resize(count - _large.size());
    for (std::uint32_t i = count; i-- > 0;)
        if (_cellOf[i] != NoCell)
            _byCell[--_cellStart[_cellOf[i]]] = i;
}

void CrowdSolver::FindPairs() {
    // Half of the neighbours; the other half look this way.
    static constexpr int Neighbours[][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};

    _pairs.clear();
    for (std::uint32_t slot = 0; slot < _byCell.size(); ++slot) {
        const std::uint32_t index = _byCell[slot], cell = _cellOf[index];
        const int x = static_cast<int>(cell) % _side, y = static_cast<int>(cell) / _side;
        PairWithCell(index, slot + 1, _cellStart[cell + 1]);
        for (const auto& [dx, dy] : Neighbours) {
            const std::uint32_t neighbour = CellAt(x + dx, y + dy);
            PairWithCell(index, _cellStart[neighbour], _cellStart[neighbour + 1]);
        }
    }
    for (const std::uint32_t large : _large)
        for (std::uint32_t other = 0; other < Circles.size(); ++other)
            if (_cellOf[other] != NoCell || other > large)
                PairIfNear(large, other);
}

void CrowdSolver::PairWithCell(std::uint32_t index, std::uint32_t firstSlot, std::uint32_t endSlot) {
    for (std::uint32_t slot = firstSlot; slot < endSlot; ++slot)
        PairIfNear(index, _byCell[slot]);
}

void CrowdSolver::PairIfNear(std::uint32_t first, std::uint32_t second) {
    const float reach = (Circles[first].Radius + Circles[second].Radius) * PairingSlack;
    if (SqrDistance(Circles[first].Center, Circles[second].Center) < reach * reach)
        _pairs.push_back({first, second});
}

void CrowdSolver::PushApart(Pair pair) {
    Circle &a = Circles[pair.First], &b = Circles[pair.Second];
    const Vec2 offset = b.Center - a.Center;
    const float touching = a.Radius + b.Radius;
    if (offset.SqrMagnitude() >= touching * touching)
        return;
    const float distance = offset.Magnitude();
    // Circles on one point part in a direction of their own, so that a heap opens into a disc and not a line.
    const Vec2 direction = distance > 1e-5f
                               ? offset / distance
                               : Vec2::FromAngle(GoldenAngle * static_cast<float>(pair.First + pair.Second));
    const Vec2 push = direction * (std::min(touching - distance, MaxPush) / (a.InverseMass + b.InverseMass));
    a.Center -= push * a.InverseMass;
    b.Center += push * b.InverseMass;
}

}  // namespace Engine
