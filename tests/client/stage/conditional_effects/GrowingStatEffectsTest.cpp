/*
 * Checks stat bonuses that grow during a run, whether by time, by level-ups and hits, or by a kill
 * count kept on the hero. The tests read a stat's starting value, cause growth through the
 * manager's hooks or by running stage time, and compare the gain as a share of that start. Several
 * of them also leave the stage and expect the stat to return to where it began.
 */
#include <gtest/gtest.h>

#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseEffectType;
using Shared::GradeEffectType;

class GrowingStatEffectsTest : public EffectsTest {
protected:
    // The share that the effect's own modifier adds to a stat whose base value is `base`.
    static float Share(StatCalculator& stat, float base) { return stat.Value() / base - 1; }
};

TEST_F(GrowingStatEffectsTest, ATimedStepComesEveryIntervalFromConstructionAndStopsPastTheCeiling) {
    // Taken before the effect is made, because its intervals count from construction and not from
    // the hero's entry.
    const float madeAt = Engine::GameTime::Now();
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::IncreaseAttackPowerPerTimeInterval, 10, 30);
    PlayerCharacter& hero = SpawnHero();
    const float base = hero.HeroStats().AttackPower.Value();
    std::vector<float> shares;
    // The moments lie 0.1 seconds round the steps of 20 seconds: nothing at 19.9, then one step
    // more at 20.1, 40.1 and 60.1. At 80.1 the ceiling of 30% refuses a fourth.
    for (const float at : {19.9f, 20.1f, 40.1f, 60.1f, 80.1f}) {
        RunFor(madeAt + at - Engine::GameTime::Now());
        // Rounded to hundredths so that the shares can be compared exactly with the literals
        // below, free of small float errors.
        shares.push_back(std::round(Share(hero.HeroStats().AttackPower, base) * 100) / 100);
    }
    EXPECT_EQ(shares, (std::vector<float>{0, 0.1f, 0.2f, 0.3f, 0.3f}));
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), base);
}

TEST_F(GrowingStatEffectsTest, EventStepsAddUpAndAHitStepStopsPastItsCeiling) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::MultiplyAttackPowerOnLevelUp, 5, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::IncreaseAttackSpeedOnHitted, 30, 50);
    PlayerCharacter& hero = SpawnHero();
    const float attack = hero.HeroStats().AttackPower.Value();
    const float speed = hero.HeroStats().SkillAttackSpeed.Value();
    for (int i = 0; i < 3; ++i) {
        Effects.OnLevelUp(*TheStage, hero);
        Effects.HittedByEnemy(hero, *TheStage, nullptr, 1);
    }
    EXPECT_NEAR(hero.HeroStats().AttackPower.Value(), attack * 1.15f, 1e-3f);
    // The ceiling is tested before a step is added, so the last step may pass it: 0.3 is below 0.5
    // and grows to 0.6, and the third hit then adds nothing.
    EXPECT_NEAR(hero.HeroStats().SkillAttackSpeed.Value(), speed * 1.6f / 1, 1e-3f) << "0.3, 0.6, then no more";
}

TEST_F(GrowingStatEffectsTest, SlashKillsApplyEveryThresholdPassedUpToAFifth) {
    // Every full TargetKills gives 2%, capped at 20%. 35 kills at 10 each pass three thresholds
    // for 6%, while 500 would give 100% and stop at the cap.
    const struct {
        float TargetKills;
        float Kills;
        float Share;
    } cases[] = {
        {10, 35, 0.06f}, {10, 500, 0.2f}, {0, 35, 0},  // a target of nothing never grows, and never stalls the frame
    };
    for (const auto& c : cases) {
        ConditionalEffectManager effects;
        effects.AddConditionalEffectByGradeEffect(GradeEffectType::IncreaseMaxHpOnKillEnemyByBloodRipperSlash,
                                                  c.TargetKills, 2);
        // Points the fixture at this case's own manager before the hero is spawned, so no growth
        // carries over from the case before.
        HeroEffects = &effects;
        PlayerCharacter& hero = SpawnHero();
        const float base = hero.HeroStats().MaxHP.Value();
        hero.CustomParameters().ChangeParameterValue(CustomParameterType::BloodRipperSlashKillCount, c.Kills);
        effects.UpdateConditionalEffects(hero, *TheStage, 0);
        EXPECT_NEAR(Share(hero.HeroStats().MaxHP, base), c.Share, 1e-4f) << c.TargetKills << " " << c.Kills;
        effects.ExitingFromStage(hero, *TheStage);
        EXPECT_FLOAT_EQ(hero.HeroStats().MaxHP.Value(), base);
        hero.DisappearFromStage(*TheStage);
    }
    // The managers of the cases are gone by now, so the pointer has to go back to the fixture's
    // own.
    HeroEffects = &Effects;
}

TEST_F(GrowingStatEffectsTest, TheMaximumRampsOverFiveMinutesThenHolds) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseMaxHPDuring300Second, 20, 0);
    PlayerCharacter& hero = SpawnHero();
    const float enteredAt = Engine::GameTime::Now();
    // Leaves once to read the maximum without the effect, then enters again. No stage time runs in
    // between, so the ramp still starts at enteredAt.
    Effects.ExitingFromStage(hero, *TheStage);
    const float base = hero.HeroStats().MaxHP.Value();
    Effects.EnterredIntoStage(hero, *TheStage);
    RunFor(enteredAt + 150 - Engine::GameTime::Now());
    // 150 of 300 seconds is half the ramp, so half of the 20% is due. The tolerance leaves room
    // for the length of a frame.
    EXPECT_NEAR(Share(hero.HeroStats().MaxHP, base), 0.1f, 0.002f);
    // Brings the time to 310 seconds, past the end of the ramp, where the share must stay at 20%
    // and not go on growing.
    RunFor(160);
    EXPECT_FLOAT_EQ(Share(hero.HeroStats().MaxHP, base), 0.2f);
}

}  // namespace Vexel
