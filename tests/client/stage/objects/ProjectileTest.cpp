/*
 * Follows shots from firing to their return to the pool: flight, hits, splitting, fading, steering
 * and reuse. HeroShot builds a common setup that a test adjusts before Fire or another factory
 * turns it into a shot. Whole-stage tests advance with Step and RunFor, so pooling and collisions
 * take part, while motion tests call UpdateLogic with chosen time steps to get exact positions. A
 * finished shot is handed out again for the next one with the same body, so several tests check
 * that hits, callbacks, alpha, trail and scale of the old use are gone.
 */
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/objects/projectiles/ProjectilePool.h"
#include "client/stage/support/StageTest.h"
#include "engine/animation/Rig.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

// Shots with this body come from and return to the same pool, and the last part of the path
// becomes the name of their node.
constexpr const char* Body = "Stages/Projectiles/TestProjectileRadius0_5";

class ProjectileTest : public StageTest {
protected:
    // A hero's shot from the point, flying right.
    ProjectileObject& Fire(Vec2 from, ProjectileSetup setup) {
        return CreateProjectile(*TheStage,
                                {.BodyResourcePath = Body, .SpawnPosition = from, .Setup = std::move(setup)});
    }
    // At speed 10 and a range of 20 the shot lasts 2 s. With a range of 1, as some tests set, it
    // lasts 0.1 s.
    static ProjectileSetup HeroShot(int hitChances, int splitCount = 0) {
        return {.Alliance = AllianceType::Players,
                .BaseDamage = 10,
                .Direction = {1, 0},
                .Speed = 10,
                .CollidingRadius = 0.3f,
                .AliveDistance = 20,
                .HitChances = hitChances,
                .SplitCount = splitCount};
    }
    std::vector<ProjectileObject*> AliveShots(AllianceType alliance = AllianceType::Players) {
        std::vector<IStageProjectile*> found;
        // The area reaches 100 units around the origin, far beyond where these tests fire. Shots
        // that have not started flying yet are not found.
        TheStage->FindAliveProjectilesInArea(alliance, CircularTargetArea({0, 0}, 100), found);
        std::vector<ProjectileObject*> shots;
        for (IStageProjectile* projectile : found)
            shots.push_back(dynamic_cast<ProjectileObject*>(projectile));
        return shots;
    }
    // Works only for a body with a sprite renderer, as the component is used without a check.
    static float Opacity(const ProjectileObject& shot) {
        return shot.ProjectileBody().Body().FindComponent<Engine::SpriteRenderer>()->Alpha();
    }
};

TEST_F(ProjectileTest, APiercingShotHitsEachEnemyOnceAlongItsWay) {
    std::vector<TestMonster*> lined;
    for (float x : {2.f, 4.f, 6.f})
        lined.push_back(&SpawnMonster({x, 0}, {.MaxHP = 100, .KnockBackResistance = 1}));
    Step();
    // Five chances for three enemies: two are left over, so the shot ends by its range after 2 s.
    // It overlaps each enemy for several frames, yet each loses just 10.
    Fire({0, 0}, HeroShot(5));
    RunFor(2.5f);
    for (TestMonster* monster : lined)
        EXPECT_FLOAT_EQ(monster->CurrentHP(), 90) << monster->Pos().X;
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
}

TEST_F(ProjectileTest, SpendsOneChanceOnEachOverlappingEnemyAndStaysPutWhileHitting) {
    for (int i = 0; i < 3; ++i)
        SpawnMonster({0.2f, 0}, {.MaxHP = 100, .KnockBackResistance = 1});
    Step();
    std::vector<bool> finished;
    ProjectileSetup setup = HeroShot(3);
    setup.OnFinished = [&](Stage&, ProjectileObject& shot, bool isHit) {
        finished.push_back(isHit);
        // All three hits fall in the first frame, and the shot must finish where it was fired,
        // without having moved on first.
        EXPECT_EQ(shot.GetNode().Position(), (Vec2{0, 0}));
    };
    Fire({0, 0}, setup);
    Step();
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
}

