/*
 * Turns attack stats into damage and push, and delivers area attacks to characters and breakable
 * items. The `HitOnTargetArea` overloads gather the living enemies in an area and pass them to
 * `TryHit`, which works out each push and calls `Hitted`; a player-side attacker then goes on to
 * `BreakItemsWhere`. When there is no attacker, the given side decides who the enemies are and
 * items are left alone. Moving effects and random placement stand apart from this path and keep no
 * state between calls.
 */
#include "client/stage/characters/CombatSystem.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace Vexel::CombatSystem {

// The rate is a bonus on top of the full attack power: power 100 at rate 0.5 gives 150, and at
// rate 0 still 100.
float CalculateCharacterBasicAttackDamage(CharacterStatCalculators& stats, float characterAttackPowerRate) {
    return (characterAttackPowerRate + 1) * stats.AttackPower.Value();
}

float CalculateSkillAttackDamage(CharacterStatCalculators& stats, float skillAttackPowerRate) {
    return (skillAttackPowerRate + 1) * stats.AttackPower.Value();
}

// Here the rate is the whole share, with no 1 added: power 100 at rate 0.5 gives 50.
float CalculateBurnAttackDamage(CharacterStatCalculators& stats, float burnDamageRate) {
    return stats.AttackPower.Value() * burnDamageRate;
}

float CalculateCharacterAttackKnockBackPower(PlayerCharacterStatCalculators& stats, float rate) {
    return stats.CharacterAttackKnockBackPower.Value() * rate;
}

float CalculateSkillAttackKnockBackPower(PlayerCharacterStatCalculators& stats, float rate) {
    return stats.SkillAttackKnockBackPower.Value() * rate;
}

std::pair<bool, float> CalculateCharacterHittedDamage(CharacterStatCalculators& stats, float damage,
                                                      float attackerCriticalChance, float attackerCriticalCoefficient,
                                                      Random& random) {
    // The roll stays below 1, so a chance of 1 is always critical and a chance of 0 never is.
    const float roll = random.Range(0.0f, 0.9999999f);
    const bool isCritical = roll < attackerCriticalChance;
    // Increase and reduction are summed before they scale the damage: 0.2 and 0.5 turn 100 into
    // 70, and a critical coefficient of 2 makes that 140. The floor of 1 comes last, so a
    // reduction that takes the result to 0 or below still costs 1.
    float final = ((stats.ReceivedDamageIncrease.Value() - stats.DamageReduction.Value()) + 1) * damage;
    final *= isCritical ? attackerCriticalCoefficient : 1;
    return {isCritical, std::max(final, 1.0f)};
}

namespace {

// The attacker may be null and is handed on to `Hitted` as it is.
void TryHit(Stage& stage, Character* attacker, const std::vector<Character*>& findedCharacters, const AreaHit& hit) {
    for (Character* candidate : findedCharacters) {
        // An attack may pass one set both as the exceptions and as the collector. Since the insert
        // below follows each hit, a character is then struck once at most, over repeated calls as
        // well as within one list.
        if (hit.ExceptedCharacters && hit.ExceptedCharacters->contains(candidate))
            continue;
        Vec2 push;
        switch (hit.KnockBack) {
            case KnockBackType::Direction: push = hit.KnockBackPivot; break;
            case KnockBackType::Pivot: push = candidate->Pos() - hit.KnockBackPivot; break;
            default:
                throw NotImplementedException(
                    Format("구현되지 않은 KnockBackType({0}) 입니다. 추가해주세요.", hit.KnockBack));
        }
        // Only the direction of the push counts, not its length. With the pivot at (1, 0), a
        // target at (4, 4) and power 10, the push (3, 4) becomes (6, 8). Power 0 gives a zero
        // vector without normalising.
        const Vec2 hitVector = hit.KnockBackPower == 0 ? Vec2{} : push.Normalized() * hit.KnockBackPower;
        candidate->Hitted(stage, attacker, hit.Damage, false, hitVector, candidate->Pos(), hit.HitSoundPrefabPath);
        if (hit.HittedCharacterCollector)
            hit.HittedCharacterCollector->insert(candidate);
    }
}

// The candidates are collected before the first blow, so what a hit changes on the stage does not
// alter who is on this list. Items come after the characters.
template <class Area, class InArea>
void HitArea(Stage& stage, const Area& area, Character& attacker, const AreaHit& hit, const InArea& breaksItemAt) {
    std::vector<Character*> candidates;
    stage.FindAliveCharactersInArea(ToEnemyAlliance(attacker.Alliance()), area, candidates);
    TryHitCharacter(stage, attacker, candidates, hit);
    if (attacker.Alliance() == AllianceType::Players)
        BreakItemsWhere(stage, attacker, hit.Damage, breaksItemAt);
}

// With an attacker, his own alliance picks the enemies and `side` is not read; it counts only when
// the attacker is null.
template <class Area>
void HitSideOnTargetArea(Stage& stage, const Area& area, AllianceType side, Character* attacker, const AreaHit& hit) {
    if (attacker) {
        HitOnTargetArea(stage, area, *attacker, hit);
        return;
    }
    std::vector<Character*> candidates;
    stage.FindAliveCharactersInArea(ToEnemyAlliance(side), area, candidates);
    TryHit(stage, nullptr, candidates, hit);
}

}  // namespace

