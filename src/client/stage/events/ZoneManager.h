// The stage's spatial index of characters: square zones over the arena, rebuilt every frame, so that an area search
// looks only at the characters of the zones under the area's bounding rectangle.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/Rect.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace Vexel {

using namespace Base;

class Character;

struct ZoneIndex {
    int X = 0;
    int Y = 0;

    bool operator==(const ZoneIndex&) const = default;
};

struct ZoneIndexHash {
    std::size_t operator()(ZoneIndex index) const {
        return std::hash<long long>()((static_cast<long long>(index.X) << 32) ^ static_cast<unsigned>(index.Y));
    }
};

struct Zone {
    std::vector<Character*> Characters;
};

// A character beside its node, so that filing it reads where it stands without a look at the character: a horde's
// characters lie apart in memory, and this walk needs nothing else of them.
struct ZoneEntry {
    Character* TheCharacter = nullptr;
    Engine::Node* TheNode = nullptr;
};

class ZoneManager {
    struct NoSettling {
        void operator()(const ZoneEntry&) const {}
    };

public:
    ZoneManager(float width, float height);

    // Empties every zone and files each character anew, in their order. A boss's charge is not held to the arena and
    // may take it beyond the covered area: the edge zone nearest to it takes it in, so the searches there still find
    // it. Only a character whose position is not a place at all is logged and left out. `settle` may move each
    // character just before it is filed, while its node is at hand.
    template <class Settle = NoSettling>
    void ComputeZone(const std::vector<ZoneEntry>& characters, Settle settle = {}) {
        ClearBeforeChangingScene();
        for (const ZoneEntry& entry : characters) {
            settle(entry);
            File(entry);
        }
    }
    // Appends the characters of every zone the rectangle touches, column by column, the edge zones standing for
    // what lies beyond them; the caller filters them.
    void TryGetCharacters(const Rect& rect, std::vector<Character*>& characters) const;
    static ZoneIndex GetZoneIndexFromWorldPosition(Vec2 worldPosition);
    void ClearBeforeChangingScene();

    const Rect& AreaRect() const { return _areaRect; }
    int Columns() const { return _numberOfColumms; }
    int Rows() const { return _numberOfRows; }

private:
    void File(const ZoneEntry& entry);
    // The nearest point of the covered area, whose right and top edges lie outside it.
    Vec2 OnTheGrid(Vec2 position) const;

    Rect _areaRect;
    Vec2 _lastInside;
    int _numberOfColumms;
    int _numberOfRows;
    std::unordered_map<ZoneIndex, Zone, ZoneIndexHash> _characters;
};

}  // namespace Vexel
