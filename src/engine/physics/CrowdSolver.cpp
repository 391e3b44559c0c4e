#include "engine/physics/CrowdSolver.h"

#include <algorithm>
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
// A walker gives way to one of at least 1 / this of its mass.
constexpr float GiveWayMassRatio = 2;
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
    for (std::uint32_t slot = 0; slot < _sorted.size(); ++slot)
        Circles[_origin[slot]] = _sorted[slot];
}

int CrowdSolver::Coordinate(float position) const {
    return FloorToInt(position / _cellSize) & (_side - 1);
}

std::uint32_t CrowdSolver::CellAt(int x, int y) const {
    return static_cast<std::uint32_t>(((y & (_side - 1)) << _sideShift) | (x & (_side - 1)));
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
    for (_side = 4, _sideShift = 2; static_cast<std::uint32_t>(_side * _side) < count; ++_sideShift)
        _side *= 2;

    // A counting sort by cell: each start first holds its cell's end and is counted down.
    _cellStart.assign(static_cast<std::size_t>(_side * _side + 1), 0);
    _cellOf.assign(count, NoCell);
    std::uint32_t largeCount = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (Circles[i].Radius > largeRadius) {
            ++largeCount;
            continue;
        }
        _cellOf[i] = CellAt(Coordinate(Circles[i].Center.X), Coordinate(Circles[i].Center.Y));
        ++_cellStart[_cellOf[i]];
    }
    std::partial_sum(_cellStart.begin(), _cellStart.end(), _cellStart.begin());
    _smallCount = count - largeCount;
    _sorted.resize(count);
    _origin.resize(count);
    _slotOf.resize(count);
    std::uint32_t largeSlot = count;
    for (std::uint32_t i = count; i-- > 0;) {
        const std::uint32_t slot = _cellOf[i] != NoCell ? --_cellStart[_cellOf[i]] : --largeSlot;
        _sorted[slot] = Circles[i];
        _origin[slot] = i;
        _slotOf[i] = slot;
    }
}

void CrowdSolver::FindPairs() {
    // Half of the neighbours; the other half look this way.
    static constexpr int Neighbours[][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};

    _pairs.clear();
    for (std::uint32_t slot = 0; slot < _smallCount; ++slot) {
        const std::uint32_t cell = _cellOf[_origin[slot]];
        const int x = static_cast<int>(cell) & (_side - 1), y = static_cast<int>(cell >> _sideShift);
        PairWithCell(slot, slot + 1, _cellStart[cell + 1]);
        for (const auto& [dx, dy] : Neighbours) {
            const std::uint32_t neighbour = CellAt(x + dx, y + dy);
            PairWithCell(slot, _cellStart[neighbour], _cellStart[neighbour + 1]);
        }
    }
    // A large circle meets the small ones and the large ones that follow it, in the caller's order.
    for (auto largeSlot = _smallCount; largeSlot < Circles.size(); ++largeSlot) {
        const std::uint32_t large = _origin[largeSlot];
        for (std::uint32_t other = 0; other < Circles.size(); ++other)
            if (_cellOf[other] != NoCell || other > large)
                PairIfNear(_slotOf[large], _slotOf[other]);
    }
}

void CrowdSolver::PairWithCell(std::uint32_t slot, std::uint32_t firstSlot, std::uint32_t endSlot) {
    const Circle circle = _sorted[slot];
    for (std::uint32_t other = firstSlot; other < endSlot; ++other) {
        const float reach = (circle.Radius + _sorted[other].Radius) * PairingSlack;
        if (SqrDistance(circle.Center, _sorted[other].Center) < reach * reach)
            _pairs.push_back({slot, other});
    }
}

void CrowdSolver::PairIfNear(std::uint32_t first, std::uint32_t second) {
    const float reach = (_sorted[first].Radius + _sorted[second].Radius) * PairingSlack;
    if (SqrDistance(_sorted[first].Center, _sorted[second].Center) < reach * reach)
        _pairs.push_back({first, second});
}

void CrowdSolver::PushApart(Pair pair) {
    Circle &a = _sorted[pair.First], &b = _sorted[pair.Second];
    const Vec2 offset = b.Center - a.Center;
    const float touching = a.Radius + b.Radius;
    if (offset.SqrMagnitude() >= touching * touching)
        return;
    const float distance = offset.Magnitude();
    // Circles on one point part in a direction of their own, so that a heap opens into a disc and not a line.
    const Vec2 direction =
        distance > 1e-5f
            ? offset / distance
            : Vec2::FromAngle(GoldenAngle * static_cast<float>(_origin[pair.First] + _origin[pair.Second]));
    const Vec2 push = direction * (std::min(touching - distance, MaxPush) / (a.InverseMass + b.InverseMass));
    a.Center -= push * a.InverseMass;
    b.Center += push * b.InverseMass;
    // Only walkers that give way block each other, and only those of at least half one's mass: one that stands or
    // pushes on is pushed against as before, and a heavy one shoulders through a crowd of light ones.
    if (a.Heading == Vec2::Zero || b.Heading == Vec2::Zero)
        return;
    if (Dot(push, a.Heading) > 0 && b.InverseMass <= GiveWayMassRatio * a.InverseMass)
        a.Blocked -= push * a.InverseMass;
    if (Dot(push, b.Heading) < 0 && a.InverseMass <= GiveWayMassRatio * b.InverseMass)
        b.Blocked += push * b.InverseMass;
}

}  // namespace Engine
