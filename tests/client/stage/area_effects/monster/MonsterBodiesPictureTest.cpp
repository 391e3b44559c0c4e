// A boss's patterns drawn from the real bodies and their stand-in art, for a person to look at.
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/bodies/ThrownWeapons.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/area_effects/monster/ground/Walls.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "engine/platform/Host.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

// Adds nothing to the fixture but a suite name, so that the pictures can be run by themselves.
class MonsterBodiesPictureTest : public MonsterBodiesFixture {};

// Checks nothing by itself: it sets the scene, lets it run for a moment and stores a picture. On
// ordinary runs it is skipped before anything is spawned.
TEST_F(MonsterBodiesPictureTest, ABosssRingsFansAndPuddlesReadAtAGlance) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    // The camera has to exist before the capture at the end, so it is made first, on the stage's
    // own scene.
    GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = SpawnHero({0, -6});
    TestMonster& boss = SpawnMonster({0, 4}, {.MaxHP = 1000, .AttackPower = 10, .KnockBackResistance = 1});
    Step();
    // Spans x from -7 to 7 and y from -11 to 11. The moving bodies below all share it, so they
    // keep to the same bounds in the picture.
    const Rect arena{-7, -11, 14, 22};
    // A ring of plain bodies around the boss, a fan of spinning ones toward the hero.
    for (int i = 0; i < 12; ++i)
        CreateReflectionAreaEffectObject(*TheStage, {.Owner = &boss,
                                                     .Type = AreaEffectType::LavaReflectionObject,
                                                     .ObjectRadius = 0.25f,
                                                     .StartPosition = {0, 4},
                                                     .MovingDirection = MonsterBodies::RingDirection(i, 12),
                                                     .MovingSpeed = 4,
                                                     .LifeTime = 10,
                                                     .MoveRect = arena});
    // The hero stands straight below the boss, so the middle body flies at him and the other two
    // pass 20 degrees to either side. At 360 degrees a second they have turned 216 degrees by the
    // time of the picture, which shows the spin.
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
    // The largest body of the scene starts near the top left corner, away from the fan, so that
    // its radius of 1.8 does not hide the smaller ones.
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
    // The right edge at x = 7 is only 3 units from its start, so at speed 8 it gets there in under
    // 0.4 s, before the picture. Its 20 units of travel are far from used up by then, as 0.6 s
    // allows 4.8 at most.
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
    // Both puddles lie 5 units or more from the hero, well beyond their radius of 1.5, so he
    // stands clear of them in the picture.
    for (Vec2 at : {Vec2{-4, -3}, Vec2{4, -2}})
        CreatePoisonousAreaEffect(
            *TheStage,
            {.Owner = &boss, .Position = at, .LifeTime = 10, .TickPeriod = 0.25f, .Damage = 1, .Radius = 1.5f});
    // Long enough for the ring to open to 2.4 units around the boss at speed 4 and for the fan to
    // come 1.8 units down, yet short enough that both are still easy to tell apart. Changing it
    // moves every body in the picture.
    RunFor(0.6f);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "monster-bodies");
    TakeStageErrors();
}