void BreakItemsWhere(Stage& stage, Character& attacker, float damage, const std::function<bool(Vec2)>& reaches) {
    // Breaking may take an item off the stage's list.
    const std::vector<IStageBreakableItem*> items = stage.BreakableItemObjects();
    for (IStageBreakableItem* item : items) {
        const auto& current = stage.BreakableItemObjects();
        // The loop walks a copy, so an item that an earlier break took off the stage may no longer
        // exist. Its address is looked up in the current list before `Position()` is called on it;
        // the order of the two tests matters.
        if (std::find(current.begin(), current.end(), item) != current.end() && reaches(item->Position()))
            item->OnBroken(attacker, damage, stage);
    }
}

void TryHitCharacter(Stage& stage, Character& attacker, const std::vector<Character*>& findedCharacters,
                     const AreaHit& hit) {
    TryHit(stage, &attacker, findedCharacters, hit);
}

void HitOnTargetArea(Stage& stage, const CircularTargetArea& area, AllianceType side, Character* attacker,
                     const AreaHit& hit) {
    HitSideOnTargetArea(stage, area, side, attacker, hit);
}

void HitOnTargetArea(Stage& stage, const SquareTargetArea& area, AllianceType side, Character* attacker,
                     const AreaHit& hit) {
    HitSideOnTargetArea(stage, area, side, attacker, hit);
}

void HitOnTargetArea(Stage& stage, const CircularTargetArea& area, Character& attacker, const AreaHit& hit) {
    // Items get a margin of 1 beyond the radius, edge included: a circle of radius 3 breaks an
    // item 4 away. The sector overload below tests items without a margin.
    HitArea(stage, area, attacker, hit, [&](Vec2 at) { return Distance(at, area.Center) <= area.Radius + 1; });
}

void HitOnTargetArea(Stage& stage, const SquareTargetArea& area, Character& attacker, const AreaHit& hit) {
    HitArea(stage, area, attacker, hit, [&](Vec2 at) { return area.Contains(at, 1); });
}

void HitOnTargetArea(Stage& stage, const CircularSectorTargetArea& area, Character& attacker, const AreaHit& hit) {
    HitArea(stage, area, attacker, hit, [&](Vec2 at) { return area.Contains(at); });
}

// The two dots are the foci and `xRadius` is half the long axis. With foci at (-3, 0) and (3, 0)
// and `xRadius` 5, the point (0, 4) has distances 5 + 5 = 10, which is not below 10, so the edge
// itself is outside.
bool IsInEllipseAreaArea(const EllipseTargetArea& targetArea, Vec2 position) {
    return Distance(position, targetArea.dot1) + Distance(position, targetArea.dot2) < 2 * targetArea.xRadius;
}

