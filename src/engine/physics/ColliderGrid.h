// Finds the running colliders near a place. The grid wraps around, so it needs no bounds, and a collider that has
// moved is only filed anew when the next query of its layer comes: a crowd that moves twice a frame, once pushed and
// once walking, is not filed twice for queries that look at other layers in between.
#pragma once

#include "engine/physics/Collider.h"

#include <array>
#include <vector>

namespace Engine {

class ColliderGrid {
public:
    ColliderGrid() : _cells(Side * Side + 1) {}

    // Also adds a collider that is not in the grid yet.
    void MarkMoved(Collider& collider);
    void Remove(Collider& collider);
    // Files a moved collider at once, while what it reads is at hand, rather than at the next query; also one whose
    // node's move it has yet to hear of, which it then need not hear.
    void FileNow(Collider& collider);

    // Calls `visit(collider, shape)` for at least every collider of those layers that reaches into the box.
    template <class Visit>
    void ForEachNear(Vec2 min, Vec2 max, LayerMask layers, Visit visit) {
        FileMoved(layers);
        const auto visitCell = [&](int cell) {
            for (const Filed& filed : _cells[static_cast<std::size_t>(cell)])
                if (layers.Contains(filed.Target->_layer))
                    visit(*filed.Target, filed.Shape);
        };
        visitCell(LargeCell);
        const int left = Coordinate(min.X - CellSize), bottom = Coordinate(min.Y - CellSize);
        const int right = std::min(Coordinate(max.X + CellSize), left + Side - 1);
        const int top = std::min(Coordinate(max.Y + CellSize), bottom + Side - 1);
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                visitCell(CellAt(x, y));
    }

private:
    struct Filed {
        Collider* Target;
        WorldShape Shape;
    };

    static constexpr std::size_t LayerCount = static_cast<std::size_t>(PhysicsLayer::LowWall) + 1;
    static constexpr int Side = 64;
    static constexpr float CellSize = 2;
    // A collider is filed by its centre; one that reaches further than a cell from it is filed here.
    static constexpr int LargeCell = Side * Side;

    static int Coordinate(float position) { return FloorToInt(Clamp(position / CellSize, -1e8f, 1e8f)); }
    static int CellAt(int x, int y) { return (y & (Side - 1)) * Side + (x & (Side - 1)); }

    void FileMoved(LayerMask layers);
    void FileMoved(std::vector<Collider*>& moved);
    void File(Collider& collider);
    void Unfile(Collider& collider);
    void TakeOffMoved(Collider& collider);
    std::vector<Collider*>& MovedOf(const Collider& collider) {
        return _moved[static_cast<std::size_t>(collider._layer)];
    }

    std::vector<std::vector<Filed>> _cells;
    // By layer, in the order in which they moved.
    std::array<std::vector<Collider*>, LayerCount> _moved;
};

}  // namespace Engine
