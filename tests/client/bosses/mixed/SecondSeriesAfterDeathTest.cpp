// What the second series of mixed-era bosses leave in the arena goes on once they have fallen and their bodies are
// gone: the great balls of Voltmar, Raizen, Quillan and Ruvovuru keep throwing their rings and rays, Lumeric's
// circling balls their bolts, the balls and stones of Quillan, Raizen, Qollan and Sinbad keep their trails, and the
// stones of the hard Gekkou and of Sorajin still land in rings of thorns.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"

namespace Vexel {
namespace {

class SecondSeriesAfterDeathTest : public testing::Test, public BossRowArena {};

TEST_F(SecondSeriesAfterDeathTest, RidersGoOnOnceTheirBossIsGone) {
    const auto projectiles = [this] { return static_cast<std::size_t>(TheStage->AliveProjectileCount()); };
    const auto strikes = SpotsOf<ZeusLightningAreaEffectObject>();
    const auto spirals = [this] { return AreaEffectsOf<SpinMoveObject>().size(); };
    const auto sand = SpotsOf<SkeletalBodyAreaEffectObject>();
    const auto tentacles = SpotsOf<Tentacle>();
    const std::vector<RiderCase> cases{
        // The great ball rays out every 2 s of its 14.
        {MonsterAIType::EraMix_Boss_VoltmarAI, "EraMix_Boss_VoltmarFollowUpAttackReflectionObjectAction", strikes, 2.5f,
         2.1f},
        // The great shuriken rings every second of its 12.
        {MonsterAIType::EraMix_Boss_RaizenAI, "EraMix_Boss_RaizenReflectionFireSplitObjectAction", projectiles, 2.5f,
         1.1f},
        // Quillan's great ball throws its spirals every 2 s of its 12.
        {MonsterAIType::EraMix_Boss_QuillanAI, "EraMix_Boss_QuillanFireSpinMoveObjectReflectionObjectAction", spirals,
         2.5f, 2.1f},
        // Ruvovuru's great fireball rings every second of its 12.
        {MonsterAIType::EraMix_Boss_RuvovuruAI, "EraMix_Boss_RuvovuruReflectionObjectMultiSplitAction", projectiles,
         2.5f, 1.1f},
        // Lumeric's four balls ring their bolts every 1.5 s of their 20.
        {MonsterAIType::EraMix_Boss_LumericAI, "EraMix_Boss_LumericSpinMoveCreateCircleProjectileObjectAction",
         projectiles, 2.5f, 1.6f},
        // Quillan's slow balls strike every 0.3 s of the 40 / 6 s they could fly.
        {MonsterAIType::EraMix_Boss_QuillanAI, "EraMix_Boss_QuillanCircleFollowUpAttackProjectileAction", strikes, 1.5f,
         0.4f},
        // Raizen's shurikens strike every 0.1 s of the 20 / 12 s they could fly.
        {MonsterAIType::EraMix_Boss_RaizenAI, "EraMix_Boss_RaizenCircleWaveFollowUpProjectileAction", strikes, 1.4f,
         0.2f},
        // Qollan's stones raise a tentacle and Sinbad's lay sand every 0.1 s of the 60 / 12 s they could fly.
        {MonsterAIType::EraMix_Boss_QollanAI, "EraMix_Boss_QollanCircleProjectileFollowUpAction", tentacles, 2.5f,
         0.2f},
        {MonsterAIType::EraMix_Boss_SinbadAI, "EraMix_Boss_SinbadCircleFollowUpProjectileAction", sand, 2.5f, 0.2f},
        // The stones are warned 6 s and land a second after; each lands in six thorns.
        {MonsterAIType::EraMix_Boss_GekkouHardAI, "EraMix_Boss_GekkouHardRandomDropStoneAction", projectiles, 2, 7},
        {MonsterAIType::EraMix_Boss_SorajinAI, "EraMix_Boss_SorajinRandomDropStoneAction", projectiles, 3.5f, 7},
    };
    ExpectRidersGoOn(cases, 21);
}

// Raizen is gone as his first four ninjas appear: they are only pictures, and each still throws its three homing
// shurikens half a second later, on his side.
TEST_F(SecondSeriesAfterDeathTest, RaizensNinjasThrowOnceHeHasFallen) {
    const auto shurikens = [this] { return AreaEffectsOf<HomingProjectileAreaEffectObject>().size(); };
    Hero->GetNode().SetPosition({10, -10});
    Monster& raizen = Spawn(MonsterAIType::EraMix_Boss_RaizenAI);
    const int before = EngineGlobal::SpriteAnimations().AliveCount();
    Start(raizen, "EraMix_Boss_RaizenNinjaAttackAction");
    for (int frame = 0; frame < 250 && EngineGlobal::SpriteAnimations().AliveCount() < before + 4; ++frame)
        Frames(1);
    ASSERT_EQ(EngineGlobal::SpriteAnimations().AliveCount(), before + 4);
    ASSERT_EQ(shurikens(), 0u);
    // His body would lie longer than the ninjas wait; here it is taken away at once.
    const CharacterHandle handle(raizen);
    raizen.ForceKillSelf(*TheStage);
    raizen.WillBeRemovedFromStageAt = TheStage->Now();
    Frames(1);
    ASSERT_EQ(handle.Get(), nullptr);
    Seconds(1);
    EXPECT_EQ(shurikens(), 4u * 3);
}

}  // namespace
}  // namespace Vexel
