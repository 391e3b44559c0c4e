// The hard era's bodies that chase the hero keep him as their target while he lies fallen: the axes and spears that
// turn on him off the walls, the poison orbs that do the same, and the spears that lunge at him again and again. Thrown
// at him while he is down, they go for him once he is back up elsewhere. The Greek general's aiming band is laid at
// him too, as the spear still flies at where he lies.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"

namespace Vexel {
namespace {

class HardFallenHeroTest : public testing::Test, public BossRowArena {};

TEST_F(HardFallenHeroTest, BodiesThrownAtAFallenHeroGoForHimOnceHeIsUp) {
    ExpectGoForAFallenHeroOnceUp({
        {MonsterAIType::EraHard_Boss_AxeLeaderAI, "EraHard_Boss_AxeLeaderBoomerangAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 12},
        {MonsterAIType::EraHard_Boss_GreekGeneralAI, "EraHard_Boss_GreekGeneralHomingBoomerangObjectAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 12},
        {MonsterAIType::EraHard_Boss_GreekGeneral2AI, "EraHard_Boss_GreekGeneral2HomingBoomerangObjectAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 12},
        {MonsterAIType::EraHard_Boss_ThreeLeapsBugAI, "EraHard_Boss_ThreeLeapsBugSectorFirePoisonHomingObjectAction",
         &IsAreaEffect<ThreeLeapsBugPoisonHomingObject>, 12},
        {MonsterAIType::EraHard_Boss_TrickWarriorAI, "EraHard_Boss_TrickWarriorSlowHomingSpearAction",
         &IsAreaEffect<TrickWarriorSpearAreaEffect>, 12},
        {MonsterAIType::EraHard_Boss_LokiAI, "EraHard_Boss_LokiHomingSpearAction",
         &IsAreaEffect<LokiSpearAreaEffectObject>, 12},
    });
}

TEST_F(HardFallenHeroTest, TheGreekGeneralLaysHisAimingBandAtAFallenHero) {
    EXPECT_EQ(LaidOverOneUse(MonsterAIType::EraHard_Boss_GreekGeneral2AI,
                             "EraHard_Boss_GreekGeneral2AimedProjectileAction", {IndicatorType::BoneToTarget}, true),
              2);
}

}  // namespace
}  // namespace Vexel
