/*
 * Runs moving monster bodies on a test stage and checks how they bounce, re-aim, hit, grow, burst
 * and end. Each test spawns its characters, fills a parameter struct through the fixture's
 * helpers, hands it to a factory that puts the body on the stage, then advances time and reads the
 * body back through the returned reference. Several checks read a body that has already ended, so
 * its object has to stay readable for those frames. Timed expectations leave room around the due
 * moment, because things happen on whole frames.
 */
#include <cmath>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// Shared setup: the area effect families are registered before a test body runs, so the factories
// are called on a prepared stage.
class MovingBodiesTest : public StageTest {
protected:
    MovingBodiesTest() { RegisterMonsterAreaEffects(Families); }
    // A destructor's body runs before its members are destroyed, so the stage is emptied while
    // Families still exists.
    ~MovingBodiesTest() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    // Baseline body that tests then adjust. MoveRect is a corner plus a size, so it spans -10 to
    // 10 on both axes. The body's centre is what stops at a wall: with radius 0.5 it is still
    // expected at x = 10, not 9.5.
    MonsterBodyParameters Body(Character& owner, Vec2 from, Vec2 direction, float speed) {
        return {.Owner = &owner,
                .ObjectRadius = 0.5f,
                .StartPosition = from,
                .MovingDirection = direction,
                .MovingSpeed = speed,
                .Damage = 4,
                .LifeTime = 5,
                .MoveRect = {-10, -10, 20, 20},
                .BodyImagePath = "Stages/Projectiles/Fire_Radius1"};
    }

    // A typed kind, with the picture it was built with.
    MonsterBodyParameters Typed(Character& owner, AreaEffectType type, Vec2 from, Vec2 direction, float speed) {
        // Everything except the kind and the picture path stays as in the baseline, including
        // damage 4, life 5 and the same walls.
        MonsterBodyParameters body = Body(owner, from, direction, speed);
        body.Type = type;
        body.BodyImagePath.clear();
        return body;
    }

    // Counts damage events on the players' side, not the amount of damage. Call it before the
    // first frame that can hit, since earlier hits are not counted.
    void CountHeroHits() {
        TheStage->OnDamage = [this](float, AllianceType side) {
            if (side == AllianceType::Players)
                ++HeroHits;
        };
    }

    int HeroHits = 0;
    AreaEffectFamilies Families;
};

