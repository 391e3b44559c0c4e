/*
 * Throws bosses' projectiles on a test stage, advances the game by frames or seconds, and checks
 * how they fly, whom they hit and what they leave behind. Each test first spawns a boss to own the
 * throw, then builds the body through its Create function and keeps the returned reference, often
 * reading it after the body has ended. Hits gather in HitAt over the whole test, while areas and
 * shots left on the stage are read through AliveOf and AliveProjectileCount. Where leftovers are
 * counted after a body's end, at least one more Step runs first. Tests about flight alone park the
 * hero at {-15, -15}, off the path.
 */
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"

#include <algorithm>
#include <cmath>

#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/bodies/ThrownWeapons.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"

namespace Vexel {
namespace {

// The thrown, rolling and flying bodies of the bosses.
class BossProjectilesTest : public BossPatternsTest {};

TEST_F(BossProjectilesTest, APoisonBallFliesStraightAtItsTargetAndEndsWithADoublePuddle) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({0, 0});
    auto& ball = CreatePoisonMachineHomingProjectile(
        *TheStage, {.Owner = &boss,
                    .Target = TheStage->PC(),
                    .StartPosition = {4, 0},
                    .ProjectileSpeed = 4,
                    .ProjectileLifetime = 5,
                    .ProjectileDamage = 1,
                    .ProjectileRadius = 0.3f,
                    .Poison = {.CreationPeriod = 0.5f, .Lifetime = 3, .TickPeriod = 0.25f, .Radius = 1}});
    // In 0.4 s at 4 units a second the ball covers 1.6 units, from X 4 to about 2.4. It is still
    // short of the hero and of its first poison beat at 0.5 s, so only the straightness of the
    // flight is judged here.
    RunFor(0.4f);
    EXPECT_NEAR(ball.Position().Y, 0, 1e-3f);
    while (ball.IsAlive())
        Step();
    Step();
    EXPECT_EQ(HitAt.size(), 1u);
    EXPECT_NEAR(ball.Position().X, 0, 1.2f);
    // Its pulse stops with it.
    EXPECT_FLOAT_EQ(ball.GetNode().LocalScale().X, 1);
    const auto puddles = AliveOf(AreaEffectType::PoisonousArea);
    // One puddle comes from the beat at 0.5 s, the other from the end of the ball. The ball needs
    // at most 1 s for its 4 units and touches the hero sooner, so a second beat does not fit in.
    // Puddles live 3 s, so the first is still there to be counted.
    ASSERT_EQ(puddles.size(), 2u);
    // The puddle of the ending is twice the configured radius of 1. Taking it with back() relies
    // on AliveOf listing areas in the order they were created.
    EXPECT_FLOAT_EQ(puddles.back()->SceneObject().FindComponent<PoisonousAreaEffectObject>()->Radius(), 2);
}

// A target that leaves the stage goes back to the pool of characters and may come back as another monster: the
// ball flies on the way it last went and chases neither.
TEST_F(BossProjectilesTest, APoisonBallWhoseTargetLeftTheStageFliesOnAndChasesNoReuseOfIt) {
    TestMonster& boss = SpawnMonster({0, 9});
    TestMonster& target = SpawnMonster({0, 0});
    auto& ball = CreatePoisonMachineHomingProjectile(
        *TheStage, {.Owner = &boss,
                    .Target = &target,
                    .StartPosition = {4, 0},
                    .ProjectileSpeed = 4,
                    .ProjectileLifetime = 5,
                    .ProjectileRadius = 0.3f,
                    .Poison = {.CreationPeriod = 10, .Lifetime = 3, .TickPeriod = 0.25f, .Radius = 1}});
    Step();
    ASSERT_NEAR(ball.MovingDirection().X, -1, 1e-3f);
    Kill(target);
    // The removal time is set to the present so that the next Step takes the dead monster off the
    // stage. Its body must be back in the pool before the next spawn, or that spawn would get
    // another body and the test would prove nothing about reuse.
    target.WillBeRemovedFromStageAt = GameTime::Now();
    Step();
    TestMonster& next = SpawnMonster({3, 8});
    ASSERT_EQ(&next, &target) << "the pool hands out the same body again";
    // The new monster stands at {3, 8}, almost straight above the ball by now. A ball that still
    // followed the old pointer would turn sharply upwards, so an unchanged direction of -1 along X
    // and a Y of 0 show that it let go of its target.
    RunFor(0.3f);
    EXPECT_NEAR(ball.MovingDirection().X, -1, 1e-3f);
    EXPECT_NEAR(ball.Position().Y, 0, 1e-3f);
}

TEST_F(BossProjectilesTest, ABugsBallSnapsOntoTheEdgeAndTurnsAtItsTarget) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({0, -5});
    auto& ball = CreateThreeLeapsBugPoisonHomingObject(*TheStage, {.Owner = &boss,
                                                                   .Target = &hero,
                                                                   .ObjectRadius = 0.5f,
                                                                   .StartPosition = {0, 0},
                                                                   .MovingDirection = {1, 0},
                                                                   .MovingSpeed = 10,
                                                                   .Damage = 1,
                                                                   .LifeTime = 5,
                                                                   .PoisonousAreaDuration = 2,
                                                                   .PoisonousAreaRadius = 1,
                                                                   .MoveRect = {-5, -8, 10, 16}});
    // MoveRect is a corner and a size, so its right edge lies at -5 + 10 = 5. At 10 units a second
    // the ball gets there after 0.5 s, and the 0.02 s beyond that move it at most a frame or so
    // away from the edge, which the tolerance of 0.25 covers.
    RunFor(0.52f);
    EXPECT_NEAR(ball.Position().X, 5, 0.25f);
    // The expected way is measured from the point on the edge, not from the ball: {0, -5} - {5, 0}
    // is {-5, -5}, or about {-0.71, -0.71} at unit length. A plain bounce would give {-1, 0}
    // instead.
    const Vec2 toHero = (hero.Pos() - Vec2{5, 0}).Normalized();
    EXPECT_NEAR(ball.MovingDirection().X, toHero.X, 0.05f);
    EXPECT_NEAR(ball.MovingDirection().Y, toHero.Y, 0.05f);
    while (ball.IsAlive())
        Step();
    Step();
    EXPECT_EQ(HitAt.size(), 1u);
    EXPECT_EQ(AliveOf(AreaEffectType::PoisonousArea).size(), 1u);
}

