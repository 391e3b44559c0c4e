// A boss's patterns drawn from the real bodies and their stand-in art, for a person to look at.
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/BouncingBodies.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/SplittingBodies.h"
#include "client/stage/support/StageTest.h"
#include "engine/platform/Host.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

class MonsterBodiesPictureTest : public StageTest {
protected:
    MonsterBodiesPictureTest() { RegisterMonsterAreaEffects(Families); }
    ~MonsterBodiesPictureTest() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    AreaEffectFamilies Families;
};

TEST_F(MonsterBodiesPictureTest, ABosssRingsFansAndPuddlesReadAtAGlance) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = SpawnHero({0, -6});
    TestMonster& boss = SpawnMonster({0, 4}, {.MaxHP = 1000, .AttackPower = 10, .KnockBackResistance = 1});
    Step();
    const Rect arena{-7, -11, 14, 22};
    // A ring of plain bodies around the boss, a fan of spinning ones toward the hero.
    for (int i = 0; i < 12; ++i)
        CreateReflectionAreaEffectObject(*TheStage, {.Owner = &boss,
                                                     .Type = AreaEffectType::LavaReflectionObject,
                                                     .ObjectRadius = 0.5f,
                                                     .StartPosition = {0, 4},
                                                     .MovingDirection = MonsterBodies::RingDirection(i, 12),
                                                     .MovingSpeed = 4,
                                                     .LifeTime = 10,
                                                     .MoveRect = arena});
    for (float angle : {-20.f, 0.f, 20.f})
        CreateReflectionAreaEffectObject(*TheStage, {.Owner = &boss,
                                                     .Type = AreaEffectType::TrickWarriorReflectionObject,
                                                     .ObjectRadius = 0.6f,
                                                     .StartPosition = {0, 3},
                                                     .MovingDirection = Vec2::Down.Rotated(angle),
                                                     .MovingSpeed = 3,
                                                     .RotatingSpeed = 360,
                                                     .LifeTime = 10,
                                                     .MoveRect = arena});
    CreateReflectionHomingAreaEffectObject(*TheStage, {.Body = {.Owner = &boss,
                                                                .Type = AreaEffectType::ZeusReflectionHomingObject,
                                                                .Target = &hero,
                                                                .ObjectRadius = 1.8f,
                                                                .StartPosition = {-4, 7},
                                                                .MovingDirection = {-1, 1},
                                                                .MovingSpeed = 2,
                                                                .LifeTime = 10,
                                                                .MoveRect = arena},
                                                       .AttackPeriod = 0.5f});
    CreateSplitAreaEffectObject(
        *TheStage, {.Body = {.Owner = &boss,
                             .Type = AreaEffectType::HeiyunSplitObject,
                             .ObjectRadius = 1,
                             .StartPosition = {4, 6},
                             .MovingDirection = {1, 0},
                             .MovingSpeed = 8,
                             .MoveRect = arena},
                    .AliveDistance = 20,
                    .Projectiles = {.Amount = 8, .Radius = 0.5f, .Speed = 3, .Damage = 1, .AliveDistance = 6}});
    for (Vec2 at : {Vec2{-4, -3}, Vec2{4, -2}})
        CreatePoisonousAreaEffect(
            *TheStage,
            {.Owner = &boss, .Position = at, .LifeTime = 10, .TickPeriod = 0.25f, .Damage = 1, .Radius = 1.5f});
    RunFor(0.6f);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "monster-bodies");
    TakeStageErrors();
}

}  // namespace
}  // namespace Vexel
