// The earth guardians' dashes that open a skill wind up in its first frame: the lane and the turn to the hero come as
// a step at the skill's start does, in the frame after it begins.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

TEST(EarthGuardianDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI, "AssassinationSquadSoldierDashAction"},
        {MonsterAIType::EarthGuardian_AssaultLeaderHardAI, "AssaultLeaderHardDashAreaEffectAction"},
        {MonsterAIType::EarthGuardian_Boss_AssaultLeaderHard2AI, "EarthGuardian_Boss_AssaultLeaderHard2DashAction"},
        {MonsterAIType::EarthGuardian_CaptainLoveAI, "CaptainLoveDashAction"},
        {MonsterAIType::EarthGuardian_CaptainMilitaryHardAI, "CaptainMilitaryHardDashSplitObjectAction"},
        {MonsterAIType::EarthGuardian_CatusMenAI, "CatusMenMultiDashProjectileAction"},
        {MonsterAIType::EarthGuardian_DrLeeHardAI, "DrLeeHardDashAction"},
        {MonsterAIType::EarthGuardian_GruffinHardAI, "GruffinHardDashSideReflectionObjectAction"},
        {MonsterAIType::EarthGuardian_Boss_GruffinHard2AI, "EarthGuardian_Boss_GruffinHard2DashSectorProjectileAction"},
        {MonsterAIType::EarthGuardian_Boss_GruffinHard3AI, "EarthGuardian_Boss_GruffinHard3DashCircleProjectileAction",
         false},
        {MonsterAIType::EarthGuardianLeaderBAI, "DashAndProjectiles"},
        {MonsterAIType::EarthGuardian_LeaderBHardAI, "LeaderBHardDashProjectileAction"},
        {MonsterAIType::EarthGuardian_Boss_MonoEyeHardAI, "EarthGuardian_Boss_MonoEyeHardDashHomingProjectileAction"},
        {MonsterAIType::EarthGuardian_Boss_NeoCatusMenAI, "EarthGuardian_Boss_NeoCatusMenDashAction", false},
        {MonsterAIType::EarthGuardian_Boss_NeoCatusMenAI,
         "EarthGuardian_Boss_NeoCatusMenDashAndFireDualExplosionAction", false},
        {MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI,
         "EarthGuardian_Boss_NeoThunderboltDashCircularFireProjectilesAction"},
        {MonsterAIType::EarthGuardian_Boss_NeoValorRangerAI, "EarthGuardian_Boss_NeoValorRangerDashAction", false},
        {MonsterAIType::EarthGuardianStarCloakAI, "DashAndProjectiles"},
        {MonsterAIType::EarthGuardianSuppressionCaptainHardAI, "SuppressionCaptainHardDashProjectileAction"},
        {MonsterAIType::EarthGuardian_Boss_SuppressionCaptainHard3AI,
         "EarthGuardian_Boss_SuppressionCaptainHard3DashProjectileAction", false},
        {MonsterAIType::EarthGuardianThunderboltAI, "ThunderboltDashAreaEffectAction"},
        {MonsterAIType::EarthGuardianValorRangerAI, "ValorRangerDashAction"},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

}  // namespace
}  // namespace Vexel
