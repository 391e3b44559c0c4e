/*
 * Answers which characters of an alliance stand in a circle, a square or a sector, and which is
 * closest to a point. The public area searches all pass through one template, which picks its
 * candidates from the zones or from the alliance's full list and then tests shape and condition.
 * Results are appended to the caller's vector, which is never cleared here. An empty condition
 * accepts everyone.
 */
#include "client/stage/runtime/Stage.h"

#include <type_traits>

#include "client/stage/characters/Character.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/events/ZoneManager.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

// Who stands where: the area searches that attacks, AI and skills ask the stage for.

template <class Area>
void Stage::FindInArea(AllianceType alliance, const Area& area, const CharacterCondition& condition,
                       std::vector<Character*>& result) const {
    // A sector is tested against the character's position alone, while circles and squares are
    // also given its collider radius.
    const auto inside = [&](const Character& character) {
        if constexpr (std::is_same_v<Area, CircularSectorTargetArea>)
            return area.Contains(character.Pos());
        else
            return area.Contains(character.Pos(), character.ColliderRadius());
    };
    // Monsters are looked up through the zones, which spares a walk over the whole list; sectors
    // and other alliances take the full scan below. This is an ordinary `if`, so the branch is
    // compiled for sectors as well, and each area type needs a GetMinMaxRect.
    if (alliance == AllianceType::Monsters && !std::is_same_v<Area, CircularSectorTargetArea>) {
        std::vector<Character*> candidates;
        _zones->TryGetCharacters(area.GetMinMaxRect(), candidates);
        // The zones are asked with the area's bounding rectangle, whose corners lie outside a
        // circle, so each candidate still has to pass the exact test, along with alliance and
        // condition.
        for (Character* character : candidates)
            if (character->Alliance() == alliance && inside(*character) && (!condition || condition(*character)))
                result.push_back(character);
        return;
    }
    for (Character* character : CharactersOf(alliance))
        if (inside(*character) && (!condition || condition(*character)))
            result.push_back(character);
}

namespace {

// The condition behind the three FindAliveCharactersInArea searches. The FindCharactersInArea ones
// add no such test, so a caller that wants only the living must say so in its condition.
bool IsAlive(Character& character) {
    return !character.IsDead();
}

}  // namespace

void Stage::FindAliveCharactersInArea(AllianceType alliance, const CircularTargetArea& area,
                                      std::vector<Character*>& result) const {
    FindInArea(alliance, area, IsAlive, result);
}

void Stage::FindAliveCharactersInArea(AllianceType alliance, const SquareTargetArea& area,
                                      std::vector<Character*>& result) const {
    FindInArea(alliance, area, IsAlive, result);
}

void Stage::FindAliveCharactersInArea(AllianceType alliance, const CircularSectorTargetArea& area,
                                      std::vector<Character*>& result) const {
    FindInArea(alliance, area, IsAlive, result);
}

void Stage::FindCharactersInArea(AllianceType alliance, const CircularTargetArea& area,
                                 const CharacterCondition& condition, std::vector<Character*>& result) const {
    FindInArea(alliance, area, condition, result);
}

void Stage::FindCharactersInArea(AllianceType alliance, const SquareTargetArea& area,
                                 const CharacterCondition& condition, std::vector<Character*>& result) const {
    FindInArea(alliance, area, condition, result);
}

void Stage::FindCharactersInArea(AllianceType alliance, const CircularSectorTargetArea& area,
                                 const CharacterCondition& condition, std::vector<Character*>& result) const {
    FindInArea(alliance, area, condition, result);
}

// Takes no area, so it goes straight over the alliance's list without the zones.
void Stage::FindCharactersInStage(AllianceType alliance, const CharacterCondition& condition,
                                  std::vector<Character*>& result) const {
    for (Character* character : CharactersOf(alliance))
        if (!condition || condition(*character))
            result.push_back(character);
}

// Null when there are no candidates. At equal distance the earlier candidate wins, since a later
// one must be strictly closer.
Character* Stage::FindClosestCharacterFromPosition(Vec2 position, const std::vector<Character*>& candidates,
                                                   const CharacterCondition& condition) {
    if (candidates.empty())
        return nullptr;
    if (candidates.size() == 1)
        return candidates.front();
    Character* closest = nullptr;
    float closestDistance = MaxFloat;
    for (Character* candidate : candidates) {
        if (condition && !condition(*candidate))
            continue;
        // Squared distances sort the same way as real ones and save the square root; the value is
        // used for comparison only.
        const float distance = SqrDistance(candidate->Pos(), position);
        if (distance < closestDistance) {
            closest = candidate;
            closestDistance = distance;
        }
    }
    return closest;
}

// Looks close by first and widens only if nobody is there. If a zone were 10 wide and the limit
// 40, a circle of radius 15 would be searched, then one of 40; with a limit of 12 the single
// search of 12 is enough. Returns null if the last search finds no one.
Character* Stage::FindClosestCharacter(AllianceType alliance, Vec2 position, float limitDistance,
                                       const CharacterCondition& condition) const {
    const float nearRadius = 1.5f * Shared::GameConstants::ZONE_WIDTH;
    std::vector<Character*> found;
    if (limitDistance > nearRadius) {
        FindCharactersInArea(alliance, CircularTargetArea(position, nearRadius), condition, found);
        if (!found.empty())
            return FindClosestCharacterFromPosition(position, found, condition);
    }
    // `found` is still empty here, as a near search with any result has already returned, so
    // nobody is listed twice.
    FindCharactersInArea(alliance, CircularTargetArea(position, limitDistance), condition, found);
    return FindClosestCharacterFromPosition(position, found, condition);
}

}  // namespace Vexel
