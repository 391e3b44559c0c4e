#include <cmath>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/BarrageSpawners.h"
#include "client/stage/area_effects/monster/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/BossSpears.h"
#include "client/stage/area_effects/monster/BouncingBodies.h"
#include "client/stage/area_effects/monster/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/GroundFields.h"
#include "client/stage/area_effects/monster/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/HomingBodies.h"
#include "client/stage/area_effects/monster/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/LightningMachineBodies.h"
#include "client/stage/area_effects/monster/LightningStrikes.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/PeriodicEmitters.h"
#include "client/stage/area_effects/monster/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/ReturningBodies.h"
#include "client/stage/area_effects/monster/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/SplittingBodies.h"
#include "client/stage/area_effects/monster/StageHazards.h"
#include "client/stage/area_effects/monster/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/ThrownAndFallingStrikes.h"
#include "client/stage/area_effects/monster/ThrownWeapons.h"
#include "client/stage/area_effects/monster/UserStatueAreaEffectObject.h"
#include "client/stage/area_effects/monster/VolleySpawners.h"
#include "client/stage/area_effects/monster/Walls.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

using MonsterBodies::ReflectInside;

class MonsterBodiesTest : public StageTest {
protected:
    MonsterBodiesTest() { RegisterMonsterAreaEffects(Families); }
    ~MonsterBodiesTest() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    AreaEffectPool& Pool() { return TheStage->Extension<AreaEffectPool>(); }

    ReflectionBodyParameters Shot(Character& owner, Vec2 from, Vec2 direction, float speed) {
        return {.Owner = &owner,
                .Type = AreaEffectType::LavaReflectionObject,
                .ObjectRadius = 0.5f,
                .StartPosition = from,
                .MovingDirection = direction,
                .MovingSpeed = speed,
                .Damage = 7,
                .LifeTime = 5,
                .MoveRect = {-20, -20, 40, 40}};
    }

    // Leaves a puddle of 2 s, radius 1.
    static PoisonBottleParameters Bottle(Character& owner, Vec2 from, float speed, float lifeTime) {
        return {.Body = {.Owner = &owner,
                         .ObjectRadius = 0.3f,
                         .StartPosition = from,
                         .MovingSpeed = speed,
                         .Damage = 5,
                         .LifeTime = lifeTime,
                         .MoveRect = {-20, -20, 40, 40}},
                .PoisonousAreaEffectDuration = 2,
                .PoisonousAreaEffectRadius = 1,
                .PoisonousAreaEffectDamage = 1};
    }

