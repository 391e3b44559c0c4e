// The axe stroke that several chiefs swing: its picture lies over the half disc that the swing hits.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "client/bosses/BossArena.h"
#include "client/foundation/EngineGlobal.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewport.h"

namespace Vexel {
namespace {

class StrokePicturesTest : public testing::Test, public BossArena {
protected:
    // Nothing for a place outside the view or the arena, where nothing is drawn.
    std::optional<bool> IsDrawn(const Bitmap& before, const Bitmap& after, Vec2 world) const {
        const Engine::Camera& camera = GetOrCreateMainCamera(TheStage->RelatedScene());
        const Vec2 pixel = Engine::Viewport{after.Width(), after.Height()}.ToOutput(camera.WorldToCanvas(world));
        const int x = static_cast<int>(pixel.X), y = static_cast<int>(pixel.Y);
        if (x < 0 || y < 0 || x >= after.Width() || y >= after.Height() || !TheStage->WalkableArea().Contains(world))
            return std::nullopt;
        const Pixel was = before.At(x, y), is = after.At(x, y);
        return std::abs(was.R - is.R) + std::abs(was.G - is.G) + std::abs(was.B - is.B) > 30;
    }
};

// The hero stands level with the swing's centre, to its left, so the half disc opens to the left. Its picture is
// caught at the height of its burst, and it covers the half disc out to the reach and no farther.
TEST_F(StrokePicturesTest, TheAxeStrokeLiesOverTheHalfDiscItHits) {
    struct Case {
        MonsterAIType Type;
        const char* Skill;
        bool FromCentre;  // the swing's centre is the boss's centre, otherwise its feet
        float Reach;      // 0: the boss's own special attack range
    };
    for (const Case& c :
         {Case{MonsterAIType::EraMix_MammothChiefAI, "EraMixMammothChiefSectorReflectionObjectAction", true, 8},
          Case{MonsterAIType::EraHard_Boss_MammothChiefAI, "EraMixMammothChiefSectorReflectionObjectAction", true, 8},
          Case{MonsterAIType::MammothChiefAI, "HalfMoonSlashSkill", false, 0},
          // His swings are narrower, 60 degrees and then 120, and the half disc lies over each.
          Case{MonsterAIType::EraHard_Boss_AxeLeaderAI, "EraHard_Boss_AxeLeaderReflectingAxesAction", false, 6}}) {
        SCOPED_TRACE(c.Skill);
        const BossRow& row = *FindBoss(c.Type);
        Monster& chief = SpawnBoss(row, std::make_unique<StillStrategy>(), {5, 0});
        chief.GetNode().SetPosition({5, c.FromCentre ? chief.Pos().Y - chief.CenterPos().Y : 0});
        const float reach = c.Reach > 0 ? c.Reach : chief.StaticData.SpecialAttack1EffectiveRange;
        SCOPED_TRACE(reach);
        const Vec2 centre = c.FromCentre ? chief.CenterPos() : chief.Pos();
        Hero->GetNode().SetPosition(centre + Vec2{-0.6f * reach, 0});
        Hero->SetImmuneToHit();
        Seconds(2);  // the camera follows the hero there
        const Bitmap floor = Engine::CaptureWorld({1080, 960});
        const int strokes = EngineGlobal::SpriteAnimations().AliveCount();
        StartBossSkill(*TheStage, chief, Hero, SkillNamed(row, c.Skill));
        for (int frame = 0; frame < 50 * 5 && EngineGlobal::SpriteAnimations().AliveCount() == strokes; ++frame)
            Frames(1);
        ASSERT_GT(EngineGlobal::SpriteAnimations().AliveCount(), strokes);
        Frames(10);
        const Bitmap picture = Engine::CaptureWorld({1080, 960});
        const auto at = [&](float share, float degrees) {
            return centre + Vec2::Left.Rotated(degrees) * (share * reach);
        };
        for (const auto& [share, degrees] : {std::pair{0.45f, 45.0f},
                                             {0.45f, -45.0f},
                                             {0.8f, 45.0f},
                                             {0.8f, -45.0f},
                                             {0.8f, 80.0f},
                                             {0.8f, -80.0f},
                                             {0.93f, 15.0f},
                                             {0.93f, -15.0f}})
            EXPECT_EQ(IsDrawn(floor, picture, at(share, degrees)), true) << share << " of the reach, " << degrees;
        int beyond = 0;
        for (const auto& [share, degrees] : {std::pair{1.3f, 0.0f}, {1.3f, 50.0f}, {1.3f, -50.0f}, {0.45f, 180.0f}})
            if (const std::optional<bool> drawn = IsDrawn(floor, picture, at(share, degrees))) {
                EXPECT_FALSE(*drawn) << share << " of the reach, " << degrees;
                ++beyond;
            }
        EXPECT_GE(beyond, 1);
        chief.ForceKillSelf(*TheStage);
        Seconds(8);
    }
}

}  // namespace
}  // namespace Vexel