TEST_F(BossProjectilesTest, GeniesHomingStoneLaysSandOnItsBeatAndALastPatchWhereItEnds) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({0, 0});
    // Collects the radii of the sand patches now on the stage. They are sorted so that the
    // comparisons below do not depend on the order in which the patches were laid.
    const auto sandRadii = [this] {
        std::vector<float> radii;
        for (auto* field : AliveOf(AreaEffectType::RaAreaEffectObject))
            radii.push_back(field->SceneObject().FindComponent<SkeletalBodyAreaEffectObject>()->ObjectRadius());
        std::sort(radii.begin(), radii.end());
        return radii;
    };
    const auto throwStone = [&](Vec2 from, float speed) -> GenieSandHomingObject& {
        return CreateGenieSandHomingObject(
            *TheStage,
            {.Owner = &boss,
             .Target = &hero,
             .StartPosition = from,
             .MoveSpeed = speed,
             .Lifetime = 2.2f,
             .HomingPower = 1,
             .HomingObjectDamage = 1,
             .HomingObjectRadius = 0.5f,
             .Sand = {.CreationPeriod = 0.5f, .Lifetime = 5, .TickPeriod = 0.25f, .DamagePerTick = 1, .Radius = 1},
             .LastAreaEffectRadius = 4});
    };
    // One that reaches the hero before its first beat hits him once and ends there in a patch of twice the radius.
    auto& fast = throwStone({-3, 0}, 10);
    // The stone needs at most 0.3 s for its 3 units, less than the 0.5 s beat, so the one patch
    // found is that of its ending: 2 × 1. It also shows that no patch is laid at the moment of the
    // throw.
    while (fast.IsAlive())
        Step();
    EXPECT_EQ(HitAt.size(), 1u);
    Step();
    EXPECT_EQ(sandRadii(), (std::vector<float>{2}));

    // One too slow to reach him lays a patch each half second past the first, then a last one of its own radius.
    auto& slow = throwStone({-15, 0}, 0.1f);
    while (slow.IsAlive())
        Step();
    Step();
    // In its 2.2 s the slow stone lays patches of radius 1 at 0.5, 1, 1.5 and 2 s, and one of
    // LastAreaEffectRadius, 4, when its time runs out. The 2 is the patch of the fast stone, which
    // is still counted because sand lives 5 s.
    EXPECT_EQ(sandRadii(), (std::vector<float>{1, 1, 1, 1, 2, 4}));
}