    // One of any kind the families build, short-lived, with the generic kinds' picture where they need one.
    AreaEffectObjectBase* MakeAny(Character& owner, AreaEffectType type, const AreaEffectKey& key) {
        const std::string_view name = key.Class;
        const bool generic = key.Shape == AreaEffectKey::Setup::None;
        MonsterBodyParameters body{.Owner = &owner,
                                   .Type = type,
                                   .Target = &owner,
                                   .ObjectRadius = 0.3f,
                                   .StartPosition = {0, 0},
                                   .MovingDirection = {1, 1},
                                   .MovingSpeed = 3,
                                   .Damage = 1,
                                   .LifeTime = 0.3f,
                                   .MoveRect = {-20, -20, 40, 40},
                                   .BodyImagePath = generic ? "Stages/Projectiles/Fire_Radius1" : ""};
        if (name == "ReflectionAreaEffectObject") {
            ReflectionBodyParameters shot = Shot(owner, {0, 0}, {1, 1}, 3);
            shot.Type = type;
            shot.LifeTime = 0.3f;
            shot.BodyImagePath = body.BodyImagePath;
            return &CreateReflectionAreaEffectObject(*TheStage, shot);
        }
        if (name == "PoisonousAreaEffectObject")
            return &CreatePoisonousAreaEffect(
                *TheStage, {.Owner = &owner, .LifeTime = 0.3f, .TickPeriod = 0.25f, .Damage = 1, .Radius = 1});
        if (name == "BeggarKingReflectionPoisonousAreaEffectObject")
            return &CreateBeggarKingReflectionPoisonousAreaEffectObject(*TheStage, Bottle(owner, {0, 0}, 1, 0.2f));
        if (name == "ReflectionAreaEffectMultiHitObject")
            return &CreateReflectionAreaEffectMultiHitObject(*TheStage, {.Body = body});
        if (name == "ExpandingReflectionMultiHitAreaEffectObject")
            return &CreateExpandingReflectionMultiHitAreaEffectObject(
                *TheStage, {.Body = body, .RadiusExpandingSpeed = 1, .MaxRadius = 1});
        if (name == "IgnitingReflectiveAreaEffectObject")
            return &CreateIgnitingReflectiveObject(*TheStage, {.Body = body, .BurnDamage = 1, .BurnDuration = 1});
        if (name == "TargetDetectionReflectionAreaEffectObject")
            return &CreateTargetDetectionReflectionAreaEffectObject(
                *TheStage, {.Body = body, .DetectionInterval = 0.1f, .DetectionDelay = 0.1f, .BoostSpeed = 6});
        if (name == "ReflectionHomingAreaEffectObject")
            return &CreateReflectionHomingAreaEffectObject(*TheStage, {.Body = body, .AttackPeriod = 0.25f});
        if (name == "SpecialOperationsSoldierHardReflectionHomingObject")
            return &CreateSpecialOperationsSoldierHardReflectionHomingObject(*TheStage, body);
        if (name == "ReflectionHomingBoomerangObject") {
            // Home at once, and the owner stands on its start.
            body.StartPosition = owner.CenterPos();
            return &CreateReflectionHomingBoomerangObject(*TheStage, {.Body = body, .AttackPeriod = 0.25f});
        }
        if (name == "ReactiveReflectionAreaEffectObject")
            return &CreateReactiveReflectionAreaEffectObject(*TheStage, {.Body = body});
        if (name == "ReactiveReflectionHomingAreaEffectObject")
            return &CreateReactiveReflectionHomingAreaEffectObject(*TheStage, {.Body = body, .AttackPeriod = 0.25f});
        const ProjectileRing ring{.BodyPath = generic ? "Stages/Projectiles/FireBallSmall_Radius0_5" : "",
                                  .Amount = 3,
                                  .Radius = 0.2f,
                                  .Speed = 5,
                                  .Damage = 1,
                                  .AliveDistance = 2};
        if (name == "SplitAreaEffectObject")
            return &CreateSplitAreaEffectObject(*TheStage, {.Body = body, .AliveDistance = 1, .Projectiles = ring});
        if (name == "ReflectionSplitAreaEffectObject")
            return &CreateReflectionSplitAreaEffectObject(*TheStage, {.Body = body, .Projectiles = ring});
        if (name == "ReflectionHomingSplitObject")
            return &CreateReflectionHomingSplitObject(*TheStage, {.Body = body, .Projectiles = ring});
        const BouncerRing bouncers{.Type = AreaEffectType::LavaReflectionObject,
                                   .Amount = 2,
                                   .Radius = 0.2f,
                                   .Speed = 2,
                                   .Damage = 1,
                                   .LifeTime = 0.2f};
        if (name == "SplitReflectionObject")
            return &CreateSplitReflectionObject(*TheStage, {.Body = body, .AliveDistance = 1, .Bouncers = bouncers});
        if (name == "ReflectionHomingSplitReflectionObject")
            return &CreateReflectionHomingReflectionSplitObject(*TheStage, {.Body = body, .Bouncers = bouncers});
        if (name == "HomingProjectileAreaEffectObject")
            return &CreateHomingProjectileAreaEffectObject(*TheStage, {.Body = body, .HomingPower = 2});
        if (name == "HomingSplitObject")
            return &CreateHomingSplitObject(*TheStage, {.Body = body, .HomingPower = 2, .Projectiles = ring});
        if (name == "DrHomingMissileAreaEffectObject")
            return &CreateDrHommingMissile(*TheStage, {.Body = body, .HomingPower = 2});
        if (name == "DrHomingSmallMissileAreaEffectObject")
            return &CreateDrHommingSmallMissile(*TheStage, {.Body = body, .HomingPower = 2});
        const SpinMoveParameters spinner{.Owner = &owner,
                                         .Type = type,
                                         .Damage = 1,
                                         .LifeTime = 0.3f,
                                         .AttackRadius = 0.3f,
                                         .Spiral = {.StartRadius = 1, .RadiusUpSpeed = 1, .AngleUpSpeed = 90},
                                         .BodyPath = body.BodyImagePath};
        if (name == "SpinMoveObject")
            return &CreateSpinMoveObject(*TheStage, spinner);
        if (name == "SpinMoveMultiHitObject")
            return &CreateSpinMoveMultiHitObject(*TheStage, spinner);
        if (name == "MonsterInfinitySpinBladeObject")
            return &CreateMonsterInfinitySpinBladeObject(*TheStage, spinner);
        if (name == "ReflectionSplitSpinMoveObjectAreaEffectObject")
            return &CreateReflectionSplitSpinMoveObjectAreaEffectObject(
                *TheStage, {.Body = body,
                            .SpinMoveObjectAmount = 2,
                            .SpinMoveObjectRadius = 0.2f,
                            .SpinMoveObjectLifeTime = 0.2f,
                            .Spiral = {.AngleUpSpeed = 90},
                            .SpinMoveObjectBodyPath = "Stages/Projectiles/Fire_Radius1"});
        if (name == "DelayAreaEffectObject")
            return &CreateDelayAreaEffectObject(*TheStage, {.Owner = &owner,
                                                            .Delay = 0.1f,
                                                            .Damage = 1,
                                                            .LifeTime = 0.3f,
                                                            .AttackRadius = 1,
                                                            .BodyPrefabPath = "Stages/Projectiles/Fire_Radius1"});
        if (name == "ExplosionAreaEffect")
            return &CreateExplosionAreaEffect(*TheStage, {.Owner = &owner,
                                                          .Delay = 0.1f,
                                                          .IndicatorDuration = 0.2f,
                                                          .Damage = 1,
                                                          .AttackRadius = 1,
                                                          .ExplosionParticlePath = "Stages/ETCEffects/missile_boom"});
        if (name == "FirePillarAreaEffectObject")
            return &CreateFirePillarAreaEffectObject(
                *TheStage, {.Owner = &owner, .IndicatorDuration = 0.1f, .Radius = 1, .Damage = 1});
        if (name == "ReturningAreaEffectObject") {
            // A small room, so that it is soon back.
            body.MoveRect = {-1, -1, 2, 2};
            return &CreateReturningAreaEffectObject(*TheStage, body);
        }
        if (name == "BoomerangAreaEffectObject")
            return &CreateBoomerangAreaEffectObject(
                *TheStage,
                {.Owner = &owner, .Type = type, .Duration = 0.5f, .EndPosition = {3, 0}, .AttackRadius = 0.3f});
        if (name == "BoomerangObject")
            return &CreateBoomerangObject(*TheStage, {.Owner = &owner,
                                                      .Type = type,
                                                      .Duration = 0.5f,
                                                      .EndPosition = {3, 0},
                                                      .AttackRadius = 0.3f,
                                                      .RotatingSpeed = 360});
        if (name == "CircleBoomerangObject")
            return &CreateCircleBoomerangObject(
                *TheStage,
                {.Owner = &owner, .Type = type, .MoveSpeed = 20, .AttackRadius = 0.3f, .TargetPosition = {2, 0}});
        if (name == "LightningMachineHardHomingSplitSpinMoveObject")
            // Thrown onto the owner, so that it bursts at once.
            return &CreateLightningMachineHardHomingSplitSpinMoveObject(
                *TheStage, {.Owner = &owner, .Target = Hero(), .StartPosition = Hero()->Pos()});
        if (name == "LightningMachineHard2HomingSplitSpinMoveObject")
            return &CreateLightningMachineHard2HomingSplitSpinMoveObject(
                *TheStage, {.Owner = &owner, .Target = Hero(), .StartPosition = Hero()->Pos()});
        const PoisonThrowParameters toss{.Owner = &owner,
                                         .EndPosition = {2, 0},
                                         .WaitTime = 0.1f,
                                         .AttackRadius = 1,
                                         .Damage = 1,
                                         .AttackDuration = 0.3f};
        if (name == "PoisonBall")
            return &CreatePoisonBall(*TheStage, toss);
        if (name == "PoisonPotion")
            return &CreatePoisonPotion(*TheStage, toss);
        if (name == "PoisonMachinePoisonousAreaEffect")
            return &CreatePoisonMachinePoisonousAreaEffect(*TheStage, {.Owner = &owner,
                                                                       .EndPosition = {2, 0},
                                                                       .MovingTime = 0.2f,
                                                                       .Lifetime = 0.3f,
                                                                       .TickPeriod = 0.25f,
                                                                       .Radius = 1});
        if (name == "ExplosiveAreaEffectObject")
            return &CreateExplosiveAreaEffectObject(
                *TheStage, {.Owner = &owner, .Type = type, .EndPosition = {2, 0}, .WaitTime = 0.2f, .AttackRadius = 1});
        const FallingStrikeParameters fall{
            .Owner = &owner, .Position = {2, 2}, .IndicatorTime = 0.1f, .DropTime = 0.1f, .Damage = 1, .Radius = 1};
        if (name == "FallingDynamiteAreaEffectObject")
            return &CreateFallingDynamiteAreaEffect(*TheStage, fall);
        if (name == "FallingRockAreaEffectObject")
            return &CreateFallingRockAreaEffect(*TheStage, fall);
        const Rect arena{-10, -10, 20, 20};
        if (name == "CarpetBombingAreaEffectObject")
            return &CreateCarpetBombingAreaEffect(*TheStage, {.Owner = &Doomed(),
                                                              .MissileAmountAtOnce = 1,
                                                              .MissileDropDuration = 0.1f,
                                                              .AttackRadius = 1,
                                                              .IndicatorDuration = 0.1f,
                                                              .AttackInterval = 0.1f,
                                                              .AttackArea = arena});
        if (name == "CarpetBombingMissileAreaEffectObject")
            return &CreateCarpetBombingMissileAreaEffect(
                *TheStage, {.Owner = &owner, .IndicatorTime = 0.1f, .DropTime = 0.1f, .AttackRadius = 1});
        if (name == "LightningStormAreaEffectObject")
            return &CreateLightningStormAreaEffect(*TheStage, {.Owner = &Doomed(),
                                                               .LightningAmountAtOnce = 1,
                                                               .IndicatorDuration = 0.1f,
                                                               .AttackRadius = 1,
                                                               .LightningStormInterval = 0.1f,
                                                               .AttackArea = arena});
        if (name == "StunningLightningAreaEffectObject")
            return &CreateStunningLightningAreaEffectObject(
                *TheStage, {.Owner = &owner, .AttackRadius = 1, .IndicatorDuration = 0.1f});
        const ClosestTargetSpawnerParameters spawner{
            .Owner = &Doomed(), .Damage = 1, .AttackRadius = 1, .IndicatorDuration = 0.1f, .CreateInterval = 0.1f};
        if (name == "LightningCreateObject")
            return &CreateLightningCreateObject(*TheStage, spawner);
        if (name == "DropStoneCreateObject")
            return &CreateDropStoneCreateObject(*TheStage, spawner);
        if (name == "IntiTentacleCreateObject")
            return &CreateIntiTentacleCreateObject(*TheStage, spawner);
        if (name == "WoodTentacleCreateObject")
            return &CreateWoodTentacleCreateObject(*TheStage, spawner);
        const TentacleParameters tentacle{
            .Owner = &owner, .Position = {2, 2}, .Radius = 1, .Delay = 0.1f, .IndicatorDuration = 0.1f};
        if (name == "IntiTentacleObject")
            return &CreateIntiTentacleObject(*TheStage, tentacle);
        if (name == "WoodTentacleObject")
            return &CreateWoodTentacleObject(*TheStage, tentacle);
        if (name == "ZeusLightningAreaEffectObject")
            return &CreateZeusLightningAreaEffectObject(
                *TheStage, {.Owner = &owner, .AttackRadius = 1, .Delay = 0.1f, .IndicatorTime = 0.1f});
        if (name == "VikingThunderWarriorLightningAreaEffectObject")
            return &CreateVikingThunderWarriorLightningAreaEffectObject(
                *TheStage, {.Owner = &owner, .AttackRadius = 1, .IndicatorTime = 0.1f, .ProjectileAmount = 2});
        if (name == "SusanooLightningAreaEffect")
            return &CreateSusanooLightningAreaEffectObject(*TheStage, {.Owner = &owner,
                                                                       .WaitTime = 0.1f,
                                                                       .IndicatorTime = 0.1f,
                                                                       .LightningRadius = 1,
                                                                       .ProjectileDirection = {1, 0},
                                                                       .ProjectileSpeed = 5,
                                                                       .ProjectileRadius = 0.5f,
                                                                       .ProjectileAliveDistance = 2});
        if (name == "DiagonalProjectileCreateObject")
            return &CreateDiagonalProjectileCreateObject(
                *TheStage, {.Owner = &owner,
                            .FireCount = 2,
                            .FireDuration = 0.3f,
                            .HorizontalWidth = 2,
                            .FireLineCount = 2,
                            .BodyProjectileResourcePath = "Stages/Projectiles/FireBallSmall_Radius0_5",
                            .Speed = 5,
                            .CollidingRadius = 0.3f,
                            .AliveDistance = 2});
        if (name == "PeriodicExplosionAreaEffectObject")
            return &CreatePeriodicExplosionAreaEffectObject(*TheStage, {.Owner = &Doomed(),
                                                                        .ExplosionAmount = 2,
                                                                        .IndicatorDuration = 0.1f,
                                                                        .ExplosionInterval = 0.1f,
                                                                        .ExplosionCyclePeriod = 0.2f});
        if (name == "PeriodicRainOfArrowObject")
            return &CreatePeriodicRainOfArrowObject(*TheStage, {.Owner = &Doomed(),
                                                                .CellAmount = 3,
                                                                .ArcherAmount = 1,
                                                                .ProjectileSpeed = 5,
                                                                .ProjectileAliveDistance = 2,
                                                                .SpawnPeriod = 0.2f,
                                                                .FenceArea = arena});
        if (name == "ThreekingdomArcherAttackObject")
            return &CreateThreekingdomArcher(
                *TheStage,
                {.Owner = &owner, .ProjectileSpeed = 5, .ProjectileAliveDistance = 2, .ProjectileAmount = 1});
        if (name == "PeriodicCircularFireHomingProjectileAreaEffectObject")
            return &CreatePeriodicCircularFireHomingProjectileAreaEffectObject(
                *TheStage, {.Owner = &Gone(),
                            .Target = Hero(),
                            .FireAmount = 2,
                            .FireInterval = 0.1f,
                            .HomingProjectileBodyPath = "Stages/Projectiles/Fire_Radius1",
                            .HomingProjectileRadius = 0.3f,
                            .HomingProjectileMoveSpeed = 3,
                            .HomingProjectileLifetime = 0.2f});
        if (name == "DropWallAreaEffectObject")
            return &CreateDropWallAreaEffect(*TheStage, {.Owner = &Doomed(),
                                                         .WallAmountAtOnce = 2,
                                                         .IndicatorRadius = 1,
                                                         .IndicatorDuration = 0.1f,
                                                         .DropInterval = 0.1f,
                                                         .MaxDropCount = 2,
                                                         .WalkableArea = arena});
        if (name == "PeriodicCreateLinearWallObject")
            return &CreatePeriodicCreateLinearWallObject(*TheStage, {.Owner = &Doomed(),
                                                                     .SingleWallRadius = 0.5f,
                                                                     .LinearWallLifeTime = 0.2f,
                                                                     .IndicatorDuration = 0.1f,
                                                                     .SingleWallGap = 1,
                                                                     .SingleWallCountPerLine = 2,
                                                                     .LinearWallCountAtOnce = 1,
                                                                     .SpawnPeriod = 0.2f,
                                                                     .SpawnArea = arena});
        if (name == "SingleWallObject")
            return &CreateSingleWallObject(
                *TheStage, {.CreatePosition = {3, 3}, .LifeTime = 0.3f, .IndicatorDuration = 0.1f, .Radius = 0.5f});
        if (name == "SkeletalBodyAreaEffectObject")
            return &CreateSkeletalBodyAreaEffectObject(*TheStage, {.Owner = &owner,
                                                                   .Type = type,
                                                                   .Delay = 0.1f,
                                                                   .IndicatorDuration = 0.1f,
                                                                   .AttackPeriod = 0.25f,
                                                                   .LifeTime = 0.6f,
                                                                   .ObjectRadius = 1,
                                                                   .SlowMoveSpeedRate = 0.5f});
        if (name == "QollanSandMakeObject")
            // Its 50 units take 3.3 s.
            return &CreateQollanSandMakeObject(*TheStage, {.Owner = &owner, .StartPosition = {20, 20}});
        const GroundTrail trail{.CreationPeriod = 0.1f, .Lifetime = 0.2f, .TickPeriod = 0.25f, .Radius = 0.5f};
        if (name == "GenieSandHomingObject")
            return &CreateGenieSandHomingObject(*TheStage, {.Owner = &owner,
                                                            .Target = Hero(),
                                                            .MoveSpeed = 1,
                                                            .Lifetime = 0.3f,
                                                            .HomingPower = 1,
                                                            .HomingObjectRadius = 0.3f,
                                                            .Sand = trail,
                                                            .LastAreaEffectRadius = 1});
        if (name == "PoisonMachineHomingProjectile")
            return &CreatePoisonMachineHomingProjectile(*TheStage, {.Owner = &owner,
                                                                    .Target = Hero(),
                                                                    .ProjectileSpeed = 1,
                                                                    .ProjectileLifetime = 0.3f,
                                                                    .ProjectileRadius = 0.3f,
                                                                    .Poison = trail});
        if (name == "ThreeLeapsBugPoisonHomingObject")
            return &CreateThreeLeapsBugPoisonHomingObject(*TheStage, {.Owner = &owner,
                                                                      .Target = Hero(),
                                                                      .ObjectRadius = 0.3f,
                                                                      .MovingSpeed = 2,
                                                                      .LifeTime = 0.3f,
                                                                      .PoisonousAreaDuration = 0.2f,
                                                                      .PoisonousAreaRadius = 1,
                                                                      .MoveRect = arena});
        // The era-mix bodies are tuned by constants alone; the longest lasts 12 s.
        const EraMixBounceParameters bounce{
            .Owner = &owner, .Target = Hero(), .StartPosition = {2, 2}, .MovingDirection = {1, 1}, .MoveRect = arena};
        if (name == "EraMixGenieReflectionFollowUpObject")
            return &CreateEraMixGenieReflectionFollowUpObject(*TheStage, bounce);
        if (name == "EraMixCroonerReflectionFireSplitObject")
            return &CreateEraMixCroonerReflectionFireSplitObject(*TheStage, bounce);
        if (name == "EraMixZeusSpecialReflectionHomingObject")
            return &CreateEraMixZeusSpecialReflectionHomingObject(*TheStage, bounce);
        const EraMixThrowParameters thrown{.Owner = &owner, .StartPosition = {2, 2}, .Direction = {1, 0}};
        if (name == "EraMixTiehanLightningCreateObject")
            return &CreateEraMixTiehanLightningCreateObject(*TheStage, thrown);
        if (name == "EraMixKuroganeRotatingShurikenObject")
            return &CreateEraMixKuroganeRotatingShurikenObject(
                *TheStage, {.Owner = &owner, .Direction = {1, 0}, .Speed = 5, .RotatingSpeed = 720, .LifeTime = 0.3f});
        if (name == "EraMixYukimonSplitToReflectionObject")
            return &CreateEraMixYukimonSplitToReflectionObject(*TheStage, thrown);
        if (name == "AresSpearAreaEffectObject") {
            const float now = GameTime::Now();
            return &CreateAresAreaEffectObject(*TheStage, {.Owner = &owner,
                                                           .TargetPosition = {3, 0},
                                                           .SplitDistance = 2,
                                                           .TargetArrivedAt = now + 0.2f,
                                                           .SplitPositionArrivedAt = now + 0.4f,
                                                           .WaitAt = now + 0.5f,
                                                           .BackArrivedAt = now + 0.8f});
        }
        const DashingSpearParameters dash{
            .Target = Hero(), .Owner = &owner, .Speed = 5, .MoveDuration = 0.1f, .WaitDuration = 0.1f, .MoveCount = 2};
        if (name == "LokiSpearAreaEffectObject")
            return &CreateLokiSpearAreaEffectObject(*TheStage, dash);
        if (name == "TrickWarriorSpearAreaEffect")
            return &CreateTrickWarriorSpearAreaEffectObject(*TheStage, dash);
        if (name == "OdinGungnirAreaEffectObject")
            return &CreateOdinGungnirAreaEffectObject(*TheStage, {.Owner = &owner,
                                                                  .TargetPosition = {3, 0},
                                                                  .MoveTargetDuration = 0.2f,
                                                                  .SpinDuration = 0.2f,
                                                                  .MoveBackDuration = 0.2f});
        const CircleThrowParameters circle{.Owner = &owner,
                                           .TargetPosition = {2, 0},
                                           .MoveSpeed = 20,
                                           .AttackPeriod = 0.25f,
                                           .ProjectileAnglePeriod = 90};
        if (name == "AxeBoomerangAreaEffectObject")
            return &CreateAxeBoomerangAreaEffectObject(*TheStage, circle);
        if (name == "MjolnirBoomerangAreaEffectObject")
            return &CreateMjolnirBoomerangAreaEffectObject(*TheStage, circle);
        if (name == "VikingSmallAxeAreaEffectObject")
            return &CreateVikingSmallAxeAreaEffectObject(*TheStage,
                                                         {.Owner = &owner, .Direction = {1, 0}, .MoveSpeed = 60});
        if (name == "VikingThunderHammerAreaEffectObject")
            return &CreateVikingThunderHammerAreaEffectObject(
                *TheStage, {.Owner = &owner, .Duration = 0.5f, .EndPosition = {4, 0}, .LightningCount = 2});
        if (name == "KrakenInkBallAreaEffect")
            return &CreateKrakenInkBallAreaEffectObject(
                *TheStage,
                {.Owner = &owner, .DropTime = 0.2f, .Radius = 1, .VisionRadius = 2, .VisionRestrictionDuration = 1});
        if (name == "StageMeteorAreaEffectObject")
            return &CreateStageMeteorAreaEffectObject(*TheStage, {.IndicatorDuration = 0.2f, .AttackRadius = 1});
        if (name == "StageLightningAreaEffectObject")
            return &CreateStageLightningAreaEffectObject(*TheStage, {.IndicatorDuration = 0.2f, .AttackRadius = 1});
        const AmbientFieldParameters field{.IndicatorDuration = 0.1f, .ObjectRadius = 1, .ObjectDuration = 0.3f};
        if (name == "StageSandAreaEffectObject")
            return &CreateStageSandAreaEffectObject(*TheStage, field);
        if (name == "StageIceAreaEffectObject")
            return &CreateStageIceAreaEffectObject(*TheStage, field);
        if (name == "EgyptSnakeDruidSnakeReflectionAreaEffect")
            return &CreateEgyptSnakeDruidSnakeReflectionAreaEffectObject(
                *TheStage,
                {.Owner = &owner, .ObjectRadius = 0.3f, .MovingSpeed = 3, .LifeTime = 0.3f, .MoveRect = arena});
        if (name == "IceThreeLeapsBugReflectionAreaEffect")
            return &CreateIceThreeLeapsBugReflectionAreaEffectObject(*TheStage, {.Owner = &owner,
                                                                                 .StartPosition = {2, 2},
                                                                                 .MoveSpeed = 3,
                                                                                 .AreaEffectLifeTime = 0.2f,
                                                                                 .MoveRect = arena});
        if (name == "IceThreeLeapsBugPoisonAreaEffect")
            return &CreateIceThreeLeapsBugPoisonAreaEffect(
                *TheStage, {.Owner = &owner, .Position = {2, 2}, .LifeTime = 0.3f, .DropTime = 0.2f, .Radius = 1});
        if (name == "EgyptSphinxVerticalAreaEffect")
            return &CreateEgyptSphinxVerticalAreaEffect(
                *TheStage, {.Owner = &owner, .StartPosition = {2, 8}, .LifeTime = 0.3f, .MoveSpeed = 5, .Radius = 1});
        if (name == "IceGolemShockWaveAreaEffectObject")
            return &CreateIceGolemShockWaveAreaEffect(
                *TheStage, {.Owner = &owner, .Position = {2, 2}, .MoveSpeed = 20, .Distance = 4});
        if (name == "SusanooBeadObject")
            return &CreateSusanooBead(*TheStage,
                                      {.Owner = &owner, .EndPosition = {2, 2}, .WaitTime = 0.3f, .AttackRadius = 1});
        const BeadSpiral spiral{.RadiusUpSpeed = 3, .AngleUpSpeed = 100, .MaxRadius = 1};
        if (name == "SusanooSpinBead")
            return &CreateSusanooSpinBead(*TheStage, {.Owner = &owner,
                                                      .FadeInDuration = 0.1f,
                                                      .WaitDuration = 0.1f,
                                                      .FadeOutDuration = 0.2f,
                                                      .Spiral = spiral,
                                                      .AttackRadius = 0.5f});
        if (name == "JouzenSpinBeads")
            return &CreateJouzenSpinBeads(*TheStage, {.Owner = &owner, .Spiral = spiral, .AttackRadius = 0.5f});
        if (name == "LaserAreaEffectObject")
            return CreateBody<LaserAreaEffectObject>(type, LaserParameters{.Owner = &owner,
                                                                           .AttackTickInterval = 0.3f,
                                                                           .Distance = 5,
                                                                           .Thickness = 1,
                                                                           .Angle = 90,
                                                                           .AttackDuration = 0.3f});
        const BossBeamParameters beam{.Owner = &owner,
                                      .AttackTickInterval = 0.3f,
                                      .Angle = 45,
                                      .AttackDuration = 0.2f,
                                      .CreateDuration = 0.1f,
                                      .WaitDuration = 0.1f,
                                      .EndDuration = 0.2f};
        if (name == "QiuranLaserAreaEffectObject")
            return &CreateQiuranLaserAreaEffectObject(*TheStage, beam);
        if (name == "MingluLaserAreaEffectObject")
            return &CreateMingluLaserAreaEffectObject(*TheStage, beam);
        if (name == "UserStatueAreaEffectObject")
            // Nobody comes: it stays its 15 s.
            return &CreateUserStatueAreaEffectObject(
                *TheStage, {.Position = {8, 8}, .BodyPath = "Stages/AreaEffects/UserStatue/DiceBronze"});
        if (name == "NeoValorRangerSummonPortalObject")
            return &CreateNeoValorRangerSummonPortalObject(
                *TheStage, {.Owner = &Doomed(), .Position = {3, 3}, .SummonIntervalMin = 5, .SummonIntervalMax = 5});
        if (name == "DiesWithOwnerAreaEffectObject")
            return &CreateDiesWithOnwerAreaEffectObject(*TheStage, Doomed());
        return nullptr;
    }

