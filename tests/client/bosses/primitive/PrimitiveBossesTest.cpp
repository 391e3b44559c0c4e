// The primitive bosses: the lava boss throws its bouncing fans only where a fence stands for them to bounce off, and
// the triceratops charges in its hurried look only below half its hit points.
#include <gtest/gtest.h>

#include <optional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"

namespace Vexel {
namespace {

class PrimitiveBossesTest : public testing::Test, public BossRowArena {};

TEST_F(PrimitiveBossesTest, TheLavaBossThrowsItsTwoFansOfThreeOnlyInsideAFence) {
    const struct {
        std::optional<Rect> Fence;
        std::size_t Balls;
    } cases[] = {
        {std::nullopt, 0},
        {Rect::FromCenter({0, 0}, {16, 16}), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fence.has_value());
        TheStage->SetFenceRect(c.Fence);
        Monster& lava = Spawn(MonsterAIType::LavaAI, {0, 4});
        Hero->GetNode().SetPosition({6, -6});
        Start(lava, "SectorFiringSkill");
        EXPECT_EQ(CameUntilIdle<ReflectionAreaEffectObject>(lava), c.Balls);
        // Those thrown bounce inside the fence until their five seconds are up.
        for (int frame = 0; frame < 250 && c.Fence; ++frame) {
            Frames(1);
            for (const Vec2 ball : AreaEffectsOf<ReflectionAreaEffectObject>())
                EXPECT_TRUE(c.Fence->Expanded(0.2f).Contains(ball)) << ball.X << ", " << ball.Y;
        }
        lava.ForceKillSelf(*TheStage);
        Seconds(6);
    }
}

TEST_F(PrimitiveBossesTest, TheTriceratopsChargesInItsHurriedLookOnlyBelowHalfItsHitPoints) {
    const struct {
        float Share;
        const char* Run;
    } cases[] = {{0.6f, "attack"}, {0.5f, "attack"}, {0.49f, "attack2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Share);
        Monster& triceratops = Spawn(MonsterAIType::TriceratopsAI, {0, 6});
        triceratops.SetCurrnetHP(triceratops.MaxHP() * c.Share);
        Start(triceratops, "DashSkill");
        std::string run;
        for (int frame = 0; frame < 200 && run.empty() && !triceratops.Action().IsIdle(); ++frame) {
            Frames(1);
            if (const std::string clip = BodyClip(triceratops); clip == "attack" || clip == "attack2")
                run = clip;
        }
        EXPECT_EQ(run, c.Run);
        triceratops.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

}  // namespace
}  // namespace Vexel