TEST_F(ProjectileTest, SplitsIntoAFanOnItsFirstCountedOverlapHitAndEnds) {
    SpawnMonster({0.2f, 0}, {.MaxHP = 1000, .KnockBackResistance = 1});
    Step();
    std::vector<bool> finished;
    // There are two chances and one enemy, so the shot ends through the split and not by using up
    // its chances.
    ProjectileSetup setup = HeroShot(2, 3);
    setup.OnFinished = [&](Stage&, ProjectileObject&, bool isHit) { finished.push_back(isHit); };
    ProjectileObject& parent = Fire({0, 0}, setup);
    Step();
    EXPECT_EQ(finished, std::vector<bool>{false});  // a split ends it with no range left
    const std::vector<ProjectileObject*> pieces = AliveShots();
    ASSERT_EQ(pieces.size(), 0u);  // they fly from the next frame
    Step();
    const std::vector<ProjectileObject*> flying = AliveShots();
    ASSERT_EQ(flying.size(), 3u);
    // The pieces come as middle, right and left. {1, 0.75} has length 1.25, so the side directions
    // are {0.8, -0.6} and {0.8, 0.6}.
    const Vec2 expected[] = {{1, 0}, Vec2{1, -0.75f}.Normalized(), Vec2{1, 0.75f}.Normalized()};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(flying[i]->Direction().X, expected[i].X, 1e-5f) << i;
        EXPECT_NEAR(flying[i]->Direction().Y, expected[i].Y, 1e-5f) << i;
        EXPECT_EQ(flying[i]->GetNode().Name(), "TestProjectileRadius0_5");
    }
    // The parent may have been pooled and taken again as the first piece, so both outcomes are
    // accepted.
    EXPECT_TRUE(&parent == flying[0] || parent.IsInPool());
}

TEST_F(ProjectileTest, AHandlerThatRefusesCostsNothingAndTheEnemyMayBeHitLater) {
    TestMonster& monster = SpawnMonster({0.2f, 0}, {.MaxHP = 100, .KnockBackResistance = 1});
    Step();
    int asked = 0;
    bool accepts = false;
    ProjectileSetup setup = HeroShot(1);
    // Without speed the shot stays on the enemy, so the handler is asked again each frame.
    setup.Speed = 0;
    setup.OnHitCharacter = [&](Stage&, Character&, Vec2, ProjectileObject&) {
        ++asked;
        return accepts;
    };
    ProjectileObject& shot = Fire({0, 0}, setup);
    Step(2);
    EXPECT_GE(asked, 2);
    EXPECT_TRUE(shot.IsAlive());
    // A refusal uses no chance and does not mark the enemy as hit; otherwise the handler would not
    // be asked a second time.
    EXPECT_EQ(shot.LeftHitChances(), 1);
    accepts = true;
    Step();
    EXPECT_TRUE(shot.IsInPool());
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 100);  // the custom handler dealt nothing
}

TEST_F(ProjectileTest, FadesOverTheLastFifthOfASecondOfItsRange) {
    ProjectileSetup setup = HeroShot(1);
    setup.AliveDistance = 1;
    ProjectileObject& shot = Fire({0, 5}, setup);
    // A time step of 0 refreshes the alpha without moving the shot. Range 1 at speed 10 leaves 0.1
    // s, half of the 0.2 s fade, hence 0.5.
    shot.UpdateLogic(*TheStage, 0);
    EXPECT_FLOAT_EQ(Opacity(shot), 0.5f);
    shot.UpdateLogic(*TheStage, 0.05f);    // 0.05 s left after this frame's move
    EXPECT_FLOAT_EQ(Opacity(shot), 0.5f);  // faded before it moved
    shot.UpdateLogic(*TheStage, 0);
    // With 0.05 s left, 0.05 / 0.2 = 0.25.
    EXPECT_NEAR(Opacity(shot), 0.25f, 1e-5f);
}

// A fainter shot of the weak-effects option fades out from its own alpha, and the next use starts opaque.
TEST_F(ProjectileTest, AFainterShotFadesFromItsOwnAlphaAndItsNextUseIsOpaqueAgain) {
    ProjectileSetup setup = HeroShot(1);
    setup.AliveDistance = 1;
    ProjectileObject& shot = Fire({0, 5}, setup);
    shot.FadeBodyTo(Stage::WeakEffectAlpha);
    EXPECT_FLOAT_EQ(Opacity(shot), 0.35f);
    shot.UpdateLogic(*TheStage, 0);
    // The fade multiplies the shot's own alpha: 0.35 x 0.5 = 0.175. Writing the fade factor alone
    // would make a faint shot brighter.
    EXPECT_FLOAT_EQ(Opacity(shot), 0.35f * 0.5f);
    RunFor(0.5f);
    ASSERT_TRUE(shot.IsInPool());
    ProjectileObject& again = Fire({0, 5}, HeroShot(1));
    EXPECT_EQ(&again, &shot);
    again.UpdateLogic(*TheStage, 0);
    // The new shot has 2 s of flight ahead and is not yet fading, so anything below 1 would be
    // left from the previous use.
    EXPECT_FLOAT_EQ(Opacity(again), 1);
}