// Both bodies cover the 2 units to the wall at speed 8 in 0.25 s, so the 0.4 s run includes one
// bounce and a short flight back.
TEST_F(MovingBodiesTest, ReAimingSendsABodyAtItsTargetWhereMirroringBouncesIt) {
    PlayerCharacter& hero = SpawnHero({-9, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    MonsterBodyParameters body = Body(boss, {8, -5}, {1, 0}, 8);
    body.Target = &hero;
    auto& homing = CreateReflectionHomingAreaEffectObject(*TheStage, {.Body = body, .AttackPeriod = 0.25f});
    auto& mirrored = CreateReflectionAreaEffectObject(
        *TheStage, Typed(boss, AreaEffectType::LavaReflectionObject, {8, -5}, {1, 0}, 8));
    RunFor(0.4f);
    EXPECT_NEAR(mirrored.MovingDirection().X, -1, 1e-5f);
    EXPECT_NEAR(mirrored.MovingDirection().Y, 0, 1e-5f);
    // The wall point is rebuilt from x = 10 and the body's present height. The body has risen by
    // about 0.3 since the bounce, which turns the aim by far less than the 0.05 tolerance: roughly
    // (-0.97, 0.24) against (-0.97, 0.25) from the true point (10, -5).
    const Vec2 aim = (hero.Pos() - Vec2{10, homing.Position().Y}).Normalized();
    EXPECT_NEAR(homing.MovingDirection().X, aim.X, 0.05f);
    EXPECT_NEAR(homing.MovingDirection().Y, aim.Y, 0.05f);
    // A mirrored bounce would leave Y at 0, so this tells re-aiming apart from mirroring.
    EXPECT_GT(homing.MovingDirection().Y, 0.1f);
}

// The wall point and the target coincide at (10, 0), so the vector between them has no length and
// gives no direction. The body must rest there with a zero direction, neither leaving the wall nor
// ending.
TEST_F(MovingBodiesTest, AHomingBodyStopsWhenItsTargetStandsOnTheWallPoint) {
    TestMonster& boss = SpawnMonster({0, 9});
    TestMonster& target = SpawnMonster({10, 0});
    MonsterBodyParameters body = Body(boss, {9.5f, 0}, {1, 0}, 8);
    body.Target = &target;
    auto& homing = CreateReflectionHomingAreaEffectObject(*TheStage, {.Body = body, .AttackPeriod = 0.25f});
    RunFor(0.3f);
    EXPECT_EQ(homing.MovingDirection(), (Vec2{}));
    EXPECT_NEAR(homing.Position().X, 10, 1e-4f);
    EXPECT_TRUE(homing.IsAlive());
}

TEST_F(MovingBodiesTest, AMultiHitBodyHitsAHeroInsideItOnceAPeriodUpToItsChances) {
    SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    CountHeroHits();
    auto& body = CreateReflectionAreaEffectMultiHitObject(*TheStage, {.Body = Body(boss, {0, 0}, {1, 0}, 0)});
    // Each clearing comes on the first frame 0.25 s after the one before: five hits, not one a frame.
    RunFor(1.2f);
    // The first hit lands at the start and the next four near 0.25, 0.5, 0.75 and 1.0 s. A sixth
    // is not due before 1.25 s, after the run has ended.
    EXPECT_EQ(HeroHits, 5);
    EXPECT_TRUE(body.IsAlive());

    HeroHits = 0;
    // With a single chance, the first hit uses up the budget and ends the body, long before its 5
    // s life is over.
    auto& once =
        CreateReflectionAreaEffectMultiHitObject(*TheStage, {.Body = Body(boss, {0, 0}, {1, 0}, 0), .HitChances = 1});
    Step(2);
    EXPECT_FALSE(once.IsAlive());
}

// A boss's body gets its first update in the frame it was made; the next frame must not clear its hits.
class FirstFrameHitTest : public MovingBodiesTest, public ::testing::WithParamInterface<int> {
protected:
    // Builds the kind chosen by the test parameter at the hero's spot and returns it as the common
    // base, so one test drives all four. The first three get a 0.5 s period; the last takes its
    // own parameter struct, with no period set here.
    MovingMonsterBody& Make(Character& boss) {
        switch (GetParam()) {
            case 0:
                return CreateReflectionHomingAreaEffectObject(
                    *TheStage, {.Body = Body(boss, {0, 0}, {1, 0}, 0), .AttackPeriod = 0.5f});
            case 1:
                return CreateReflectionHomingBoomerangObject(
                    *TheStage, {.Body = Body(boss, {0, 0}, {1, 0}, 0), .ReflectionCount = 3, .AttackPeriod = 0.5f});
            case 2:
                return CreateReactiveReflectionHomingAreaEffectObject(
                    *TheStage, {.Body = Body(boss, {0, 0}, {1, 0}, 0), .AttackPeriod = 0.5f});
            default:
                return CreateEraMixZeusSpecialReflectionHomingObject(
                    *TheStage, {.Owner = &boss, .StartPosition = {0, 0}, .MoveRect = {-10, -10, 20, 20}});
        }
    }
};

TEST_P(FirstFrameHitTest, ABodyMadeThisFrameHitsAHeroInsideItOnceInItsFirstPeriod) {
    SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    CountHeroHits();
    MovingMonsterBody& body = Make(boss);
    // Stands in for the update a body gets in its creation frame. The 0.3 s that follow are
    // shorter than the 0.5 s period, so a second hit would mean the hit list was cleared too
    // early.
    body.UpdateLogic(*TheStage, 0.02f);
    RunFor(0.3f);
    EXPECT_EQ(HeroHits, 1);
}

// The homing body, the homing boomerang, the reactive homing body and Zeus's ball.
INSTANTIATE_TEST_SUITE_P(StrictlyClearingBodies, FirstFrameHitTest, ::testing::Range(0, 4));

TEST_F(MovingBodiesTest, AGrowingBodyGrowsToItsLargestAndNeverShrinks) {
    TestMonster& boss = SpawnMonster({0, 9});
    // From radius 1 after one second: 0.5 per second gives 1.5; 2 per second would give 3 but
    // stops at the limit 2; a negative speed leaves 1; a limit of 0.5, below the start, also
    // leaves 1 instead of pulling the body in.
    const struct {
        float Speed;
        float MaxRadius;
        float After1s;
    } cases[] = {{0.5f, 3, 1.5f}, {2, 2, 2}, {-1, 3, 1}, {2, 0.5f, 1}};
    for (const auto& c : cases) {
        MonsterBodyParameters body = Body(boss, {0, 0}, {1, 0}, 0);
        body.ObjectRadius = 1;
        auto& growing = CreateExpandingReflectionMultiHitAreaEffectObject(
            *TheStage, {.Body = body, .RadiusExpandingSpeed = c.Speed, .MaxRadius = c.MaxRadius});
        RunFor(1);
        EXPECT_NEAR(growing.ObjectRadius(), c.After1s, 0.03f) << c.Speed << " up to " << c.MaxRadius;
        // The picture is drawn at radius 1 and grows with the hit circle.
        EXPECT_NEAR(growing.GetNode().LocalScale().X, growing.ObjectRadius(), 1e-5f);
    }
}

TEST_F(MovingBodiesTest, ABurningBodyRelightsAHerosBurnOnlyOnceItIsTwoThirdsOfASecondOld) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    // Puts a fresh igniting body on the hero, runs one frame and returns when the current burn
    // began, or -1 if there is none.
    const auto burnStartedAt = [&] {
        CreateIgnitingReflectiveObject(
            *TheStage, {.Body = Typed(boss, AreaEffectType::IgnitingReflectiveAreaEffectObject, {0, 0}, {1, 0}, 1),
                        .BurnDamage = 1,
                        .BurnDuration = 3});
        Step();
        const StatusEffect* burn = hero.StatusEffects().Find(std::string(EnumName(StatusEffectType::Burn)));
        return burn ? burn->StartedAt() : -1;
    };
    const float lit = burnStartedAt();
    // Without this check, a hero who never burned would give -1 twice and pass the equality below.
    ASSERT_GE(lit, 0);
    RunFor(0.5f);
    EXPECT_EQ(burnStartedAt(), lit);
    // The burn is now a little over 0.7 s old, past two thirds of a second but well short of its 3
    // s duration. A later start time therefore means it was relit, not that it ran out and began
    // again.
    RunFor(0.2f);
    EXPECT_GT(burnStartedAt(), lit + 0.66f);
}

TEST_F(MovingBodiesTest, OnlyTheBodiesThatSaySoEndWithTheirOwner) {
    TestMonster& boss = SpawnMonster({0, 9});
    auto& stays = CreateReflectionAreaEffectMultiHitObject(*TheStage, {.Body = Body(boss, {0, 0}, {0, 1}, 0.1f)});
    auto& goes = CreateReflectionAreaEffectMultiHitObject(
        *TheStage, {.Body = Body(boss, {0, 0}, {0, 1}, 0.1f), .IsDisappearOnOwnerDead = true});
    // This typed homing body gets the same flag as the generic one below yet is expected to
    // outlive its owner, so for homing bodies the kind matters as well as the flag.
    const MonsterBodyParameters typed = Typed(boss, AreaEffectType::OdinReflectionHomingObject, {0, 0}, {0, 1}, 0.1f);
    auto& typedHoming =
        CreateReflectionHomingAreaEffectObject(*TheStage, {.Body = typed, .IsDisappearOnOwnerDead = true});
    auto& genericHoming = CreateReflectionHomingAreaEffectObject(
        *TheStage, {.Body = Body(boss, {0, 0}, {0, 1}, 0.1f), .IsDisappearOnOwnerDead = true});
    // No flag is set here: the boomerang is expected to end with its owner regardless.
    auto& boomerang = CreateReflectionHomingBoomerangObject(
        *TheStage, {.Body = Body(boss, {0, 0}, {0, 1}, 0.1f), .ReflectionCount = 3});
    Step();
    // Shows these three were alive just before the kill, so their end can be put down to the
    // owner's death.
    ASSERT_TRUE(goes.IsAlive() && boomerang.IsAlive() && genericHoming.IsAlive());
    boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {});
    // The bodies get one frame to react to the death.
    Step();
    EXPECT_TRUE(stays.IsAlive());
    EXPECT_TRUE(typedHoming.IsAlive());
    EXPECT_FALSE(goes.IsAlive());
    EXPECT_FALSE(genericHoming.IsAlive());
    EXPECT_FALSE(boomerang.IsAlive());
}

