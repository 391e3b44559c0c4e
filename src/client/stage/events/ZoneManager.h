// The stage's spatial index of characters: square zones over the arena, rebuilt every frame, so that an area search
// looks only at the characters of the zones under the area's bounding rectangle.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/Rect.h"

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

class ZoneManager {
    struct NoSettling {
        void operator()(Character&) const {}
    };

public:
    ZoneManager(float width, float height);

    // Empties every zone and files each character anew, in their order. A character outside the covered area is
    // logged and left out. `settle` may move each character just before it is filed, while its parts are at hand.
    template <class Settle = NoSettling>
    void ComputeZone(const std::vector<Character*>& characters, Settle settle = {}) {
        ClearBeforeChangingScene();
        for (Character* character : characters) {
            settle(*character);
            File(*character);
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
    void File(Character& character);

    Rect _areaRect;
    int _numberOfColumms;
    int _numberOfRows;
    std::unordered_map<ZoneIndex, Zone, ZoneIndexHash> _characters;
};

}  // namespace Vexel
