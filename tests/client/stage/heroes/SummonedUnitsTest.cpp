/*
 * Checks the laser drones and flame turrets that a hero summons, by creating them through the
 * hero, running stage time forward and reading positions, enemy HP, rig animations and colours.
 * The turret tests follow one life from coming up through burning to the blast or a plain end.
 * Their waits add up: each one is chosen to land in the state that the next checks read, so
 * changing one shifts the checks after it.
 */
#include "client/stage/support/StageTest.h"

#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/SummonedUnits.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class SummonedUnitsTest : public StageTest {};

TEST_F(SummonedUnitsTest, DronesCircleTheHeroAndBeamTheToughestEnemyNear) {
    PlayerCharacter& hero = SpawnHero();
    // Both enemies stand equally far from the hero, about 2.24, and well within the drones' reach
    // of 8, so 5000 HP against 100 is what sets them apart.
    TestMonster& small = SpawnMonster({2, 1}, {.MaxHP = 100});
    TestMonster& tough = SpawnMonster({-2, 1}, {.MaxHP = 5000});
    Step(2);
    LaserDrone& first =
        hero.CreateLaserDrone({.DamageCoefficientPerSecond = 1, .AttackDistance = 8, .SlowRateForNotBoss = 0.5f});
    LaserDrone& second = hero.CreateLaserDrone({.AttackDistance = 8});
    RunFor(0.6f);
    EXPECT_EQ(first.Target(), &tough);
    EXPECT_LT(tough.CurrentHP(), 5000);
    EXPECT_NEAR(Distance(first.GetNode().Position(), hero.Pos()), 3, 1e-3f);
    // Each drone circles at radius 3, so opposite places are a diameter apart, 2 * 3 = 6.
    EXPECT_NEAR(Distance(first.GetNode().Position(), second.GetNode().Position()), 6, 0.05f)
        << "two drones sit opposite each other";
    (void)small;
    EXPECT_EQ(hero.SummonedUnits().size(), 2u);
}

TEST_F(SummonedUnitsTest, ATurretBurnsWhatIsAheadThenExplodesAndIsGone) {
    PlayerCharacter& hero = SpawnHero();
    TestMonster& ahead = SpawnMonster({2.5f, 0}, {.MaxHP = 1000});
    TestMonster& behind = SpawnMonster({-3, 0}, {.MaxHP = 1000});
    Step(2);
    FlameTurret& turret = hero.CreateFlameTurret({.Position = {0, 0},
                                                  .DamageCoefficientPerSecond = 1,
                                                  .Duration = 1,
                                                  .AttackDistance = 4,
                                                  .ExplosionDamageCoefficient = 2,
                                                  .ExplosionRadius = 5,
                                                  .WithExplosion = true,
                                                  .ExplosionStunDuration = 1});
    // A handle instead of a reference, because the turret is gone by the last check, which asks
    // whether its node is still there.
    const Handle<Node> body = turret.GetNode();
    RunFor(1.3f);
    EXPECT_LT(ahead.CurrentHP(), 1000);
    // The blast has radius 5 and would reach this monster at distance 3, so its full HP also shows
    // that the turret has not exploded yet.
    EXPECT_FLOAT_EQ(behind.CurrentHP(), 1000) << "the flame reaches only the way it faces";
    RunFor(1.5f);
    // The blast, unlike the flame, works all around the turret; a stun or lost HP is enough to
    // show that it arrived.
    EXPECT_TRUE(behind.StatusEffects().HasStatusEffect("FlameTurretExplosionStun") || behind.CurrentHP() < 1000);
    EXPECT_TRUE(hero.SummonedUnits().empty());
    EXPECT_FALSE(body) << "it went back to its pool";
}