TEST_F(BossProjectilesTest, GeniesBouncingStoneEndsOnItsFirstHitWithAWiderPatch) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({4, 0});
    auto& stone = CreateEraMixGenieReflectionFollowUpObject(
        *TheStage,
        {.Owner = &boss, .StartPosition = {-4, 0}, .MovingDirection = {1, 0}, .MoveRect = {-20, -20, 40, 40}});
    while (stone.IsAlive())
        Step();
    Step();
    EXPECT_EQ(HitAt.size(), 1u);
    // These radii are left unsorted, so the comparison also checks the order: the wider patch has
    // to come last.
    std::vector<float> radii;
    for (auto* field : AliveOf(AreaEffectType::RaAreaEffectObject))
        radii.push_back(field->SceneObject().FindComponent<SkeletalBodyAreaEffectObject>()->ObjectRadius());
    // The first at once, one each half second of its 1.1 s on the way to the hero (4 units at 5 a second, less
    // the two radii), then the last.
    EXPECT_EQ(radii, (std::vector<float>{2, 2, 2, 3}));
}

TEST_F(BossProjectilesTest, CroonersBallRingsEverySecondAndHurtsFourTimesASecond) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({0, 0});
    auto& ball = CreateEraMixCroonerReflectionFireSplitObject(
        *TheStage,
        {.Owner = &boss, .StartPosition = {0, 0}, .MovingDirection = {1, 0}, .MoveRect = {-0.1f, -1, 0.2f, 2}});
    // The count is taken after the throw, so that the later checks see only what the ball itself
    // sends out. The two runs of 0.95 s and 0.1 s then close in on the one second mark from both
    // sides: no ring just before it, a full ring of ten just after.
    const int shots = TheStage->AliveProjectileCount();
    RunFor(0.95f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), shots);
    // It stays on the hero inside its narrow room: hit at 0, 0.25, 0.5 and 0.75 s.
    EXPECT_LT(Distance(ball.Position(), hero.Pos()), 0.8f);
    EXPECT_EQ(HitAt.size(), 4u);
    // Out of the way of the ring.
    hero.GetNode().SetPosition({-15, -15});
    RunFor(0.1f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), shots + 10);
}

TEST_F(BossProjectilesTest, ZeusBallTurnsAtTheWallTowardItsTargetAndRingsAfterASecond) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({-10, -10});
    auto& ball = CreateEraMixZeusSpecialReflectionHomingObject(*TheStage, {.Owner = &boss,
                                                                           .Target = &hero,
                                                                           .StartPosition = {0, 0},
                                                                           .MovingDirection = {1, 0},
                                                                           .MoveRect = {-3, -15, 6, 30}});
    const int shots = TheStage->AliveProjectileCount();
    RunFor(0.95f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), shots);
    // The right wall is at -3 + 6 = 3, and from there the way to the hero is {-13, -10}, about
    // {-0.79, -0.61} at unit length. Flying straight at the hero, the ball stays on that line, so
    // the way can be measured from wherever it is now instead of from the wall.
    const Vec2 toHero = (hero.Pos() - ball.Position()).Normalized();
    EXPECT_NEAR(ball.MovingDirection().X, toHero.X, 0.05f);
    EXPECT_NEAR(ball.MovingDirection().Y, toHero.Y, 0.05f);
    RunFor(0.1f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), shots + 8);
}

