// The mixed era's skills aimed at a hero who lies fallen keep him as their target: the bodies that turn on him off
// the walls or at times on their way go for him once he is back up elsewhere, rather than stopping dead at the first
// wall or flying on past him, and the lanes that warn of a run or a shot at him are laid where he lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/characters/actions/ActionBase.h"

namespace Vexel {
namespace {

class MixedFallenHeroTest : public testing::Test, public BossRowArena {};

TEST_F(MixedFallenHeroTest, BodiesThrownAtAFallenHeroGoForHimOnceHeIsUp) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        bool (*Is)(const IStageAreaEffect&);
        // Seconds the body is followed once the hero is up.
        float Seconds;
    } cases[] = {
        {MonsterAIType::EraMix_Boss_KuroganeAI, "EraMix_Boss_KuroganeReflectionHomingBoomerangAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 5},
        {MonsterAIType::EraMix_Boss_HeadMinerAI, "EraMix_Boss_HeadMinerReflectionHomingBoomerangAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 8},
        {MonsterAIType::EraMix_Boss_QasimirAI, "EraMix_Boss_QasimirHomingBoomerangObjectAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 5},
        {MonsterAIType::EraMix_Boss_ColterAI, "EraMix_Boss_ColterReflectionHomingBoomernagObjectAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 5},
        {MonsterAIType::EraMix_Boss_ColterAI, "EraMix_Boss_ColterDashReflectionHomingObjectAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 6},
        {MonsterAIType::EraMix_Boss_EstevanAI, "EraMix_Boss_EstevanReflectionHomingSplitObjectAction",
         &IsAreaEffect<ReflectionHomingSplitObject>, 8},
        {MonsterAIType::EraMix_Boss_WhiskerlyHardAI, "EraMix_Boss_WhiskerlyHardTargetDetectionReflectionObjectAction",
         &IsAreaEffect<TargetDetectionReflectionAreaEffectObject>, 7},
        {MonsterAIType::EraMix_OrlekAI, "EraMixOrlekReflectionHomingObjectAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 10},
        {MonsterAIType::EraMix_BossJouzenAI, "EraMix_BossJouzenHomingReflectionSplitObjectAction",
         &IsAreaEffect<ReflectionHomingSplitObject>, 6},
        {MonsterAIType::EraMix_Boss_LokiAI, "EraMixLokiReflectionHomingSplitObjectAction",
         &IsAreaEffect<ReflectionHomingSplitObject>, 8},
        {MonsterAIType::EraMix_Boss_AladdinAI, "EraMix_Boss_AladdinDashReflectionObjectAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 6},
        {MonsterAIType::EraMix_Boss_AladdinHardAI, "EraMix_Boss_AladdinHardDashReflectionObjectAction",
         &IsAreaEffect<ReactiveReflectionHomingAreaEffectObject>, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        auto thrown = ThrowAtFallenHero(c.Boss, c.Skill, c.Is, {0, -8});
        std::optional<Vec2> now = thrown.At;
        ASSERT_TRUE(now);
        // Up again off to the right of where he fell.
        RaiseHero({9, -2});
        const Vec2 up = Hero->Pos();
        float nearest = std::numeric_limits<float>::max();
        for (int frame = 0; frame < static_cast<int>(c.Seconds * 50) && now; ++frame) {
            nearest = std::min(nearest, Distance(*now, Hero->Pos()));
            // Held where he stands up, so that only the body moves.
            Hero->GetNode().SetPosition(up);
            Frames(1);
            now = thrown.Where();
        }
        EXPECT_LT(nearest, 2.f) << "came at him where he stood up";
        KillAndTakeAway(*thrown.Boss);
        Seconds(15);
    }
}

// Kazemon's dash and the shooting champion's aimed shot still run at where the fallen hero lies, so each warns of it.
TEST_F(MixedFallenHeroTest, LanesAtAFallenHeroAreLaid) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::EraMix_BossKazemonAI, "EraMix_BossKazemonDashReflectionObjectAction"},
        {MonsterAIType::EraMix_Boss_ShootingChampionAI, "EraMix_Boss_ShootingChampionAimedProjectileAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({0, -8});
        Hero->Action().ChangeTo(TheStage.get(),
                                std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
        Monster& boss = Spawn(c.Boss);
        Start(boss, c.Skill);
        int lanes = 0, before = 0;
        for (int frame = 0; frame < 15 * 50 && !boss.Action().IsIdle(); ++frame) {
            Frames(1);
            const int laid = Laid({IndicatorType::DashAttackRange});
            lanes += std::max(laid - before, 0);
            before = laid;
        }
        ASSERT_TRUE(boss.Action().IsIdle());
        EXPECT_EQ(lanes, 1);
        KillAndTakeAway(boss);
        Seconds(5);
    }
}

}  // namespace
}  // namespace Vexel