// No bounces are asked for, so the body turns home at once although its direction points away. The
// 6 units back take about 0.6 s at speed 10, so it ends by arriving, well before its 5 s life is
// up.
TEST_F(MovingBodiesTest, ABoomerangWithNoBouncesFliesHomeAndEndsThere) {
    TestMonster& boss = SpawnMonster({0, 0});
    auto& boomerang = CreateReflectionHomingBoomerangObject(
        *TheStage, {.Body = Typed(boss, AreaEffectType::ColterReflectionHomingBoomerangObject, {6, 0}, {1, 0}, 10)});
    Step();
    EXPECT_LT(boomerang.Position().X, 6);
    RunFor(1);
    EXPECT_FALSE(boomerang.IsAlive());
    EXPECT_EQ(boomerang.ReflectionCount(), 0);
}

TEST_F(MovingBodiesTest, ABoomerangsPictureFacesItsWayOnlyWhenItDoesNotSpin) {
    TestMonster& boss = SpawnMonster({0, 9});
    MonsterBodyParameters body = Body(boss, {0, 0}, {0, 1}, 5);
    auto& facing = CreateReflectionHomingBoomerangObject(*TheStage, {.Body = body, .ReflectionCount = 1});
    body.RotatingSpeed = 720;
    auto& spinning = CreateReflectionHomingBoomerangObject(*TheStage, {.Body = body, .ReflectionCount = 1});
    // No frame runs before these checks, so they see the starting rotation: 90 degrees for a body
    // heading straight up, and 0 for one that spins.
    EXPECT_NEAR(facing.BodyImage()->LocalRotation(), 90, 1e-3f);
    EXPECT_NEAR(spinning.BodyImage()->LocalRotation(), 0, 1e-3f);
}

