// The rules of a fight: how much a hit does after criticals and reductions, whom an area attack reaches, how hard
// targets are pushed, how a moving area effect finds what it touches, and where random drops fall in a rectangle.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/Enum.h"
#include "base/Random.h"
#include "base/Rect.h"
#include "client/stage/characters/AllianceType.h"
#include "client/stage/characters/TargetAreas.h"

namespace Vexel {

class Character;
class CharacterStatCalculators;
class PlayerCharacterStatCalculators;
class Stage;

namespace CombatSystem {

VEXEL_ENUM(KnockBackType, Pivot = 0, Direction = 1);

// The characters an attack has reached, in the order it reached them. Walking it deals follow-up blows in the same
// order on every run with the same seed; a set hashed by address would walk them in an order that changes with where
// the characters happen to lie in memory.
class CharacterSet {
public:
    using const_iterator = std::vector<Character*>::const_iterator;

    std::pair<const_iterator, bool> insert(Character* character) {
        if (!_members.insert(character).second)
            return {std::find(_order.begin(), _order.end(), character), false};
        _order.push_back(character);
        return {std::prev(_order.end()), true};
    }
    bool contains(const Character* character) const { return _members.contains(character); }
    void clear() {
        _order.clear();
        _members.clear();
    }
    bool empty() const { return _order.empty(); }
    std::size_t size() const { return _order.size(); }
    const_iterator begin() const { return _order.begin(); }
    const_iterator end() const { return _order.end(); }

private:
    std::vector<Character*> _order;
    std::unordered_set<const Character*> _members;
};

struct AreaHit {
    float Damage = 0;
    KnockBackType KnockBack = KnockBackType::Pivot;
    // The point pushed from, or the push itself.
    Vec2 KnockBackPivot;
    float KnockBackPower = 0;
    CharacterSet* HittedCharacterCollector = nullptr;
    const CharacterSet* ExceptedCharacters = nullptr;
    std::string HitSoundPrefabPath;
};

float CalculateCharacterBasicAttackDamage(CharacterStatCalculators& stats, float characterAttackPowerRate);
float CalculateSkillAttackDamage(CharacterStatCalculators& stats, float skillAttackPowerRate);
float CalculateBurnAttackDamage(CharacterStatCalculators& stats, float burnDamageRate);
float CalculateCharacterAttackKnockBackPower(PlayerCharacterStatCalculators& stats, float rate);
float CalculateSkillAttackKnockBackPower(PlayerCharacterStatCalculators& stats, float rate);
// With the stats of the one hit. One random draw per call; at least 1.
std::pair<bool, float> CalculateCharacterHittedDamage(CharacterStatCalculators& stats, float damage,
                                                      float attackerCriticalChance, float attackerCriticalCoefficient,
                                                      Random& random);

// Hits the attacker's enemies in the area; a hero's attack also breaks the boxes in it.
void HitOnTargetArea(Stage& stage, const CircularTargetArea& area, Character& attacker, const AreaHit& hit);
void HitOnTargetArea(Stage& stage, const SquareTargetArea& area, Character& attacker, const AreaHit& hit);
void HitOnTargetArea(Stage& stage, const CircularSectorTargetArea& area, Character& attacker, const AreaHit& hit);
void TryHitCharacter(Stage& stage, Character& attacker, const std::vector<Character*>& findedCharacters,
                     const AreaHit& hit);
// Hits the side's enemies in the circle in the attacker's name, or in nobody's once he is gone: for what goes on
// hurting after its owner has died.
void HitOnTargetArea(Stage& stage, const CircularTargetArea& area, AllianceType side, Character* attacker,
                     const AreaHit& hit);
void HitOnTargetArea(Stage& stage, const SquareTargetArea& area, AllianceType side, Character* attacker,
                     const AreaHit& hit);

// Breaks, in the attacker's name and with that damage, every breakable item of the stage, fence posts too, whose
// position the test accepts. Which side may break items is the caller's to decide.
void BreakItemsWhere(Stage& stage, Character& attacker, float damage, const std::function<bool(Vec2)>& reaches);

bool IsInEllipseAreaArea(const EllipseTargetArea& targetArea, Vec2 position);

// The opposing characters whose hit boxes the circle, or its sweep along the direction this frame, touches. One
// character may be reported twice; the callback decides. `isAlive` is asked before every try.
void HandleAreaEffectCollisionWithCharacter(AllianceType areaEffectAlliance, const std::function<bool()>& isAlive,
                                            Vec2 position, float radius, Vec2 direction, float speed, float deltaTime,
                                            const std::function<void(Character&)>& onHitCharacter);

Vec2 GetRandomInsideUnitCirclePos(Vec2 offset, float randomRange, Random& random);

// What becomes of the points still missing after the draws.
enum class GridShortfall {
    PlaceAnyway,
    LeaveOut,
};
// n points on a grid of cells of the size over the rectangle, no two in one cell or in cells that share a side,
// each jittered by up to half the radius about its cell's corner plus the radius. After 100 draws the missing points
// are placed without the test, or left out. Nothing keeps them inside the rectangle.
std::vector<Vec2> ScatteredOnGrid(const Rect& rect, int count, float radius, float cellSize, Random& random,
                                  GridShortfall shortfall = GridShortfall::PlaceAnyway);
// Scattered over the rectangle shrunk to 90 % about its centre, in cells as wide as a circle.
std::vector<Vec2> GetRandomInsideRectPositions(const Rect& rect, float areaEffectRadius, int positionCount,
                                               Random& random);

}  // namespace CombatSystem

}  // namespace Vexel
