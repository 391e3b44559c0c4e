/*
 * Flies thrown bodies that turn back or circle round, and checks their path, their hits and their
 * end. A test spawns a boss as owner, lets a factory put one body on the stage, then moves the
 * clock with Step or RunFor and reads the reference it got back. That reference is still read
 * after the body has ended, for its position or for IsAlive. HeroHits, from the fixture, counts
 * the hits on heroes.
 */
#include <cmath>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"

namespace Vexel {
namespace {

class ReturningBodiesTest : public MonsterBodiesFixture {
protected:
    static bool IsFinite(Vec2 v) { return std::isfinite(v.X) && std::isfinite(v.Y); }
};

TEST_F(ReturningBodiesTest, ASpearComesBackAlongItsLineToWhereItWasThrown) {
    TestMonster& boss = SpawnMonster({0, 9});
    // MoveRect reaches from -5 to 5 on x. From x = 2 at speed 10 the right edge is 3 units, or 0.3
    // s, away, so by 0.35 s the spear must be flying left.
    auto& spear = CreateReturningAreaEffectObject(*TheStage, {.Owner = &boss,
                                                              .Type = AreaEffectType::GreekGeneralReturningSpear,
                                                              .ObjectRadius = 0.3f,
                                                              .StartPosition = {2, -3},
                                                              .MovingDirection = {1, 0},
                                                              .MovingSpeed = 10,
                                                              .MoveRect = {-5, -5, 10, 10}});
    RunFor(0.35f);
    EXPECT_LT(spear.MovingDirection().X, 0);
    while (spear.IsAlive())
        Step();
    // It ends on a whole frame, so x may miss the start by part of a step. The flight is level, so
    // y must hardly differ at all.
    EXPECT_NEAR(spear.Position().X, 2, 0.2f);
    EXPECT_NEAR(spear.Position().Y, -3, 1e-4f);
}

TEST_F(ReturningBodiesTest, ABoomerangHitsAHeroOnItsPathOnceEachWay) {
    // Halfway between start (0, 0) and end (4, 0), so the boomerang passes over the hero once
    // going out and once coming back.
    SpawnHero({2, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    auto& boomerang = CreateBoomerangObject(*TheStage, {.Owner = &boss,
                                                        .Type = AreaEffectType::ColterBoomerangObject,
                                                        .Duration = 2,
                                                        .StartPosition = {0, 0},
                                                        .EndPosition = {4, 0},
                                                        .Damage = 1,
                                                        .AttackRadius = 0.5f});
    RunFor(1.2f);
    EXPECT_NEAR(boomerang.Position().X, 4, 0.05f);
    // Now at about 2.2 s: the Duration of 2 covers both ways together, not each one.
    RunFor(1);
    EXPECT_FALSE(boomerang.IsAlive());
    // A hit for each frame of overlap would give far more than 2, and one hit per throw would give
    // 1.
    EXPECT_EQ(HeroHits, 2);
}

// Thrown onto its own start, a boomerang or a circle hammer stays a number and ends.
TEST_F(ReturningBodiesTest, AThrowOntoItsOwnStartStaysFiniteAndEnds) {
    // Start and target coincide, so the flight has no length and no direction. Dividing by that
    // length would turn position or rotation into NaN.
    TestMonster& boss = SpawnMonster({0, 9});
    auto& boomerang = CreateBoomerangAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                  .Type = AreaEffectType::CaptainMilitaryBoomerang,
                                                                  .Duration = 0.5f,
                                                                  .StartPosition = {1, 1},
                                                                  .EndPosition = {1, 1},
                                                                  .AttackRadius = 0.5f});
    auto& hammer = CreateCircleBoomerangObject(
        *TheStage,
        {.Owner = &boss, .MoveSpeed = 5, .AttackRadius = 0.5f, .StartPosition = {2, 2}, .TargetPosition = {2, 2}});
    Step();
    EXPECT_TRUE(IsFinite(boomerang.Position()));
    EXPECT_TRUE(IsFinite(hammer.Position()));
    // Asserted rather than expected, as the next line reads through the pointer.
    ASSERT_NE(boomerang.BodyImage(), nullptr);
    EXPECT_TRUE(std::isfinite(boomerang.BodyImage()->Rotation()));
    // With no circle to fly, the hammer is over after one step. The boomerang goes by its Duration
    // of 0.5 s instead and is checked at about 0.6 s.
    EXPECT_FALSE(hammer.IsAlive());
    RunFor(0.6f);
    EXPECT_FALSE(boomerang.IsAlive());
}

TEST_F(ReturningBodiesTest, ACircleHammerFliesOneLapThroughItsTarget) {
    TestMonster& boss = SpawnMonster({0, 9});
    // Start and target are the two ends of a diameter: radius 2 about (2, 0), 4 pi round. At 2 pi
    // units a second a lap takes 2 s, so the hammer is at its target after 1 s and done before 2.1
    // s.
    auto& hammer = CreateCircleBoomerangObject(*TheStage, {.Owner = &boss,
                                                           .MoveSpeed = 2 * 3.14159265f,
                                                           .AttackRadius = 0.5f,
                                                           .StartPosition = {0, 0},
                                                           .TargetPosition = {4, 0},
                                                           .IsMoveRight = true});
    RunFor(0.3f);
    // Counter-clockwise about (2, 0) from its start on the left: downward first.
    EXPECT_LT(hammer.Position().Y, 0);
    RunFor(0.7f);
    EXPECT_NEAR(hammer.Position().X, 4, 0.1f);
    RunFor(1.1f);
    EXPECT_FALSE(hammer.IsAlive());
}

}  // namespace
}  // namespace Vexel