// The wall is 2 units away, reached in 0.2 s at speed 10. The flight limit of 100 is far off, so
// the wall is what causes the burst.
TEST_F(MovingBodiesTest, ASplitterBurstsIntoARingStartingUpwardOnTheWallItReaches) {
    TestMonster& boss = SpawnMonster({0, 9});
    const int before = TheStage->AliveProjectileCount();
    auto& body = CreateSplitAreaEffectObject(
        *TheStage, {.Body = Typed(boss, AreaEffectType::LavaCrossSplitObject, {8, -5}, {1, 0}, 10),
                    .AliveDistance = 100,
                    .Projectiles = {.Amount = 4, .Radius = 0.2f, .Speed = 3, .Damage = 1, .AliveDistance = 3}});
    RunFor(0.3f);
    EXPECT_FALSE(body.IsAlive());
    EXPECT_NEAR(body.Position().X, 10, 1e-4f);
    EXPECT_EQ(TheStage->AliveProjectileCount() - before, 4);
    // The ring starts upward and turns counterclockwise by 360 / 4 = 90 degrees a step: up, left,
    // down, right. The loop checks the direction helper itself, not the shards in flight.
    const Vec2 expected[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 direction = MonsterBodies::RingDirection(i, 4);
        EXPECT_NEAR(direction.X, expected[i].X, 1e-5f);
        EXPECT_NEAR(direction.Y, expected[i].Y, 1e-5f);
    }
}

// At speed 0 neither the wall nor the 100 unit limit can ever be reached, so the body has to burst
// on its first frame instead of hanging in place.
TEST_F(MovingBodiesTest, AStraightSplitterThatCannotFlyBurstsWhereItStands) {
    TestMonster& boss = SpawnMonster({0, 9});
    const int before = TheStage->AliveProjectileCount();
    auto& body = CreateSplitAreaEffectObject(
        *TheStage, {.Body = Typed(boss, AreaEffectType::LavaCrossSplitObject, {2, -5}, {1, 0}, 0),
                    .AliveDistance = 100,
                    .Projectiles = {.Amount = 3, .Radius = 0.2f, .Speed = 3, .Damage = 1, .AliveDistance = 3}});
    Step();
    EXPECT_FALSE(body.IsAlive());
    // Its shards join the stage with the next frame.
    Step();
    EXPECT_EQ(TheStage->AliveProjectileCount() - before, 3);
}

