// The three-leaps bug's poison: every drop's size is drawn from the stage's random as the skill begins, and each
// spot only as it is marked.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"

namespace Vexel {
namespace {

class ThreeLeapsBugTest : public testing::Test, public BossRowArena {};

struct Drop {
    Vec2 At;
    float Radius = 0;
};

TEST_F(ThreeLeapsBugTest, ThePoisonDrawsAllItsSizesBeforeAnyOfItsSpots) {
    Hero->SetImmuneToHit();
    Monster& bug = Spawn(MonsterAIType::IceThreeLeapsBugAI);
    const Vec2 feet = bug.Pos();
    // Eight drops within 10 units of the bug, each 2.5 across at most.
    Random expected(1234);
    std::vector<Drop> drops(8);
    for (Drop& drop : drops)
        drop.Radius = 2.5f * expected.Range(0.6f, 1.0f);
    for (Drop& drop : drops)
        drop.At = feet + expected.InsideUnitCircle() * 10;

    Rng = Random(1234);
    Start(bug, "Poison");
    while (!bug.Action().IsIdle())
        Frames(1);
    std::vector<Drop> fallen;
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        if (const auto* puddle = dynamic_cast<IceThreeLeapsBugPoisonAreaEffect*>(&effect))
            fallen.push_back({puddle->Position(), puddle->ObjectRadius()});
        return true;
    });
    ASSERT_EQ(fallen.size(), drops.size());
    for (const Drop& drop : drops) {
        const bool found = std::ranges::any_of(fallen, [&](const Drop& puddle) {
            return Distance(puddle.At, drop.At) < 1e-3f && std::abs(puddle.Radius - drop.Radius) < 1e-4f;
        });
        EXPECT_TRUE(found) << drop.At.X << ", " << drop.At.Y << " r " << drop.Radius;
    }
}

}  // namespace
}  // namespace Vexel
