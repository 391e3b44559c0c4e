// How many bodies one use of a mixed-era skill looses, counted as they come with the hero well out of the way.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

class MixedVolleyCountsTest : public testing::Test, public BossRowArena {
protected:
    struct Came {
        std::size_t Projectiles = 0;
        std::size_t AreaEffects = 0;
    };

    // Each frame's living bodies that the frame before lacked, from the start until the boss is idle again.
    Came CountUntilIdle(Monster& boss) {
        Came came;
        std::set<const void*> projectilesBefore, effectsBefore;
        for (int frame = 0; frame < 50 * 30 && !boss.Action().IsIdle(); ++frame) {
            Frames(1);
            std::set<const void*> projectiles, effects;
            std::vector<IStageProjectile*> found;
            TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), found);
            for (const IStageProjectile* projectile : found)
                projectiles.insert(projectile);
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                effects.insert(&effect);
                return true;
            });
            for (const void* p : projectiles)
                came.Projectiles += projectilesBefore.contains(p) ? 0 : 1;
            for (const void* e : effects)
                came.AreaEffects += effectsBefore.contains(e) ? 0 : 1;
            projectilesBefore = std::move(projectiles);
            effectsBefore = std::move(effects);
        }
        return came;
    }
};

// Counts worked out from each skill's volleys: fans, rings and drops times their members, one body each.
TEST_F(MixedVolleyCountsTest, EachSkillLoosesItsVolleysWholeAndOnce) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::size_t Projectiles = 0;
        std::size_t AreaEffects = 0;
        // Periodic volleys whose last one falls on the span's end come once more when the sum lands on it.
        std::size_t MoreProjectiles = 0;
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type);
        Hero->GetNode().SetPosition({12, -12});
        Start(boss, c.Skill);
        const Came came = CountUntilIdle(boss);
        EXPECT_TRUE(boss.Action().IsIdle());
        EXPECT_GE(came.Projectiles, c.Projectiles);
        EXPECT_LE(came.Projectiles, c.Projectiles + c.MoreProjectiles);
        EXPECT_EQ(came.AreaEffects, c.AreaEffects);
        boss.ForceKillSelf(*TheStage);
        Seconds(20);
    }
}

}  // namespace
}  // namespace Vexel