TEST_F(BossProjectilesTest, KuroganesShurikenSpeedsUpAndEndsOnItsOneHit) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({6, 0});
    auto& shuriken = CreateEraMixKuroganeRotatingShurikenObject(*TheStage, {.Owner = &boss,
                                                                            .StartPosition = {0, 0},
                                                                            .Direction = {1, 0},
                                                                            .Speed = 2,
                                                                            .Acceleration = 4,
                                                                            .RotatingSpeed = 720,
                                                                            .Damage = 1,
                                                                            .LifeTime = 5});
    RunFor(0.5f);
    // 2 × 0.5 + 4 × 0.5² / 2, give or take a frame's step.
    EXPECT_NEAR(shuriken.Position().X, 1.5f, 0.1f);
    // The hero is 6 units away, which 2t + 2t² reaches in about 1.3 s. That is far below the life
    // of 5 s, so it is the hit and not the timer that ends the shuriken.
    while (shuriken.IsAlive())
        Step();
    EXPECT_EQ(HitAt.size(), 1u);
}

TEST_F(BossProjectilesTest, YukimonsShurikenSplitsAtTheEdgeBackIntoTheArena) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({5, 0});
    TheStage->SetFenceRect(Rect{-10, -10, 20, 20});
    auto& shuriken = CreateEraMixYukimonSplitToReflectionObject(
        *TheStage, {.Owner = &boss, .StartPosition = {0, 0}, .Direction = {1, 0}});
    while (shuriken.IsAlive())
        Step();
    Step();
    // It passed through the hero, hitting it once in each quarter second it was in it (0.3 s at most), and split
    // on the fence, not the arena's wall.
    EXPECT_GE(HitAt.size(), 1u);
    EXPECT_LE(HitAt.size(), 2u);
    // The tolerance is much smaller than a frame's flight, so the shuriken has to end exactly on
    // the fence's right edge, -10 + 20 = 10, rather than wherever its last step took it.
    EXPECT_NEAR(shuriken.Position().X, 10, 1e-4f);
    const auto pieces = AliveOf(AreaEffectType::ReflectionObject);
    ASSERT_EQ(pieces.size(), 2u);
    for (auto* piece : pieces) {
        const Vec2 way = piece->SceneObject().FindComponent<ReflectionAreaEffectObject>()->MovingDirection();
        // The dot product with the way back is the cosine of the angle between them, as long as
        // the way has unit length. At least 0.7071 means within 45 degrees of straight back: a
        // piece 30 degrees off gives 0.87. The upper limit fails for a way that is too long, with
        // a little room for rounding.
        EXPECT_LE(Dot(way, Vec2{-1, 0}), 1.0001f);
        EXPECT_GE(Dot(way, Vec2{-1, 0}), 0.7071f - 1e-3f);
    }
}

TEST_F(BossProjectilesTest, AYukimonShurikenSplitByItsTimerThrowsThePiecesOnItsWay) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    // Too wide a fence to reach in its 20 s.
    TheStage->SetFenceRect(Rect{-500, -500, 1000, 1000});
    auto& shuriken = CreateEraMixYukimonSplitToReflectionObject(
        *TheStage, {.Owner = &boss, .StartPosition = {0, 0}, .Direction = {0, 1}});
    while (shuriken.IsAlive())
        Step();
    Step();
    const auto pieces = AliveOf(AreaEffectType::ReflectionObject);
    ASSERT_EQ(pieces.size(), 2u);
    for (auto* piece : pieces) {
        const Vec2 way = piece->SceneObject().FindComponent<ReflectionAreaEffectObject>()->MovingDirection();
        // With no edge involved, the pieces keep within 45 degrees of the shuriken's own way, {0,
        // 1}, instead of turning back as they do at the fence.
        EXPECT_GE(Dot(way, Vec2{0, 1}), 0.7071f - 1e-3f);
    }
}

