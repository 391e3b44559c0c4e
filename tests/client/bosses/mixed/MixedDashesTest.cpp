// The mixed-era dashes that open a skill wind up in its first frame: the turn to the hero and the lane come as a step
// at the skill's start does, in the frame after it begins. The hard Grimwald's come as it begins.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

// The first series' shared dash: a lane from the boss to the hero for the wind-up, and a turn to him. Fennric's
// split-slash dash only turns.
TEST(MixedFirstSeriesDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::EraMix_Boss_HeiyunAI, "EraMixHeiyunDashAreaEffectAction"},
        {MonsterAIType::EraMix_FennricAI, "EraMixFennricDashSplitObjectAction", false},
        {MonsterAIType::EraMix_Boss_TrickWarriorAI, "EraMixTrickWarriorDashAreaEffectAction"},
        {MonsterAIType::EraMix_Boss_WhiskerlyAI, "EraMixWhiskerlyDashSectorHomingObjectAction"},
        {MonsterAIType::EraMix_EdmarrAI, "EraMixEdmarrMultiDashAction"},
        {MonsterAIType::EraMix_Boss_RaAI, "EraMixRaDashSplitObjectAction"},
        {MonsterAIType::EraMix_Boss_VoltmarHardAI, "EraMix_Boss_VoltmarHardDashCircleProjectileAction"},
        {MonsterAIType::EraMix_BossDenbeiAI, "EraMixDenbeiDashHomingObjectAction"},
        {MonsterAIType::EraMix_MammothChiefAI, "EraMixMammothChiefDashHomingProjectileAction"},
        {MonsterAIType::EraMix_Boss_FengshaAI, "EraMixFengshaDashSlashAction"},
        {MonsterAIType::EraMix_OrlekAI, "EraMixOrlekDashSectorSplitObjectAction"},
        {MonsterAIType::EraMix_Boss_InvestmentKingAI, "EraMixInvestmentKingDashCircleHomingObjectAction"},
        {MonsterAIType::EraMix_HochmeisterAI, "EraMixHochmeisterMultiDashAction"},
        {MonsterAIType::EraMix_HectorAI, "EraMixHectorMultiDashAction"},
        {MonsterAIType::EraMix_Boss_TiehanAI, "EraMixTiehanDashHomingObjectAction"},
        {MonsterAIType::EraMix_Boss_GloryStatueAI, "EraMix_GloryStatueDashCircleAreaEffectAction"},
        {MonsterAIType::EraMix_Boss_FreyaAI, "EraMixFreyaDashSplitObjectAction"},
        {MonsterAIType::EraMix_CrusadesCaptainAI, "EraMixCrusadesCaptainMultiDashAction"},
        {MonsterAIType::EraMix_Boss_LumericAI, "EraMix_Boss_LumericDashSideAreaEffectAction"},
        {MonsterAIType::EraMix_Boss_LumericHardAI, "EraMix_Boss_LumericHardDashAndFireDualLightningAction"},
        {MonsterAIType::EraMix_Boss_VikingLeaderAI, "EraMix_Boss_VikingLeaderDashSideSplitProjectileAction"},
        {MonsterAIType::EraMix_FennricAI, "EraMixFennricDashProjectileAction"},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

// The second series and the later mixed bosses aim their dash in a step at the skill's start. The hard Whiskerly's
// dashes have no lane: he only turns.
TEST(MixedLaterDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::EraMix_Boss_RongbaoAI, "EraMix_Boss_RongbaoDashProjectileAction"},
        {MonsterAIType::EraMix_Boss_WhiskerlyHardAI, "EraMix_Boss_WhiskerlyHardMultiDashAction", false},
        {MonsterAIType::EraMix_Boss_BombMasterAI, "EraMix_Boss_BombMasterDashAction"},
        {MonsterAIType::EraMix_Boss_BlackCyclopsAI, "EraMix_Boss_BlackCyclopsDashSectorProjectileAction"},
        {MonsterAIType::EraMix_Boss_BlackCyclopsHardAI, "EraMix_Boss_BlackCyclopsHardDashSectorProjectileAction"},
        {MonsterAIType::EraMix_Boss_DustreyAI, "EraMix_Boss_DustreyDashProjectileAction"},
        {MonsterAIType::EraMix_Boss_BattleGolemAI,
         "EraMix_Boss_BattleGolemDashSideAreaEffectWithCircleProjectileAction"},
        {MonsterAIType::EraMix_Boss_AlchemyGuildLeaderAI, "EraMix_Boss_AlchemyGuildLeaderDashAction"},
        {MonsterAIType::EraMix_Boss_AladdinAI, "EraMix_Boss_AladdinDashReflectionObjectAction"},
        {MonsterAIType::EraMix_Boss_AladdinHardAI, "EraMix_Boss_AladdinHardDashReflectionObjectAction"},
        {MonsterAIType::EraMix_Boss_BatteringRamAI, "EraMix_BatteringRamDashMultiAreaEffectAction"},
        {MonsterAIType::EraMix_AresAI, "EraMixAresDashSectorSplitObjectAction"},
        {MonsterAIType::EraMix_AresAI, "EraMixAresDashSideReflectionObjectAction"},
        {MonsterAIType::EraMix_AnubisMaskAI, "EraMixAnubisMaskDashRandomAreaEffectAction"},
        {MonsterAIType::EraMix_Boss_AnubisMask2AI, "EraMixAnubisMask2DashReflectionObjectAction"},
        {MonsterAIType::EraMix_TheodrinAI, "EraMixTheodrinMultiDashSplitObjectAction"},
        {MonsterAIType::EraMix_GrimwaldAI, "EraMixGrimwaldDashKnockbackAction"},
        {MonsterAIType::EraMix_BossAchillesAI, "EraMix_BossAchillesMultiDashAction"},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

// The hard Grimwald lays his lane and turns to the hero as his skill begins, not in its first frame.
TEST(MixedLaterDashes, TheHardGrimwaldWindsUpAsHisSkillBegins) {
    ExpectTheWindUpAsTheSkillBegins(
        {MonsterAIType::EraMix_Boss_GrimwaldHardAI, "EraMix_Boss_GrimwaldHardDashSectorReflectionObjectAction"});
}

}  // namespace
}  // namespace Vexel
