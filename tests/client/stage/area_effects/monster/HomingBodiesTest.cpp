/*
 * Drives homing bodies against a simulated stage and checks how they turn, hit, fade, burst and go
 * back for reuse. Each fixture test spawns a hero and one or more monsters, creates a body through
 * its Create function, then advances game time with Step or RunFor before reading the hit count
 * and the body's own state. HeroHits comes from the base fixture and adds up over a whole test, so
 * a test with several bodies must reset it or expect the running total. The turning rule is tested
 * alone, without a stage.
 */
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

class HomingBodiesTest : public MonsterBodiesFixture {
protected:
    // Speed may be 0, which leaves a shot where it was put, and target may be null for a shot that
    // chases nobody. The default life of 5 s outlasts the runs of the tests that keep it, so a
    // body gone by then ended for another reason.
    MonsterBodyParameters Body(Character& owner, Character* target, Vec2 from, Vec2 direction, float speed,
                               float lifeTime = 5) {
        return {.Owner = &owner,
                .Target = target,
                .ObjectRadius = 0.5f,
                .StartPosition = from,
                .MovingDirection = direction,
                .MovingSpeed = speed,
                .Damage = 3,
                .LifeTime = lifeTime,
                .BodyImagePath = "Stages/Projectiles/Bullet_Radius0_3"};
    }
};

TEST(MonsterBodyHomingTurn, TurnsByItsShareOfTheWayAndStaysOfUnitLength) {
    using MonsterBodies::HomingTurn;
    // No power: straight on.
    EXPECT_EQ(HomingTurn({1, 0}, {0, 0}, {0, 5}, 0, 0.1f), (Vec2{1, 0}));
    // Power × delta of 1 or more: straight at the target.
    const Vec2 snapped = HomingTurn({1, 0}, {0, 0}, {0, 5}, 100, 0.1f);
    EXPECT_NEAR(snapped.X, 0, 1e-5f);
    EXPECT_NEAR(snapped.Y, 1, 1e-5f);
    // Half-way from straight away cancels out: it stands still this frame.
    EXPECT_EQ(HomingTurn({-1, 0}, {0, 0}, {5, 0}, 5, 0.1f), (Vec2{}));
    // Power 2.5 over 0.1 s is a share of 0.25, so the result leans up toward the target without
    // reaching it. The direction passed in has length 3, which shows that the result is of unit
    // length even when the input is not.
    const Vec2 partway = HomingTurn({3, 0}, {0, 0}, {0, 5}, 2.5f, 0.1f);
    EXPECT_NEAR(partway.Magnitude(), 1, 1e-5f);
    EXPECT_GT(partway.Y, 0);
}

TEST_F(HomingBodiesTest, AHomingShotStayingOnTheHeroHitsEveryPassAndEndsWithItsChances) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    // With no speed and the hero on the same spot, the shot overlaps him in every frame. The hits
    // are therefore spaced by the shot's own passes, two in the first half second and the third in
    // the next, and it ends well before its 5 s.
    auto& shot = CreateHomingProjectileAreaEffectObject(
        *TheStage, {.Body = Body(boss, &hero, {0, 0}, {1, 0}, 0), .HomingPower = 5, .HitChances = 3});
    RunFor(0.5f);
    EXPECT_EQ(HeroHits, 2);
    RunFor(0.5f);
    EXPECT_EQ(HeroHits, 3);
    EXPECT_FALSE(shot.IsAlive());

    // Reused at once, it does not remember the last pass of its last use.
    HeroHits = 0;
    auto& once = CreateHomingProjectileAreaEffectObject(
        *TheStage, {.Body = Body(boss, &hero, {0, 0}, {1, 0}, 0), .HomingPower = 5, .HitChances = 1});
    Step(2);
    ASSERT_EQ(HeroHits, 1);
    // The address check proves the pool handed back the same object, without which the next hit
    // would say nothing about leftover state. HeroHits is not reset here, so 2 means one hit from
    // each use.
    auto& again = CreateHomingProjectileAreaEffectObject(
        *TheStage, {.Body = Body(boss, &hero, {0, 0}, {1, 0}, 0), .HomingPower = 5, .HitChances = 1});
    EXPECT_EQ(&again, &once);
    Step();
    EXPECT_EQ(HeroHits, 2);
}

