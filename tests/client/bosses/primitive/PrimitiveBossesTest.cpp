// The primitive bosses: the lava boss throws its bouncing fans only where a fence stands for them to bounce off.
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

}  // namespace
}  // namespace Vexel