TEST_F(ProjectileTest, AWaveShotWeavesAboutItsLineAndFacesItsMove) {
    ProjectileSetup setup = HeroShot(1);
    setup.Speed = 1;
    ProjectileObject& shot =
        CreateWaveProjectile(*TheStage, {.BodyResourcePath = Body, .SpawnPosition = {0, 5}, .Setup = setup},
                             {.WaveFrequency = 4, .WaveAmplitude = 1});
    shot.UpdateLogic(*TheStage, 0.5f);
    shot.UpdateLogic(*TheStage, 0.5f);
    EXPECT_NEAR(shot.GetNode().Position().X, 1, 1e-5f);
    // The sideways offset follows a sine with a period of 4: its peak of 1 comes after 1 s and it
    // is back on the line after 2 s. The shot goes on along its line at speed 1 all the while.
    EXPECT_NEAR(shot.GetNode().Position().Y, 6, 1e-5f);
    shot.UpdateLogic(*TheStage, 0.5f);
    shot.UpdateLogic(*TheStage, 0.5f);
    EXPECT_NEAR(shot.GetNode().Position().X, 2, 1e-5f);
    EXPECT_NEAR(shot.GetNode().Position().Y, 5, 1e-5f);
    EXPECT_LT(shot.ProjectileBody().Body().Right().Y, 0);  // heading down towards the line
}