TEST_F(BossProjectilesTest, TiehansMissileCallsStrikesAlongItsWayForAsLongAsItFlies) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    auto& missile = CreateEraMixTiehanLightningCreateObject(
        *TheStage, {.Owner = &boss, .StartPosition = {-20, 0}, .Direction = {1, 0}});
    RunFor(1);
    const auto strikes = AliveOf(AreaEffectType::ZeusLightning);
    EXPECT_GE(strikes.size(), 4u);
    EXPECT_LE(strikes.size(), 5u);
    // The strikes are listed as they were called, so X rising from each to the next shows that
    // they follow the missile on its way to the right.
    for (std::size_t i = 1; i < strikes.size(); ++i)
        EXPECT_GT(strikes[i]->Position().X, strikes[i - 1]->Position().X);
    while (missile.IsAlive())
        Step();
    // Nothing else is thrown in this test, so the count can be compared with plain zero once the
    // missile has ended.
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
}

TEST_F(BossProjectilesTest, AReusedBoomerangOrSpearFirstHitsWhereItIsThrownNotWhereItLastEnded) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({-15, -15});
    const CircleThrowParameters first{.Owner = &boss,
                                      .StartPosition = {6, 6},
                                      .TargetPosition = {8, 6},
                                      .MoveSpeed = 20,
                                      .Damage = 1,
                                      .AttackPeriod = 1};
    auto& boomerang = CreateAxeBoomerangAreaEffectObject(*TheStage, first);
    while (boomerang.IsAlive())
        Step();
    auto& spear = CreateOdinGungnirAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                .SpawnPosition = {-6, 6},
                                                                .TargetPosition = {-2, 6},
                                                                .MoveTargetDuration = 0.2f,
                                                                .SpinDuration = 0.2f,
                                                                .MoveBackDuration = 0.2f,
                                                                .Damage = 1});
    while (spear.IsAlive())
        Step();
    Step(2);
    // HitAt is not emptied between the throws. It has to be empty here, or the checks after the
    // second throws could not tell a new hit from an old one.
    ASSERT_TRUE(HitAt.empty());
    // The hero waits where both ended; the next throws start far from there.
    hero.GetNode().SetPosition({6, 6});
    CircleThrowParameters second = first;
    second.StartPosition = {-6, -6};
    second.TargetPosition = {-4, -6};
    // The same address proves that the pooled body came back. Its new start is about 17 units from
    // the hero, who stands where it ended before, so a hit in the first frame could only come from
    // a position kept from the last throw.
    EXPECT_EQ(&CreateAxeBoomerangAreaEffectObject(*TheStage, second), &boomerang);
    Step();
    EXPECT_TRUE(HitAt.empty());
    hero.GetNode().SetPosition({-6, 6});
    // The throw is made inside the check, which evaluates its arguments once, so exactly one spear
    // is created. It starts at {6, -6}, while the hero now waits at {-6, 6}, where the first spear
    // came back to.
    EXPECT_EQ(&CreateOdinGungnirAreaEffectObject(*TheStage, {.Owner = &boss,
                                                             .SpawnPosition = {6, -6},
                                                             .TargetPosition = {10, -6},
                                                             .MoveTargetDuration = 0.2f,
                                                             .SpinDuration = 0.2f,
                                                             .MoveBackDuration = 0.2f,
                                                             .Damage = 1}),
              &spear);
    Step();
    EXPECT_TRUE(HitAt.empty());
}