    template <class T, class P>
    T* CreateBody(AreaEffectType type, const P& parameters) {
        return &MonsterBodies::CreateBody<T>(*TheStage, type, parameters);
    }

    // The owner of an emitter that lasts until its boss has left the stage: it dies now, and goes when its death
    // has played.
    Character& Gone() {
        Character& boss = Doomed();
        boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {});
        return boss;
    }

    // The owner of a spawner that lasts as long as its boss: it dies 0.3 s from now.
    Character& Doomed() {
        TestMonster& boss = SpawnMonster({-12, 12});
        TheStage->Delays().At(GameTime::Now() + 0.3f, boss,
                              [this, &boss] { boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {}); });
        return boss;
    }

    // A hero far from where the table's bodies fly, spawned on first use.
    PlayerCharacter* Hero() {
        if (!TheStage->PC())
            SpawnHero({-15, -15});
        return TheStage->PC();
    }

    int CountAlive(AreaEffectType type) {
        int count = 0;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* base = dynamic_cast<AreaEffectObjectBase*>(&effect); base && base->PoolKey() == type)
                ++count;
            return true;
        });
        return count;
    }

    AreaEffectFamilies Families;
};

TEST(MonsterBodyWallRule, MirrorsOffOneWallAFrameInTheOrderLeftRightTopBottom) {
    const Rect rect{0, 0, 10, 10};
    struct Case {
        Vec2 Position, Direction, ClampedTo, Reflected;
    };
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
        Vec2 position = c.Position, direction = c.Direction;
        EXPECT_TRUE(ReflectInside(rect, position, direction));
        EXPECT_NEAR(position.X, c.ClampedTo.X, 1e-5f);
        EXPECT_NEAR(position.Y, c.ClampedTo.Y, 1e-5f);
        EXPECT_NEAR(direction.X, c.Reflected.X, 1e-5f);
        EXPECT_NEAR(direction.Y, c.Reflected.Y, 1e-5f);
    }
    Vec2 inside{5, 5}, direction{1, 0};
    EXPECT_FALSE(ReflectInside(rect, inside, direction));
    // On the edge is still inside.
    Vec2 edge{10, 10};
    EXPECT_FALSE(ReflectInside(rect, edge, direction));
}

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
    EXPECT_NEAR(std::abs(body.BodyImage()->Rotation()), 180, 1e-3f);
    EXPECT_TRUE(body.IsAlive());
}

