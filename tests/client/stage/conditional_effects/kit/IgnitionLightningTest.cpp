/*
 * Counts how often ignition lightning strikes over 100 s of simulated time, with none or all of
 * ten enemies burning. The effects must be added before Strikes is called, because it spawns the
 * hero itself.
 */
#include <gtest/gtest.h>

#include "client/stage/area_effects/hero/kit/IgnitionLightningAreaEffectObject.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;

class IgnitionLightningTest : public KitWeaponTest {
protected:
    // Strikes in 100 s with ten enemies, `burning` of them on fire for the whole time.
    int Strikes(int burning) {
        // The enemies stand in a row from x = -10 to 8, with HP enough that no strike kills one
        // and changes the odds midway. They get half a second to appear before the burn, which
        // lasts 1000 s and so outlives the count.
        SpawnHero({0, -8}, Shared::HeroType::Direraz);
        std::vector<TestMonster*> enemies;
        for (int i = 0; i < 10; ++i)
            enemies.push_back(
                &SpawnMonster({static_cast<float>(i - 5) * 2, 6}, {.MaxHP = 1e9f, .AttackPower = 0, .MoveSpeed = 0}));
        RunFor(0.5f);
        for (int i = 0; i < burning; ++i)
            enemies[i]->StatusEffects().AddOrUpdateStatusEffect(*TheStage, *enemies[i], StatusEffectType::Burn, 1000,
                                                                GameTime::Now(), 0, 0);
        return CountMade<IgnitionLightningAreaEffectObject>(100);
    }
};

TEST_F(IgnitionLightningTest, NobodyBurningDrawsNoLightning) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DirerazIgnitionLightning, 0, 0);
    EXPECT_EQ(Strikes(0), 0);
}

TEST_F(IgnitionLightningTest, TenBurningEnemiesAreStruckAboutOnceEveryTwoSeconds) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DirerazIgnitionLightning, 0, 0);
    const int strikes = Strikes(10);
    // Once every two seconds makes about 50 strikes in 100 s. Strikes are left to chance, hence
    // the wide bounds.
    EXPECT_GT(strikes, 30);
    EXPECT_LT(strikes, 75);
}

TEST_F(IgnitionLightningTest, ADoubledRateStrikesAboutOnceASecond) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DirerazIgnitionLightning, 0, 0);
    // A raise of 100 percent doubles the rate, so about 100 strikes are expected.
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseIgnitionLightningRate, 100, 0);
    const int strikes = Strikes(10);
    EXPECT_GT(strikes, 70);
    EXPECT_LT(strikes, 135);
}

}  // namespace
}  // namespace Vexel
