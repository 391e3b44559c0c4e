// How many bodies one use of a mixed-era skill looses, counted as they come with the hero well out of the way.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

class MixedVolleyCountsTest : public testing::Test, public BossRowArena {
protected:
    using Case = VolleyCase;
};

// Counts worked out from each skill's volleys: fans, rings and drops times their members, one body each.
TEST_F(MixedVolleyCountsTest, EachSkillLoosesItsVolleysWholeAndOnce) {
    // Periodic volleys whose last one falls on the span's end come once more when the sum lands on it.
    const Case cases[] = {
        // 2 fans of 5 fireballs; 8 fans of 7 slashes 0.05 s apart; 50 or 51 slashes over a second; 10 tentacles.
        {MonsterAIType::EraMix_BossGekkouAI, "EraMix_BossGekkouSectorReflectionSplitObjectAction", 0, 10},
        {MonsterAIType::EraMix_BossGekkouAI, "EraMix_BossGekkouSectorProjectileAction", 8 * 7, 0},
        {MonsterAIType::EraMix_BossGekkouAI, "EraMix_BossGekkouRandomDirectionProjectileAction", 50, 0, 1},
        {MonsterAIType::EraMix_BossGekkouAI, "EraMix_BossGekkouRandomAreaEffectObjectAction", 0, 10},
        // 4 rings of 8 in a 0.8 s run; the ball and its first burst of 8 rays of 10 strikes.
        {MonsterAIType::EraMix_Boss_VoltmarHardAI, "EraMix_Boss_VoltmarHardDashCircleProjectileAction", 4 * 8, 0},
        {MonsterAIType::EraMix_Boss_VoltmarHardAI, "EraMix_Boss_VoltmarHardFollowUpAttackReflectionObjectAction", 0,
         1 + 8 * 10},
        {MonsterAIType::EraMix_BossKazemonAI, "EraMix_BossKazemonDashReflectionObjectAction", 0, 6},
        {MonsterAIType::EraMix_Boss_CroonerAI, "EraMixCroonerCircleWaveProjectileAction", 8, 0},
        // Side pairs at 0, 0.4 and 0.8 s of the run, then two at the hero.
        {MonsterAIType::EraMix_BossDenbeiAI, "EraMixDenbeiDashHomingObjectAction", 0, 3 * 2 + 2},
        // One ring 0.6 s into the 1 s run; 8 rocks; 5 bouncing rocks.
        {MonsterAIType::EraMix_MammothChiefAI, "EraMixMammothChiefDashHomingProjectileAction", 0, 6},
        {MonsterAIType::EraMix_MammothChiefAI, "EraMixMammothChiefMultipleRandomAreaEffectAction", 0, 8},
        {MonsterAIType::EraMix_MammothChiefAI, "EraMixMammothChiefSectorReflectionObjectAction", 0, 5},
        {MonsterAIType::EraMix_Boss_FengshaAI, "EraMixFengshaCrossSplitObjectAction", 0, 4},
        {MonsterAIType::EraMix_BossJouzenAI, "EraMix_BossJouzenRandomAreaEffectObjectAction", 0, 10},
        {MonsterAIType::EraMix_BossJouzenAI, "EraMix_BossJouzenHomingReflectionSplitObjectAction", 0, 5},
        {MonsterAIType::EraMix_BossJouzenAI, "EraMix_BossJouzenSpinMoveObjectAction", 0, 2 * 3},
        {MonsterAIType::EraMix_OrlekAI, "EraMixOrlekRandomAreaEffectAction", 0, 16},
        {MonsterAIType::EraMix_OrlekAI, "EraMixOrlekReflectionHomingObjectAction", 0, 3},
        {MonsterAIType::EraMix_OrlekAI, "EraMixOrlekDashSectorSplitObjectAction", 0, 5},
        {MonsterAIType::EraMix_Boss_InvestmentKingAI, "EraMixInvestmentKingDashCircleHomingObjectAction", 0, 6},
        // Three rings of 8, and a fourth on the period's end when the hit comes before the closing clip's length.
        {MonsterAIType::EraMix_Boss_InvestmentKingAI, "EraMixInvestmentKingCircleWaveProjectileActioncs", 3 * 8, 0, 8},
        {MonsterAIType::EraMix_HochmeisterAI, "EraMixHochmeisterSectorReflectionObjectAction", 0, 7},
        {MonsterAIType::EraMix_HochmeisterAI, "EraMixHochmeisterMultipleRandomAreaEffectAction", 0, 16},
        {MonsterAIType::EraMix_HectorAI, "EraMixHectorSectorReflectionObjectAction", 0, 6},
        {MonsterAIType::EraMix_HectorAI, "EraMixHectorSpinMoveObjectAction", 0, 2 * 6},
        {MonsterAIType::EraMix_BossGreekGeneralAI, "EraMix_BossGreekGeneralSectorReflectionObjectAction", 0, 3},
        {MonsterAIType::EraMix_Boss_GloryStatueAI, "EraMix_GloryStatueDashCircleAreaEffectAction", 0, 5},
        {MonsterAIType::EraMix_Boss_FreyaAI, "EraMixFreyaCircleHomingObjectAction", 0, 8},
        {MonsterAIType::EraMix_Boss_FreyaAI, "EraMixFreyaDashSplitObjectAction", 0, 5},
        {MonsterAIType::EraMix_Boss_FreyaAI, "EraMixFreyaMultiAreaEffectAction", 0, 20},
        // Fans every 0.5 s from the loop's start to its end at 3.5 s, both included.
        {MonsterAIType::EraMix_Boss_FreyaAI, "EraMixFreyaMultiSectorProjectileAction", 8 * 6, 0},
        {MonsterAIType::EraMix_Boss_DriverAI, "EraMixDriverReflectionBommerangAction", 0, 3},
        {MonsterAIType::EraMix_Boss_DriverAI, "EraMixDriverReflectionSplitObjectAction", 0, 3},
        {MonsterAIType::EraMix_CrusadesCaptainAI, "EraMixCrusadesCaptainReflectionHomingBoomerangAction", 0, 3},
        {MonsterAIType::EraMix_CrusadesCaptainAI, "EraMixCrusadesCaptainSectorReflectionObjectAction", 0, 6},
        {MonsterAIType::EraMix_Boss_LokiAI, "EraMixLokiReflectionHomingSplitObjectAction", 0, 4},
    };
    for (const Case& c : cases)
        ExpectVolleys(c);
}

