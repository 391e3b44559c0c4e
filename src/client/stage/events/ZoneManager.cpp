/*
 * Files characters by position into a sparse map of zones centred on the origin, then gathers
 * candidates by walking the zones under a rectangle. Filing and searching pass through the same
 * clamp and the same index function, so a character and a search reaching its spot agree on the
 * zone. The zones hold plain pointers that are good only until the next rebuild.
 */
#include "client/stage/events/ZoneManager.h"

#include <cmath>

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/Character.h"
#include "engine/scene/Node.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

namespace {

// A zone's width and height.
constexpr Vec2 ZoneSize{Shared::GameConstants::ZONE_WIDTH, Shared::GameConstants::ZONE_HEIGHT};

// With a zone size of 10, -0.5 gives -1, 0 gives 0 and -10 gives -2. The result never decreases as
// the coordinate grows, which the range walk in TryGetCharacters relies on.
int ZoneOf(float coordinate, float zoneSize) {
    // Truncation, one lower for negatives: exact negative multiples of a zone fall one zone lower.
    return static_cast<int>(coordinate / zoneSize) - (coordinate < 0 ? 1 : 0);
}

}  // namespace

// The extra zone covers the truncated remainder: width 25 over zones of 10 gives 3 columns, 30
// wide.
ZoneManager::ZoneManager(float width, float height)
    : _numberOfColumms(static_cast<int>(width / ZoneSize.X) + 1),
      _numberOfRows(static_cast<int>(height / ZoneSize.Y) + 1) {
    // Computed in the body because these members are declared before the counts and would be
    // initialized first.
    const Vec2 size{ZoneSize.X * static_cast<float>(_numberOfColumms), ZoneSize.Y * static_cast<float>(_numberOfRows)};
    _areaRect = Rect::FromCenter({}, size);
    _lastInside = {std::nextafter(_areaRect.XMax(), _areaRect.XMin()),
                   std::nextafter(_areaRect.YMax(), _areaRect.YMin())};
    _characters.reserve(static_cast<std::size_t>(_numberOfColumms * _numberOfRows));
}

ZoneIndex ZoneManager::GetZoneIndexFromWorldPosition(Vec2 worldPosition) {
    return {ZoneOf(worldPosition.X, ZoneSize.X), ZoneOf(worldPosition.Y, ZoneSize.Y)};
}

Vec2 ZoneManager::OnTheGrid(Vec2 position) const {
    return {Clamp(position.X, _areaRect.XMin(), _lastInside.X), Clamp(position.Y, _areaRect.YMin(), _lastInside.Y)};
}

void ZoneManager::File(const ZoneEntry& entry) {
    const Vec2 position = entry.TheNode->Position();
    // Checked before indexing, since converting NaN to int is undefined.
    if (!std::isfinite(position.X) || !std::isfinite(position.Y)) {
        Log::I().Warn(Format("Zone 밖에 존재하는 몬스터{0}가 존재합니다. 확인필요", entry.TheCharacter->Type));
        return;
    }
    _characters[GetZoneIndexFromWorldPosition(OnTheGrid(position))].Characters.push_back(entry.TheCharacter);
}

void ZoneManager::TryGetCharacters(const Rect& rect, std::vector<Character*>& characters) const {
    const ZoneIndex first = GetZoneIndexFromWorldPosition(OnTheGrid(rect.Min()));
    const ZoneIndex last = GetZoneIndexFromWorldPosition(OnTheGrid(rect.Max()));
    for (int x = first.X; x <= last.X; ++x) {
        for (int y = first.Y; y <= last.Y; ++y) {
            const auto zone = _characters.find({x, y});
            if (zone != _characters.end())
                characters.insert(characters.end(), zone->second.Characters.begin(), zone->second.Characters.end());
        }
    }
}

void ZoneManager::ClearBeforeChangingScene() {
    // Keeps the map's entries and the vectors' capacity for the next filing.
    for (auto& [index, zone] : _characters)
        zone.Characters.clear();
}

}  // namespace Vexel
