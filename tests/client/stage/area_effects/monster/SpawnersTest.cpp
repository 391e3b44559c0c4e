/*
 * Checks when spawners and tentacles strike, whom they aim at and how often they hit. The fixture
 * registers the monster effect families and notes the game time of each damage to the players'
 * side in HitAt, so a test can check both the number of hits and their moment. Spawned strikes are
 * found by walking the stage's live effects by type, since the spawner's factory is not asked for
 * them. Times in a test add up from one RunFor to the next, counted from the creation of the
 * effect.
 */
#include <algorithm>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/ThrownAndFallingStrikes.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

class SpawnersTest : public StageTest {
protected:
    SpawnersTest() {
        RegisterMonsterAreaEffects(Families);
        // The side is the one that takes the damage, so hits on monsters, such as the blow in
        // Kill, leave HitAt alone.
        TheStage->OnDamage = [this](float, AllianceType side) {
            if (side == AllianceType::Players)
                HitAt.push_back(GameTime::Now());
        };
    }
    // This body runs before HitAt and Families are destroyed, so the stage lets go of its effects
    // while the families and the callback's captured object still exist.
    ~SpawnersTest() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    std::vector<AreaEffectObjectBase*> AliveOf(AreaEffectType type) {
        std::vector<AreaEffectObjectBase*> found;
        // Effects of another base class fail the cast and are skipped. Returning true carries the
        // walk on to the next effect.
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* base = dynamic_cast<AreaEffectObjectBase*>(&effect); base && base->PoolKey() == type)
                found.push_back(base);
            return true;
        });
        return found;
    }
    void Kill(Character& character) { character.Hitted(*TheStage, nullptr, 1e9f, false, {}, {}, {}); }

    std::vector<float> HitAt;
    AreaEffectFamilies Families;
};

TEST_F(SpawnersTest, ASpawnerStrikesTheNearestHittableHeroEachIntervalUntilItsBossDies) {
    PlayerCharacter& hero = SpawnHero({3, 0});
    TestMonster& boss = SpawnMonster({0, 8});
    // The first rock comes one whole interval after creation, at 2 s, not at once: none at 1.95 s,
    // one at 2.05 s.
    CreateDropStoneCreateObject(
        *TheStage, {.Owner = &boss, .Damage = 1, .AttackRadius = 1, .IndicatorDuration = 0.5f, .CreateInterval = 2});
    const auto rocks = [&] { return AliveOf(AreaEffectType::FallingRock); };
    RunFor(1.95f);
    EXPECT_TRUE(rocks().empty());
    RunFor(0.1f);
    ASSERT_EQ(rocks().size(), 1u);
    EXPECT_EQ(rocks()[0]->Position(), hero.Pos());
    // The rock warns for the spawner's warning and its own second of fall, then lands.
    RunFor(1.4f);
    EXPECT_TRUE(HitAt.empty());
    // Due at 2 + 0.5 + 1 = 3.5 s: no hit at 3.45 s, one at 3.6 s. The next rock would not be made
    // before 4 s.
    RunFor(0.15f);
    EXPECT_EQ(HitAt.size(), 1u);
    Kill(boss);
    Step();
    EXPECT_TRUE(AliveOf(AreaEffectType::DropStoneCreateObject).empty());
}

TEST_F(SpawnersTest, ASpawnerWithNobodyHittableTriesAgainAnIntervalLater) {
    PlayerCharacter& hero = SpawnHero({3, 0});
    TestMonster& boss = SpawnMonster({0, 8});
    // Immune through the first try at 0.5 s, so that try finds no target.
    hero.SetImmuneToHit();
    CreateWoodTentacleCreateObject(
        *TheStage, {.Owner = &boss, .Damage = 1, .AttackRadius = 1, .IndicatorDuration = 0.2f, .CreateInterval = 0.5f});
    RunFor(0.6f);
    EXPECT_TRUE(AliveOf(AreaEffectType::WoodTentacleObject).empty());
    hero.UnsetImmuneToHit();
    // At 0.8 s the hero has been hittable for 0.2 s, yet nothing has come: a failed try waits a
    // full interval. The next try is at 1 s, seen at 1.1 s.
    RunFor(0.2f);
    EXPECT_TRUE(AliveOf(AreaEffectType::WoodTentacleObject).empty());
    RunFor(0.3f);
    ASSERT_EQ(AliveOf(AreaEffectType::WoodTentacleObject).size(), 1u);
    EXPECT_EQ(AliveOf(AreaEffectType::WoodTentacleObject)[0]->Position(), hero.Pos());
}

TEST_F(SpawnersTest, ATentacleHitsAHeroWhoWalksInWhileItIsUpOnlyOnce) {
    PlayerCharacter& hero = SpawnHero({6, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    auto& tentacle = CreateIntiTentacleObject(
        *TheStage, {.Owner = &boss, .Position = {0, 0}, .Radius = 1.5f, .IndicatorDuration = 0.3f, .Damage = 1});
    // The 0.3 s warning is over and the tentacle is up, but the hero at x = 6 is far outside its
    // radius of 1.5.
    RunFor(0.5f);
    EXPECT_TRUE(HitAt.empty());
    // Moved straight to a place inside the radius, so the next steps must find a hero who was not
    // there when the tentacle rose.
    hero.GetNode().SetPosition({0.5f, 0});
    RunFor(0.3f);
    EXPECT_EQ(HitAt.size(), 1u);
    EXPECT_TRUE(tentacle.IsAlive());
    RunFor(1);
    EXPECT_EQ(HitAt.size(), 1u);
    EXPECT_FALSE(tentacle.IsAlive());
}

TEST_F(SpawnersTest, AWoodTentacleLivesForThisUsesDelayWhateverTheLastUseHad) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({0, 0});
    // Seconds the tentacle lives on after its hit. A delay of 0.1 thus gives a life of 0.1 + 0.2 +
    // 0.8 = 1.1 s, and one of 2 gives 3 s.
    const float clip = 0.8f;
    // Short, long, short: each tentacle has ended before the next is made, so a delay kept over
    // from the 2 s round would show in the last one.
    for (float delay : {0.1f, 2.0f, 0.1f}) {
        // Keeps HitAt[0] the hit of this round.
        HitAt.clear();
        const float start = GameTime::Now();
        auto& tentacle = CreateWoodTentacleObject(
            *TheStage,
            {.Owner = &boss, .Position = {0, 0}, .Radius = 1, .Delay = delay, .IndicatorDuration = 0.2f, .Damage = 1});
        while (tentacle.IsAlive())
            Step();
        EXPECT_NEAR(GameTime::Now() - start, delay + 0.2f + clip, 0.03f) << delay;
        ASSERT_EQ(HitAt.size(), 1u) << delay;
        EXPECT_NEAR(HitAt[0] - start, delay + 0.2f, 0.03f) << delay;
    }
}

}  // namespace
}  // namespace Vexel