TEST_F(MonsterBodiesTest, ASpinningBodyKeepsSpinningThroughABounce) {
    TestMonster& boss = SpawnMonster({10, 10});
    ReflectionBodyParameters shot = Shot(boss, {19.5f, 0}, {1, 0}, 6);
    shot.RotatingSpeed = 90;
    ReflectionAreaEffectObject& body = CreateReflectionAreaEffectObject(*TheStage, shot);
    const float start = GameTime::Now();
    RunFor(0.5f);
    const float spun = 90 * (GameTime::Now() - start);
    EXPECT_NEAR(body.MovingDirection().X, -1, 1e-5f);
    EXPECT_NEAR(body.BodyImage()->Rotation(), spun, 3);
}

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
    CreateReflectionAreaEffectObject(*TheStage, Shot(boss, {0, 0}, {1, 0}, 10));
    hero.SetImmuneToHit();
    RunFor(0.5f);
    EXPECT_EQ(hero.CurrentHP(), hero.MaxHP());
    EXPECT_EQ(CountAlive(AreaEffectType::LavaReflectionObject), 0);
}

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
    EXPECT_FALSE(Engine::Tweens::IsTweening(body.GetNode()));
}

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
    EXPECT_EQ(&again, &body);
    EXPECT_TRUE(again.IsAlive());
    ASSERT_NE(again.BodyImage(), nullptr);
    EXPECT_EQ(again.Position(), (Vec2{2, 2}));
}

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