void HandleAreaEffectCollisionWithCharacter(AllianceType areaEffectAlliance, const std::function<bool()>& isAlive,
                                            Vec2 position, float radius, Vec2 direction, float speed, float deltaTime,
                                            const std::function<void(Character&)>& onHitCharacter) {
    if (!isAlive())
        return;
    // The callback may end the effect, hence the question before each collider. The character is
    // looked for on the parent of the hit box's node; a hit box without a parent, or whose parent
    // has no character, is passed over.
    const auto tryCollider = [&](Collider* collider) {
        if (!isAlive() || !collider || collider->Layer() != PhysicsLayer::CharacterHitBox)
            return;
        Node* parent = collider->GetNode().Parent();
        Character* character = parent ? parent->FindComponent<Character>() : nullptr;
        if (character && character->Alliance() != areaEffectAlliance)
            onHitCharacter(*character);
    };
    // Every collider is seen, however crowded the circle: a body in a throng of monsters' hit boxes still finds the
    // hero among them.
    for (Collider* collider : Physics::Current().OverlapCircle(position, radius, ProjectileTargets)) {
        if (!isAlive())
            return;
        tryCollider(collider);
    }
    // The ray covers this frame's travel from the centre, so a fast effect does not jump over a
    // target: speed 10 over 0.02 seconds looks 0.2 ahead.
    for (const RayHit& hit : Physics::Current().Raycast(position, direction, speed * deltaTime, ProjectileTargets)) {
        if (!isAlive())
            return;
        tryCollider(hit.Target);
    }
}

Vec2 GetRandomInsideUnitCirclePos(Vec2 offset, float randomRange, Random& random) {
    return offset + random.InsideUnitCircle() * randomRange;
}

std::vector<Vec2> ScatteredOnGrid(const Rect& rect, int count, float radius, float cellSize, Random& random,
                                  GridShortfall shortfall) {
    static constexpr int MaxDraws = 100;
    // A part cell at the end counts as a whole one: width 9 with cells of 2 gives ceil(3.5) + 1 =
    // 5 columns, as does width 10. The cell size must be above 0, as it divides.
    const int columns = static_cast<int>(std::ceil((rect.Width - cellSize) / cellSize)) + 1;
    const int rows = static_cast<int>(std::ceil((rect.Height - cellSize) / cellSize)) + 1;
    const auto place = [&](int column, int row) {
        // Horizontal jitter is drawn before vertical; swapping them would change the points a
        // given seed yields.
        const float jitterX = random.Range(-radius / 2, radius / 2);
        const float jitterY = random.Range(-radius / 2, radius / 2);
        return Vec2{rect.XMin() + cellSize * static_cast<float>(column) + radius + jitterX,
                    rect.YMin() + cellSize * static_cast<float>(row) + radius + jitterY};
    };
    std::vector<Vec2> points;
    std::vector<std::pair<int, int>> taken;
    // The limit counts all draws together, rejected ones too, not draws per point.
    for (int draw = 0; draw < MaxDraws && static_cast<int>(points.size()) < count; ++draw) {
        const int column = random.Range(0, columns);
        const int row = random.Range(0, rows);
        const bool touches = std::ranges::any_of(taken, [&](const auto& cell) {
            const int dx = cell.first - column, dy = cell.second - row;
            // The squared distance is 0 for the same cell and 1 for one sharing a side; diagonal
            // neighbours give 2 and are allowed.
            return dx * dx + dy * dy <= 1;
        });
        if (touches)
            continue;
        taken.emplace_back(column, row);
        points.push_back(place(column, row));
    }
    // Each pass adds a point, so this ends however full the grid is, and points may now share a
    // cell.
    while (shortfall == GridShortfall::PlaceAnyway && static_cast<int>(points.size()) < count) {
        const int column = random.Range(0, columns);
        const int row = random.Range(0, rows);
        points.push_back(place(column, row));
    }
    return points;
}

std::vector<Vec2> GetRandomInsideRectPositions(const Rect& rect, float areaEffectRadius, int positionCount,
                                               Random& random) {
    // Width 10 starting at 0 becomes 9 wide starting at 0.5.
    const Rect middle{rect.XMin() + rect.Width * 0.5f - rect.Width * 0.9f * 0.5f,
                      rect.YMin() + rect.Height * 0.5f - rect.Height * 0.9f * 0.5f, rect.Width * 0.9f,
                      rect.Height * 0.9f};
    // The default shortfall applies, so the result has exactly `positionCount` points when that is
    // not negative. The radius must be above 0, since it sets the cell size.
    return ScatteredOnGrid(middle, positionCount, areaEffectRadius, 2 * areaEffectRadius, random);
}

}  // namespace Vexel::CombatSystem
