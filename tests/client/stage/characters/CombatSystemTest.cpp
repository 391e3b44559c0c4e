#include <gtest/gtest.h>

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
    for (const auto& c : cases) {
        CharacterStatCalculators stats;
        stats.ReceivedDamageIncrease.SetBaseValue(c.ReceivedDamageIncrease);
        stats.DamageReduction.SetBaseValue(c.DamageReduction);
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
    fresh.Value();
    EXPECT_EQ(drawn.NextBits(), fresh.NextBits());
}

TEST(TargetAreas, ContainPointsWidenedByTheColliderRadius) {
    const CircularTargetArea circle({0, 0}, 2);
    EXPECT_TRUE(circle.Contains({2.4f, 0}, 0.5f));
    EXPECT_FALSE(circle.Contains({2.6f, 0}, 0.5f));

    const SquareTargetArea square({0, 0}, {4, 2}, 0);
    EXPECT_TRUE(square.Contains({2.3f, 1.3f}, 0.5f));  // in the rounded corner
    EXPECT_FALSE(square.Contains({2.4f, 1.4f}, 0.5f));
    const SquareTargetArea turned({0, 0}, {4, 2}, 90);
    EXPECT_TRUE(turned.Contains({0, 1.9f}, 0));
    EXPECT_FALSE(turned.Contains({1.9f, 0}, 0));

    const CircularSectorTargetArea quarter({0, 0}, {1, 0}, 5, 90);
    EXPECT_TRUE(quarter.Contains({1, 0.9f}));
    EXPECT_FALSE(quarter.Contains({1, 1.1f}));
    EXPECT_FALSE(quarter.Contains({0, 0}));
    EXPECT_TRUE(CircularSectorTargetArea({0, 0}, {1, 0}, 5, 360).Contains({0, 0}));
}

TEST(TargetAreas, BoundTheirShapesForTheZoneGrid) {
    const Rect circle = CircularTargetArea({1, 2}, 3).GetMinMaxRect();
    EXPECT_EQ(circle, (Rect{-2, -1, 6, 6}));
    const Rect turned = SquareTargetArea({0, 0}, {4, 2}, 90).GetMinMaxRect();
    EXPECT_NEAR(turned.Width, 2, 1e-4f);
    EXPECT_NEAR(turned.Height, 4, 1e-4f);
    const Rect quarter = CircularSectorTargetArea({0, 0}, {1, 0}, 5, 90).GetMinMaxRect();
    EXPECT_NEAR(quarter.X, 0, 1e-4f);
    EXPECT_NEAR(quarter.Y, -5 * std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(quarter.Width, 5, 1e-4f);
    EXPECT_NEAR(quarter.Height, 10 * std::sqrt(0.5f), 1e-4f);
}

TEST(TargetAreas, ReplaceAZeroSectorDirectionWithTheRight) {
    RecordingLogger logger;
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
    const float start = -5 + 10 * 0.5f - 10 * 0.9f * 0.5f;
    std::vector<std::pair<int, int>> cells;
    for (const Vec2 position : positions) {
        const int i = static_cast<int>(std::floor((position.X - start) / 2));
        const int j = static_cast<int>(std::floor((position.Y - start) / 2));
        EXPECT_TRUE(i >= 0 && i <= 4 && j >= 0 && j <= 4) << i << "," << j;
        for (const auto& [ci, cj] : cells)
            EXPECT_GT(std::abs(ci - i) + std::abs(cj - j), 1) << "cells share a side";
        cells.emplace_back(i, j);
    }
}

TEST(AllianceType, KnowsItsEnemy) {
    EXPECT_EQ(ToEnemyAlliance(AllianceType::Players), AllianceType::Monsters);
    EXPECT_EQ(ToEnemyAlliance(AllianceType::Monsters), AllianceType::Players);
    EXPECT_THROW(ToEnemyAlliance(static_cast<AllianceType>(5)), NotImplementedException);
}

}  // namespace
}  // namespace Vexel
