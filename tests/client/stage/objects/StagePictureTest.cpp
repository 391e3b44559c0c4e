// A moment of a stage drawn from its real objects and their stand-in art, for a person to look at.
#include "client/foundation/CameraController.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/objects/DamagePopups.h"
#include "client/stage/objects/IndicatorPool.h"
#include "client/stage/objects/ItemObjectPool.h"
#include "client/stage/objects/ProjectileFactories.h"
#include "client/stage/support/StageTest.h"
#include "engine/platform/Host.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

class StagePictureTest : public StageTest {};

TEST_F(StagePictureTest, AFightWithShotsWarningsAndPickupsReadsAtAGlance) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = SpawnHero({0, -4});
    std::vector<TestMonster*> monsters;
    for (Vec2 at : {Vec2{-3, 2}, Vec2{3, 3}, Vec2{0, 5}})
        monsters.push_back(&SpawnMonster(at, {.MaxHP = 1000, .AttackPower = 10, .KnockBackResistance = 1}));
    Step();
    CreateSquareAttackRangeIndicator(*TheStage,
                                     {.Center = {-3, -1}, .Width = 2, .Height = 5, .Angle = 20, .Duration = 5});
    CreateCircularAttackRangeIndicator(*TheStage, {3, -1}, 1.5f, 5);
    CreateDashAttackRangeIndicator(*TheStage, *monsters[2], hero, {.Thickness = 1, .Distance = 8, .Duration = 5});
    TheStage->Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator({3, 3}, {0, -1}, 90, 3, 5);
    for (float angle : {-30.f, 0.f, 30.f})
        CreateProjectile(
            *TheStage,
            {.BodyResourcePath = "Stages/Projectiles/FireBall_Radius1",
             .SpawnPosition = {0, 4},
             .Setup = {
                 .Direction = Vec2::Down.Rotated(angle), .Speed = 2, .CollidingRadius = 0.5f, .AliveDistance = 20}});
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
    TheStage->Extension<DamagePopupManager>().CreateDamagePopup(&hero, monsters[0]->CenterPos(), 57, {0, 0.05f}, true);
    RunFor(0.5f);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "stage-objects");
    TakeStageErrors();
}

}  // namespace
}  // namespace Vexel