TEST_F(BossProjectilesTest, ABoomerangThrownOntoItsOwnStartIsBackAtOnceAndCallsBackOnce) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    int returns = 0;
    auto& hammer = CreateMjolnirBoomerangAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                      .StartPosition = {3, 3},
                                                                      .TargetPosition = {3, 3},
                                                                      .MoveSpeed = 15,
                                                                      .AttackPeriod = 0.5f,
                                                                      .ProjectileAnglePeriod = 400,
                                                                      .ReturnCallBack = [&] { ++returns; }});
    // Start and target are the same point, so there is no path to fly and the first frame already
    // counts as the return. The three frames further down make sure that an ended hammer does not
    // call back again.
    Step();
    EXPECT_FALSE(hammer.IsAlive());
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(hammer.Position(), (Vec2{3, 3}));
    Step(3);
    EXPECT_EQ(returns, 1);
}

TEST_F(BossProjectilesTest, AHammerShedsOnePairWhenItsAnglePeriodExceedsACircle) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    int returns = 0;
    const int shots = TheStage->AliveProjectileCount();
    auto& hammer = CreateMjolnirBoomerangAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                      .StartPosition = {0, 0},
                                                                      .TargetPosition = {4, 0},
                                                                      .MoveSpeed = 15,
                                                                      .AttackPeriod = 0.5f,
                                                                      .ProjectileAnglePeriod = 400,
                                                                      .ReturnCallBack = [&] { ++returns; }});
    Step(2);
    // The pair is out within the first two frames. The next one would be due after 400 degrees,
    // but the flight is over after 360.
    EXPECT_EQ(TheStage->AliveProjectileCount(), shots + 2);
    while (hammer.IsAlive())
        Step();
    EXPECT_EQ(returns, 1);
    // Back where it started, one full circle later.
    EXPECT_NEAR(Distance(hammer.Position(), Vec2{0, 0}), 0, 1e-3f);
}

TEST_F(BossProjectilesTest, ASmallAxeThatMissesEndsAtTheArenasEdgeWithoutAFence) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    // The test is about the arena's own edge, so it holds only while no fence is set. The two runs
    // make 1.2 s together, just past the 1.1 s the axe needs to get there.
    ASSERT_FALSE(TheStage->FenceRect());
    auto& axe = CreateVikingSmallAxeAreaEffectObject(*TheStage, {.Owner = &boss, .Direction = {1, 0}, .MoveSpeed = 20});
    RunFor(0.5f);
    EXPECT_TRUE(axe.IsAlive());
    // 22 units to the right edge at 20 a second.
    RunFor(0.7f);
    EXPECT_FALSE(axe.IsAlive());
}

TEST_F(BossProjectilesTest, AThunderHammerCallsStrikesEvenlyAlongItsPathOnAlternateSides) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    CreateVikingThunderHammerAreaEffectObject(
        *TheStage,
        {.Owner = &boss, .Duration = 2, .StartPosition = {0, 0}, .EndPosition = {8, 0}, .LightningCount = 3});
    RunFor(1.3f);
    auto strikes = AliveOf(AreaEffectType::VikingThunderWarriorLightning);
    ASSERT_EQ(strikes.size(), 3u);
    // Sorted by place, since the checks are about where the strikes stand and not about when they
    // were called. The size is asserted first because the loop indexes three of them.
    std::sort(strikes.begin(), strikes.end(), [](auto* a, auto* b) { return a->Position().X < b->Position().X; });
    for (int i = 0; i < 3; ++i) {
        // Three strikes cut the path of 8 units into four equal parts of 2, so they stand at 2, 4
        // and 6 and none falls on either end.
        EXPECT_NEAR(strikes[i]->Position().X, 2.0f * (i + 1), 1e-4f);
        EXPECT_NEAR(std::abs(strikes[i]->Position().Y), 2, 1e-4f);
    }
    // A negative product means that the two Y values have opposite signs. Neighbours therefore lie
    // on different sides of the path, whichever side the first one took.
    EXPECT_LT(strikes[0]->Position().Y * strikes[1]->Position().Y, 0);
    EXPECT_LT(strikes[1]->Position().Y * strikes[2]->Position().Y, 0);
}

