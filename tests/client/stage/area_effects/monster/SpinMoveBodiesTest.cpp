/*
 * Checks bodies that move on a spiral: the bare spiral arithmetic first, then spinners, blades and
 * a bouncer that bursts into spinners on a running stage. The arithmetic fixes the convention the
 * stage tests rely on: angle 0 lies left of the centre, a growing angle turns counter-clockwise,
 * and a negative radius puts the point on the opposite side. The stage tests share one set of
 * parameters and vary the spiral, the kind of body or what the owner does.
 */
#include <cmath>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"

namespace Vexel {
namespace {

class SpinMoveBodiesTest : public MonsterBodiesFixture {
protected:
    // Spins about the origin with a reach of 0.4. The default life of 5 s outlasts the runs below,
    // so a body that ends early does so for another reason.
    SpinMoveParameters Spinner(Character& owner, const SpiralParameters& spiral, float lifeTime = 5) {
        return {.Owner = &owner,
                .Damage = 2,
                .StartPosition = {0, 0},
                .LifeTime = lifeTime,
                .AttackRadius = 0.4f,
                .Spiral = spiral,
                .BodyPath = "Stages/Projectiles/Fire_Radius1"};
    }

    // Degrees counter-clockwise from +x of the point about the origin.
    static float AngleAbout(Vec2 point) { return std::atan2(point.Y, point.X) * 57.29578f; }
};

TEST(MonsterBodySpiral, APointLiesLeftOfTheCentreAtAngleZeroAndTurnsCounterClockwise) {
    // The point is the centre minus the radius along the angle: 1 - 2 = -1 on x, with y left at
    // the centre's 1.
    const Vec2 start = MonsterBodies::SpiralPoint({1, 1}, 2, 0, {});
    EXPECT_NEAR(start.X, -1, 1e-5f);
    EXPECT_NEAR(start.Y, 1, 1e-5f);
    // A quarter turn counter-clockwise from the left leads to the bottom, (0, -2), not to the top.
    const Vec2 quarter = MonsterBodies::SpiralPoint({0, 0}, 2, 90, {});
    EXPECT_NEAR(quarter.X, 0, 1e-5f);
    EXPECT_NEAR(quarter.Y, -2, 1e-5f);
}

TEST(MonsterBodySpiral, LimitsHoldBothWaysOrOnlyFromAboveForBlades) {
    MonsterBodies::Spiral both;
    // One second at -10 would take the radius from -1 to -11, and even at the capped speed of -3
    // to -4. Both are past -2, so the limit of 2 holds for the size of the value, whatever its
    // sign.
    both.Start({.StartRadius = -1, .RadiusUpSpeed = -10, .MaxRadius = 2, .MaxRadiusUpSpeed = 3});
    both.Step(1, true);
    EXPECT_EQ(both.Radius, -2);
    EXPECT_EQ(both.Values.RadiusUpSpeed, -3);
    MonsterBodies::Spiral blade;
    blade.Start({.StartRadius = -1, .RadiusUpSpeed = -10, .MaxRadius = 2, .MaxRadiusUpSpeed = 3});
    // With false the limits cut only values above them. -11 is below 2 and -10 is below 3, so both
    // stand and the radius takes the full step.
    blade.Step(1, false);
    EXPECT_EQ(blade.Radius, -11);
    EXPECT_EQ(blade.Values.RadiusUpSpeed, -10);
}

TEST_F(SpinMoveBodiesTest, AMirroredSpiralTurnsTheOtherWay) {
    TestMonster& boss = SpawnMonster({0, 9});
    // No radius speed, so both keep a distance of 3 and differ just in side and turning sense.
    const SpiralParameters left{.StartRadius = 3, .AngleUpSpeed = 90};
    auto& leftHand = CreateSpinMoveObject(*TheStage, Spinner(boss, left));
    auto& rightHand = CreateSpinMoveObject(*TheStage, Spinner(boss, left.Mirrored()));
    // The negated radius starts it on the other side.
    EXPECT_NEAR(leftHand.Position().X, -3, 1e-5f);
    EXPECT_NEAR(rightHand.Position().X, 3, 1e-5f);
    // At 90 degrees a second this is a turn of 45 degrees: the left-hand one comes to about -135,
    // the right-hand one to about -45.
    RunFor(0.5f);
    // A left-hand quarter-second goes counter-clockwise from 180 degrees, a right-hand one clockwise from 0: each
    // the mirror image of the other.
    EXPECT_GT(AngleAbout(leftHand.Position()), -180);
    // atan2 jumps from 180 to -180 on the left side, so a counter-clockwise turn past 180 reads as
    // a negative angle.
    EXPECT_LT(AngleAbout(leftHand.Position()), -90);
    EXPECT_GT(AngleAbout(rightHand.Position()), -90);
    EXPECT_LT(AngleAbout(rightHand.Position()), 0);
    // Mirrored across the y axis: x changes sign and y is the same.
    EXPECT_NEAR(leftHand.Position().X, -rightHand.Position().X, 1e-4f);
    EXPECT_NEAR(leftHand.Position().Y, rightHand.Position().Y, 1e-4f);
}

TEST_F(SpinMoveBodiesTest, ASpinnerEndsOnItsHitAndAMultiHitOnePassesThrough) {
    SpawnHero({-3, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    // With no angle speed the spinner stays at (-3, 0), right on the hero, so the hits depend on
    // time alone.
    const SpiralParameters still{.StartRadius = 3};
    auto& once = CreateSpinMoveObject(*TheStage, Spinner(boss, still));
    Step();
    EXPECT_FALSE(once.IsAlive());
    EXPECT_EQ(HeroHits, 1);
    auto& through = CreateSpinMoveMultiHitObject(*TheStage, Spinner(boss, still));
    RunFor(0.6f);
    EXPECT_TRUE(through.IsAlive());
    // The first 1 is the hit of the spinner that has ended. The other three fall within 0.6 s, so
    // the multi-hit one strikes again after a pause, not on each frame.
    EXPECT_EQ(HeroHits, 1 + 3);
}

TEST_F(SpinMoveBodiesTest, BladesCircleTheBossWhereverItGoesAndEndWithIt) {
    TestMonster& boss = SpawnMonster({0, 9});
    auto& blade =
        CreateMonsterInfinitySpinBladeObject(*TheStage, Spinner(boss, {.StartRadius = 2, .AngleUpSpeed = 90}));
    Step();
    // The blade was given the origin as its StartPosition, but the distance is measured from the
    // boss after this jump: it must take its centre from the owner again on each step.
    boss.GetNode().SetPosition({5, 5});
    Step();
    EXPECT_NEAR(Distance(blade.Position(), boss.CenterPos()), 2, 1e-3f);
    // Damage far above any health here, to kill the boss. One step later the blade must be gone,
    // long before its 5 s are up.
    boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {});
    Step();
    EXPECT_FALSE(blade.IsAlive());
}

TEST_F(SpinMoveBodiesTest, ABouncerBurstsIntoARingOfSpinnersTurningTheAskedWay) {
    TestMonster& boss = SpawnMonster({0, 9});
    // Speed 0 and a life of 0.05 s make the bouncer burst at the origin almost at once, so its
    // ring lies at distance 1 about a known point.
    CreateReflectionSplitSpinMoveObjectAreaEffectObject(*TheStage,
                                                        {.Body = {.Owner = &boss,
                                                                  .ObjectRadius = 0.5f,
                                                                  .StartPosition = {0, 0},
                                                                  .MovingSpeed = 0,
                                                                  .LifeTime = 0.05f,
                                                                  .MoveRect = {-10, -10, 20, 20},
                                                                  .BodyImagePath = "Stages/Projectiles/Fire_Radius1"},
                                                         .SpinMoveObjectAmount = 4,
                                                         .SpinMoveObjectCreateDistance = 1,
                                                         .SpinMoveObjectRadius = 0.3f,
                                                         .SpinMoveObjectLifeTime = 5,
                                                         .Spiral = {.AngleUpSpeed = 90},
                                                         .IsSpinMoveObjectLeftRotate = false,
                                                         .SpinMoveObjectBodyPath = "Stages/Projectiles/Fire_Radius1"});
    // The burst comes at about 0.05 s, which leaves the spinners some 0.15 s of turning, or about
    // 13 degrees. The first is then near (0.97, -0.23).
    RunFor(0.2f);
    std::vector<Vec2> spinners;
    // The cast picks the spinners out of all the live effects. The checks below take them in the
    // order of this walk.
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        if (dynamic_cast<SpinMoveObject*>(&effect))
            spinners.push_back(effect.Position());
        return true;
    });
    // Asserted, because the next checks index into the list.
    ASSERT_EQ(spinners.size(), 4u);
    // The first started right of the burst (negated radius at angle 0) and has turned clockwise.
    EXPECT_GT(spinners[0].X, 0.5f);
    EXPECT_LT(spinners[0].Y, 0);
}

}  // namespace
}  // namespace Vexel
