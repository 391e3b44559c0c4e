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
    EXPECT_EQ(Run({Direraz_BurnDamagePercent, DirerazSS_StunDuration}), (Values{{0.5f, 2}, {0, 0}}));
}

TEST_F(SkillParameterEffectsTest, TheTentacleWritesItsRatesAndAFixedPeriodAndExitRestoresNoAttack) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::HpAbsolbingTenticle, 30, 10);
    const auto keys = {HpAbsolbingTenticle_DamagePercent, HpAbsolbingTenticle_HPDrainAmountPercent,
                       HpAbsolbingTenticle_AttackPeriod};
    EXPECT_EQ(Run(keys), (Values{{0.3f, 0.1f, 2}, {0, 0, -1}}));
}

TEST_F(SkillParameterEffectsTest, TwoDoubledJackpotsLeaveTheSecondsRememberedValue) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::DoubleTheJackpot, 0, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::DoubleTheJackpot, 0, 0);
    EXPECT_EQ(Run({DoubleTheJackpot_MultiplyJackpotPercent}), (Values{{2}, {2}}));
}

}  // namespace Vexel
