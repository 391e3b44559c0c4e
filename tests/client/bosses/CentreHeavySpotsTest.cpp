// Qollan's sand and Torvane's waves of explosions crowd on the hero as the spaceship's rocks do: each spot's way is a
// point of the unit disc made unit, then its distance is drawn up to the reach, about the hero's centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"

namespace Vexel {
namespace {

class CentreHeavySpotsTest : public testing::Test, public BossRowArena {};

TEST_F(CentreHeavySpotsTest, EachSpotTakesAWayFromTheDiscThenADistanceAboutTheHerosCentre) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        float Reach;
        int Spots;
        std::function<std::vector<Vec2>(CentreHeavySpotsTest&)> Laid;
    } cases[] = {
        {MonsterAIType::IncaQollanAI, "QollanRandomSandAttackAction", 10, 6,
         [](CentreHeavySpotsTest& t) { return t.AreaEffectsOf<SkeletalBodyAreaEffectObject>(); }},
        {MonsterAIType::WorldWar_TorvaneAI, "TorvaneRandomAreaEffectAction", 10, 6,
         [](CentreHeavySpotsTest& t) { return t.AreaEffectsOf<ExplosionAreaEffect>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        Hero->GetNode().SetPosition({3, -6});
        Start(boss, c.Skill);
        std::vector<Vec2> predicted;
        for (int frame = 0; frame < 200 && predicted.empty(); ++frame) {
            Random copy = TheStage->GetRandom();
            const Vec2 centre = Hero->CenterPos();
            Frames(1);
            if (c.Laid(*this).empty())
                continue;
            for (int i = 0; i < c.Spots; ++i) {
                const Vec2 way = copy.InsideUnitCircle().Normalized();
                predicted.push_back(centre + way * copy.Range(0.0f, c.Reach));
            }
        }
        const std::vector<Vec2> laid = c.Laid(*this);
        ASSERT_EQ(laid.size(), static_cast<std::size_t>(c.Spots));
        for (const Vec2 spot : predicted)
            EXPECT_TRUE(std::ranges::any_of(laid, [&](Vec2 at) { return Distance(at, spot) < 1e-3f; }))
                << spot.X << ", " << spot.Y;
        KillAndTakeAway(boss);
        Seconds(10);
    }
}

}  // namespace
}  // namespace Vexel
