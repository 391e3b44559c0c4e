// The modern bosses shot by shot: the rock star's widening arcs, the crooner's sweep and the beggar king, who waits
// while the hero is down.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"

namespace Vexel {
namespace {

class ModernBossesTest : public testing::Test, public BossRowArena {};

TEST_F(ModernBossesTest, TheRockStarsArcsWidenByOnePillarAndOneDiameterAWaveAlongTheFirstWavesAim) {
    Monster& star = Spawn(MonsterAIType::Modern_ShiningRockStarAI, {0, 4});
    const Vec2 from = star.CenterPos();
    const Vec2 aim = (Hero->Pos() - from).Normalized();
    Start(star, "ShiningRockStarSectorFireAreaEffectAction");
    // The stand-in's wind-up lasts 1 s and its attack hits 0.3 s in: the waves come at 1.3, 1.6, 1.9 and 2.2 s.
    Seconds(1.4f);
    Hero->GetNode().SetPosition({15, -8});  // the later waves keep the first one's aim
    Seconds(1);
    const std::vector<Vec2> pillars = AreaEffectsOf<FirePillarAreaEffectObject>();
    ASSERT_EQ(pillars.size(), 10u);
    for (int n = 1; n <= 4; ++n) {
        const float distance = 5.25f * static_cast<float>(n);
        std::vector<Vec2> arc;
        for (const Vec2 at : pillars)
            if (std::abs(Distance(at, from) - distance) < 0.1f)
                arc.push_back(at);
        const std::vector<float> angles = SortedAnglesFrom(aim, from, arc);
        ASSERT_EQ(angles.size(), static_cast<std::size_t>(n)) << n;
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(angles[static_cast<std::size_t>(k)], (2 * k + 1 - n) * 30.0f / static_cast<float>(n), 0.1f)
                << n << " " << k;
    }
}

TEST_F(ModernBossesTest, TheCroonersSweepLeavesOnePointAlongOneAimFromItsMostClockwiseMemberEveryFifthOfASecond) {
    Monster& crooner = Spawn(MonsterAIType::Modern_CroonerAI, {0, 4});
    const Vec2 from = crooner.CenterPos();
    const Vec2 aim = (Hero->Pos() - from).Normalized();
    Start(crooner, "CroonerSectorReflectionObjectDelayFireAction");
    // Ready and wait of 1 s each: the waves leave at 2.0, 2.2 ... 3.2 s; the hero moves off after the first.
    Seconds(2.1f);
    Hero->GetNode().SetPosition({-15, 0});
    Seconds(1.15f);
    std::vector<Vec2> waves = AreaEffectsOf<ReflectionAreaEffectObject>();
    ASSERT_EQ(waves.size(), 7u);
    // At 8 a second the first wave has come farthest; sorted so, they turn counter-clockwise 90 / 7 degrees apart.
    std::ranges::sort(waves, [&](Vec2 a, Vec2 b) { return Distance(a, from) > Distance(b, from); });
    for (std::size_t k = 0; k < waves.size(); ++k) {
        float angle = (waves[k] - from).Angle() - aim.Angle();
        angle = angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
        EXPECT_NEAR(angle, (2 * static_cast<float>(k) + 1 - 7) * 90 / 14, 0.5f) << k;
        if (k > 0) {
            EXPECT_NEAR(Distance(waves[k - 1], from) - Distance(waves[k], from), 0.2f * 8, 0.2f) << k;
        }
    }
}

TEST_F(ModernBossesTest, TheBeggarKingThrowsNothingWhileTheHeroIsDownAndStillEndsOnTime) {
    Monster& king = Spawn(MonsterAIType::Modern_BeggarKingAI, {0, 4});
    const Vec2 start = king.Pos();
    Start(king, "BeggarKingDashAction");
    Frames(1);
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    // Wind-up, 1.5 s run and landing: 3.5 s with the stand-in's clips.
    Seconds(3.4f);
    EXPECT_FALSE(king.Action().IsIdle());
    Seconds(0.2f);
    EXPECT_TRUE(king.Action().IsIdle());
    EXPECT_TRUE(AreaEffectsOf<PoisonBall>().empty());
    EXPECT_EQ(king.Pos(), start);
}

TEST_F(ModernBossesTest, TheBeggarKingsRunLeavesTwoLinesOfFourPuddlesFourUnitsOutEitherSide) {
    Monster& king = Spawn(MonsterAIType::Modern_BeggarKingAI, {0, 4});
    Hero->GetNode().SetPosition({0, -20});
    Start(king, "BeggarKingDashAction");
    // Throws at 0, 0.5, 1.0 and 1.5 s of the run, which begins after the 1 s wind-up; each ball lands 0.16 s later.
    Seconds(3);
    const std::vector<Vec2> puddles = AreaEffectsOf<PoisonousAreaEffectObject>();
    ASSERT_EQ(puddles.size(), 8u);
    for (const Vec2 at : puddles)
        EXPECT_NEAR(std::abs(at.X), 4, 0.1f);
    EXPECT_EQ(std::ranges::count_if(puddles, [](Vec2 at) { return at.X < 0; }), 4);
}

}  // namespace
}  // namespace Vexel
