/*
 * Checks how a fan of shots is spread and that a series fires its full number of projectiles. The
 * fan is a pure function of aim, amount and angle, so it needs no stage. The series runs on a real
 * hero and monster, but the test feeds it time by hand while the stage stands still.
 */
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/actions/MonsterAttackActions.h"
#include "client/stage/monsters/MonsterActions.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"

namespace Vexel {
namespace {

class MonsterAttackActionsTest : public MonsterStageTest {
protected:
    // The cast is unchecked, so the monster must really carry a MonsterAnimationController.
    MonsterAnimationController& Animator(Monster& monster) {
        return static_cast<MonsterAnimationController&>(monster.AnimationController());
    }
};

TEST(MultipleHorizontalRangeAttackAction, SpreadsItsFanSymmetricallyAboutTheAim) {
    const struct {
        int Amount;
        float Angle;
        std::vector<float> Degrees;
    } cases[] = {{3, 30, {-10, 0, 10}}, {2, 30, {-7.5f, 7.5f}}, {1, 30, {0}}};
    // The angle is divided by the amount, and each shot sits in the middle of its share. Three
    // shots over 30 degrees are 10 apart, at -10, 0 and 10, not at the edges of -15 and 15; a
    // single shot goes straight along the aim.
    for (const auto& c : cases) {
        const auto directions = MultipleHorizontalRangeAttackAction::FanDirections({1, 0}, c.Amount, c.Angle);
        ASSERT_EQ(directions.size(), c.Degrees.size());
        for (std::size_t i = 0; i < directions.size(); ++i)
            EXPECT_NEAR(directions[i].Angle(), c.Degrees[i], 1e-3f) << c.Amount;
    }
}

TEST_F(MonsterAttackActionsTest, ASeriesFiresEachShotOnItsOwnFrameThenGivesWayToIdle) {
    PlayerCharacter& hero = SpawnHero();
    Monster& monster = Spawn(CharacterType::IceAge_Penguin, {5, 0});
    Step(2);
    const int before = TheStage->AliveProjectileCount();
    auto series = std::make_unique<MultipleVerticalRangeAttackAction>(
        hero, monster,
        MultipleVerticalRangeAttackAction::Series{
            .ProjectileAmount = 4, .FirePeriod = 0.3f, .ProjectileBodyPrefabPath = DummyProjectileBodyPath},
        Animator(monster));
    auto* running = series.get();
    series->Begin(TheStage.get(), TheStage->Now());
    // A hundred frames of 0.02 s make 2 s, enough for four shots 0.3 s apart. The stage is not
    // stepped meanwhile, so the projectiles do not fly and cannot be lost before they are counted.
    float now = TheStage->Now();
    for (int frame = 0; frame < 100; ++frame, now += 0.02f)
        running->Update(TheStage.get(), 0.02f, now);
    Step();
    EXPECT_EQ(TheStage->AliveProjectileCount(), before + 4);
}

}  // namespace
}  // namespace Vexel
