/*
 * Checks how conditional effects write a hero's custom parameters and what they leave there after
 * the stage. Run spawns the hero with the effects registered so far, reads the asked keys, sends
 * the exit to Effects and reads them again, so an expectation is a pair: values during the stage,
 * then values after it. Effects must therefore be added before Run. The last two cases go without
 * it: one reads a parameter after each use of a skill, the other follows a bonus into the attack
 * power.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/heroes/CustomParameterManager.h"

namespace Vexel {

using Shared::GradeEffectType;
using enum CustomParameterType;

class SkillParameterEffectsTest : public EffectsTest {
protected:
    using Values = std::pair<std::vector<float>, std::vector<float>>;

    // The values during the stage, then after it.
    Values Run(const std::vector<CustomParameterType>& keys) {
        PlayerCharacter& hero = SpawnHero();
        const auto read = [&] {
            std::vector<float> values;
            for (const CustomParameterType key : keys)
                // to four decimals: 20 % and 30 % add up to 0.5 only so far
                values.push_back(static_cast<float>(
                    std::nearbyint(hero.CustomParameters().GetParameterValue(key) * 10000.0) / 10000.0));
            return values;
        };
        std::vector<float> during = read();
        Effects.ExitingFromStage(hero, *TheStage);
        return {during, read()};
    }
};

TEST_F(SkillParameterEffectsTest, AddedKeysSumAndSetKeysTakeTheLastWriter) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::MultiplyBurnDamage, 20, 0);
    Effects.AddConditionalEffectByDisguiseEffect(Shared::DisguiseEffectType::MultiplyBurnDamage_Weak, 30, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::DirerazSS, 1, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::DirerazSS, 2, 0);
    // The burn key sums 20 % and 30 % to 0.5, though one comes from a grade and the other from a
    // kit. The stun key holds 2, the later of 1 and 2, and not their sum of 3.
    EXPECT_EQ(Run({Direraz_BurnDamagePercent, DirerazSS_StunDuration}), (Values{{0.5f, 2}, {0, 0}}));
}

TEST_F(SkillParameterEffectsTest, TheTentacleWritesItsRatesAndAFixedPeriodAndExitRestoresNoAttack) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::HpAbsolbingTenticle, 30, 10);
    const auto keys = {HpAbsolbingTenticle_DamagePercent, HpAbsolbingTenticle_HPDrainAmountPercent,
                       HpAbsolbingTenticle_AttackPeriod};
    // 30 and 10 are stored as rates, while the period of 2 comes from neither parameter. After the
    // exit the period is -1 rather than 0.
    EXPECT_EQ(Run(keys), (Values{{0.3f, 0.1f, 2}, {0, 0, -1}}));
}

TEST_F(SkillParameterEffectsTest, TwoDoubledJackpotsLeaveTheSecondsRememberedValue) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::DoubleTheJackpot, 0, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::DoubleTheJackpot, 0, 0);
    // The second effect finds the 2 of the first and remembers that, so its restore at the exit
    // puts 2 back over what the first restored.
    EXPECT_EQ(Run({DoubleTheJackpot_MultiplyJackpotPercent}), (Values{{2}, {2}}));
}

TEST_F(SkillParameterEffectsTest, RatiosAreWrittenAsOnePlusOrMinusTheRateAndGoBackToOne) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::IncreaseZavodSweepAttackRange, 20, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::DecreaseAlphaHomingMissileAttackPeriod, 25, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::BubbleGumSlowsEnemies, 3, 40);
    const auto keys = {ZavodSweepAttackRangeRatio, AlphaHomingMissileAttackPeriodRatio,
                       BubbleGumMoveSpeedChangeDuration, BubbleGumMoveSpeedChangeRatio};
    // These are 1 + 0.2, 1 - 0.25 and 1 - 0.4. A ratio goes back to 1, while the duration, written
    // as the plain 3, goes back to 0.
    EXPECT_EQ(Run(keys), (Values{{1.2f, 0.75f, 3, 0.6f}, {1, 1, 0, 1}}));
}

TEST_F(SkillParameterEffectsTest, WatchSkillTuningsAddUpAndTheTurretStunLeavesItsExplosionOff) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::IncreaseLaserDroneAmount, 1, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::IncreaseLaserDroneAmount, 1, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::FlameTurretExplosionStun, 2, 0);
    const auto keys = {LaserDroneAdditionalAmount, FlameTurretExplosionStunDuration, FlameTurretExplosion};
    // The drone amount is 1 + 1. The stun writes its duration of 2 without switching the explosion
    // key on.
    EXPECT_EQ(Run(keys), (Values{{2, 2, 0}, {0, 0, 0}}));
}

TEST_F(SkillParameterEffectsTest, TheSweepStunRidesOnEverySeventhUse) {
    Effects.AddConditionalEffectByDisguiseEffect(Shared::DisguiseEffectType::StunEnemyEvery10thZavodSweepAttack, 2, 0);
    PlayerCharacter& hero = SpawnHero();
    std::vector<int> stunning;
    for (int use = 1; use <= 15; ++use) {
        Effects.OnBasicSkillUsed(hero, *TheStage);
        // The duration is there after the seventh and fourteenth use, and must be gone after the
        // use that follows, or 8 would be in the list too.
        if (hero.CustomParameters().GetParameterValue(StunEnemyEvery10thZavodSweepAttack_StunDuration) == 2)
            stunning.push_back(use);
    }
    EXPECT_EQ(stunning, (std::vector<int>{7, 14}));
}

TEST_F(SkillParameterEffectsTest, ARaisedElementBonusReachesTheAttackOfAHeroOfThatElement) {
    HeroLoadout loadout = SampleZavodLoadout();
    loadout.ElementBonusRate = 0.2f;
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(loadout);
    const int element = ToNumber(hero.StaticData().ElementType);
    // Its own bonus, 1 x 0.2, is on already.
    const float base = hero.HeroStats().AttackPower.Value();
    // The hero's own element and the next of the four, wrapping from 3 to 0, so one matches and
    // the other does not.
    for (const int other : {element, (element + 1) % 4}) {
        // The type is found by adding the element's number to the water bonus, which relies on the
        // element bonuses following one another in the order of the elements.
        ConditionalEffectPtr effect = ConditionalEffectManager::CreateConditionalEffectByDisguiseEffect(
            static_cast<Shared::DisguiseEffectType>(ToNumber(Shared::DisguiseEffectType::IncreaseWaterElementBonus) +
                                                    other),
            50, 0);
        effect->Initialize(*TheStage, hero);
        // base / 1.2 is the attack without any bonus, so this is the change of the multiplier: 1 +
        // 0.2 x 1.5 is 1.3, which leaves 0.1.
        const float raise = hero.HeroStats().AttackPower.Value() / (base / 1.2f) - 1.2f;
        if (other == element)
            EXPECT_NEAR(raise, 0.1f, 1e-4f) << "the multiplier 1.5 on the 0.2 bonus";
        else
            EXPECT_NEAR(raise, 0, 1e-5f);
        effect->Destroy(*TheStage, hero);
        EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), base);
    }
}

}  // namespace Vexel