TEST_F(ProjectileTest, ACurvingShotTurnsTowardsItsTargetAndChangesPaceOnceNearlyOnIt) {
    ProjectileSetup setup = HeroShot(1);
    setup.Speed = 1;
    setup.AliveDistance = 100;
    // The target is so far up that its direction stays practically vertical: when the shot has
    // drifted 0.85 to the right, the error is below a thousandth of a radian.
    ProjectileObject& shot = CreateCurveProjectile(*TheStage, {.BodyResourcePath = Body, .Setup = setup},
                                                   {.TargetPosition = {0, 1000}, .RotateSpeed = 90});
    // The phase waits until the heading is within 30 degrees of the target, then sets the speed to
    // 2.
    shot.CurvedAddPhase(30, 2, 0);
    const auto frame = [&] {
        const Vec2 before = shot.GetNode().Position();
        shot.UpdateLogic(*TheStage, 0.5f);
        return shot.GetNode().Position() - before;
    };
    // The first frame flies the given way; each turns the next one by at most 45 degrees, counter-clockwise here.
    EXPECT_NEAR(frame().Y, 0, 1e-5f);
    const Vec2 second = frame();
    // Turning at 90 degrees a second for 0.5 s gives 45 degrees, so both parts of the move are
    // equal.
    EXPECT_NEAR(second.X, second.Y, 1e-5f);
    EXPECT_GT(second.Y, 0);
    // Under 30 degrees from the target the phase takes over, from the frame after.
    EXPECT_NEAR(frame().Magnitude(), 0.5f, 1e-5f);
    // The third move still covers 1 x 0.5 = 0.5 units; the new speed shows in the fourth, with 2 x
    // 0.5 = 1.
    EXPECT_FLOAT_EQ(shot.Speed(), 2);
    const Vec2 fourth = frame();
    EXPECT_NEAR(fourth.Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(fourth.X, 0, 1e-3f);
}

TEST_F(ProjectileTest, ACurvingShotThatWouldOverturnLocksOnAndNeverTurnsAgain) {
    ProjectileSetup setup = HeroShot(1);
    setup.AliveDistance = 30;
    // One frame of 0.1 s allows a turn of 100 degrees, more than the 90 to the target, so the shot
    // takes the target's direction exactly and keeps it. Of 20 frames at 1 unit each, one goes
    // right and 19 go up.
    ProjectileObject& shot = CreateCurveProjectile(*TheStage, {.BodyResourcePath = Body, .Setup = setup},
                                                   {.TargetPosition = {0, 10}, .RotateSpeed = 1000});
    for (int i = 0; i < 20; ++i)
        shot.UpdateLogic(*TheStage, 0.1f);
    // Right for one frame, then straight up past the target's side without turning back to it.
    EXPECT_NEAR(shot.GetNode().Position().X, 1, 1e-4f);
    EXPECT_NEAR(shot.GetNode().Position().Y, 19, 1e-3f);
    EXPECT_NEAR(shot.Direction().Y, 1, 1e-5f);
}

TEST_F(ProjectileTest, AReusedShotCarriesNothingOver) {
    TestMonster& monster = SpawnMonster({1, 0}, {.MaxHP = 100, .KnockBackResistance = 1});
    Step();
    int oldSteps = 0, finishes = 0;
    ProjectileSetup first = HeroShot(5);
    first.AliveDistance = 3;
    first.OnFinished = [&](Stage&, ProjectileObject&, bool) { ++finishes; };
    constexpr const char* Trailed = "Stages/Projectiles/LaserBallRadius0_7";
    ProjectileObject& shot = CreateProjectile(*TheStage, {.BodyResourcePath = Trailed, .Setup = first});
    // The action is due in 5 s but the shot ends after 0.3 s. The later 6 s run goes past that
    // moment, so an action kept through the pool would fire on the new shot.
    shot.AddOneOffSubAction(TheStage->Now() + 5, [&](const auto&) { ++oldSteps; });
    RunFor(0.6f);
    ASSERT_TRUE(shot.IsInPool());
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 90);

    ProjectileObject& again =
        CreateProjectile(*TheStage, {.BodyResourcePath = Trailed, .SpawnPosition = {0, 0}, .Setup = HeroShot(5)});
    EXPECT_EQ(&again, &shot);
    auto* trail = again.ProjectileBody().Body().FindComponentInChildren<Engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    // Trail points from the old flight would draw a streak from where that shot ended to the new
    // start.
    EXPECT_EQ(trail->PointCount(), 0);
    RunFor(6);
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 80);  // the same enemy is hit again by the new use
    EXPECT_EQ(oldSteps, 0);
    // The second setup has no handler, so a count of 2 would mean that the first one's was still
    // attached.
    EXPECT_EQ(finishes, 1);
}

// A shooter may shrink its shot or grow it in; whoever takes it next gets it at its own size, the growth stopped.
TEST_F(ProjectileTest, AShotPutBackWhileGrowingComesBackAtItsOwnSize) {
    ProjectileSetup shortShot = HeroShot(1);
    shortShot.AliveDistance = 3;
    ProjectileObject& shot = Fire({0, 0}, shortShot);
    shot.GetNode().SetLocalScale(0.7f);
    // The growth takes 1 s but the shot's range is used up after 0.3 s, so it is pooled in the
    // middle of the tween.
    Engine::Tweens::Scale(shot.GetNode(), 0.7f, 1).From(0);
    RunFor(0.5f);
    ASSERT_TRUE(shot.IsInPool());

    // This shot flies for 2 s, so it is still in use when the old growth would have ended.
    ProjectileObject& again = Fire({0, 0}, HeroShot(1));
    ASSERT_EQ(&again, &shot);
    EXPECT_FLOAT_EQ(again.GetNode().LocalScale().X, 1);
    RunFor(0.7f);  // past the end of the old growth
    EXPECT_FLOAT_EQ(again.GetNode().LocalScale().X, 1);
    EXPECT_FLOAT_EQ(again.GetNode().LocalScale().Y, 1);
}

