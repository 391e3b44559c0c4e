#include <gtest/gtest.h>

#include "client/stage/area_effects/hero/kit/ElectricFenceAreaEffectObject.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {
namespace {

class ElectricFenceTest : public HeroAreaEffectsKit, public StageTest {
protected:
    // The hero stands clear of the fence, near enough that no monster is moved back towards it.
    ElectricFenceTest() : Hero(SpawnHero({0, 12}, Shared::HeroType::Doduz)) {
        Hero.HeroStats().CriticalChance.SetBaseValue(0);
    }

    ElectricFenceAreaEffectObject& PlantFence() {
        return CreateElectricFenceAreaEffectObject(*TheStage, Hero,
                                                   {.CenterPosition = {0, 0},
                                                    .PillarMinCreateDistance = 5,
                                                    .PillarMaxCreateDistance = 6,
                                                    .PillarCreateAngleSpreadRatio = 0.8f,
                                                    .LifeTime = 8,
                                                    .TickDamage = 10,
                                                    .AdditionalDamageCoefficientForBoss = 2,
                                                    .DamagePeriod = 0.22f});
    }
    // The lightning runs between the pillars' tops.
    static Vec2 Top(const ElectricFenceAreaEffectObject& fence, int pillar) {
        return fence.PillarPosition(pillar) + Vec2{0, ElectricFenceAreaEffectObject::LINE_RAISE};
    }
    TestMonster& Dummy(Vec2 at, bool isBoss = false) {
        TestMonster& monster = SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
        if (isBoss)
            monster.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}, true);
        return monster;
    }
    static float Lost(const TestMonster& monster) { return monster.MaxHP() - monster.CurrentHP(); }

    PlayerCharacter& Hero;
};

// The pillars appear for 0.4 s; then a tick every 0.22 s until 8 s later, a boss taking its extra hit in each, and
// one standing where two lines meet hit once a tick.
TEST_F(ElectricFenceTest, HitsWhatStandsOnTheLightningEachDamagePeriodOnceThePillarsHaveAppeared) {
    ElectricFenceAreaEffectObject& fence = PlantFence();
    TestMonster& onFirstLine = Dummy((Top(fence, 0) + Top(fence, 1)) / 2);
    TestMonster& bossOnSecondLine = Dummy((Top(fence, 1) + Top(fence, 2)) / 2, true);
    TestMonster& atACorner = Dummy(Top(fence, 2));
    RunFor(0.38f);
    EXPECT_EQ(Lost(onFirstLine) + Lost(bossOnSecondLine) + Lost(atACorner), 0) << "nothing while the pillars appear";
    RunFor(0.62f);
    // Ticks just after 0.4, 0.62 and 0.84 s.
    EXPECT_FLOAT_EQ(Lost(onFirstLine), 3 * 10);
    EXPECT_FLOAT_EQ(Lost(bossOnSecondLine), 3 * (10 + 10 * 2));
    EXPECT_FLOAT_EQ(Lost(atACorner), 3 * 10);
    RunFor(7.45f);
    const float byTheEnd = Lost(onFirstLine);
    EXPECT_FLOAT_EQ(byTheEnd, 37 * 10) << "the last tick just after 8.32 s";
    RunFor(0.2f);
    EXPECT_TRUE(fence.IsAlive()) << "the pillars are still ending";
    EXPECT_FLOAT_EQ(Lost(onFirstLine), byTheEnd) << "no tick while they end";
}

}  // namespace
}  // namespace Vexel