// The second series of the mixed era, counted from its skills the same way.
TEST_F(MixedVolleyCountsTest, EachSecondSeriesSkillLoosesItsVolleysWholeAndOnce) {
    const Case cases[] = {
        // Rings of 6 and 4 orbs and a fan of 5.
        {MonsterAIType::EraMix_Boss_WitchQueenAI, "EraMix_Boss_WitchQueenReflectionCircleSplitObjectAction", 0, 6},
        {MonsterAIType::EraMix_Boss_WitchQueenAI, "EraMix_Boss_WitchQueenReflectionCrossSplitObjectAction", 0, 4},
        {MonsterAIType::EraMix_Boss_WitchQueenAI, "EraMix_Boss_WitchQueenReflectionSectorSplitObjectAction", 0, 5},
        // Eight fans of three discs.
        {MonsterAIType::EraMix_Boss_WeightliftingGiantHardAI,
         "EraMix_Boss_WeightliftingGiantHardSectorProjectileAction", 8 * 3, 0},
        // 30 bullets at the end of the warnings; five wheels, four of which burst into 8 wrenches 1.5 s on while the
        // close still runs (the fifth comes at the hit of the close's time).
        {MonsterAIType::EraMix_Boss_WatchManAI, "EraMix_Boss_WatchManConcentratedProjectileAction", 30, 0},
        {MonsterAIType::EraMix_Boss_WatchManAI, "EraMix_Boss_WatchManReflectionSpinMoveObjectAction", 0, 5 + 4 * 8},
        // Two hexagons of 6 sides of 4; three rings of 8 rocks; 10 rocks; stones to both sides at 0, 0.5, 1 and
        // 1.5 s of the charge, any of which may burst into 6 thorns at the arena's edge before the skill ends.
        {MonsterAIType::EraMix_Boss_VikingLeaderAI, "EraMix_Boss_VikingLeaderHexagonProjectileAction", 2 * 6 * 4, 0},
        {MonsterAIType::EraMix_Boss_VikingLeaderAI, "EraMix_Boss_VikingLeaderOutsideInAreaEffectAction", 0, 3 * 8},
        {MonsterAIType::EraMix_Boss_VikingLeaderAI, "EraMix_Boss_VikingLeaderRandomMultiAreaEffectAction", 0, 10},
        {MonsterAIType::EraMix_Boss_VikingLeaderAI, "EraMix_Boss_VikingLeaderDashSideSplitProjectileAction", 0, 4 * 2,
         4 * 2 * 6},
        // A ring of 8 homing stones; three rings of 8 tentacles.
        {MonsterAIType::EraMix_Boss_QollanAI, "EraMix_Boss_QollanCircleHomingObjectAction", 0, 8},
        {MonsterAIType::EraMix_Boss_QollanAI, "EraMix_Boss_QollanOutsideInCircleAreaEffectAction", 0, 3 * 8},
        // Over an arena 44 wide, 11 columns of 5 strikes.
        {MonsterAIType::EraMix_Boss_ThorAI, "EraMixThorWideSequenceAreaEffectAction", 0, 11 * 5},
        // 10 and 15 strikes, each ringing 6 bolts as it falls when that is still within the skill; a half-disc's 7
        // homing bolts; 6 balls.
        {MonsterAIType::EraMix_Boss_ThorAI, "EraMixThorMultiAreaEffectAction", 0, 10, 10 * 6},
        {MonsterAIType::EraMix_Boss_ThorHardAI, "EraMix_Boss_ThorHardMultiAreaEffectAction", 0, 15, 15 * 6},
        {MonsterAIType::EraMix_Boss_ThorHardAI, "EraMix_Boss_ThorHardSectorHomingObjectAreaEffectAction", 0, 7},
        {MonsterAIType::EraMix_Boss_ThorHardAI, "EraMix_Boss_ThorHardSpinBladeAction", 0, 6},
        // Strike pairs at 0, 0.25, 0.5, 0.75 and 1 s of the charge; 6 squares of 4; 4 balls that ring out 6 bolts at
        // once and every 2 s after.
        {MonsterAIType::EraMix_Boss_LumericHardAI, "EraMix_Boss_LumericHardDashAndFireDualLightningAction", 0, 5 * 2},
        {MonsterAIType::EraMix_Boss_LumericHardAI, "EraMix_Boss_LumericHardFollowingQuadrantLightningAction", 0, 6 * 4},
        {MonsterAIType::EraMix_Boss_LumericHardAI, "EraMix_Boss_LumericHardSpinAreaEffectAction", 4 * 6, 4, 9 * 4 * 6},
        // The same pairs; 4 balls that ring out 6 bolts at once and every 1.5 s after; squares of 4 every 0.25 s
        // from the loop's hit to 1.5 s after it, the last only when the hit comes before the close's length.
        {MonsterAIType::EraMix_Boss_LumericAI, "EraMix_Boss_LumericDashSideAreaEffectAction", 0, 5 * 2},
        {MonsterAIType::EraMix_Boss_LumericAI, "EraMix_Boss_LumericSpinMoveCreateCircleProjectileObjectAction", 4 * 6,
         4, 13 * 4 * 6},
        {MonsterAIType::EraMix_Boss_LumericAI, "EraMix_Boss_LumericTargetAreaEffectAction", 0, 6 * 4, 0, 4},
        // One bullet; four lanes of 3 bolts.
        {MonsterAIType::EraMix_Boss_ShootingChampionAI, "EraMix_Boss_ShootingChampionAimedProjectileAction", 1, 0},
        {MonsterAIType::EraMix_Boss_ShootingChampionAI, "EraMix_Boss_ShootingChampionVerticalGridProjectileAction",
         4 * 3, 0},
        // Two fans of 7.
        {MonsterAIType::EraMix_Boss_QuillanHardAI, "EraMix_Boss_QuillanHardDashSectorProjectileAction", 2 * 7, 0},
        // Three waves of 17 arrows; one ball.
        {MonsterAIType::EraMix_Boss_RuvovuruAI, "EraMix_Boss_RuvovuruMultiRectProjectileAction", 3 * 17, 0},
        {MonsterAIType::EraMix_Boss_RuvovuruAI, "EraMix_Boss_RuvovuruSplitReflectionObjectAction", 0, 1},
        // The fireball and its rings of 10 at once and a second on.
        {MonsterAIType::EraMix_Boss_RuvovuruAI, "EraMix_Boss_RuvovuruReflectionObjectMultiSplitAction", 2 * 10, 1},
        // A slash every 0.02 s over 2 s; rings of 8 every 0.85 s over 3.4 s.
        {MonsterAIType::EraMix_Boss_KadirunHardAI, "EraMix_Boss_KadirunHardSectorRandomProjectileAction", 100, 0, 1},
        {MonsterAIType::EraMix_Boss_KadirunHardAI, "EraMix_Boss_KadirunHardSpinMoveObjectAction", 0, 4 * 8, 0, 8},
        // Waves of 1, 2, 3, 4 (and 5) strikes, each ringing 6 bolts as it falls within the skill.
        {MonsterAIType::EraMix_Boss_EdmarrHardAI, "EraMix_Boss_EdmarrHardSectorLightningAction", 0, 1 + 2 + 3 + 4,
         15 * 6, 5},
        // Three fans of 3 slashes (and a fourth); a fan of 5 fireballs.
        {MonsterAIType::EraMix_Boss_WayrakAI, "EraMix_Boss_WayrakMultipleSectorReflectionObjectAction", 0, 3 * 3, 0, 3},
        {MonsterAIType::EraMix_Boss_WayrakAI, "EraMix_Boss_WayrakSectorReflectionSplitObjectAction", 0, 5},
        // Two fans of 3 fireballs, of which those of the first that reach the hero before the skill ends burst into 8;
        // 8 stones, whose thorns come only as they land 7 s on.
        {MonsterAIType::EraMix_Boss_GekkouHardAI, "EraMix_Boss_GekkouHardSectorReflectionSplitObjectAction", 0, 2 * 3,
         3 * 8},
        {MonsterAIType::EraMix_Boss_GekkouHardAI, "EraMix_Boss_GekkouHardRandomDropStoneAction", 0, 8},
        // A slash every 0.1 s over a second, both ends included.
        {MonsterAIType::EraMix_Boss_GekkouHardAI, "EraMix_Boss_GekkouHardDirectedMultipleProjectileAction", 11, 0},
        // Rings of 16 every 0.4 s over 1.6 s; the ball and its first burst of 6 rays of 6 strikes.
        {MonsterAIType::EraMix_Boss_VoltmarAI, "EraMix_Boss_VoltmarCircleProjectileAction", 4 * 16, 0, 16},
        {MonsterAIType::EraMix_Boss_VoltmarAI, "EraMix_Boss_VoltmarFollowUpAttackReflectionObjectAction", 0, 1 + 6 * 6},
        // A ring of ten homing slashes.
        {MonsterAIType::EraMix_Boss_SorajinAI, "EraMix_Boss_SorajinHomingProjectileAction", 0, 10},
        // Twenty rings of 30.
        {MonsterAIType::EraMix_Boss_QuillanHard2AI, "EraMix_Boss_QuillanHard2MassiveCircleProjectileAction", 20 * 30,
         0},
        // Three waves over four of five lanes 8 wide, each a column of 6 strikes up the 44 of the arena's height.
        {MonsterAIType::EraMix_Boss_QuillanHard2AI, "EraMix_Boss_QuillanHard2VerticalGridAreaEffectAction", 0,
         3 * 4 * 6},
    };
    for (const Case& c : cases)
        ExpectVolleys(c);
}