// The flame comes up once there is something to burn, as long as the cone reaches, pointing straight at it; it then
// turns at 500 degrees a second towards a new target, and flares to the blast when the turret explodes.
TEST_F(SummonedUnitsTest, ATurretsFlameShowsTurnedToItsTargetAndFlaresWithTheBlast) {
    PlayerCharacter& hero = SpawnHero({0, -6});
    // Given enough HP to outlast the flame, so that the turret keeps one target through the whole
    // test.
    TestMonster& right = SpawnMonster({3, 0}, {.MaxHP = 100000});
    Step(2);
    FlameTurret& turret = hero.CreateFlameTurret(
        {.Position = {0, 0}, .Duration = 2, .AttackDistance = 4, .ExplosionRadius = 5, .WithExplosion = true});
    Rig* flame = turret.FlameEffect();
    ASSERT_NE(flame, nullptr);
    // The flame's direction in degrees, read from where its aim bone lies: 0 points right and 180
    // left.
    const auto aimAngle = [&] { return flame->FindBone("aim")->LocalPosition.Angle(); };
    EXPECT_FALSE(flame->GetNode().IsActive()) << "hidden while the turret comes up";
    RunFor(0.5f);
    ASSERT_TRUE(flame->GetNode().IsActive());
    // The scale follows AttackDistance: 4 * 0.27 = 1.08.
    EXPECT_FLOAT_EQ(flame->GetNode().LocalScale().X, 4 * 0.27f);
    EXPECT_NEAR(aimAngle(), 0, 1e-3f);
    EXPECT_EQ(flame->CurrentAnimation(0), flame->FindAnimation("attack_begin"));

    // Lifted by 0.01 so that the target lies just short of 180 degrees, which makes the turn
    // through the positive angles the shorter one; straight opposite, both ways round would be
    // equal.
    right.GetNode().SetPosition({-3, 0.01f});
    Step(1);
    EXPECT_NEAR(aimAngle(), 500 * FrameClock::TargetDelta, 0.5f) << "one frame's turn towards the far side";
    // Half a turn at 500 degrees a second takes 0.36 s, so the flame has long settled: (-3, 0.01)
    // lies at about 179.8 degrees.
    RunFor(1);
    EXPECT_NEAR(aimAngle(), 179.8f, 0.5f);
    EXPECT_EQ(flame->CurrentAnimation(0), flame->FindAnimation("attack_fire"));

    // This brings the turret to about 2.45 s after its creation, past its Duration of 2, and into
    // the blast's wind-up.
    RunFor(0.95f);
    EXPECT_EQ(turret.CurrentState(), FlameTurret::State::Explode);
    EXPECT_EQ(flame->CurrentAnimation(0), flame->FindAnimation("boom"));
    RunFor(0.35f);
    // The size now comes from ExplosionRadius instead of AttackDistance: 5 * 0.55 = 2.75, up from
    // 1.08.
    EXPECT_FLOAT_EQ(flame->GetNode().LocalScale().X, 5 * 0.55f) << "scaled to the blast once it goes off";
}

TEST_F(SummonedUnitsTest, ATurretWithoutABlastPutsItsFlameAwayAsItGoes) {
    PlayerCharacter& hero = SpawnHero({0, -6});
    SpawnMonster({3, 0}, {.MaxHP = 100000});
    Step(2);
    // WithExplosion is not set, so the turret finishes in End, and the flame has to be hidden
    // there with no blast to take it over.
    FlameTurret& turret = hero.CreateFlameTurret({.Position = {0, 0}, .Duration = 1, .AttackDistance = 4});
    RunFor(1);
    EXPECT_TRUE(turret.FlameEffect()->GetNode().IsActive());
    RunFor(0.5f);
    EXPECT_EQ(turret.CurrentState(), FlameTurret::State::End);
    EXPECT_FALSE(turret.FlameEffect()->GetNode().IsActive());
}

// A turret stands in the draw order of its height; both kinds are faint when the player asks for weak effects.
class WeakEffectsSummonedUnitsTest : public StageTest {
protected:
    // The setting is part of the stage's construction, so it holds before the first unit is made.
    WeakEffectsSummonedUnitsTest() : StageTest(4, StageType::Chapter, 1, false, true) {}
};

TEST_F(SummonedUnitsTest, ATurretStandsInTheDrawOrderOfItsHeightAtFullStrength) {
    PlayerCharacter& hero = SpawnHero();
    FlameTurret& turret = hero.CreateFlameTurret({.Position = {1, 1.5f}});
    // The order drops by 100 for each unit of height: 1.5 gives -150.
    EXPECT_EQ(turret.GetNode().GetComponent<RigRenderer>().Order, -150);
    EXPECT_FLOAT_EQ(turret.GetNode().GetComponent<Rig>().GetColor().A, 1);
    EXPECT_FLOAT_EQ(hero.CreateLaserDrone({}).GetNode().GetComponent<Rig>().GetColor().A, 1);
}

TEST_F(WeakEffectsSummonedUnitsTest, UnitsAreFaintWithWeakEffects) {
    PlayerCharacter& hero = SpawnHero();
    // Weak effects show in the rig's alpha: 0.35 here, against 1 for units made the same way in
    // the test above.
    EXPECT_FLOAT_EQ(hero.CreateFlameTurret({.Position = {1, 0}}).GetNode().GetComponent<Rig>().GetColor().A, 0.35f);
    EXPECT_FLOAT_EQ(hero.CreateLaserDrone({}).GetNode().GetComponent<Rig>().GetColor().A, 0.35f);
}

}  // namespace
}  // namespace Vexel
