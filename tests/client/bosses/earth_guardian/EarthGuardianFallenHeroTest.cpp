// The earth guardians' bodies that chase the hero keep him as their target while he lies fallen: the ones that turn on
// him off the walls, and the ones that home on him all the way. Thrown at him while he is down, they go for him once he
// is back up elsewhere, rather than stopping dead at the first wall or flying straight on.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"

namespace Vexel {
namespace {

class EarthGuardianFallenHeroTest : public testing::Test, public BossRowArena {};

TEST_F(EarthGuardianFallenHeroTest, BodiesThrownAtAFallenHeroGoForHimOnceHeIsUp) {
    ExpectGoForAFallenHeroOnceUp({
        {MonsterAIType::EarthGuardian_SpecialOperationsSoldierHardAI,
         "SpecialOperationsSoldierHardDashReflectionObjectAction",
         &IsAreaEffect<SpecialOperationsSoldierHardReflectionHomingObject>, 6},
        {MonsterAIType::EarthGuardian_CaptainMilitaryHardAI, "CaptainMilitaryHardBoomerangAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 5},
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI, "AssassinationSquadSoldierDashAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 6},
        {MonsterAIType::EarthGuardian_LightningMachineHardAI, "LightningMachineHardHomingSplitSpinMoveObjectAction",
         &IsAreaEffect<LightningMachineHardHomingSplitSpinMoveObject>, 6},
        {MonsterAIType::EarthGuardian_Boss_LightningMachineHard2AI,
         "EarthGuardian_Boss_LightningMachineHard2HomingSplitSpinMoveObjectAction",
         &IsAreaEffect<LightningMachineHard2HomingSplitSpinMoveObject>, 9, 3},
        {MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI, "DrKooHardHomingSplitObjectAction",
         &IsAreaEffect<HomingSplitObject>, 5},
        {MonsterAIType::EarthGuardianLightningMachineAI, "HomingAttackSkill", &IsAreaEffect<HomingSplitObject>, 12, 3},
        {MonsterAIType::EarthGuardianPoisonMachineAI, "HomingPoisonousAreaEffects",
         &IsAreaEffect<PoisonMachineHomingProjectile>, 12, 3},
        {MonsterAIType::EarthGuardian_Boss_SuperSoldierHard2AI, "SuperSoldierHard2ReflectionHomingBoomerangAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 12},
        {MonsterAIType::EarthGuardian_Boss_SuperSoldierHard3AI,
         "EarthGuardian_Boss_SuperSoldierHard3ReflectionHomingBoomerangAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 12},
        {MonsterAIType::EarthGuardian_Boss_SuperSoldierHard2AI, "SuperSoldierHard2ReflectionHomingObjectAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 12},
        {MonsterAIType::EarthGuardian_Boss_SuperSoldierHard3AI,
         "EarthGuardian_Boss_SuperSoldierHard3FollowUpAttackReflectionHomingObjectAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 12},
        {MonsterAIType::Dungeon_Boss_NeoHelmetRiderAI,
         "Dungeon_Boss_NeoHelmetRiderPeriodicCircularFireHomingProjectileAction",
         &IsAreaEffect<HomingProjectileAreaEffectObject>, 8},
        // The captain's balls are as wide as 1 and are gone at the hit.
        {MonsterAIType::EarthGuardian_Boss_SuppressionCaptainHard3AI,
         "EarthGuardian_Boss_SuppressionCaptainHard3CircularFireTargetDetectionReflectionObjectAction",
         &IsAreaEffect<TargetDetectionReflectionAreaEffectObject>, 8, 2.5f},
        {MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI,
         "EarthGuardian_Boss_NeoThunderboltReflectionFollowUpObjectAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 15},
    });
}

}  // namespace
}  // namespace Vexel