// One moment of each kind of strike: warned, on its way, landing; and the walls that close the arena in.
TEST_F(MonsterBodiesPictureTest, WarnedStrikesAndWallsShowWhereAndWhenTheyLand) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    SpawnHero({0, -2});
    TestMonster& boss = SpawnMonster({0, 5}, {.MaxHP = 1000, .AttackPower = 10, .KnockBackResistance = 1});
    // Everything below is created in the same frame after this one, so all the warnings start
    // together and the single run of 0.9 s at the end decides which stage each strike is caught
    // in.
    Step();
    // A bomb at the top of its jump, a rock and a stick of dynamite half-way down, a missile diving.
    CreateExplosiveAreaEffectObject(*TheStage, {.Owner = &boss,
                                                .StartPosition = {-6, 1},
                                                .EndPosition = {-2, 1},
                                                .WaitTime = 2,
                                                .AttackRadius = 1.2f,
                                                .Damage = 1});
    // After 0.2 s of warning, 0.7 s of the 1.2 s drop has passed at the picture, a little over
    // half. The second rock needs 0.2 + 0.6 = 0.8 s in all, so it has been down for 0.1 s.
    CreateFallingRockAreaEffect(
        *TheStage,
        {.Owner = &boss, .Position = {4, 2}, .IndicatorTime = 0.2f, .DropTime = 1.2f, .Damage = 1, .Radius = 1.5f});
    // Another rock of that size just landed.
    CreateFallingRockAreaEffect(
        *TheStage,
        {.Owner = &boss, .Position = {5, -1.5f}, .IndicatorTime = 0.2f, .DropTime = 0.6f, .Damage = 1, .Radius = 1.5f});
    // Uses the same times as the first rock, so the two are seen at the same point of their fall
    // and can be compared.
    CreateFallingDynamiteAreaEffect(
        *TheStage,
        {.Owner = &boss, .Position = {-4, -3}, .IndicatorTime = 0.2f, .DropTime = 1.2f, .Damage = 1, .Radius = 1.2f});
    // Its drop is longer, so 0.7 s of 1.5 s puts it just short of half-way.
    CreateCarpetBombingMissileAreaEffect(
        *TheStage,
        {.Owner = &boss, .TargetPosition = {4, -4}, .IndicatorTime = 0.2f, .DropTime = 1.5f, .AttackRadius = 1});
    // A bolt on its hit, another still warned; a tentacle up, another about to rise.
    CreateZeusLightningAreaEffectObject(
        *TheStage, {.Owner = &boss, .AttackPosition = {0, -6}, .AttackRadius = 1.5f, .IndicatorTime = 0.7f});
    // With 2 s of warning it has 1.1 s left at the picture, while the bolt before it had its 0.7 s
    // run out 0.2 s earlier.
    CreateStunningLightningAreaEffectObject(
        *TheStage, {.Owner = &boss, .AttackPosition = {-4, -7}, .AttackRadius = 1, .IndicatorDuration = 2});
    // Its warning ends at 0.5 s, which leaves 0.4 s for it to rise before the picture.
    CreateIntiTentacleObject(*TheStage,
                             {.Owner = &boss, .Position = {4, -8}, .Radius = 1.5f, .IndicatorDuration = 0.5f});
    // Still 1.1 s from the end of its warning at the picture, so only the mark on the ground
    // should show beside the risen one.
    CreateWoodTentacleObject(*TheStage,
                             {.Owner = &boss, .Position = {-1, 3}, .Radius = 1, .IndicatorDuration = 2, .Damage = 1});
    // A fire pillar burning, and one of the same size still warned.
    for (const auto& [at, warning] : {std::pair{Vec2{4, 6}, 0.5f}, std::pair{Vec2{-4, 6}, 2.0f}})
        CreateFirePillarAreaEffectObject(*TheStage, {.Owner = &boss,
                                                     .Position = at,
                                                     .IndicatorDuration = warning,
                                                     .Radius = 1.5f,
                                                     .Damage = 1,
                                                     .BurnDamage = 1,
                                                     .BurnDuration = 1});
    // Archers above the arena shooting down, and a short wall standing across it.
    for (float x : {-5.0f, 1.5f})
        CreateThreekingdomArcher(*TheStage, {.Owner = &boss,
                                             .SpawnPosition = {x, 9},
                                             .ProjectileSpeed = 6,
                                             .ProjectileAliveDistance = 18,
                                             .Direction = ThreekingdomArcherAttackObject::DirectionType::Down});
    // The pieces stand at (1, -1), (2.2, -0.4) and (3.4, 0.2), about 1.34 apart. With a radius of
    // 0.6 each that leaves a narrow gap between neighbours, so the wall reads as one slanted line
    // of separate pieces.
    for (int i = 0; i < 3; ++i)
        CreateSingleWallObject(*TheStage, {.CreatePosition = {1.0f + 1.2f * i, -1.0f + 0.6f * i},
                                           .LifeTime = 5,
                                           .IndicatorDuration = 0.2f,
                                           .Radius = 0.6f});
    // One drop is all it may make, and the interval of 5 s is far longer than the run, so the
    // picture shows a single set of walls. Their 0.3 s of warning is over well before it is taken.
    CreateDropWallAreaEffect(*TheStage, {.Owner = &boss,
                                         .WallAmountAtOnce = 7,
                                         .IndicatorRadius = 0.9f,
                                         .IndicatorDuration = 0.3f,
                                         .DropInterval = 5,
                                         .MaxDropCount = 1,
                                         .WalkableArea = {-7, -11, 14, 22}});
    // The times above are all chosen around this 0.9 s. Changing it means choosing them again, or
    // strikes meant to be falling will have landed and the warned ones may have struck.
    RunFor(0.9f);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "monster-strikes");
    TakeStageErrors();
}

