#include <gtest/gtest.h>

#include "client/stage/area_effects/hero/level_up/EnergyOrbObjects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {
namespace {

class TurningBladeTest : public HeroAreaEffectsKit, public StageTest {};

// A blade thrown so hard that its lifetime of 1 s ends while it still brakes (20 / 10 = 2 s): in the frame its time
// runs out it still flies on and strikes what it reaches, and only the next step puts it away.
TEST_F(TurningBladeTest, ABladeFliesAndStrikesThroughTheFrameItsTimeRunsOut) {
    PlayerCharacter& hero = SpawnHero({-8, 0});
    TurningBladeObject& blade = CreateTurningBladeObject(*TheStage, hero,
                                                         {.FirePosition = hero.CenterPos(),
                                                          .FireDirection = {1, 0},
                                                          .InitialSpeed = 20,
                                                          .Acceleration = 10,
                                                          .LifeTime = 1,
                                                          .Radius = 0.5f,
                                                          .Damage = 10});
    Vec2 before = blade.GetNode().Position();
    for (int frame = 0; frame < 200 && blade.IsAlive(); ++frame) {
        before = blade.GetNode().Position();
        Step();
    }
    ASSERT_FALSE(blade.IsAlive());
    const Vec2 last = blade.GetNode().Position();
    EXPECT_GT(last.X, before.X) << "it moved in its last frame";

    // The same throw again, with an enemy waiting just within reach of where the last frame takes the blade and out
    // of reach of where it was the frame before.
    const float reach = 0.5f + SpawnMonster({0, 12}).ColliderRadius();
    ASSERT_GT(last.X - before.X, 0.1f);
    TestMonster& waiting = SpawnMonster({last.X + reach - 0.05f, last.Y}, {.MaxHP = 100});
    Step(2);
    const float hp = waiting.CurrentHP();
    TurningBladeObject& again = CreateTurningBladeObject(*TheStage, hero,
                                                         {.FirePosition = hero.CenterPos(),
                                                          .FireDirection = {1, 0},
                                                          .InitialSpeed = 20,
                                                          .Acceleration = 10,
                                                          .LifeTime = 1,
                                                          .Radius = 0.5f,
                                                          .Damage = 10});
    for (int frame = 0; frame < 200 && again.IsAlive(); ++frame)
        Step();
    EXPECT_LT(waiting.CurrentHP(), hp) << "struck in the blade's last frame";
}

}  // namespace
}  // namespace Vexel
