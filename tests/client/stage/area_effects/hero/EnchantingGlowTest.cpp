#include <gtest/gtest.h>

#include <cstring>

#include "client/stage/area_effects/hero/attacks/EnchantingGlowAreaEffects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/BreakableItems.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

class EnchantingGlowTest : public HeroAreaEffectsKit, public StageTest {};

// A beam wider than it is long: its centre lies half a unit behind the hero, and its side edges, grown by an item's
// reach of 1, stand 2.5 to either side. A box 2.2 above the centre is farther from it than the beam is long, yet
// inside; a fence post on the beam is struck like any other breakable thing.
TEST_F(EnchantingGlowTest, TheBeamStrikesEveryBreakableThingItsGrownRectangleCovers) {
    PlayerCharacter& ziduv = SpawnHero({}, Shared::HeroType::Ziduv);
    ItemBoxObject& box = CreateItemBoxObject(*TheStage, {-0.5f, 2.2f});
    CreateFenceObject(*TheStage, {0, -1});
    ItemBoxObject& farBox = CreateItemBoxObject(*TheStage, {-0.5f, 2.6f});
    Step();
    const std::size_t damagesBefore = Visuals.Damages.size();

    CreateEnchantingGlowNormalAreaEffectObject(
        *TheStage, ziduv, {.Direction = {1, 0}, .Width = 3, .Distance = 2, .Damage = 10, .AttackDuration = 2});
    Step();

    EXPECT_STREQ(box.AnimationState(), "Broken") << "a corner of the beam reaches farther than its length";
    EXPECT_STRNE(farBox.AnimationState(), "Broken") << "beyond the grown edge";
    EXPECT_GT(Visuals.Damages.size(), damagesBefore) << "the fence post shows the blow";
}

// A triangle's "stop" waits on its second track until it closes the triangle's flight; played at once, it would leave
// the triangle faded out for the rest of its flight.
TEST_F(EnchantingGlowTest, ATrianglePlaysItsStopOnlyAsItsFlightEnds) {
    PlayerCharacter& ziduv = SpawnHero({}, Shared::HeroType::Ziduv);
    auto& triangle = CreateDancingTriangleObject(
        *TheStage, ziduv,
        {.StartPosition = ziduv.CenterPos(), .MovingDirection = {1, 0}, .Speed = 1, .Radius = 1, .Duration = 3});
    const Engine::Rig& body = *triangle.GetNode().FindComponentInChildren<Engine::Rig>();
    const auto clipOnSecondTrack = [&]() -> std::string {
        const Engine::TrackEntry* entry = body.GetCurrent(1);
        return entry && entry->Clip ? entry->Clip->Name : "";
    };
    // The stand-in clips: "appear" and "stop" last 0.3 s each, so "stop" starts 2.4 s in.
    RunFor(2.3f);
    EXPECT_EQ(clipOnSecondTrack(), "");
    RunFor(0.2f);
    EXPECT_EQ(clipOnSecondTrack(), "stop");
}

}  // namespace
}  // namespace Vexel
