// Riders: what fired bodies fire in their turn, long after the skill, and rings of bodies from a start distance.
#include <gtest/gtest.h>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossKitFixture.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"

namespace Vexel {
namespace {

void BouncerWithARider(BossSkill& skill) {
    static constexpr Reflecting Bouncer{
        .Type = AreaEffectType::GrimwaldReflectionObject, .Radius = 0.4f, .Speed = 1, .LifeTime = 2};
    static constexpr Straight Spark{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& body = Fire(now, Bouncer, now.Center(), {1, 0}, 1);
    RideEvery(now, body, {.First = skill.Start(), .Duration = 1.5f, .Period = 0.5f}, [](Cast& cast, Vec2 at) {
        Fire(cast, Spark, at, {0, 1}, 1);
    });
}

TEST_F(BossKitTest, ARiderFiresFromItsBodyLongAfterTheSkillEndedAndStopsWithIt) {
    static const SkillDefinition skill{"Rider", BouncerWithARider};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(0.7f);
    EXPECT_TRUE(boss.Action().IsIdle());
    EXPECT_EQ(TheStage->AliveProjectileCount(), 2);  // at the start and half a second on
    Seconds(2);
    // Four in all: the period's sum reaches the duration's end, which counts.
    EXPECT_EQ(TheStage->AliveProjectileCount(), 4);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
}

// A multi-hit ball of a second's life that rings a spark every half second of it: the ring due as it ends falls with
// it, as the lightning ball's, the hammer's and the stone's do.
void RingsOverABallsLife(BossSkill& skill) {
    static constexpr BouncingMultiHit Ball{
        .Body = "Stages/Projectiles/LightningBall2Radius1_5", .Radius = 1.5f, .Speed = 1, .LifeTime = 1};
    static constexpr Straight Spark{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& ball = Fire(now, Ball, now.Center(), {1, 0}, 1);
    RideEvery(now, ball, {.First = now.Now, .Duration = Ball.LifeTime, .Period = 0.5f}, [](Cast& cast, Vec2 at) {
        Fire(cast, Spark, at, {0, 1}, 1);
    });
}

TEST_F(BossKitTest, ARingDueAsItsBallsLifeEndsFallsWithTheBall) {
    static const SkillDefinition skill{"LastRing", RingsOverABallsLife};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(2);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 2);  // at 0 and 0.5 s
}

void ShotWithARider(BossSkill& skill) {
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 2};
    static constexpr Straight Spark{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& ball = Fire(now, Ball, now.Center(), {1, 0}, 1);
    RideEvery(now, ball, {.First = skill.Start(), .Duration = 5, .Period = 0.5f}, [](Cast& cast, Vec2 at) {
        Fire(cast, Spark, at, {0, 1}, 1);
    });
}

TEST_F(BossKitTest, AShotsRiderFiresFromWhereTheShotIsUntilTheShotIsSpent) {
    static const SkillDefinition skill{"ShotRider", ShotWithARider};
    Monster& boss = SpawnBoss(Golem());
    const Vec2 from = boss.CenterPos();
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.1f);
    // The ball and the sparks of its first three periods, at 0, 0.5 and 1 s; the first two from where the ball was
    // then, risen since at a unit a second.
    EXPECT_EQ(TheStage->AliveProjectileCount(), 4);
    for (const float x : {0.0f, 1.0f})
        EXPECT_EQ(ShotsWithin(from + Vec2{x, 1.1f - x / 2}, 0.2f).size(), 1u) << x;
    // The ball flies its 50 units in 25 s, far past the rider's 5 s: ten periods and the end, then no more.
    Seconds(6);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 12);
}

// Where each bullet of the ring stood as it was handed on.
std::vector<Vec2> RingBullets;

// Four weaving bullets, the first to the left, each leaving 3 units out from the boss's centre.
void FourWeavingBullets(BossSkill& skill) {
    static constexpr Wave Bullet{
        .Flight = {.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 2},
        .Frequency = 4,
        .Amplitude = 0.5f};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    Fire(now, {.Bullet = Bullet, .Shape = {.Count = 4, .Offset = 90}, .StartDistance = 3}, now.Center(), 1,
         [](ProjectileObject& bullet) { RingBullets.push_back(bullet.Position()); });
}

TEST_F(BossKitTest, ARingOfWeavingBulletsLeavesInTheRingsOrderFromItsStartDistance) {
    static const SkillDefinition skill{"WeavingRing", FourWeavingBullets};
    RingBullets.clear();
    Monster& boss = SpawnBoss(Golem());
    const Vec2 centre = boss.CenterPos();
    StartBossSkill(*TheStage, boss, Hero, skill);
    const Vec2 expected[] = {{-3, 0}, {0, -3}, {3, 0}, {0, 3}};
    ASSERT_EQ(RingBullets.size(), std::size(expected));
    for (std::size_t i = 0; i < RingBullets.size(); ++i) {
        EXPECT_NEAR(RingBullets[i].X, centre.X + expected[i].X, 0.001f) << i;
        EXPECT_NEAR(RingBullets[i].Y, centre.Y + expected[i].Y, 0.001f) << i;
    }
    Seconds(0.1f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 4);
}

// A bouncer that drops a ball every half second; each ball, a fifth of a second later, fires a spark from where it
// has got to: riders two deep, both long after the skill.
void RidersTwoDeep(BossSkill& skill) {
    static constexpr Reflecting Bouncer{
        .Type = AreaEffectType::GrimwaldReflectionObject, .Radius = 0.4f, .Speed = 0.5f, .LifeTime = 3};
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 2};
    static constexpr Straight Spark{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& bouncer = Fire(now, Bouncer, now.Center(), {1, 0}, 1);
    RideEvery(now, bouncer, {.First = skill.Start(), .Duration = 1, .Period = 0.5f}, [](Cast& cast, Vec2 at) {
        auto& ball = Fire(cast, Ball, at, {0, 1}, 1);
        RideAt(cast, ball, cast.Now + 0.2f, [](Cast& riding, Vec2 from) { Fire(riding, Spark, from, {-1, 0}, 1); });
    });
}

TEST_F(BossKitTest, ARidersBodyCarriesRidersOfItsOwnThatFireFromWhereThatBodyHasGot) {
    static const SkillDefinition skill{"TwoDeep", RidersTwoDeep};
    Monster& boss = SpawnBoss(Golem());
    const Vec2 from = boss.CenterPos();
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.7f);
    // Balls at 0, 0.5 and 1 s (the end counts), each with its spark 0.2 s on.
    EXPECT_EQ(TheStage->AliveProjectileCount(), 6);
    // The first ball left the bouncer's start a frame in and had risen some 0.4 when its spark left it; the spark
    // has flown left since, a unit a second.
    const float sparkAge = 1.7f - 0.02f - 0.2f - 0.02f;
    EXPECT_EQ(ShotsWithin(from + Vec2{0.01f - sparkAge, 0.44f}, 0.15f).size(), 1u);
    EXPECT_TRUE(boss.Action().IsIdle());
}

// A ball that counts its riders' runs: a fixed count, or a periodic rider whose end is one moment more.
void CountedRiders(BossSkill& skill) {
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& ball = Fire(now, Ball, now.Center(), {1, 0}, 1);
    RideTimes(now, ball, {.First = skill.Start(), .Count = 2, .Period = 0.5f},
              [](Cast&, Vec2, int index) { Note(Format("times {0}", index)); });
    RideEvery(now, ball, {.First = skill.Start(), .Duration = 1, .Period = 0.5f}, [](Cast&, Vec2) { Note("every"); });
}

TEST_F(BossKitTest, ACountedRiderRunsItsCountWhereAPeriodicOneAlsoRunsAtItsEnd) {
    static const SkillDefinition skill{"Counted", CountedRiders};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(2);
    EXPECT_EQ(Journal, (std::vector<std::string>{"times 0", "every", "times 1", "every", "every"}));
}

}  // namespace
}  // namespace Vexel