TEST_F(BossProjectilesTest, ADashingSpearOfOneDashFadesThroughItsWaitAndAimsAtNothingOnItsTarget) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({0, 0});
    // Thrown onto its target's centre: no way to go, and no stray numbers.
    auto& spear = CreateLokiSpearAreaEffectObject(*TheStage, {.Target = &hero,
                                                              .Owner = &boss,
                                                              .AttackPosition = hero.CenterPos(),
                                                              .Damage = 1,
                                                              .Speed = 10,
                                                              .MoveDuration = 0.3f,
                                                              .WaitDuration = 0.5f,
                                                              .MoveCount = 1});
    // The spear moves for 0.3 s and waits for 0.5 s, so it ends at 0.8 s. The three looks fall at
    // 0.25 s in the move, at 0.55 s in the wait, where it must be partly faded yet alive, and at
    // 0.85 s after the end.
    RunFor(0.25f);
    EXPECT_EQ(spear.MovingDirection(), Vec2{});
    EXPECT_EQ(spear.Position(), hero.CenterPos());
    RunFor(0.3f);
    auto* sprite = spear.BodyImage()->FindComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_LT(sprite->GetColor().A, 1);
    EXPECT_TRUE(spear.IsAlive());
    RunFor(0.3f);
    EXPECT_FALSE(spear.IsAlive());
}

TEST_F(BossProjectilesTest, AnAresSpearThrownOntoItsStartWithNoTimeLeftStaysFinite) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({-15, -15});
    const float now = GameTime::Now();
    auto& spear = CreateAresAreaEffectObject(*TheStage, {.Owner = &boss,
                                                         .StartPosition = {2, 2},
                                                         .TargetPosition = {2, 2},
                                                         .BackPosition = {2, 2},
                                                         .SplitDistance = 3,
                                                         .TargetArrivedAt = now,
                                                         .SplitPositionArrivedAt = now,
                                                         .WaitAt = now,
                                                         .BackArrivedAt = now + 0.5f,
                                                         .Damage = 1});
    // With start and target equal and the first three times all at the present, both the distance
    // and the durations are zero, and dividing one by the other would give NaN. The way back still
    // lasts 0.5 s, which keeps the spear alive for enough frames to check the drawn position after
    // each.
    while (spear.IsAlive()) {
        Step();
        EXPECT_TRUE(std::isfinite(spear.GetNode().FindChild("aresSpears")->Children()[0]->Position().X));
    }
}

TEST_F(BossProjectilesTest, AnAresSpearThatHitsSplitsAtOnce) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({2, 0});
    const float now = GameTime::Now();
    auto& spear = CreateAresAreaEffectObject(*TheStage, {.Owner = &boss,
                                                         .StartPosition = {-2, 0},
                                                         .TargetPosition = {8, 0},
                                                         .BackPosition = {-2, 0},
                                                         .SplitDistance = 3,
                                                         .TargetArrivedAt = now + 2,
                                                         .SplitPositionArrivedAt = now + 3,
                                                         .WaitAt = now + 3.5f,
                                                         .BackArrivedAt = now + 4.5f,
                                                         .Damage = 1});
    while (HitAt.empty())
        Step();
    // At an even pace the spear covers its 10 units in 2 s, so it reaches the hero, 4 units away,
    // within 0.8 s. The planned arrival is only at 2 s, so a split this early can only come from
    // the hit.
    EXPECT_LT(GameTime::Now() - now, 1);
    // The frame after the hit ends the flight, the next splits.
    Step(2);
    EXPECT_EQ(spear.CurrentState(), AresSpearAreaEffectObject::State::Split);
}

}  // namespace
}  // namespace Vexel
