// What the hard-era bosses and a few of the spaceship and earth-guardian ones leave in the arena goes on once they
// have fallen and their bodies are gone: the thunder warrior's hammer rings its bolts, Zeus's ball its stars, the
// poison machine's balls their puddles, and the shots of Zeus, Odin, Ares, the sphinx, the three-leaps bug, the second
// snake druid, Balephanat and the one-eyed boss keep their trails, on his side and still known as his. Stones and
// balls still burst where they end, and falling rocks still throw their thorns.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"

namespace Vexel {
namespace {

class HardAfterDeathTest : public testing::Test, public BossRowArena {};

TEST_F(HardAfterDeathTest, RidersGoOnOnceTheirBossIsGone) {
    const auto projectiles = [this] { return static_cast<std::size_t>(TheStage->AliveProjectileCount()); };
    const auto strikes = SpotsOf<ZeusLightningAreaEffectObject>();
    const auto puddles = SpotsOf<PoisonousAreaEffectObject>();
    const auto sand = SpotsOf<SkeletalBodyAreaEffectObject>();
    const std::vector<RiderCase> cases{
        // The hammer rings every second of its 14, Zeus's ball lays a star every 2 s of its 17.
        {MonsterAIType::EraHard_Boss_ThunderWarriorAI, "EraHard_Boss_ThunderWarriorFollowUpAttackObjectAction",
         projectiles, 0.5f, 1.1f},
        {MonsterAIType::EraHard_Boss_ZeusAI, "EraHard_Boss_ZeusFollowUpAttackReflectionObjectAction", strikes, 0.5f,
         2.1f},
        // The poison machine's balls lay a puddle every 0.5 s of their 15.
        {MonsterAIType::EarthGuardian_Boss_PoisonMachineHardAI, "PoisonMachineHardReflectionFollowUpAttackObjectAction",
         puddles, 0.5f, 0.6f},
        // Zeus's weaving balls strike every 0.1 s of the 20 / 8 s they could fly.
        {MonsterAIType::EraHard_Boss_ZeusAI, "EraHard_Boss_ZeusCircleWaveFollowUpProjectileAction", strikes, 0.6f,
         0.2f},
        // Each of the balls lays a puddle every 0.1 s of the 40 / 12 s it could fly.
        {MonsterAIType::EraHard_Boss_ThreeLeapsBugAI, "EraHard_Boss_ThreeLeapsBugCircleWaveFollowUpProjectileAction",
         puddles, 0.5f, 0.2f},
        {MonsterAIType::EraHard_Boss_SnakeDruid2AI, "EraHard_Boss_SnakeDruid2CircleWaveFollowUpProjectileAction",
         puddles, 1.2f, 0.2f},
        // Odin's spears call a strike every 0.2 s for 3 s.
        {MonsterAIType::EraHard_Boss_OdinAI, "EraHard_Boss_OdinSectorFollowupProjectileAction", strikes, 1.5f, 0.3f},
        // Ares's stones lay sand every 0.1 s of the 60 / 12 s they could roll, the sphinx's every 0.4 s.
        {MonsterAIType::EraHard_Boss_AresAI, "EraHard_Boss_AresLandingAttackAction", sand, 2.2f, 0.2f},
        {MonsterAIType::EraHard_Boss_SphinxAI, "EraHard_Boss_SphinxSectorFollwUpProjectileAction", sand, 1.5f, 0.5f},
        // Balephanat's ball lays poison every 0.1 s as it flies.
        {MonsterAIType::Spaceship_Boss_SpaceBalephantHardAI, "Spaceship_Boss_BalephanatHardFollowUpProjectileAction",
         puddles, 2.4f, 0.2f},
        // The one-eyed boss's weaving balls strike every 0.1 s as they fly.
        {MonsterAIType::EarthGuardian_Boss_MonoEyeHardAI,
         "EarthGuardian_Boss_MonoEyeHardCircleWaveFollowUpObjectAction", strikes, 1.8f, 0.2f},
    };
    ExpectRidersGoOn(cases, 25);
}

// The boss falls in the frame his first shot or rock is out, and his body leaves the stage about a second later; what
// the shots or rocks make as they end must still come after that.
TEST_F(HardAfterDeathTest, WhatEndsOnceTheBossIsGoneStillBursts) {
    const auto projectiles = [this] { return static_cast<std::size_t>(TheStage->AliveProjectileCount()); };
    const auto areaEffects = [this] { return static_cast<std::size_t>(TheStage->AliveAreaEffectCount()); };
    const auto pebbles = [this] { return AreaEffectsOf<ReflectionAreaEffectObject>().size(); };
    const auto spirals = [this] { return AreaEffectsOf<SpinMoveObject>().size(); };
    const auto puddles = [this] { return AreaEffectsOf<PoisonousAreaEffectObject>().size(); };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        // What shows that the bodies are out, and what they make as they end.
        std::function<std::size_t()> Out;
        std::function<std::size_t()> Made;
        float Within;
    } cases[] = {
        // The sphinx's stones fly 60 units, 5 s, and burst into pebbles.
        {MonsterAIType::EraHard_Boss_SphinxAI, "EraHard_Boss_SphinxSectorFollwUpProjectileAction", projectiles, pebbles,
         5},
        // The Anubis masks' stones break into spirals after 8 and 20 units.
        {MonsterAIType::EraHard_Boss_AnubisMaskAI, "EraHard_Boss_AnubisMaskSplitSpinMoveObjectAction", projectiles,
         spirals, 2},
        {MonsterAIType::EraHard_Boss_AnubisMask2AI, "EraHard_Boss_AnubisMask2SplitSpinMoveObjectAction", projectiles,
         spirals, 2},
        // Poison balls leave a puddle where their 15 units end.
        {MonsterAIType::Spaceship_SpaceBalephantAI, "SpaceBalephanatSectorAreaEffectObjectAction", projectiles, puddles,
         2},
        {MonsterAIType::Modern_BeggarKingAI, "BeggarKingSectorPoisonObjectAction", projectiles, puddles, 2},
        // The stone statue's stone flies 15 units and bursts into three shards.
        {MonsterAIType::EgyptStoneStatueAI, "Projectile", projectiles, projectiles, 3},
        // Kurogane's rocks blink for 6 s and fall for 1, the hard Wuyan's for 1 to 3 s, and throw their thorns.
        {MonsterAIType::EraMix_Boss_KuroganeAI, "EraMix_Boss_KuroganeRandomDropStoneAction", areaEffects, projectiles,
         7},
        {MonsterAIType::EraHard_Boss_WuyanAI, "EraHard_Boss_WuyanDropStoneAction", areaEffects, projectiles, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({10, -10});
        Hero->SetInvincible(true);
        Monster& boss = Spawn(c.Type);
        Start(boss, c.Skill);
        ASSERT_TRUE(AnyCame(c.Out, 5));
        KillAndTakeAway(boss);
        EXPECT_TRUE(AnyCame(c.Made, c.Within));
        Seconds(20);
    }
}

// The puddles the balls lay after the three-leaps bug has gone are still a boss's: once the balls have flown, a
// dispel that clears the ground leaves every puddle.
TEST_F(HardAfterDeathTest, PuddlesLaidOnceTheBossIsGoneAreStillABosss) {
    const auto puddles = [this] { return AreaEffectsOf<PoisonousAreaEffectObject>().size(); };
    Hero->GetNode().SetPosition({10, -10});
    Monster& bug = Spawn(MonsterAIType::EraHard_Boss_ThreeLeapsBugAI);
    Start(bug, "EraHard_Boss_ThreeLeapsBugCircleWaveFollowUpProjectileAction");
    Seconds(0.5f);
    KillAndTakeAway(bug);
    Seconds(2.5f);  // past the 40 / 12 s the balls could fly
    const std::size_t laid = puddles();
    ASSERT_GT(laid, 0u);
    TheStage->ForAllAliveAreaEffects([](IStageAreaEffect& effect) {
        if (auto* puddle = dynamic_cast<PoisonousAreaEffectObject*>(&effect))
            puddle->TryDisappear();
        return true;
    });
    Seconds(1.5f);  // a puddle that gives way fades out first
    EXPECT_EQ(puddles(), laid);
}

}  // namespace
}  // namespace Vexel