TEST_F(MonsterBodiesTest, ADispelWaitsForThePuddleToAppearAndNeverTouchesABosssPuddle) {
    TestMonster& monster = SpawnMonster({10, 10});
    TestMonster& boss = SpawnMonster({-10, 10});
    boss.Initialize({.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1}, true);
    PoisonousAreaEffectObject& puddle = CreatePoisonousAreaEffect(
        *TheStage,
        {.Owner = &monster, .Position = {5, 5}, .LifeTime = 10, .TickPeriod = 0.25f, .Damage = 3, .Radius = 1});
    PoisonousAreaEffectObject& bossPuddle = CreatePoisonousAreaEffect(
        *TheStage,
        {.Owner = &boss, .Position = {-5, 5}, .LifeTime = 10, .TickPeriod = 0.25f, .Damage = 3, .Radius = 1});
    Step();
    ASSERT_TRUE(puddle.IsAppearing());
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

TEST_F(MonsterBodiesTest, ABottleThatHitsNobodyBreaksWhereItsLifetimeEnds) {
    TestMonster& boss = SpawnMonster({-10, 10});
    CreateBeggarKingReflectionPoisonousAreaEffectObject(*TheStage, Bottle(boss, {0, -15}, 2, 0.5f));
    RunFor(0.7f);
    ASSERT_EQ(CountAlive(AreaEffectType::PoisonousArea), 1);
    TheStage->ForAllAliveAreaEffects([](IStageAreaEffect& effect) {
        EXPECT_NEAR(effect.Position().X, 1, 0.1f);
        EXPECT_NEAR(effect.Position().Y, -15, 1e-4f);
        return true;
    });
}

TEST_F(MonsterBodiesTest, AThrownBallLandsOnItsMarkAfterItsWaitAndLeavesAPuddleThere) {
    TestMonster& boss = SpawnMonster({-10, 10});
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

// Every kind the monster families build: made, run, ended and back under its own key, then reused as new.
TEST_F(MonsterBodiesTest, EveryKindOfTheFamiliesRunsEndsAndReturnsUnderItsKey) {
    TestMonster& boss = SpawnMonster({-10, 10});
    int kinds = 0;
    for (const auto& member : EnumTableOf(AreaEffectType{}).Members()) {
        const auto type = static_cast<AreaEffectType>(member.Value);
        const AreaEffectKey& key = FindAreaEffectKey(type);
        if (!Families.Find(key.Class))
            continue;
        ++kinds;
        for (int use = 0; use < 2; ++use) {
            AreaEffectObjectBase* made = MakeAny(boss, type, key);
            if (!made) {
                ADD_FAILURE() << key.Class << " has no case here.";
                continue;
            }
            EXPECT_EQ(made->PoolKey(), type) << member.Name;
            EXPECT_TRUE(made->IsAlive()) << member.Name;
            const float madeAt = GameTime::Now();
            while (made->IsAlive() && GameTime::Now() < madeAt + 16)
                Step();
            // Taken off the stage at its next update.
            Step(2);
            EXPECT_FALSE(made->IsAlive()) << member.Name;
            EXPECT_FALSE(Engine::Tweens::IsTweening(made->GetNode())) << member.Name;
            EXPECT_GE(Pool().IdleCount(type), 1) << member.Name;
        }
    }
    EXPECT_GE(kinds, 246);
}

}  // namespace
}  // namespace Vexel
