/*
 * Checks the dice skill from two sides: its static rules for chips, faces and looks, which need no
 * stage, and the skill in the hands of a Dice hero. The hero holds the skill as soon as it is
 * spawned, so the stage tests change its level or parameters first and then place a target. They
 * step the stage until FireAmount turns positive, which is the moment the size of a roll can be
 * read. The fixture's counter tells how many volleys were reported as basic skill uses.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/SpaceCoinSkill.h"

namespace Vexel {
namespace {

using Shared::SkillId;

class SpaceCoinSkillTest : public HeroSkillTest {
protected:
    SpaceCoinSkill& Coin() { return Skill<SpaceCoinSkill>(SkillId::SpaceCoin); }
    // The chips of the next roll, caught between the roll and the volley.
    int NextVolley() {
        // Lets the volley under way drain first, for up to 50 frames, so that its remaining chips
        // are not taken for a new roll.
        for (int frame = 0; frame < 50 && Coin().FireAmount() > 0; ++frame)
            Step();
        for (int frame = 0; frame < 500; ++frame) {
            Step();
            if (Coin().FireAmount() > 0)
                return Coin().FireAmount();
        }
        // No roll within 500 frames gives 0, so a skill that stands idle fails the caller's
        // comparison instead of looping forever.
        return 0;
    }
};

// The expected chips lie on a line from min to max in five steps, rounded down. For 2 to 9 the
// line gives 2, 3.4, 4.8, 6.2, 7.6 and 9, hence 2, 3, 4, 6, 7, 9. The range 2 to 12 divides evenly
// and shows no rounding.
TEST(SpaceCoinSkill, ThrowsMoreChipsForHigherFacesWithEachTermTruncated) {
    const struct {
        int Min, Max;
        std::vector<int> Expected;
    } cases[] = {{2, 12, {2, 4, 6, 8, 10, 12}}, {2, 9, {2, 3, 4, 6, 7, 9}}};
    for (const auto& c : cases) {
        std::vector<int> chips;
        for (int face = 1; face <= 6; ++face)
            chips.push_back(SpaceCoinSkill::ChipsFor(c.Min, c.Max, false, face, 0, 0));
        EXPECT_EQ(chips, c.Expected);
    }
    // A pair of ones and sixes throws min + max; a jackpot five times the max.
    EXPECT_EQ(SpaceCoinSkill::ChipsFor(2, 12, true, 1, 1, 6), 14);
    EXPECT_EQ(SpaceCoinSkill::ChipsFor(2, 12, false, SpaceCoinSkill::JACKPOT_FACE, 0, 0), 60);
}

TEST(SpaceCoinSkill, RollsItsFacesWithTheirOwnChances) {
    // The fixed seed repeats the same rolls in every run. With 20000 of them the spread of a share
    // is at most about 0.0035, well inside the tolerance of 0.015.
    Random random(11);
    std::array<int, 7> counts{};
    for (int i = 0; i < 20000; ++i)
        ++counts[static_cast<std::size_t>(SpaceCoinSkill::GetRandomNumberFromDice(random))];
    // Index 0 is a filler so that a face can be its own index. The six chances add up to 1.
    const float expected[] = {0, 0.5f, 0.1f, 0.08f, 0.08f, 0.09f, 0.15f};
    for (int face = 1; face <= 6; ++face)
        EXPECT_NEAR(static_cast<float>(counts[static_cast<std::size_t>(face)]) / 20000, expected[face], 0.015f);
    EXPECT_EQ(SpaceCoinSkill::LookFor(Shared::DisguiseKitId::Dice_Prince, true).Chips[5],
              "Stages/Projectiles/Dice_Projectile/PrinceChipGlow_EffectWeak");
    // A kit of another hero is refused with an exception rather than given a default look.
    EXPECT_THROW(SpaceCoinSkill::LookFor(Shared::DisguiseKitId::Gum_Default), InvalidOperationException);
}

TEST_F(SpaceCoinSkillTest, AFirstLevelDieThrowsItsMinimumTwiceAndCountsEachVolleyAsABasicSkillUse) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Dice);
    Dummy({0, 4});
    EXPECT_EQ(NextVolley(), 1);
    // Gives the volley time to leave, and checks the count before the second roll can add to it.
    Step(15);
    EXPECT_EQ(Effects.Uses, 1);
    EXPECT_EQ(NextVolley(), 1);
    // With the skill gone no new chips follow, so two seconds are enough for those in flight to
    // disappear.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(2);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
}

TEST_F(SpaceCoinSkillTest, WithNothingInRangeTheDieIsNotRolled) {
    SpawnHero({}, Shared::HeroType::Dice);
    RunFor(3);
    EXPECT_EQ(Effects.Uses, 0);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
}

TEST_F(SpaceCoinSkillTest, BelowTheTranscendentLevelNoRollIsAJackpot) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Dice);
    // The same 5 makes the level 6 roll of the next test a jackpot, so here the level alone holds
    // it back.
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::IncreaseSpaceCoinJackpotPercent, 5);
    Skills.ForceAcquireSkill(SkillId::SpaceCoin, 5, hero, *TheStage);
    Dummy({0, 4});
    for (int roll = 0; roll < 5; ++roll) {
        NextVolley();
        EXPECT_NE(Coin().RandomIndex(), SpaceCoinSkill::JACKPOT_FACE);
    }
}

TEST_F(SpaceCoinSkillTest, ADrawnJackpotMakesTheNextRollsJackpotsWithoutADraw) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Dice);
    CustomParameterManager& parameters = hero.CustomParameters();
    parameters.ChangeParameterValue(CustomParameterType::IncreaseSpaceCoinJackpotPercent, 5);
    parameters.ChangeParameterValue(CustomParameterType::AdditionalSpaceCoinJackpotFireCount, 2);
    Skills.ForceAcquireSkill(SkillId::SpaceCoin, 6, hero, *TheStage);
    Dummy({0, 4});
    // The sixth row's range is 4 to 14: a jackpot throws 70.
    EXPECT_EQ(NextVolley(), 70);
    // The drawn jackpot has turned the additional fire count of 2 into two guaranteed ones. Each
    // later jackpot uses one up, so the count is back at 0 after two more volleys.
    EXPECT_EQ(parameters.GetParameterValue(CustomParameterType::GuaranteedJackpotFireCount), 2);
    // The guaranteed ones need no luck.
    parameters.ChangeParameterValue(CustomParameterType::IncreaseSpaceCoinJackpotPercent, -5);
    // Taking the levels anew does not lose the guaranteed jackpots: their count is kept in the
    // hero's parameters, not in the skill.
    Skills.ForceAcquireSkill(SkillId::SpaceCoin, 5, hero, *TheStage);
    Skills.ForceAcquireSkill(SkillId::SpaceCoin, 6, hero, *TheStage);
    EXPECT_EQ(NextVolley(), 70);
    EXPECT_EQ(NextVolley(), 70);
    EXPECT_EQ(parameters.GetParameterValue(CustomParameterType::GuaranteedJackpotFireCount), 0);
}

TEST_F(SpaceCoinSkillTest, DeathPutsTheDiceAwayAndRevivalBringsNewOnes) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Dice);
    Step();
    ASSERT_TRUE(Coin().HasDice());
    // Calls the skill's own hook; the hero itself is not killed.
    Coin().OnPlayerCharacterDead(hero, *TheStage, GameTime::Now());
    EXPECT_FALSE(Coin().HasDice());
    EXPECT_FALSE(Coin().IsActivated);
    Coin().OnPlayerCharacterResurrected(hero, *TheStage, GameTime::Now());
    EXPECT_TRUE(Coin().HasDice());
    EXPECT_TRUE(Coin().IsActivated);
}

}  // namespace
}  // namespace Vexel