// The mixed era's bosses from the alchemy guild leader to Zaydun, of both series, counted the same way.
TEST_F(MixedVolleyCountsTest, EachAToCSkillLoosesItsVolleysWholeAndOnce) {
    const Case cases[] = {
        // The great fireball, whose rings of 10 start a second after it and so may come before the attack ends; a
        // ring of 8 slashes; six blades.
        {MonsterAIType::EraMix_Boss_TheodrinHardAI,
         "EraMix_Boss_TheodrinHardCircleFireProjectileReflectionObjectAction", 0, 1, 10},
        {MonsterAIType::EraMix_Boss_TheodrinHardAI, "EraMix_Boss_TheodrinHardWaveProjectileAction", 8, 0},
        {MonsterAIType::EraMix_Boss_TheodrinHardAI, "EraMix_Boss_TheodrinHardSpinBladeAction", 0, 6},
        // Three boomerangs; 8 and 10 strikes, whose rings of 6 bolts come only as their 6 and 3 s warnings end.
        {MonsterAIType::EraMix_Boss_AlchemyGuildLeaderAI, "EraMix_Boss_AlchemyGuildLeaderBoomerangAction", 0, 3},
        {MonsterAIType::EraMix_Boss_AlchemyGuildLeaderAI, "EraMix_Boss_AlchemyGuildLeaderRandomLightningAction", 0, 8},
        {MonsterAIType::EraMix_Boss_AlchemyGuildLeaderHardAI, "EraMix_Boss_AlchemyGuildLeaderHardRandomLightningAction",
         0, 10, 10 * 6},
        // Five potions, each leaving a pool where it stops 9 units on.
        {MonsterAIType::EraMix_Boss_AlchemyGuildLeaderHardAI,
         "EraMix_Boss_AlchemyGuildLeaderHardSectorPoisonPotionFireAction", 5, 0, 0, 5},
        // Four rings of 8 and three of 10, twice.
        {MonsterAIType::EraMix_Boss_AbandonedSpeciMenAI, "EraMix_Boss_AbandonedSpeciMenSpinAreaEffectAction", 0, 4 * 8},
        {MonsterAIType::EraMix_Boss_AbandonedSpeciMenHardAI, "EraMix_Boss_AbandonedSpeciMenHardSpinAreaEffectAction", 0,
         3 * 10},
        {MonsterAIType::EraMix_Boss_AbandonedSpeciMenHardAI,
         "EraMix_Boss_AbandonedSpeciMenHardFastSpinAreaEffectAction", 0, 3 * 10},
        // Two slow balls, each bursting into a ring of 8 where it stops 10 units on, when that is within the skill.
        {MonsterAIType::EraMix_Boss_AbandonedSpeciMenAI, "EraMix_Boss_AbandonedSpeciMenSplitSpinMoveObjectAction", 2, 0,
         0, 2 * 8},
        // Three bombardments of 6; two squares of 16 with 4 bullets each.
        {MonsterAIType::EraMix_TorvaneAI, "EraMixTorvaneMultipleRandomAreaEffectAction", 0, 3 * 6},
        {MonsterAIType::EraMix_TorvaneAI, "EraMixTorvaneSpinObjectAction", 0, 2 * (16 + 4)},
        // Three heavy shots, which burst into 8 at the arena's edge or 30 units on; 10 rocks; four volleys of two
        // burning balls and an arrow.
        {MonsterAIType::EraMix_Boss_BatteringRamAI, "EraMix_BatteringRamSplitObjectAction", 0, 3, 3 * 8},
        {MonsterAIType::EraMix_Boss_BatteringRamAI, "EraMix_BatteringRamDashMultiAreaEffectAction", 0, 10},
        {MonsterAIType::EraMix_Boss_BatteringRamAI, "EraMix_BatteringRamSectorMixFireAction", 4, 4 * 2},
        // Three axes; three rings of 8.
        {MonsterAIType::EraMix_Boss_AxeLeaderAI, "EraMixAxeLeaderBoomerangAction", 0, 3},
        {MonsterAIType::EraMix_Boss_AxeLeaderAI, "EraMixAxeLeaderSpinMoveObjectAction", 0, 3 * 8},
        // Three spears that burst into 6 after 20 units; stones to both sides at 0, 0.3, 0.6 and 0.9 s of the run;
        // 25 rocks.
        {MonsterAIType::EraMix_AresAI, "EraMixAresDashSectorSplitObjectAction", 0, 3, 3 * 6},
        {MonsterAIType::EraMix_AresAI, "EraMixAresDashSideReflectionObjectAction", 0, 4 * 2},
        {MonsterAIType::EraMix_AresAI, "EraMixAresJumpMultiAreaEffectAction", 0, 25},
        // Three pillars; a great slash after each of two charges, bursting into 6 after 20 units; 16 sand zones.
        {MonsterAIType::EraMix_TheodrinAI, "EraMixTheodrinCircleAreaEffectAction", 0, 3},
        {MonsterAIType::EraMix_TheodrinAI, "EraMixTheodrinMultiDashSplitObjectAction", 0, 2, 2 * 6},
        {MonsterAIType::EraMix_TheodrinAI, "EraMixTheodrinRandomMultiAreaEffectAction", 0, 16},
        // Three waves of 10 zones; the boomerang and the 10 zones about it a second on, while the skill runs; seven
        // fans of 7 arrows 0.05 s apart.
        {MonsterAIType::EraMix_ZaydunAI, "EraMixZaydunMultiRandomAreaEffectAction", 0, 3 * 10},
        {MonsterAIType::EraMix_ZaydunAI, "EraMixZaydunBoomerangAreaEffectAction", 0, 1, 0, 10},
        {MonsterAIType::EraMix_ZaydunAI, "EraMixZaydunSectorMultiProjectileAction", 7 * 7, 0},
        // Thirty pillars; three fans of 3 homing bullets.
        {MonsterAIType::EraMix_GrimwaldAI, "EraMixGrimwaldMultipleRandomAreaEffectAction", 0, 30},
        {MonsterAIType::EraMix_GrimwaldAI, "EraMixGrimwaldSectorHomingProjectileAction", 0, 3 * 3},
        // Shields every 0.24 s over 0.72 s, the last when the sum lands on the end; volleys of 10 fireballs every
        // 0.15 s over 2.25 s, likewise; six blades.
        {MonsterAIType::EraMix_BossAchillesAI, "EraMix_BossAchillesBigReflectionObjectAction", 0, 3, 0, 1},
        {MonsterAIType::EraMix_BossAchillesAI, "EraMix_BossAchillesCircleProjectileAction", 15 * 10, 0, 10},
        {MonsterAIType::EraMix_BossAchillesAI, "EraMix_BossAchillesSpinBladeAction", 0, 6},
    };
    for (const Case& c : cases)
        ExpectVolleys(c);
}

