/*
 * Runs healing and shield effects on a hero of 200 hit points, with game time driven by RunFor and
 * Step. An effect is registered in Effects before the hero is spawned, so it is in place when the
 * hero enters. Hit points are then set outright, and the effect is told of an event or left to its
 * interval. Intervals are measured from the step in which the first heal or shield is seen.
 */
#include <gtest/gtest.h>

#include "client/stage/characters/Shield.h"
#include "client/stage/conditional_effects/EffectsTest.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

using Shared::GradeEffectType;

class RecoveryEffectsTest : public EffectsTest {
protected:
    PlayerCharacter& HeroWith(GradeEffectType type, float parameter1, float parameter2 = 0) {
        Effects.AddConditionalEffectByGradeEffect(type, parameter1, parameter2);
        return SpawnHero();
    }
    // The reported damage of 1 takes nothing off: the hero stays at hp, and the call tells the
    // effects of a hit.
    void HitDownTo(PlayerCharacter& hero, float hp) {
        hero.ForceAdjustCurrentHP(hp - hero.CurrentHP());
        Effects.HittedByEnemy(hero, *TheStage, nullptr, 1);
    }
};

TEST_F(RecoveryEffectsTest, ALowHpHealSpreadsOverFiveSecondsOnceAStage) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::RecoverHpOnLowHpOnlyOnce, 30, 50);
    const float rate = hero.HeroStats().HPRecoveryRate.Value();
    HitDownTo(hero, 61);  // 30 % of 200 is 60
    RunFor(1);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 61);
    HitDownTo(hero, 20);
    RunFor(6);
    // Twenty or twenty-one ticks of a twentieth of 100 hit points.
    const float healed = (hero.CurrentHP() - 20) / rate;
    EXPECT_TRUE(std::abs(healed - 100) < 0.01f || std::abs(healed - 105) < 0.01f) << healed;
    // A second fall to 20 starts no heal, as the one for this stage is spent.
    HitDownTo(hero, 20);
    RunFor(2);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 20);
}

TEST_F(RecoveryEffectsTest, AnIntervalShieldCountsFromEachGrant) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::AcquireShieldCertainInterval, 10, 1);
    ASSERT_NE(hero.GetShield(), nullptr);
    const Shield& shield = *hero.GetShield();
    const float start = Engine::GameTime::Now();
    // Stops in the step that grants the first shield, so 9.9 seconds later the interval of 10 is
    // still running and 0.2 later it has passed.
    while (shield.Amount() == 0 && Engine::GameTime::Now() < start + 11)
        Step();
    ASSERT_EQ(shield.Amount(), 1);
    RunFor(9.9f);
    EXPECT_EQ(shield.Amount(), 1);
    RunFor(0.2f);
    EXPECT_EQ(shield.Amount(), 2);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(hero.GetShield(), nullptr);
}

TEST_F(RecoveryEffectsTest, ABossShieldIsEmptyUntilTheBossIsAnnounced) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::AcquireShieldOnBossAppears, 2);
    ASSERT_NE(hero.GetShield(), nullptr);
    EXPECT_EQ(hero.GetShield()->Amount(), 0);
    Effects.EnterredIntoBossStageEvent(hero, *TheStage, Shared::MonsterStaticData{});
    EXPECT_EQ(hero.GetShield()->Amount(), 2);
}

TEST_F(RecoveryEffectsTest, ATimedHealComesEveryInterval) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::RecoverHpPerTimeInterval, 2, 10);
    const float rate = hero.HeroStats().HPRecoveryRate.Value();
    hero.ForceAdjustCurrentHP(-150);
    const float start = Engine::GameTime::Now();
    while (hero.CurrentHP() == 50 && Engine::GameTime::Now() < start + 3)
        Step();
    // Each heal is 10 % of 200, scaled by the hero's recovery rate.
    ASSERT_FLOAT_EQ(hero.CurrentHP(), 50 + 20 * rate);
    RunFor(1.9f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 50 + 20 * rate);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 50 + 40 * rate);
}

}  // namespace Vexel