// A shot whose body is a skeleton fades it out over its last fifth of a second as a sprite body does, on the tweens'
// own out-quad curve, and its body goes back whole.
TEST_F(HomingBodiesTest, AHomingShotsSkeletalBodyFadesOutAtItsEndAndIsPutBackWhole) {
    TestMonster& boss = SpawnMonster({0, 9});
    MonsterBodyParameters body = Body(boss, nullptr, {-6, 0}, {1, 0}, 0, 1);
    body.BodyImagePath = "Stages/AreaEffects/BossRa_field";
    auto& shot = CreateHomingProjectileAreaEffectObject(*TheStage, {.Body = body, .HitChances = 1});
    // The skeleton pointer is taken while the shot is alive and read again after it has ended, so
    // this relies on the body outliving its use by the shot.
    Node* image = shot.BodyImage();
    ASSERT_NE(image, nullptr);
    auto* skeleton = image->FindComponentInChildren<Engine::Rig>();
    ASSERT_NE(skeleton, nullptr);
    RunFor(0.7f);
    EXPECT_NEAR(skeleton->Alpha(), 1, 1e-5f);
    // Half-way through the fade, which starts 0.2 s before the end: a quarter is left, where an even fade would
    // leave half.
    RunFor(0.2f);
    // At 0.9 s of a 1 s life the fade is half done, and out-quad leaves (1 - 0.5) squared, or
    // 0.25. The tolerance of 0.06 keeps the 0.5 of an even fade well outside.
    EXPECT_NEAR(skeleton->Alpha(), 0.25f, 0.06f);
    RunFor(0.2f);
    ASSERT_FALSE(shot.IsAlive());
    Step(2);
    EXPECT_NEAR(skeleton->Alpha(), 1, 1e-5f) << "its colour is given back with the body";
}

TEST_F(HomingBodiesTest, AHomingShotFollowsItsTargetAndOutlivesItsBoss) {
    PlayerCharacter& hero = SpawnHero({0, 6});
    TestMonster& boss = SpawnMonster({0, -9});
    auto& shot = CreateHomingProjectileAreaEffectObject(
        *TheStage, {.Body = Body(boss, &hero, {-6, 0}, {0, -1}, 4), .HomingPower = 3, .HitChances = 1});
    // The boss dies before the shot has moved. The shot starts off downward while the hero is up
    // and to the right, about 8.5 units away, so only turning brings it to him within the 12 units
    // it can fly in 3 s.
    boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {});
    RunFor(3);
    EXPECT_EQ(HeroHits, 1);
    EXPECT_FALSE(shot.IsAlive());
}

