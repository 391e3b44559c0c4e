/*
 * Runs monster projectiles, thrown potions and poison puddles on a test stage and checks how they
 * move, hit, end and return to their pool. The stage tests spawn characters, create a body through
 * its family's creator function, advance the game clock with Step or RunFor, then compare HP,
 * positions and the pool's alive and idle counts. References to a body are still read after it has
 * ended, which works because an ended body goes idle in the pool under its key. The wall rule is
 * tested apart from this, directly on plain vectors with no stage.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/MonsterBodyPieces.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

using MonsterBodies::ReflectInside;

class MonsterBodiesTest : public MonsterBodiesFixture {};

TEST(MonsterBodyWallRule, MirrorsOffOneWallAFrameInTheOrderLeftRightTopBottom) {
    const Rect rect{0, 0, 10, 10};
    // ClampedTo and Reflected are what a single call must leave behind, so a rule that dealt with
    // both walls of a corner at once would fail the fifth row.
    struct Case {
        Vec2 Position, Direction, ClampedTo, Reflected;
    };
    // The rectangle spans 0 to 10 both ways, so a start at -1 or 11 is one unit outside a wall.
    const Case cases[] = {
        {{-1, 5}, {-1, 0}, {0, 5}, {1, 0}},
        {{11, 5}, {1, 0}, {10, 5}, {-1, 0}},
        {{5, 11}, {0, 1}, {5, 10}, {0, -1}},
        {{5, -1}, {0, -1}, {5, 0}, {0, 1}},
        // A corner: the side wall this frame, the top wall the next.
        {{11, 11}, Vec2{1, 1}.Normalized(), {10, 11}, Vec2{-1, 1}.Normalized()},
        // Already pointing inwards: turned outwards, whatever way it pointed.
        {{-1, 5}, {1, 0}, {0, 5}, {-1, 0}},
    };
    for (const Case& c : cases) {
        // ReflectInside corrects both values in place and returns whether it met a wall, so it
        // works on copies and the table row keeps its input.
        Vec2 position = c.Position, direction = c.Direction;
        EXPECT_TRUE(ReflectInside(rect, position, direction));
        EXPECT_NEAR(position.X, c.ClampedTo.X, 1e-5f);
        EXPECT_NEAR(position.Y, c.ClampedTo.Y, 1e-5f);
        EXPECT_NEAR(direction.X, c.Reflected.X, 1e-5f);
        EXPECT_NEAR(direction.Y, c.Reflected.Y, 1e-5f);
    }
    // With no wall met, the return value must be false, which lets a caller tell a bounce from a
    // plain frame.
    Vec2 inside{5, 5}, direction{1, 0};
    EXPECT_FALSE(ReflectInside(rect, inside, direction));
    // On the edge is still inside.
    Vec2 edge{10, 10};
    EXPECT_FALSE(ReflectInside(rect, edge, direction));
}

// At 6 units a second the body needs about 0.33 s for the 2 units from 18 to the wall at 20, so
// after 0.6 s it has bounced once and is on its way back.
TEST_F(MonsterBodiesTest, ABodyBouncesInsideItsRectangleAndFacesItsWay) {
    SpawnHero({0, 15});
    TestMonster& boss = SpawnMonster({10, 10});
    ReflectionBodyParameters shot = Shot(boss, {18, 0}, {1, 0}, 6);
    ReflectionAreaEffectObject& body = CreateReflectionAreaEffectObject(*TheStage, shot);
    ASSERT_NE(body.BodyImage(), nullptr);
    EXPECT_NEAR(body.BodyImage()->Rotation(), 0, 1e-3f);
    RunFor(0.6f);
    EXPECT_NEAR(body.MovingDirection().X, -1, 1e-5f);
    EXPECT_LE(body.Position().X, 20);
    // Facing left is a half turn that may be reported as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(body.BodyImage()->Rotation()), 180, 1e-3f);
    EXPECT_TRUE(body.IsAlive());
}

// The wall is 0.5 away and is met after about 0.08 s, so nearly all of the spin comes after the
// bounce. A picture turned to face its new direction would jump by half a turn and miss the
// expected angle.
TEST_F(MonsterBodiesTest, ASpinningBodyKeepsSpinningThroughABounce) {
    TestMonster& boss = SpawnMonster({10, 10});
    ReflectionBodyParameters shot = Shot(boss, {19.5f, 0}, {1, 0}, 6);
    shot.RotatingSpeed = 90;
    ReflectionAreaEffectObject& body = CreateReflectionAreaEffectObject(*TheStage, shot);
    // The spin is worked out from the time the clock really advanced, since RunFor moves on in
    // frames. Half a second at 90 degrees a second gives about 45, and the tolerance of 3 degrees
    // stands for a thirtieth of a second.
    const float start = GameTime::Now();
    RunFor(0.5f);
    const float spun = 90 * (GameTime::Now() - start);
    EXPECT_NEAR(body.MovingDirection().X, -1, 1e-5f);
    EXPECT_NEAR(body.BodyImage()->Rotation(), spun, 3);
}

// The hero is 3 units off and the body covers 5 in the 0.5 s it is given, so it must have met him
// by then. An alive count of 0 with one idle body shows that it ended and went back to the pool.
TEST_F(MonsterBodiesTest, ABodyHitsOnlyTheFirstHeroItMeetsAndEndsEvenOnADodge) {
    PlayerCharacter& hero = SpawnHero({3, 0});
    TestMonster& boss = SpawnMonster({-10, 10});
    const float hp = hero.CurrentHP();
    CreateReflectionAreaEffectObject(*TheStage, Shot(boss, {0, 0}, {1, 0}, 10));
    RunFor(0.5f);
    EXPECT_LT(hero.CurrentHP(), hp);
    EXPECT_EQ(CountAlive(AreaEffectType::LavaReflectionObject), 0);
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::LavaReflectionObject), 1);

    // An invincible hero still breaks the body.
    hero.RecoverHP(*TheStage, hero.MaxHP());
    // HP was filled up first, so that comparing it with the maximum below proves the second body
    // did no damage.
    CreateReflectionAreaEffectObject(*TheStage, Shot(boss, {0, 0}, {1, 0}, 10));
    hero.SetImmuneToHit();
    RunFor(0.5f);
    EXPECT_EQ(hero.CurrentHP(), hero.MaxHP());
    EXPECT_EQ(CountAlive(AreaEffectType::LavaReflectionObject), 0);
}

// At 400 units a second the 6 units to the hero take 0.015 s. With a radius of 0.1 the body could
// be short of him in one frame and past him in the next, so the hit has to come from the path
// between the two positions.
TEST_F(MonsterBodiesTest, AFastBodyCannotSkipTheHeroBetweenFrames) {
    PlayerCharacter& hero = SpawnHero({6, 0});
    TestMonster& boss = SpawnMonster({-10, 10});
    const float hp = hero.CurrentHP();
    // Far more than the hero's width each frame.
    ReflectionBodyParameters shot = Shot(boss, {0, 0}, {1, 0}, 400);
    shot.ObjectRadius = 0.1f;
    CreateReflectionAreaEffectObject(*TheStage, shot);
    Step(3);
    EXPECT_LT(hero.CurrentHP(), hp);
}

// Its own side's hit boxes fill the overlap however many there are, so a shot fired in a crowd still finds the hero
// standing in it.
TEST_F(MonsterBodiesTest, ABodyInTheThickOfACrowdStillHitsTheHeroAmongIt) {
    // Twenty monsters at steps of 18 degrees close a full circle of radius 1.5 around the shot's
    // start. The hero at distance 2 is spawned after them and lies within the shot's radius of 3,
    // as they do.
    TestMonster& boss = SpawnMonster({-10, 10});
    for (int i = 0; i < 20; ++i)
        SpawnMonster(Vec2::FromAngle(18.0f * static_cast<float>(i)) * 1.5f);
    PlayerCharacter& hero = SpawnHero({2, 0});
    Step();
    const float hp = hero.CurrentHP();
    // Moving away from the hero, so only the overlap can find it.
    ReflectionBodyParameters shot = Shot(boss, {0, 0}, {-1, 0}, 0.1f);
    shot.ObjectRadius = 3;
    CreateReflectionAreaEffectObject(*TheStage, shot);
    Step(2);
    EXPECT_LT(hero.CurrentHP(), hp);
}

// The owner is killed by one huge hit right after the shot. At 0.5 s the body must still fly, and
// at 1.1 s its lifetime of 1 s has ended it.
TEST_F(MonsterBodiesTest, ABodyOutlivesItsOwnerAndEndsWithItsLifetime) {
    TestMonster& boss = SpawnMonster({10, 10});
    ReflectionBodyParameters shot = Shot(boss, {0, 0}, {0, 1}, 1);
    shot.LifeTime = 1;
    ReflectionAreaEffectObject& body = CreateReflectionAreaEffectObject(*TheStage, shot);
    boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {});
    RunFor(0.5f);
    EXPECT_TRUE(body.IsAlive());
    RunFor(0.6f);
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::LavaReflectionObject), 1);
    // A tween left running on a pooled node would go on changing it during its next use.
    EXPECT_FALSE(Engine::Tweens::IsTweening(body.GetNode()));
}

// Giving a picture path puts the body under the ReflectionObject key, while the shots without one
// in the other tests are counted under LavaReflectionObject. The picture is a child of the body's
// node and is gone once the body is idle.
TEST_F(MonsterBodiesTest, AGenericBodyCarriesItsCallersPictureForOneUse) {
    TestMonster& boss = SpawnMonster({10, 10});
    ReflectionBodyParameters shot = Shot(boss, {0, 0}, {0, 1}, 1);
    shot.LifeTime = 0.2f;
    shot.BodyImagePath = "Stages/Projectiles/Fire_Radius1";
    ReflectionAreaEffectObject& body = CreateReflectionAreaEffectObject(*TheStage, shot);
    EXPECT_EQ(body.PoolKey(), AreaEffectType::ReflectionObject);
    ASSERT_NE(body.BodyImage(), nullptr);
    EXPECT_EQ(body.BodyImage()->Parent(), &body.GetNode());
    RunFor(0.4f);
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::ReflectionObject), 1);
    EXPECT_EQ(body.BodyImage(), nullptr);

    // Reused, it is a new body with a new picture.
    shot.BodyImagePath = "Stages/Projectiles/Dark_Radius1";
    shot.StartPosition = {2, 2};
    ReflectionAreaEffectObject& again = CreateReflectionAreaEffectObject(*TheStage, shot);
    // The pool held one idle body of this key, so the second request gets the same object back and
    // both references name it.
    EXPECT_EQ(&again, &body);
    EXPECT_TRUE(again.IsAlive());
    ASSERT_NE(again.BodyImage(), nullptr);
    EXPECT_EQ(again.Position(), (Vec2{2, 2}));
}

TEST_F(MonsterBodiesTest, AUseThatFindsAPictureStillAttachedWarnsInTheWordsOfItsFamily) {
    TestMonster& boss = SpawnMonster({10, 10});
    constexpr const char* Picture = "Stages/Projectiles/Fire_Radius1";
    const ReflectionBodyParameters body{
        .Owner = &boss, .ObjectRadius = 0.5f, .MovingSpeed = 1, .LifeTime = 5, .BodyImagePath = Picture};
    const SpinMoveParameters spinner{.Owner = &boss, .LifeTime = 5, .AttackRadius = 0.4f, .BodyPath = Picture};
    struct Case {
        const char* Name;
        // Makes the body, then initialises it again while its picture is still on it.
        std::function<MovingMonsterBody&()> MakeTwice;
        // The whole list is compared, so a missing, repeated or additional warning fails the case.
        std::vector<std::string> Warnings;
        // Children expected on the node after the second Initialize. Two means that the new
        // picture was added beside the old one, one that the old picture was kept.
        int Pictures;
    };
    // The two texts differ in the name they open with: the bouncing body says _bodyImage, the
    // homing and spinning ones say _body.
    const std::vector<std::string> bodyImage{
        "_bodyImage가 이미 생성되어있는데 또 구현하려 합니다. 로직이 잘못되었습니다. 확인이 필요합니다."};
    const std::vector<std::string> bodyOnly{
        "_body 이미 생성되어있는데 또 구현하려 합니다. 로직이 잘못되었습니다. 확인이 필요합니다."};
    const Case cases[] = {
        {"bouncing body",
         [&]() -> MovingMonsterBody& {
             auto& made = CreateReflectionAreaEffectObject(*TheStage, body);
             made.Initialize(body);
             return made;
         },
         bodyImage, 2},
        {"homing shot",
         [&]() -> MovingMonsterBody& {
             auto& made = CreateHomingProjectileAreaEffectObject(*TheStage, {.Body = body});
             made.Initialize({.Body = body});
             return made;
         },
         bodyOnly, 2},
        {"homing splitter",
         [&]() -> MovingMonsterBody& {
             auto& made = CreateHomingSplitObject(*TheStage, {.Body = body});
             made.Initialize({.Body = body});
             return made;
         },
         bodyOnly, 2},
        {"spinner",
         [&]() -> MovingMonsterBody& {
             auto& made = CreateSpinMoveObject(*TheStage, spinner);
             made.Initialize(spinner);
             return made;
         },
         bodyOnly, 2},
        {"multi-hit spinner",
         [&]() -> MovingMonsterBody& {
             auto& made = CreateSpinMoveMultiHitObject(*TheStage, spinner);
             made.Initialize(spinner);
             return made;
         },
         bodyOnly, 2},
        // The boss's blade flies on with the picture it has.
        {"spin blade",
         [&]() -> MovingMonsterBody& {
             auto& made = CreateMonsterInfinitySpinBladeObject(*TheStage, spinner);
             made.Initialize(spinner);
             return made;
         },
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Lines logged by the previous case would otherwise be counted against this one.
        Logger.Clear();
        MovingMonsterBody& made = c.MakeTwice();
        EXPECT_EQ(Logger.Lines(LogLevel::Warn), c.Warnings);
        EXPECT_EQ(made.GetNode().ChildCount(), c.Pictures);
    }
}

// Four ticks of 0.25 s fit into the lifetime of 1 s, so one hit more or less fails the count. The
// further 0.3 s leaves time for the fade before the puddle has to be idle.
TEST_F(MonsterBodiesTest, APuddleHurtsOnceATickAndFadesAfterItsLifetime) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& monster = SpawnMonster({10, 10});
    const float hp = hero.CurrentHP();
    std::vector<float> damages;
    TheStage->OnDamage = [&](float damage, AllianceType side) {
        if (side == AllianceType::Players)
            damages.push_back(damage);
    };
    PoisonousAreaEffectObject& puddle = CreatePoisonousAreaEffect(
        *TheStage,
        {.Owner = &monster, .Position = {0.5f, 0}, .LifeTime = 1, .TickPeriod = 0.25f, .Damage = 3, .Radius = 1});
    EXPECT_EQ(puddle.Center(), (Vec2{0.5f, 0}));
    RunFor(0.99f);
    EXPECT_EQ(damages.size(), 4u);
    EXPECT_LT(hero.CurrentHP(), hp);
    RunFor(0.3f);
    EXPECT_FALSE(puddle.IsAlive());
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::PoisonousArea), 1);
}

TEST_F(MonsterBodiesTest, APuddleAtArmsLengthDoesNotHurt) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& monster = SpawnMonster({10, 10});
    const float hp = hero.CurrentHP();
    // The hit box reaches into it, the hero's position does not.
    CreatePoisonousAreaEffect(
        *TheStage,
        {.Owner = &monster, .Position = {1.1f, 0}, .LifeTime = 1, .TickPeriod = 0.25f, .Damage = 3, .Radius = 1});
    RunFor(0.5f);
    EXPECT_EQ(hero.CurrentHP(), hp);
}

// Both puddles would last 10 s and the test takes about 1.1 s, so a puddle that goes can only have
// been dispelled.
TEST_F(MonsterBodiesTest, ADispelWaitsForThePuddleToAppearAndNeverTouchesABosssPuddle) {
    TestMonster& monster = SpawnMonster({10, 10});
    TestMonster& boss = SpawnMonster({-10, 10});
    // This second Initialize, with true as its last argument, is what sets the boss apart from the
    // other monster.
    boss.Initialize({.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1}, true);
    PoisonousAreaEffectObject& puddle = CreatePoisonousAreaEffect(
        *TheStage,
        {.Owner = &monster, .Position = {5, 5}, .LifeTime = 10, .TickPeriod = 0.25f, .Damage = 3, .Radius = 1});
    PoisonousAreaEffectObject& bossPuddle = CreatePoisonousAreaEffect(
        *TheStage,
        {.Owner = &boss, .Position = {-5, 5}, .LifeTime = 10, .TickPeriod = 0.25f, .Damage = 3, .Radius = 1});
    Step();
    ASSERT_TRUE(puddle.IsAppearing());
    // This call comes during the appearance and must not remove the puddle within 0.3 s, the same
    // time that is enough for the dispel further down.
    puddle.TryDisappear();
    RunFor(0.3f);
    EXPECT_TRUE(puddle.IsAlive());
    RunFor(0.5f);
    ASSERT_FALSE(puddle.IsAppearing());
    puddle.TryDisappear();
    bossPuddle.TryDisappear();
    RunFor(0.3f);
    EXPECT_FALSE(puddle.IsAlive());
    EXPECT_TRUE(bossPuddle.IsAlive());
}

// Hit and expiry both break a bottle, so when they fall into one frame the puddle must not be made
// twice.
TEST_F(MonsterBodiesTest, ABottleThatHitsAsItExpiresLeavesOnePuddle) {
    PlayerCharacter& hero = SpawnHero({3, 0});
    TestMonster& boss = SpawnMonster({-10, 10});
    const float hp = hero.CurrentHP();
    // Its first frame is both its hit and the end of its lifetime.
    CreateBeggarKingReflectionPoisonousAreaEffectObject(*TheStage, Bottle(boss, {3, 0}, 1, 0.001f));
    Step(2);
    EXPECT_LT(hero.CurrentHP(), hp);
    EXPECT_EQ(CountAlive(AreaEffectType::PoisonousArea), 1);
}

// Two units a second for 0.5 s puts the break at x = 1. The tolerance of 0.1 allows for 0.05 s of
// flight.
TEST_F(MonsterBodiesTest, ABottleThatHitsNobodyBreaksWhereItsLifetimeEnds) {
    TestMonster& boss = SpawnMonster({-10, 10});
    CreateBeggarKingReflectionPoisonousAreaEffectObject(*TheStage, Bottle(boss, {0, -15}, 2, 0.5f));
    RunFor(0.7f);
    // Has to stop the test on failure, because with nothing alive the visitor below would check
    // nothing and pass.
    ASSERT_EQ(CountAlive(AreaEffectType::PoisonousArea), 1);
    TheStage->ForAllAliveAreaEffects([](IStageAreaEffect& effect) {
        EXPECT_NEAR(effect.Position().X, 1, 0.1f);
        EXPECT_NEAR(effect.Position().Y, -15, 1e-4f);
        return true;
    });
}

// The wait of 0.3 s is bracketed: the ball is there at 0.2 s and gone at 0.4 s, when the puddle,
// lasting 2 s, is still on the ground.
TEST_F(MonsterBodiesTest, AThrownBallLandsOnItsMarkAfterItsWaitAndLeavesAPuddleThere) {
    TestMonster& boss = SpawnMonster({-10, 10});
    // Taken as a baseline, so that the check below counts just the indicator added by the ball.
    const int warnings = TheStage->Extension<AreaIndicatorManager>().AliveCount();
    // Thrown onto its own start: no flight time, it lands as soon as the wait is over.
    auto& ball = CreatePoisonBall(*TheStage, {.Owner = &boss,
                                              .StartPosition = {3, 3},
                                              .EndPosition = {3, 3},
                                              .WaitTime = 0.3f,
                                              .AttackRadius = 1.5f,
                                              .Damage = 1,
                                              .AttackDuration = 2});
    EXPECT_EQ(TheStage->Extension<AreaIndicatorManager>().AliveCount(), warnings + 1);
    RunFor(0.2f);
    EXPECT_TRUE(ball.IsAlive());
    RunFor(0.2f);
    EXPECT_FALSE(ball.IsAlive());
    ASSERT_EQ(CountAlive(AreaEffectType::PoisonousArea), 1);
    TheStage->ForAllAliveAreaEffects([](IStageAreaEffect& effect) {
        EXPECT_EQ(effect.Position(), (Vec2{3, 3}));
        return true;
    });
}

}  // namespace
}  // namespace Vexel
