// The era bosses' dashes that open a skill wind up in its first frame: the lane and the turn to the hero come as a
// step at the skill's start does, in the frame after it begins.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

// The world-war, western, Troy and steampunk bosses, and the mixed bosses that borrow their dashes.
TEST(WorldWarWesternTroySteampunkDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::WorldWar_GrimwaldAI, "GrimwaldSectorReflectionObjectAction"},
        {MonsterAIType::WorldWar_TorvaneAI, "TorvaneDashAreaEffectAction"},
        {MonsterAIType::EraMix_TorvaneAI, "TorvaneDashAreaEffectAction"},
        {MonsterAIType::WorldWar_HalvardAI, "HalvardDashSideProjectileAction"},
        {MonsterAIType::WorldWar_OrlekAI, "OrlekDashSectorSplitObjectAction"},
        {MonsterAIType::WorldWar_OrlekHardAI, "OrlekHardDashSectorSplitObjectAction"},
        {MonsterAIType::WorldWar_SivertAI, "SivertDashAreaEffectAction"},
        {MonsterAIType::WorldWar_DravinAI, "DravinDashAction"},
        {MonsterAIType::WorldWar_FennricAI, "FennricDashCircleSplitObjectAction"},
        {MonsterAIType::WorldWar_FennricAI, "FennricMultiDashAction"},
        {MonsterAIType::EraMix_FennricAI, "FennricDashCircleSplitObjectAction"},
        {MonsterAIType::WesternDustreyAI, "DustreyDashProjectileAction"},
        {MonsterAIType::WesternBombMasterAI, "BombMasterDashAction"},
        {MonsterAIType::WesternColterAI, "ColterDashAction"},
        {MonsterAIType::WesternMiningKingAI, "MiningKingMultiDashAction"},
        {MonsterAIType::WesternMarshdenAI, "MarshdenDashReflectionObjectAction"},
        {MonsterAIType::TroyAchillesAI, "Dash"},
        {MonsterAIType::TroyAchillesAI, "DashAndRangeAttacks"},
        {MonsterAIType::TroyHectorAI, "MultipleDash"},
        {MonsterAIType::Steampunk_AlchemyGuildLeaderAI, "AlchemyGuildLeaderDashAreaEffectAction"},
        {MonsterAIType::Steampunk_BattleGolemAI, "BattleGolemMultiDashAction"},
        {MonsterAIType::Steampunk_BrasselAI, "BrasselMultiDashAction"},
        {MonsterAIType::Steampunk_QuillanAI, "QuillanDashSectorProjectileAction"},
        {MonsterAIType::Steampunk_VoltmarAI, "VoltmarDashCircleProjectileAction"},
        {MonsterAIType::Steampunk_LumericAI, "LumericDashAction"},
        {MonsterAIType::Steampunk_WatchManAI, "WatchManDashReflectionObjectAction"},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

// The Sengoku Raizen and the modern and Inca bosses take their aim step at the skill's start.
TEST(SengokuModernIncaDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::SengokuRaizenAI, "DashAndProjectile"},
        {MonsterAIType::Modern_InvestmentKingAI, "InvestmentMultiDashAction"},
        {MonsterAIType::Modern_WhiskerlyAI, "WhiskerlyMultiDashAction"},
        {MonsterAIType::Modern_CroonerAI, "CroonerMultiDashAction"},
        {MonsterAIType::Modern_BeggarKingAI, "BeggarKingDashAction"},
        {MonsterAIType::IncaBastiarAI, "BastiarDashAction"},
        {MonsterAIType::IncaRuydelAI, "RuydelDashAction"},
        {MonsterAIType::EraMix_Boss_RuydelAI, "RuydelDashAction"},
        {MonsterAIType::IncaTomaz1AI, "Tomaz1DashAction"},
        {MonsterAIType::Modern_DriverAI, "DriverDashSectorProjectileAction"},
        {MonsterAIType::Modern_GloryStatueAI, "GloryStatueDashProjectileAction"},
        {MonsterAIType::Modern_ShiningRockStarAI, "ShiningRockStarDashAreaEffectAction"},
        {MonsterAIType::IncaEstevanAI, "EstevanDashProjectileAction"},
        {MonsterAIType::IncaIllaroAI, "IllaroDashProjectileAction"},
        {MonsterAIType::IncaWayrakAI, "WayrakDashProjectileAction"},
        {MonsterAIType::IncaMontevarAI, "MontevarDashProjectileAction"},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

// Denbei's and Kazemon's charges lay their lane as the skill begins and keep the boss's facing through the wind-up.
TEST(SengokuModernIncaDashes, ALaneLaidAsTheSkillBeginsLeavesTheTurnToTheRun) {
    const OpeningDash dashes[] = {
        {MonsterAIType::SengokuDenbeiAI, "DashAndHomingProjectile", true, false},
        {MonsterAIType::SengokuKazemonAI, "DashAndSlash", true, false},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpAsTheSkillBegins(dash);
}

// The first-generation charges whose first update aims and warns (the primitive and ice-age chiefs), or which do
// nothing before their run but take up the clip (the Three Kingdoms generals and the hard Rongbaos that borrow the
// generals' charge: no lane, and no turn before the run).
TEST(FirstGenerationDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::MammothChiefAI, "DashSkill"},
        {MonsterAIType::TriceratopsAI, "DashSkill", false},
        {MonsterAIType::IceDireWolfChiefAI, "DashSkill", false},
        {MonsterAIType::ThreekingdomsTiehanAI, "ProjectileDashSkill", false, false},
        {MonsterAIType::ThreeKingdomFengshaAI, "ProjectileDashSkill", false, false},
        {MonsterAIType::ThreekingdomsRongbaoAI, "ProjectileDashSkill", false, false},
        {MonsterAIType::EraHard_Boss_RongbaoAI, "RongbaoProjectileDashAction", false, false},
        {MonsterAIType::EraHard_Boss_Rongbao2AI, "RongbaoProjectileDashAction", false, false},
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaDashFireProjectileAction"},
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaDashSlashAction", false},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

// The first-generation charges that lay their lane in `Begin` itself and aim only in the run's first frame.
TEST(FirstGenerationDashes, ALaneLaidAsTheSkillBeginsLeavesTheTurnToTheRun) {
    const OpeningDash dashes[] = {
        {MonsterAIType::VikingThunderWarriorAI, "DashProjectileSkill", true, false},
        {MonsterAIType::VikingLeaderAI, "DashProejctileSkill", true, false},
        {MonsterAIType::EarthGuardianSolderManAI, "DashAndMultiProjectileSkill", true, false},
        {MonsterAIType::EarthGuardianSolderManAI, "SplitProjectileSkill", true, false},
        {MonsterAIType::EarthGuardianSuppressionCaptainAI, "DashProjectileSkill", true, false},
        {MonsterAIType::TroyAresAI, "DashSkill", true, false},
        {MonsterAIType::EgyptAnubisMaskAI, "Dash", true, false},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpAsTheSkillBegins(dash);
}

}  // namespace
}  // namespace Vexel