// The black cyclops, Dustrey, the battle golem, Aladdin, the hard Grimwald and Yukimon, on the stand-in clips: 1 s
// each with the hit at 0.3 s, but for the golem's 1.2 s throw with its three events at 0.3, 0.6 and 0.9 s, Dustrey's
// 0.3 s attack with its hit at 0.1 s and the cyclops's 0.8 s swing with its hit at 0.4 s.
TEST_F(MixedVolleyCountsTest, EachLaterAToCSkillLoosesItsVolleysWholeAndOnce) {
    const Case cases[] = {
        // A fan of 5 homing orbs after the charge, both cyclopes; three rings of 8 tentacles; 6 circling stones, and
        // two rings of 6 for the hard one.
        {MonsterAIType::EraMix_Boss_BlackCyclopsAI, "EraMix_Boss_BlackCyclopsDashSectorProjectileAction", 0, 5},
        {MonsterAIType::EraMix_Boss_BlackCyclopsHardAI, "EraMix_Boss_BlackCyclopsHardDashSectorProjectileAction", 0, 5},
        {MonsterAIType::EraMix_Boss_BlackCyclopsAI, "EraMix_Boss_BlackCyclopsOutSideInAreaEffectAction", 0, 3 * 8},
        {MonsterAIType::EraMix_Boss_BlackCyclopsAI, "EraMix_Boss_BlackCyclopsSpinBladeAction", 0, 6},
        {MonsterAIType::EraMix_Boss_BlackCyclopsHardAI, "EraMix_Boss_BlackCyclopsHardSpinBladeAction", 0, 2 * 6},
        // Rings of 16 at the hits of the 0.3 s clip played twice; two charges with a bullet to each side at 0, 0.5,
        // 1 and 1.5 s of each run; two bursts of 8 homing bullets; three rings of 8 spirals 0.4 s apart.
        {MonsterAIType::EraMix_Boss_DustreyAI, "EraMix_Boss_DustreyCircleWaveFollowUpProjectileAction", 2 * 16, 0},
        {MonsterAIType::EraMix_Boss_DustreyAI, "EraMix_Boss_DustreyDashProjectileAction", 0, 2 * 4 * 2},
        {MonsterAIType::EraMix_Boss_DustreyAI, "EraMix_Boss_DustreyMultipleHomingProjectileAction", 0, 2 * 8},
        {MonsterAIType::EraMix_Boss_DustreyAI, "EraMix_Boss_DustreySpinMoveObjectAction", 0, 3 * 8},
        // Three boomerangs and the 6 strikes each brings down a second after its throw, all before the close ends;
        // their bolts come 2 s after the throws. Strikes to both sides at 0, 0.3, 0.6, 0.9 and 1.2 s of the run,
        // each bursting into 8 a second later, of which the last pair's come only after the skill.
        {MonsterAIType::EraMix_Boss_BattleGolemAI, "EraMix_Boss_BattleGolemBoomerangWithAreaEffectction", 0, 3 + 3 * 6},
        {MonsterAIType::EraMix_Boss_BattleGolemAI,
         "EraMix_Boss_BattleGolemDashSideAreaEffectWithCircleProjectileAction", 4 * 2 * 8, 5 * 2, 2 * 8},
        // A ball as the charge starts, a second in and as it ends, both Aladdins; 6 stones, each laying sand every
        // 0.1 s of the half second left; 4 rocks; three waves of 8 fields; the great stone, which bursts only later.
        {MonsterAIType::EraMix_Boss_AladdinAI, "EraMix_Boss_AladdinDashReflectionObjectAction", 0, 3},
        {MonsterAIType::EraMix_Boss_AladdinHardAI, "EraMix_Boss_AladdinHardDashReflectionObjectAction", 0, 3},
        {MonsterAIType::EraMix_Boss_AladdinAI, "EraMix_Boss_AladdinCircleFollowUpProjectileAction", 6, 6 * 5, 0, 6},
        {MonsterAIType::EraMix_Boss_AladdinAI, "EraMix_Boss_AladdinDropStoneAction", 0, 4},
        {MonsterAIType::EraMix_Boss_AladdinHardAI, "EraMix_Boss_AladdinHardMultiSandAreaEffectAction", 0, 3 * 8},
        {MonsterAIType::EraMix_Boss_AladdinHardAI, "EraMix_Boss_AladdinHardReflectionSplitReflectionObjectAction", 0,
         1},
        // Three fans of 7 bouncing bullets after the charge; three volleys of 3 homing bullets.
        {MonsterAIType::EraMix_Boss_GrimwaldHardAI, "EraMix_Boss_GrimwaldHardDashSectorReflectionObjectAction", 0,
         3 * 7},
        {MonsterAIType::EraMix_Boss_GrimwaldHardAI, "EraMix_Boss_GrimwaldHardSectorHomingObjectAction", 0, 3 * 3},
        // One great slash; a fan of 3 shurikens; three slashes, one a stroke.
        {MonsterAIType::EraMix_BossYukimonAI, "EraMix_BossYukimonBigProjectileAction", 1, 0},
        {MonsterAIType::EraMix_BossYukimonAI, "EraMix_BossYukimonSplitReflectionObjectAction", 0, 3},
        {MonsterAIType::EraMix_BossYukimonAI, "EraMix_BossYukimonTripleProjectileAction", 0, 3},
    };
    for (const Case& c : cases)
        ExpectVolleys(c);
}

}  // namespace
}  // namespace Vexel