// Beams, beads, spears, thrown weapons and grounds of the later bosses, and the stage's own hazards.
TEST_F(MonsterBodiesPictureTest, BeamsSpearsAndGroundsOfTheLaterBossesStandApart) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    SpawnHero({0, -2});
    TestMonster& boss = SpawnMonster({0, 6}, {.MaxHP = 1000, .AttackPower = 10, .KnockBackResistance = 1});
    Step();
    const Rect arena{-7, -11, 14, 22};
    // The three grounds last 9 s and lie apart from one another, so each is seen whole and their
    // colours can be compared without overlap.
    CreateSandAreaEffectObject(
        *TheStage, {.Owner = &boss, .AttackPeriod = 0.25f, .LifeTime = 9, .ObjectRadius = 2.5f, .Position = {-4, 3}});
    CreateFreyaMagicCircleAreaEffectObject(
        *TheStage, {.Owner = &boss, .AttackPeriod = 0.25f, .LifeTime = 9, .ObjectRadius = 2, .Position = {4, 3}});
    CreateStageIceAreaEffectObject(*TheStage, {.Position = {-4, -8}, .ObjectRadius = 2.5f, .ObjectDuration = 9});
    auto& laser = CreateLaserAreaEffectObject(*TheStage, {.Owner = &boss,
                                                          .AttackTickInterval = 0.3f,
                                                          .Distance = 8,
                                                          .Thickness = 0.6f,
                                                          .StartDirection = {-1, -1},
                                                          .Angle = 40,
                                                          .AttackDuration = 4});
    // The laser's parameters hold no start position, so its node is moved to the boss by hand.
    // Without this line the beam would not start from him.
    laser.GetNode().SetPosition({0, 6});
    // By 0.8 s its creation time of 0.4 s is over but its wait of 2 s cannot be, so it is shown
    // before its attack, next to a laser that has no such wait.
    CreateMingluLaserAreaEffectObject(*TheStage, {.Owner = &boss,
                                                  .AttackTickInterval = 0.3f,
                                                  .StartPosition = {-6, 9},
                                                  .StartDirection = {1, 0},
                                                  .Angle = -20,
                                                  .AttackDuration = 4,
                                                  .CreateDuration = 0.4f,
                                                  .WaitDuration = 2,
                                                  .EndDuration = 0.5f});
    // The spiral grows by 3 units and 100 degrees a second, so at the picture the beads are about
    // 2.4 units out and 80 degrees round, far from the limit of 30.
    CreateJouzenSpinBeads(*TheStage, {.Owner = &boss,
                                      .StartPosition = {0, 6},
                                      .Spiral = {.RadiusUpSpeed = 3, .AngleUpSpeed = 100, .MaxRadius = 30},
                                      .AttackRadius = 1.5f});
    // Shares its start with the spiral, but its 3 s of waiting outlast the run, so it is caught
    // before that time is up.
    CreateSusanooBead(
        *TheStage,
        {.Owner = &boss, .StartPosition = {0, 6}, .EndPosition = {3, -1}, .WaitTime = 3, .AttackRadius = 1.5f});
    // The picture falls 0.8 s into the 2 s flight to the target, so the spear is seen on its way
    // out, before it spins or returns.
    CreateOdinGungnirAreaEffectObject(*TheStage, {.Owner = &boss,
                                                  .SpawnPosition = {6, -4},
                                                  .TargetPosition = {-2, -6},
                                                  .MoveTargetDuration = 2,
                                                  .SpinDuration = 1,
                                                  .MoveBackDuration = 1});
    // The target is about 10.3 units away and the hammer covers 3.2 by the picture, so it too is
    // still on its outward way.
    CreateMjolnirBoomerangAreaEffectObject(*TheStage, {.Owner = &boss,
                                                       .StartPosition = {0, 6},
                                                       .TargetPosition = {5, -3},
                                                       .MoveSpeed = 4,
                                                       .AttackPeriod = 0.5f,
                                                       .ProjectileAnglePeriod = 400});
    CreateEraMixCroonerReflectionFireSplitObject(
        *TheStage, {.Owner = &boss, .StartPosition = {-3, -5}, .MovingDirection = {1, 1}, .MoveRect = arena});
    // Placed at x = 5.5 with a radius of 1.5, it reaches from x = 4 to exactly the arena's right
    // edge at 7. It moves 4.8 units before the picture.
    CreateEgyptSphinxVerticalAreaEffect(
        *TheStage, {.Owner = &boss, .StartPosition = {5.5f, 10}, .LifeTime = 5, .MoveSpeed = 6, .Radius = 1.5f});
    // Slow on purpose of the scene: at speed 1 it has gone 0.8 of its 10 units, so the wave is
    // seen close to where it began.
    CreateIceGolemShockWaveAreaEffect(*TheStage,
                                      {.Owner = &boss, .Position = {-5, -1}, .MoveSpeed = 1, .Distance = 10});
    // Needs no owner, as it belongs to the stage and not to a boss. The next test gives the same
    // kind of meteor 1.3 s to reach its burst, so here it is seen at an earlier moment.
    CreateStageMeteorAreaEffectObject(*TheStage,
                                      {.IndicatorDuration = 0.2f, .DropPosition = {3, -8}, .AttackRadius = 1.5f});
    RunFor(0.8f);
    Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "monster-later-bosses");
    TakeStageErrors();
}

// The meteor is alone on the stage, with neither hero nor boss, so nothing else competes with the
// colour of the burst.
TEST_F(MonsterBodiesPictureTest, TheStageMeteorBurstsInAHostileColour) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    CreateStageMeteorAreaEffectObject(*TheStage,
                                      {.IndicatorDuration = 0.2f, .DropPosition = {0, -4}, .AttackRadius = 2});
    // Half a second longer than the run above with the same 0.2 s warning, to catch the burst
    // itself and not the fall.
    RunFor(1.3f);
    // Half the width and height of the other pictures, with the same proportions, which is enough
    // for a single effect.
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "stage-meteor-burst");
    TakeStageErrors();
}

}  // namespace
}  // namespace Vexel
