/*
 * Checks how a stat turns its base value and a list of modifiers into a final number, and how
 * modifiers are added, shared and removed. The result depends on the modifiers' kind and order
 * number, and it is cached, so some changes show only after the stat is told to recompute.
 * Modifiers are shared objects told apart by identity, not by value.
 */
#include <gtest/gtest.h>

#include "client/stage/characters/Stats.h"

namespace Vexel {
namespace {

// Each call of these helpers makes a new modifier, so two with equal values cannot stand in for
// each other on removal.
StatModifierRef Flat(float value) {
    return MakeModifier(value, StatModType::Flat);
}
StatModifierRef PercentAdd(float value) {
    return MakeModifier(value, StatModType::PercentAdd);
}
StatModifierRef PercentMult(float value) {
    return MakeModifier(value, StatModType::PercentMult);
}

TEST(StatCalculator, AppliesFlatThenAddedThenMultipliedPercentagesAndRoundsToFourDecimals) {
    const struct {
        float Base;
        std::vector<StatModifierRef> Modifiers;
        float Expected;
    } cases[] = {
        {100, {Flat(20), PercentAdd(0.1f), PercentAdd(0.15f), PercentMult(-0.5f)}, 75},
        {100, {PercentMult(-0.5f), PercentAdd(0.15f), Flat(20), PercentAdd(0.1f)}, 75},  // adding order is irrelevant
        {100, {std::make_shared<StatModifier>(0.5f, StatModType::PercentAdd, 50), Flat(10)}, 160},
        {1.23456f, {}, 1.2346f},
        {0.03125f, {}, 0.0312f},  // a midpoint goes to the even digit
    };
    // The first two rows give (100 + 20) * (1 + 0.1 + 0.15) * 0.5 = 75; multiplying the added
    // percentages one by one would give 75.9. In the third, order 50 puts the percentage ahead of
    // the flat bonus: 100 * 1.5 + 10 = 160, not 165.
    for (const auto& c : cases) {
        StatCalculator stat(c.Base);
        for (const auto& modifier : c.Modifiers)
            stat.AddModifier(modifier);
        EXPECT_FLOAT_EQ(stat.Value(), c.Expected) << c.Base;
    }
}

TEST(StatCalculator, KeepsTheValueBeforeTheLastRunOfAddedPercentages) {
    StatCalculator stat(100);
    stat.AddModifier(std::make_shared<StatModifier>(0.5f, StatModType::PercentAdd, 50));
    stat.AddModifier(Flat(10));
    EXPECT_FLOAT_EQ(stat.Value(), 160);
    // This is the value as it stood when the run of percentages began, so the flat 10 that comes
    // after it is not included.
    EXPECT_FLOAT_EQ(stat.ValueAfterSum(), 100);
}

TEST(StatCalculator, ModifiersHaveIdentityAndMaySitOnTwoStats) {
    StatCalculator first(10), second(20);
    const auto shared = Flat(5);
    first.AddModifier(shared);
    first.AddModifier(shared);
    second.AddModifier(shared);
    EXPECT_FLOAT_EQ(first.Value(), 20);
    EXPECT_FLOAT_EQ(second.Value(), 25);

    // The modifier was added twice, and one removal takes out one of the two, leaving 10 + 5.
    EXPECT_TRUE(first.RemoveModifier(shared));
    EXPECT_FLOAT_EQ(first.Value(), 15);
    EXPECT_FALSE(second.RemoveModifier(Flat(5)));  // an equal value is not the same modifier
    EXPECT_FLOAT_EQ(second.Value(), 25);

    // Changing a modifier in place leaves its stats on the cached value. Setting the base forces a
    // new sum, 21 + 7 = 28.
    shared->ReInitializeValueForReusingStatModifier(7);
    EXPECT_FLOAT_EQ(second.Value(), 25);  // the cache is not told
    second.SetBaseValue(21);
    EXPECT_FLOAT_EQ(second.Value(), 28);  // a base change recomputes
}

TEST(StatCalculator, RemovesEverythingOfOneSource) {
    // The integers serve as sources by their addresses; their equal values play no part.
    int skill = 0, effect = 0;
    StatCalculator stat(10);
    stat.AddModifier(MakeModifier(1, StatModType::Flat, &skill));
    stat.AddModifier(MakeModifier(2, StatModType::Flat, &effect));
    stat.AddModifier(MakeModifier(3, StatModType::Flat, &skill));
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&skill));
    EXPECT_FLOAT_EQ(stat.Value(), 12);
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(&skill));
}

TEST(CharacterStatCalculators, StartWithTheirDefaultsAndClearEveryModifier) {
    PlayerCharacterStatCalculators stats;
    EXPECT_FLOAT_EQ(stats.CriticalCoefficient.Value(), 2);
    EXPECT_FLOAT_EQ(stats.AcquisitionDistance.Value(), 1.5f);
    EXPECT_FLOAT_EQ(stats.ResurrectHpRate.Value(), 0.5f);
    stats.SetBaseStats({.MaxHP = 100, .AttackPower = 10, .BasicAttackSpeed = 2, .MoveSpeed = 4});
    stats.MaxHP.AddModifier(Flat(50));
    stats.AcquisitionDistance.AddModifier(PercentAdd(1));
    // Clearing removes modifiers but keeps the base values, both those just set and the defaults:
    // 150 falls back to 100 and 3 to 1.5.
    stats.ClearModifiers();
    EXPECT_FLOAT_EQ(stats.MaxHP.Value(), 100);
    EXPECT_FLOAT_EQ(stats.CharacterAttackSpeed.Value(), 2);
    EXPECT_FLOAT_EQ(stats.AcquisitionDistance.Value(), 1.5f);
}

}  // namespace
}  // namespace Vexel
