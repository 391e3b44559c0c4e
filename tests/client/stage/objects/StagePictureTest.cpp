// A moment of a stage drawn from its real objects and their stand-in art, for a person to look at.
#include "base/Random.h"
#include "client/foundation/CameraController.h"
#include "client/stage/objects/DamagePopups.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/support/StageTest.h"
#include "engine/platform/Host.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

// These tests check nothing about the looks themselves. Each sets up a scene, lets it run for a
// moment and keeps a picture, and skips itself when pictures are not being kept.
class StagePictureTest : public StageTest {};

TEST_F(StagePictureTest, AFightWithShotsWarningsAndPickupsReadsAtAGlance) {
    // The skip leaves the test body at once, so an ordinary run spawns and draws nothing.
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    // Makes sure the scene has a main camera before the world is captured.
    GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = SpawnHero({0, -4});
    // Kept by index because later calls need particular monsters: the third one starts the dash
    // warning and the first one takes the damage number.
    std::vector<TestMonster*> monsters;
    for (Vec2 at : {Vec2{-3, 2}, Vec2{3, 3}, Vec2{0, 5}})
        monsters.push_back(&SpawnMonster(at, {.MaxHP = 1000, .AttackPower = 10, .KnockBackResistance = 1}));
    Step();
    CreateSquareAttackRangeIndicator(*TheStage,
                                     {.Center = {-3, -1}, .Width = 2, .Height = 5, .Angle = 20, .Duration = 5});
    CreateCircularAttackRangeIndicator(*TheStage, {3, -1}, 1.5f, 5);
    // Attacker and hero were spawned 9 units apart on one vertical line, so the warning, 8 long,
    // points straight down the picture.
    CreateDashAttackRangeIndicator(*TheStage, *monsters[2], hero, {.Thickness = 1, .Distance = 8, .Duration = 5});
    // Centred on the spawn point of the second monster and opening straight down.
    TheStage->Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator({3, 3}, {0, -1}, 90, 3, 5);
    // A fan of three shots around straight down. At speed 2 each has gone about one unit by the
    // time of the picture, so they are still close together near their start.
    for (float angle : {-30.f, 0.f, 30.f})
        CreateProjectile(
            *TheStage,
            {.BodyResourcePath = "Stages/Projectiles/FireBall_Radius1",
             .SpawnPosition = {0, 4},
             .Setup = {
                 .Direction = Vec2::Down.Rotated(angle), .Speed = 2, .CollidingRadius = 0.5f, .AliveDistance = 20}});
    // The one shot on the players' side flies up against the others. At speed 3 it climbs 1.5
    // units in the half second, to about y = -1.
    CreateProjectile(*TheStage, {.BodyResourcePath = "Stages/Projectiles/LaserBallRadius0_7",
                                 .SpawnPosition = {0, -2.5f},
                                 .Setup = {.Alliance = AllianceType::Players,
                                           .Direction = {0, 1},
                                           .Speed = 3,
                                           .CollidingRadius = 0.35f,
                                           .AliveDistance = 20}});
    CreateExpObject(*TheStage, 50, {-4, -6});
    CreateExpObject(*TheStage, 900, {-3, -7});
    CreateGoldObject(*TheStage, 60, {4, -6});
    CreateSkillBoxObject(*TheStage, {2, -8});
    CreateItemBoxObject(*TheStage, {-1, -8});
    CreateEventRouletteTicketObject(*TheStage, {4.5f, -8.5f});
    TheStage->Extension<DamagePopupManager>().CreateDamagePopup(&hero, monsters[0]->CenterPos(), 57, {0, 0.05f}, true);
    // Half a second is a tenth of the warnings' 5 s, so all of them are still showing when the
    // picture is taken.
    RunFor(0.5f);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "stage-objects");
    TakeStageErrors();
}

// Shots that turn at different rates towards one mark: the faster turners lock onto it sooner and fly straight.
TEST_F(StagePictureTest, CurvingShotsBendTowardsTheirMarkAndStraightenOnceOnIt) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    SpawnHero({0, -8});
    const Vec2 mark{0, 6};
    // Lasts 10 s, far longer than the 1.4 s of shooting, so the mark is still there in the
    // picture.
    CreateCircularAttackRangeIndicator(*TheStage, mark, 0.8f, 10);
    // A shot of each rate every tenth of a second: together they draw each path.
    for (int i = 0; i < 14; ++i) {
        // All three rates share the start, the heading and the mark, so only the turning tells
        // their paths apart. They set out to the right while the mark lies about 63 degrees above
        // that heading.
        for (float rotateSpeed : {40.f, 80.f, 160.f})
            CreateCurveProjectile(
                *TheStage,
                {.BodyResourcePath = "Stages/Projectiles/LaserBallRadius0_7",
                 .SpawnPosition = {-5, -4},
                 .Setup = {.Direction = {1, 0}, .Speed = 5, .CollidingRadius = 0.35f, .AliveDistance = 30}},
                {.TargetPosition = mark, .RotateSpeed = rotateSpeed});
        // The pause inside the loop spaces the shots out; without it all shots of one rate would
        // lie on top of each other. At speed 5 neighbours are half a unit apart, and the oldest
        // has flown about 7 of the 11.2 units to the mark.
        RunFor(0.1f);
    }
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "curving-shots");
    TakeStageErrors();
}

// Drops of one spot merge into the gem of their sum; the magnet then pulls every gem to the hero at once.
TEST_F(StagePictureTest, MergedExperienceLiesInItsTierUntilAMagnetSweepsTheFloor) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    SpawnHero({0, -6});
    // The sums per spot are 50, 3 x 90 = 270, 5 x 200 = 1000 and 4 x 700 = 2800, so that the
    // merged gems differ widely in worth.
    const struct {
        Vec2 Spot;
        int Drops;
        std::int64_t Each;
    } spots[] = {{{-4, 6}, 1, 50}, {{-1, 6}, 3, 90}, {{2, 6}, 5, 200}, {{5, 6}, 4, 700}};
    for (const auto& spot : spots)
        for (int i = 0; i < spot.Drops; ++i)
            CreateExpObject(*TheStage, spot.Each, spot.Spot);
    // A fixed seed gives the same scatter on every run, so two pictures can be compared.
    Random random(7);
    for (int i = 0; i < 24; ++i)
        CreateExpObject(*TheStage, 5, {random.Range(-5.f, 5.f), random.Range(-1.f, 4.f)});
    CreateGemObject(*TheStage, 5, {-5, -2});
    // Gives the drops of each spot time to merge before the first picture.
    RunFor(0.2f);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "experience-merged");
    // Dropped only after the first picture, and half a unit from the hero, who does not walk in
    // this test.
    CreateExpMagnetObject(*TheStage, {0.5f, -6});
    // The magnet's own flight, then the gems on their way in, shrinking as they come.
    RunFor(0.6f);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "experience-magnet-sweep");
    TakeStageErrors();
}

}  // namespace
}  // namespace Vexel
