/*
 * Checks where and when disguise effects place area effects on the stage. Effects are added before
 * the hero is spawned, time is stepped on, and the distances of the living area effects are
 * measured from the hero.
 */
#include <gtest/gtest.h>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/runtime/StageObjects.h"
#include "client/stage/support/HeroAreaEffectsKit.h"

namespace Vexel {

using Shared::DisguiseEffectType;

class AreaSpawningEffectsTest : public HeroAreaEffectsKit, public EffectsTest {
protected:
    std::vector<float> DistancesFrom(Vec2 point) const {
        std::vector<float> distances;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            distances.push_back(Distance(effect.Position(), point));
            return true;
        });
        return distances;
    }
};

TEST_F(AreaSpawningEffectsTest, TheTotemComesAtOnceAndAlwaysEightAndAHalfUnitsAway) {
    // One step after entry is enough for the totem to stand, and it is the sole area effect alive,
    // so the list holds one distance.
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateEnemyAttractingTotem, 30, 5);
    PlayerCharacter& hero = SpawnHero();
    Step();
    const std::vector<float> distances = DistancesFrom(hero.Pos());
    ASSERT_EQ(distances.size(), 1u);
    EXPECT_NEAR(distances[0], 8.5f, 1e-3f);
}

TEST_F(AreaSpawningEffectsTest, AReinforcedSupportFireSendsTwoStrikesWithinReach) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ActivateGumSupportFire, 10, 0);
    PlayerCharacter& hero = SpawnHero();
    // These changes come after entry, so the wait of 10 s already running is not cut by 3. The
    // added count does reach the next volley: 1 + 1 = 2 strikes.
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::GumSupportFireCooldownDecreaseAmount, 3);
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::GumSupportFireCountIncreaseAmount, 1);
    // The first volley fell at entry, a single strike, and set the next for 10 s later.
    RunFor(10.1f);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 2) << "two strikes";
    for (const float distance : DistancesFrom(hero.Pos()))
        EXPECT_LE(distance, 10.5f);
}

}  // namespace Vexel
