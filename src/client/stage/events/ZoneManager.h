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

    // Empties every zone and files each character anew, in their order. A character outside the covered area is
    // logged and left out. `settle` may move each character just before it is filed, while its node is at hand.
    template <class Settle = NoSettling>
    void ComputeZone(const std::vector<ZoneEntry>& characters, Settle settle = {}) {
        ClearBeforeChangingScene();
        for (const ZoneEntry& entry : characters) {
            settle(entry);
            File(entry);
        }
    }
    // Appends the characters of every zone the rectangle touches, column by column; the caller filters them.
    void TryGetCharacters(const Rect& rect, std::vector<Character*>& characters) const;
    static ZoneIndex GetZoneIndexFromWorldPosition(Vec2 worldPosition);
    void ClearBeforeChangingScene();

    const Rect& AreaRect() const { return _areaRect; }
    int Columns() const { return _numberOfColumms; }
    int Rows() const { return _numberOfRows; }

private:
    void File(const ZoneEntry& entry);

    Rect _areaRect;
    int _numberOfColumms;
    int _numberOfRows;
    std::unordered_map<ZoneIndex, Zone, ZoneIndexHash> _characters;
};

}  // namespace Vexel