TEST_F(HomingBodiesTest, AMissileThatTouchesAHeroExplodesAndHitsEachHeroOnce) {
    PlayerCharacter& hero = SpawnHero({2, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    auto& missile = CreateDrHommingMissile(*TheStage, {.Body = Body(boss, &hero, {0, 0}, {1, 0}, 5), .HomingPower = 1});
    // The hero is 2 units away at speed 5, so contact comes within 0.4 s. The rest of the second
    // would reveal a second hit, were the touch and the explosion counted apart.
    RunFor(1);
    EXPECT_FALSE(missile.IsAlive());
    EXPECT_EQ(HeroHits, 1);
}

TEST_F(HomingBodiesTest, AShortLivedMissileBlinksFromItsFirstFrameAndExplodesAtItsEnd) {
    PlayerCharacter& hero = SpawnHero({0, 8});
    TestMonster& boss = SpawnMonster({0, -9});
    // Without homing power it keeps flying left, away from a hero more than 13 units off, so its
    // end after 0.5 s cannot reach him.
    auto& missile = CreateDrHommingSmallMissile(
        *TheStage, {.Body = Body(boss, &hero, {-5, -5}, {-1, 0}, 1, 0.5f), .HomingPower = 0});
    Step();
    EXPECT_TRUE(missile.IsWarning());
    RunFor(0.6f);
    EXPECT_FALSE(missile.IsAlive());
    EXPECT_EQ(HeroHits, 0);
}

TEST_F(HomingBodiesTest, ASplitterBurstsOnceOnItsHitOrAtItsEnd) {
    PlayerCharacter& hero = SpawnHero({0, 6});
    TestMonster& boss = SpawnMonster({0, -9});
    const ProjectileRing ring{.BodyPath = "Stages/Projectiles/LightningBallRadius0_75",
                              .Amount = 4,
                              .Radius = 0.3f,
                              .Speed = 1,
                              .Damage = 1,
                              .AliveDistance = 1};
    // Counting from here leaves only the ring's four. Each of them flies 1 unit at speed 1, so
    // they are still in the air 0.1 s after the burst at 0.3 s.
    const int before = TheStage->AliveProjectileCount();
    auto& misses = CreateHomingSplitObject(
        *TheStage, {.Body = Body(boss, &hero, {-8, -8}, {-1, 0}, 1, 0.3f), .HomingPower = 0, .Projectiles = ring});
    RunFor(0.4f);
    EXPECT_FALSE(misses.IsAlive());
    EXPECT_EQ(TheStage->AliveProjectileCount() - before, 4);

    const float firedAt = GameTime::Now();
    // Three units at speed 6 take at most 0.5 s, inside the 0.6 s life, which lets the time check
    // below tell a hit from an expiry.
    auto& hits = CreateHomingSplitObject(
        *TheStage, {.Body = Body(boss, &hero, {0, 3}, {0, 1}, 6, 0.6f), .HomingPower = 3, .Projectiles = ring});
    while (hits.IsAlive())
        Step();
    EXPECT_EQ(HeroHits, 1);
    // By its hit, before its lifetime.
    EXPECT_LT(GameTime::Now() - firedAt, 0.6f);
}

TEST_F(HomingBodiesTest, EachLightningBallKeepsTheDamageItWasThrownWith) {
    PlayerCharacter& hero = SpawnHero({0, 8});
    TestMonster& weak = SpawnMonster({-5, -9}, {.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1});
    TestMonster& strong = SpawnMonster({5, -9}, {.MaxHP = 100, .AttackPower = 40, .MoveSpeed = 1});
    auto& first = CreateLightningMachineHardHomingSplitSpinMoveObject(
        *TheStage, {.Owner = &weak, .Target = &hero, .StartPosition = {-5, -5}});
    auto& second = CreateLightningMachineHardHomingSplitSpinMoveObject(
        *TheStage, {.Owner = &strong, .Target = &hero, .StartPosition = {5, -5}});
    // Both balls exist before either damage is read, so a value shared between them would show.
    // Equal powers would let the two checks below pass for nothing, hence the assertion.
    ASSERT_NE(weak.RangeAttackPower(), strong.RangeAttackPower());
    EXPECT_EQ(first.ObjectDamage(), weak.RangeAttackPower());
    EXPECT_EQ(second.ObjectDamage(), strong.RangeAttackPower());
}

TEST_F(HomingBodiesTest, ALightningBallBurstsIntoEightClockwiseSpinnersWhereItTouches) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, -9});
    auto& ball = CreateLightningMachineHard2HomingSplitSpinMoveObject(
        *TheStage, {.Owner = &boss, .Target = &hero, .StartPosition = {0, -3}, .StartDirection = {0, 1}});
    while (ball.IsAlive())
        Step();
    EXPECT_EQ(HeroHits, 1);
    // Out of the spinners' way, they run from the next frame.
    hero.GetNode().SetPosition({0, 15});
    Step();
    int spinners = 0;
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        spinners += dynamic_cast<SpinMoveObject*>(&effect) != nullptr;
        return true;
    });
    EXPECT_EQ(spinners, 8);
}

}  // namespace
}  // namespace Vexel
