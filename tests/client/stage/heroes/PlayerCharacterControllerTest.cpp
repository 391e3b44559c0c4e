/*
 * Feeds fake keyboard and joystick input to the hero's controller, or switches on auto play, then
 * checks the resulting direction, position or pickups. Input persists until a test replaces it, so
 * a held key keeps steering through every following step. Each test spawns the hero first.
 */
#include "client/stage/support/StageTest.h"

#include "client/stage/characters/actions/ActionBase.h"

namespace Vexel {
namespace {

class PlayerCharacterControllerTest : public StageTest {
protected:
    // Dereferences the stage's player character, so call SpawnHero before it.
    PlayerCharacter& Hero() { return *TheStage->PC(); }
};

TEST_F(PlayerCharacterControllerTest, KeysSteerTheHeroAndTheJoystickWins) {
    SpawnHero();
    RunFor(0.1f);
    const struct {
        std::set<Engine::Key> Keys;
        Vec2 Expected;
    } cases[] = {
        {{Engine::Key::D}, {1, 0}},
        {{Engine::Key::A, Engine::Key::D}, {0, 0}},
        {{Engine::Key::W, Engine::Key::D}, Vec2{1, 1}.Normalized()},
        {{}, {0, 0}},
    };
    for (const auto& c : cases) {
        Input.Held = c.Keys;
        EXPECT_TRUE(IsNear(Controller->ReadKeyboardInputAndMakeJoystickDirection(), c.Expected));
    }
    Input.Held = {Engine::Key::D};
    const Vec2 start = Hero().Pos();
    RunFor(1);
    EXPECT_NEAR(Hero().Pos().X - start.X, Hero().Stats().MoveSpeed.Value(), 0.15f);
    // D is still held here, yet the expected direction has no X part: the joystick replaces the
    // keys instead of adding to them.
    Input.Joystick = {0, 0.3f};
    Step();
    EXPECT_TRUE(IsNear(Controller->ControlDirection(), {0, 1})) << "a light push moves at full speed";
    Input = {};
    Step();
    EXPECT_FALSE(Controller->IsControlling());
}

TEST_F(PlayerCharacterControllerTest, TheArenaAndTheFenceHoldTheHero) {
    SpawnHero();
    Input.Held = {Engine::Key::D};
    RunFor(30);
    EXPECT_LE(Hero().Pos().X, TheStage->WalkableArea().XMax());
    // Shows the hero really reached the edge; standing still would also satisfy the upper bound.
    EXPECT_GT(Hero().Pos().X, TheStage->WalkableArea().XMax() - 1);

    TheStage->SetFenceRect(Rect{-5, -5, 10, 10});
    Input.Held = {Engine::Key::W};
    RunFor(5);
    // X is checked although only W is held, since the fence must bound both axes.
    EXPECT_LE(Hero().Pos().X, 5);
    EXPECT_LE(Hero().Pos().Y, 5);
}

TEST_F(PlayerCharacterControllerTest, AutoPlayWalksToPickupsAndAwayFromMonsters) {
    SpawnHero();
    Controller->SwitchAutoPlay(true);
    RunFor(0.1f);
    const Vec2 start = Hero().Pos();
    RunFor(1);
    EXPECT_GT(Hero().Pos().X - start.X, 0.5f) << "with nothing around it wanders along its last heading";

    // Placed 1.2 ahead on the heading just walked, so the hero has to turn back to widen the gap
    // past 1.5.
    TestMonster& monster = SpawnMonster(Hero().Pos() + Vec2{1.2f, 0});
    RunFor(0.5f);
    EXPECT_GT(Distance(Hero().Pos(), monster.Pos()), 1.5f);
    EXPECT_LT(Hero().Pos().X, monster.Pos().X) << "it stepped back";
}

TEST_F(PlayerCharacterControllerTest, AutoPlayGathersWhatLiesWithinTen) {
    SpawnHero();
    Controller->SwitchAutoPlay(true);
    // From the origin the gem is about 6.7 away and the other pickup 12. Walking to the gem leads
    // further from the second one, so it does not drift into range.
    TestPickup& gem = DropPickup({-6, 3}, Shared::DropItemType::Gem);
    TestPickup& far = DropPickup({0, -12});
    RunFor(4);
    EXPECT_EQ(gem.Acquired, 1);
    EXPECT_EQ(far.Acquired, 0) << "beyond ten the pilot does not look";
}

TEST_F(PlayerCharacterControllerTest, AutoPlayGivesWayToTheJoystickForAsLongAsItIsHeld) {
    SpawnHero();
    Controller->SwitchAutoPlay(true);
    Input.Joystick = {0, -1};
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(Controller->ControlDirection(), {0, -1}));
    Input.Joystick = {};
    Step();
    EXPECT_FALSE(IsNear(Controller->ControlDirection(), {0, -1}));
}

}  // namespace
}  // namespace Vexel