// Two reasons to burst meet in one frame: the body overlaps the hero, 0.4 away against a radius of
// 0.5, and its 0.001 flight limit is passed. Three bouncers are expected; bursting for both
// reasons would leave six.
TEST_F(MovingBodiesTest, ASplitterThatHitsBurstsOnceWhereItHit) {
    PlayerCharacter& hero = SpawnHero({3, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    const float hp = hero.CurrentHP();
    // It reaches the hero on the frame its flight ends.
    auto& body = CreateSplitReflectionObject(*TheStage, {.Body = Body(boss, {2.6f, 0}, {1, 0}, 1),
                                                         .AliveDistance = 0.001f,
                                                         .Bouncers = {.Type = AreaEffectType::ReflectionObject,
                                                                      .BodyPath = "Stages/Projectiles/Fire_Radius1",
                                                                      .Amount = 3,
                                                                      .Radius = 0.2f,
                                                                      .Speed = 1,
                                                                      .LifeTime = 5}});
    Step(2);
    EXPECT_FALSE(body.IsAlive());
    EXPECT_LT(hero.CurrentHP(), hp);
    int bouncers = 0;
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        bouncers += dynamic_cast<ReflectionAreaEffectObject*>(&effect) != nullptr;
        return true;
    });
    EXPECT_EQ(bouncers, 3);
}

TEST_F(MovingBodiesTest, AReactiveBodyReportsItsBouncesItsHitOnceAndNoFinishAfterAHit) {
    SpawnHero({0, -8});
    TestMonster& boss = SpawnMonster({0, 9});
    std::vector<Vec2> normals;
    int hits = 0, finishes = 0;
    CreateReactiveReflectionAreaEffectObject(
        *TheStage, {.Body = Body(boss, {9, 0}, Vec2{1, -1}.Normalized(), 12),
                    .OnHitCharacter = [&](Stage&, Character&, ReactiveReflectionAreaEffectObject&) { ++hits; },
                    .OnFinished = [&](Stage&, ReactiveReflectionAreaEffectObject&) { ++finishes; },
                    .OnReflected = [&](Stage&, ReactiveReflectionAreaEffectObject&, Vec2 n) { normals.push_back(n); }});
    RunFor(3);
    // Calling front() on an empty vector is undefined, so the test has to stop here if no bounce
    // was reported.
    ASSERT_FALSE(normals.empty());
    // The body is 1 unit from the right wall and meets it first; the reported normal points back
    // into the room.
    EXPECT_EQ(normals.front(), (Vec2{-1, 0}));
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(finishes, 0);
}

TEST_F(MovingBodiesTest, ATargetSeekingBodyPausesToAimThenDashes) {
    PlayerCharacter& hero = SpawnHero({0, 8});
    TestMonster& boss = SpawnMonster({0, -9});
    MonsterBodyParameters body = Body(boss, {-5, 0}, {1, 0}, 2);
    body.Target = &hero;
    body.ObjectRadius = 0.2f;
    auto& seeker = CreateTargetDetectionReflectionAreaEffectObject(
        *TheStage,
        {.Body = body, .DetectionInterval = 0.2f, .DetectionDelay = 0.3f, .BoostSpeed = 9, .SpeedReturnRate = 10});
    // The body flies for 0.2 s and then pauses for 0.3 s, so 0.35 s falls inside the pause.
    RunFor(0.35f);
    EXPECT_TRUE(seeker.IsDetecting());
    const Vec2 paused = seeker.Position();
    Step();
    // Exact equality is meant: a pausing body does not drift, though its direction has already
    // swung from level towards the hero above.
    EXPECT_EQ(seeker.Position(), paused);
    EXPECT_GT(seeker.MovingDirection().Y, 0.5f);
    // This brings the clock to about 0.57 s, past the end of the pause near 0.5 s and early enough
    // for the boost to still show over the base speed of 2.
    RunFor(0.2f);
    EXPECT_FALSE(seeker.IsDetecting());
    EXPECT_GT(seeker.MovingSpeed(), 2);
}

}  // namespace
}  // namespace Vexel
