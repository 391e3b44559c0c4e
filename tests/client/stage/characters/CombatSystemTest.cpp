/*
 * Checks hit damage, the shapes that pick targets, the random placement of points, and the set
 * that remembers which characters an attack reached. Where chance is involved the generator is
 * passed in, so a fixed seed makes a run repeatable and two generators on one seed can be compared
 * draw by draw. The tests share no state, since each builds its own stats, shapes and generators.
 * Several run a table that keeps the inputs beside the expected result.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "base/support/RecordingLogger.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/Stats.h"

namespace Vexel {
namespace {

// Draws what it is told, in order.

TEST(CombatSystem, HitDamageAddsReductionsThenCriticalsAndNeverFallsBelowOne) {
    const struct {
        float ReceivedDamageIncrease, DamageReduction, Damage, Chance, Coefficient;
        bool Critical;
        float Expected;
    } cases[] = {
        {0.2f, 0.5f, 100, 0, 2, false, 70},
        {0.2f, 0.5f, 100, 1, 2, true, 140},
        {0, 2, 100, 0, 2, false, 1},
        {0, 0, 0.4f, 0, 0, false, 1},
    };
    // The first row is 100 * (1 + 0.2 - 0.5) = 70: increase and reduction are summed before they
    // scale the damage, where applying them in turn would give 60. The critical then doubles 70 to
    // 140. A reduction of 2 would lead to -100, and 0.4 is below one from the start, so both end
    // at 1.
    for (const auto& c : cases) {
        CharacterStatCalculators stats;
        stats.ReceivedDamageIncrease.SetBaseValue(c.ReceivedDamageIncrease);
        stats.DamageReduction.SetBaseValue(c.DamageReduction);
        // Chances of 0 and 1 settle the critical outcome, so the table does not depend on this
        // seed.
        Random random(3);
        const auto [critical, damage] =
            CombatSystem::CalculateCharacterHittedDamage(stats, c.Damage, c.Chance, c.Coefficient, random);
        EXPECT_EQ(critical, c.Critical) << c.Damage;
        EXPECT_FLOAT_EQ(damage, c.Expected) << c.Damage;
    }
}

TEST(CombatSystem, DrawsOneRandomNumberPerHitEvenWithoutAChance) {
    CharacterStatCalculators stats;
    Random drawn(5), fresh(5);
    CombatSystem::CalculateCharacterHittedDamage(stats, 10, 0, 2, drawn);
    // One Value call moves the second generator on by one draw. If a hit without a critical chance
    // skipped its draw, the two would be out of step here, and everything drawn later on the same
    // seed would shift.
    fresh.Value();
    EXPECT_EQ(drawn.NextBits(), fresh.NextBits());
}

TEST(TargetAreas, ContainPointsWidenedByTheColliderRadius) {
    const CircularTargetArea circle({0, 0}, 2);
    // Widening rounds the corners. From the corner (2, 1), the point (2.3, 1.3) is about 0.42 away
    // and within the radius of 0.5, while (2.4, 1.4) is about 0.57 away and outside, though a
    // rectangle simply grown by 0.5 per side would hold both.
    const SquareTargetArea square({0, 0}, {4, 2}, 0);
    // The quarter turn swaps the half extents from 2 by 1 to 1 by 2, so (0, 1.9) is inside and
    // (1.9, 0) is not.
    const SquareTargetArea turned({0, 0}, {4, 2}, 90);
    // The angle is the whole opening, 45 degrees to either side of the direction: (1, 0.9) lies at
    // about 42 degrees and is inside, (1, 1.1) at about 48 and is outside. The centre has no
    // direction of its own; it counts as outside at 90 degrees but inside at 180 and 360.
    const CircularSectorTargetArea quarter({0, 0}, {1, 0}, 5, 90);
    const CircularSectorTargetArea whole({0, 0}, {1, 0}, 5, 360);
    const CircularSectorTargetArea half({0, 0}, {1, 0}, 5, 180);
    const struct {
        const char* Shape;
        // The lambdas hold the shapes by reference, so the shapes have to be declared before the
        // table and outlive it.
        std::function<bool(Vec2, float)> Contains;
        Vec2 Point;
        float ColliderRadius;
        bool Expected;
    } cases[] = {
        {"circle", [&](Vec2 p, float r) { return circle.Contains(p, r); }, {2.4f, 0}, 0.5f, true},
        {"circle", [&](Vec2 p, float r) { return circle.Contains(p, r); }, {2.6f, 0}, 0.5f, false},
        {"circle", [&](Vec2 p, float r) { return circle.Contains(p, r); }, {2, 0}, 0, true},  // the edge is inside
        {"rectangle", [&](Vec2 p, float r) { return square.Contains(p, r); }, {2.3f, 1.3f}, 0.5f, true},  // corner
        {"rectangle", [&](Vec2 p, float r) { return square.Contains(p, r); }, {2.4f, 1.4f}, 0.5f, false},
        {"rectangle", [&](Vec2 p, float r) { return square.Contains(p, r); }, {2.5f, 0.9f}, 0.5f, true},  // side
        {"rectangle", [&](Vec2 p, float r) { return square.Contains(p, r); }, {2.6f, 0}, 0.5f, false},
        {"turned rectangle", [&](Vec2 p, float r) { return turned.Contains(p, r); }, {0, 1.9f}, 0, true},
        {"turned rectangle", [&](Vec2 p, float r) { return turned.Contains(p, r); }, {1.9f, 0}, 0, false},
        {"sector", [&](Vec2 p, float) { return quarter.Contains(p); }, {1, 0.9f}, 0, true},
        {"sector", [&](Vec2 p, float) { return quarter.Contains(p); }, {1, 1.1f}, 0, false},
        {"sector", [&](Vec2 p, float) { return quarter.Contains(p); }, {5.1f, 0}, 0, false},
        {"sector", [&](Vec2 p, float r) { return quarter.Contains(p, r); }, {5.1f, 0}, 0.5f, true},
        {"sector",
         [&](Vec2 p, float r) { return quarter.Contains(p, r); },
         {-0.1f, 0},
         0.5f,
         false},  // the opening is not widened
        {"sector", [&](Vec2 p, float) { return quarter.Contains(p); }, {0, 0}, 0, false},
        {"half sector", [&](Vec2 p, float) { return half.Contains(p); }, {0, 0}, 0, true},
        {"whole sector", [&](Vec2 p, float) { return whole.Contains(p); }, {0, 0}, 0, true},
        {"whole sector", [&](Vec2 p, float) { return whole.Contains(p); }, {-4.9f, 0}, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Contains(c.Point, c.ColliderRadius), c.Expected)
            << c.Shape << " (" << c.Point.X << ", " << c.Point.Y << ") widened by " << c.ColliderRadius;
}

TEST(TargetAreas, BoundTheirShapesForTheZoneGrid) {
    const Rect circle = CircularTargetArea({1, 2}, 3).GetMinMaxRect();
    // A Rect is its lowest corner followed by width and height: centre (1, 2) less the radius 3
    // gives (-2, -1), and both sides are the diameter.
    EXPECT_EQ(circle, (Rect{-2, -1, 6, 6}));
    const Rect turned = SquareTargetArea({0, 0}, {4, 2}, 90).GetMinMaxRect();
    EXPECT_NEAR(turned.Width, 2, 1e-4f);
    EXPECT_NEAR(turned.Height, 4, 1e-4f);
    // The box must follow the arc and not just the ends of the straight edges. Those end at x =
    // 3.54 and y = -3.54 and 3.54, but the arc reaches x = 5 between them, which sets the width.
    const Rect quarter = CircularSectorTargetArea({0, 0}, {1, 0}, 5, 90).GetMinMaxRect();
    EXPECT_NEAR(quarter.X, 0, 1e-4f);
    EXPECT_NEAR(quarter.Y, -5 * std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(quarter.Width, 5, 1e-4f);
    EXPECT_NEAR(quarter.Height, 10 * std::sqrt(0.5f), 1e-4f);
}

TEST(TargetAreas, ReplaceAZeroSectorDirectionWithTheRight) {
    RecordingLogger logger;
    // The scope has to be open before the sector is made, or its warning would miss the recorder.
    Log::Scope scope(logger);
    const CircularSectorTargetArea sector({0, 0}, {0, 0}, 5, 90);
    EXPECT_EQ(sector.Direction(), Vec2::Right);
    EXPECT_EQ(logger.Lines(LogLevel::Warn).size(), 1u);
}

TEST(CombatSystem, SpreadsRandomPositionsOverCellsThatDoNotTouch) {
    Random random(11);
    const Rect rect{-5, -5, 10, 10};
    const auto positions = CombatSystem::GetRandomInsideRectPositions(rect, 1, 6, random);
    ASSERT_EQ(positions.size(), 6u);
    // The grid covers the middle nine tenths of the rectangle, so it starts at 0 - 4.5 = -4.5. One
    // value serves both axes because the rectangle is square and centred on the origin.
    const float start = -5 + 10 * 0.5f - 10 * 0.9f * 0.5f;
    std::vector<std::pair<int, int>> cells;
    for (const Vec2 position : positions) {
        // floor matters for points left of the start: a plain cast rounds -0.3 to 0 and would hide
        // a point outside the grid.
        const int i = static_cast<int>(std::floor((position.X - start) / 2));
        const int j = static_cast<int>(std::floor((position.Y - start) / 2));
        EXPECT_TRUE(i >= 0 && i <= 4 && j >= 0 && j <= 4) << i << "," << j;
        // A distance of 0 means the same cell and 1 a shared side; diagonal neighbours come to 2
        // and are allowed.
        for (const auto& [ci, cj] : cells)
            EXPECT_GT(std::abs(ci - i) + std::abs(cj - j), 1) << "cells share a side";
        cells.emplace_back(i, j);
    }
}

TEST(CombatSystem, AGridTooSmallForItsCountStillPlacesEveryPointOrLeavesTheRestOut) {
    // Cells of 3 over a 6 by 6 rectangle make a 2 by 2 grid, where at most two cells (a diagonal) keep apart.
    const Rect small{0, 0, 6, 6};
    for (int seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        // By default the count wins over the spacing, so five points come back from four cells.
        // Their limits are 0 + 1.5 - 0.75 = 0.75 and 3 + 1.5 + 0.75 = 5.25.
        const auto points = CombatSystem::ScatteredOnGrid(small, 5, 1.5f, 3, random);
        ASSERT_EQ(points.size(), 5u);
        for (const Vec2 point : points) {
            // The cell's corner plus the radius, jittered by up to half the radius.
            EXPECT_GE(point.X, 0.75f);
            EXPECT_LE(point.X, 5.25f);
            EXPECT_GE(point.Y, 0.75f);
            EXPECT_LE(point.Y, 5.25f);
        }
        // Whichever cell is drawn first, the one diagonal to it is the only other that shares no
        // side with it, so two points remain for each seed.
        Random again(seed);
        EXPECT_EQ(CombatSystem::ScatteredOnGrid(small, 5, 1.5f, 3, again, CombatSystem::GridShortfall::LeaveOut).size(),
                  2u);
    }
}

// Follow-up blows walk the characters an attack reached; they must come in the order the attack reached them, not in
// an order that depends on where the characters lie in memory, or two runs on one seed could kill in other orders.
TEST(CombatSystem, ACharacterSetWalksItsCharactersInTheOrderTheyWereReached) {
    // No characters are built here. The slots only lend distinct addresses that rise with the
    // index, so the pointers may be compared and stored but must not be dereferenced.
    alignas(64) std::byte slots[6][64];
    std::vector<Character*> reached;
    for (int slot : {4, 0, 5, 2, 1, 3})
        reached.push_back(reinterpret_cast<Character*>(slots[slot]));

    CombatSystem::CharacterSet set;
    for (Character* character : reached)
        EXPECT_TRUE(set.insert(character).second);
    EXPECT_FALSE(set.insert(reached[2]).second) << "a character is in it once";
    EXPECT_EQ(std::vector<Character*>(set.begin(), set.end()), reached);
    EXPECT_TRUE(set.contains(reached[5]));
    EXPECT_EQ(set.size(), 6u);

    // Clearing must drop both the membership and the old order. The two characters added next sit
    // in slots 2 and 0, so a walk by address would return them the other way round.
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(reached[0]));
    set.insert(reached[3]);
    set.insert(reached[1]);
    EXPECT_EQ(std::vector<Character*>(set.begin(), set.end()), (std::vector<Character*>{reached[3], reached[1]}));
}

TEST(AllianceType, KnowsItsEnemy) {
    EXPECT_EQ(ToEnemyAlliance(AllianceType::Players), AllianceType::Monsters);
    EXPECT_EQ(ToEnemyAlliance(AllianceType::Monsters), AllianceType::Players);
    // A value that is neither side must throw and not fall through to one of them.
    EXPECT_THROW(ToEnemyAlliance(static_cast<AllianceType>(5)), NotImplementedException);
}

}  // namespace
}  // namespace Vexel
