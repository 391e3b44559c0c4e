// The mixed era's skills aimed at a hero who lies fallen keep him as their target: the bodies that turn on him off
// the walls or at times on their way go for him once he is back up elsewhere, rather than stopping dead at the first
// wall or flying on past him, and the lanes that warn of a run or a shot at him are laid where he lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/characters/actions/ActionBase.h"

namespace Vexel {
namespace {

class MixedFallenHeroTest : public testing::Test, public BossRowArena {};

TEST_F(MixedFallenHeroTest, BodiesThrownAtAFallenHeroGoForHimOnceHeIsUp) {
    ExpectGoForAFallenHeroOnceUp({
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
        // Sorajin's fast slashes turn about the hero as they close in.
        {MonsterAIType::EraMix_Boss_SorajinAI, "EraMix_Boss_SorajinHomingProjectileAction",
         &IsAreaEffect<HomingProjectileAreaEffectObject>, 4, 3},
    });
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

// Raizen's ninjas throw at the middle of a fallen hero as of a standing one: each shuriken leaves within 75 degrees of
// the line from its ninja to his middle. The inner ninjas stand so near him that the line to his feet is some 40
// degrees off that one.
TEST_F(MixedFallenHeroTest, RaizensNinjasThrowAtAFallenHerosMiddle) {
    static constexpr float Spread = 75;
    Hero->GetNode().SetPosition({0, 0});
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    Monster& raizen = Spawn(MonsterAIType::EraMix_Boss_RaizenAI, {0, 4});
    // Four from his feet, 4 out at -45, -15, 15 and 45 degrees about the way to the hero, straight down.
    std::vector<Vec2> ninjas;
    for (const float angle : {-45.0f, -15.0f, 15.0f, 45.0f})
        ninjas.push_back(raizen.Pos() + Vec2{0, -1}.Rotated(angle) * 4);
    Start(raizen, "EraMix_Boss_RaizenNinjaAttackAction");
    std::set<const IStageAreaEffect*> seen;
    float widest = 0;
    for (int frame = 0; frame < 4 * 50; ++frame) {
        Frames(1);
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            const auto* shuriken = dynamic_cast<const HomingProjectileAreaEffectObject*>(&effect);
            if (!shuriken || !seen.insert(&effect).second)
                return true;
            const Vec2 ninja =
                *std::ranges::min_element(ninjas, {}, [&](Vec2 at) { return (at - effect.Position()).SqrMagnitude(); });
            const Vec2 toMiddle = Hero->CenterPos() - ninja;
            widest = std::max(widest,
                              std::abs(std::remainder(shuriken->MovingDirection().Angle() - toMiddle.Angle(), 360.0f)));
            return true;
        });
    }
    ASSERT_EQ(seen.size(), 2u * 4 * 3) << "two rounds of four ninjas with three shurikens each";
    EXPECT_LE(widest, Spread) << "a shuriken left further off his middle than its spread";
}

}  // namespace
}  // namespace Vexel