TEST_F(ProjectileTest, AShotWhoseShooterLeftTheStageStillHitsWithoutAnAttacker) {
    PlayerCharacter& hero = SpawnHero({5, 0});
    TestMonster& shooter = SpawnMonster({0, 0}, {.MaxHP = 10, .AttackPower = 10});
    Step();
    ProjectileSetup setup{.Alliance = AllianceType::Monsters,
                          .Owner = &shooter,
                          .BaseDamage = 15,
                          .Direction = {1, 0},
                          .Speed = 2,
                          .CollidingRadius = 0.3f,
                          .AliveDistance = 20};
    ProjectileObject& shot =
        CreateProjectile(*TheStage, {.BodyResourcePath = Body, .SpawnPosition = {0.8f, 0}, .Setup = setup});
    Step();
    shooter.ForceKillSelf(*TheStage);
    // The gap of about 4 units takes roughly 2 s at speed 2, so the hit comes well after the
    // shooter's death.
    RunFor(3);
    EXPECT_TRUE(shooter.IsInPool());
    // The shooter is pooled and may become another monster, so the shot must let go of it; the
    // damage still comes from the shot's own setup.
    EXPECT_EQ(shot.Owner(), nullptr);
    EXPECT_LT(hero.CurrentHP(), hero.MaxHP());
    TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
}

TEST_F(ProjectileTest, ThePoolNamesABodyAfterItsTemplateAndRefusesABodyItCannotShow) {
    AddAssets("Test/Puff particle plus\n");
    // The asset exists but is of a kind for which the pool has no body, so taking it throws.
    EXPECT_THROW(TheStage->Extension<ProjectilePool>().TakeOneFromPool("Test/Puff"), NotImplementedException);
    ProjectileObject& a = Fire({0, 0}, HeroShot(1));
    ProjectileObject& b = Fire({0, 0}, HeroShot(1));
    EXPECT_EQ(a.GetNode().Name(), "TestProjectileRadius0_5");
    // Removal is only reserved here and carried out in the next step.
    TheStage->ReserveToRemoveProjectile(a);
    TheStage->ReserveToRemoveProjectile(b);
    Step();
    // The pool gives back the last shot returned first, so the second shot comes out before the
    // first.
    EXPECT_EQ(&Fire({0, 0}, HeroShot(1)), &b);
    EXPECT_EQ(&Fire({0, 0}, HeroShot(1)), &a);
}

TEST_F(ProjectileTest, AFanSpreadsEvenlyAboutItsCentre) {
    ProjectileSetup setup = HeroShot(1);
    setup.Direction = {0, 1};
    const auto fan = CreateMultipleProjectile(*TheStage, {.BodyResourcePath = Body, .Setup = setup}, 4, 120);
    // The step is 120 / 4 = 30 degrees and the first shot flies at 90 - 120 / 2 = 30, which gives
    // 30, 60, 90 and 120 in that order.
    const float expected[] = {30, 60, 90, 120};
    ASSERT_EQ(fan.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(fan[i]->Direction().Angle(), expected[i], 1e-3f) << i;
}

TEST_F(ProjectileTest, ASkeletalBodyDrawsLowerShotsInFrontAndStretchesAClipToItsTime) {
    AddAssets("Test/Bolt rig 🔥 motion=spin clip.cast=1.5\n");
    ProjectileObject& shot = CreateProjectile(
        *TheStage, {.BodyResourcePath = "Test/Bolt", .SpawnPosition = {0, 2.5f}, .Setup = HeroShot(1)});
    auto* body = dynamic_cast<ProjectileSkeletonAnimationBody*>(&shot.ProjectileBody());
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->Shadow().IsActive());
    body->UpdateLogic(0);
    // The order is -100 times the height: 2.5 gives -250 and -1.5 gives 150. A higher order is
    // drawn later and so in front.
    EXPECT_EQ(body->SortingOrder(), -250);
    shot.GetNode().SetPosition({0, -1.5f});
    body->UpdateLogic(0);
    EXPECT_EQ(body->SortingOrder(), 150);

    body->PlayAnimation(body->FindAnimation("cast"), false, 0.5f);
    // The clip lasts 1.5 s and has to fit into 0.5 s, so it plays at 1.5 / 0.5 = 3 times its
    // speed.
    EXPECT_FLOAT_EQ(body->SkeletonAnimation().GetCurrent(0)->TimeScale, 3);
    body->PlayAnimation(body->FindAnimation("cast"), body->FindAnimation("idle"), 0.5f, 1);
    body->UpdateLogic(0.5f);
    // Once the 0.5 s of the first clip are over, the skeleton's overall speed must be 1, so the
    // following idle clip is not hurried.
    EXPECT_FLOAT_EQ(body->SkeletonAnimation().TimeScale, 1);
}

}  // namespace
}  // namespace Vexel
