/*
 * Sweeps the area effect enum and puts each kind that the monster families build through two full
 * uses. The test looks up a kind's key, MakeAny picks a creator by the key's class name and gives
 * it short timings, and the test then steps the stage until the object ends. Emitters that stop
 * with their owner get one from Doomed or Gone, so that they end too. All kinds share one stage,
 * boss and clock, so a second use draws on what the first returned to the pool.
 */
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/UserStatueAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/bodies/ThrownWeapons.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/area_effects/monster/ground/Walls.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

// Holds the recipes and helper characters for the sweep. The recipes keep lifetimes and distances
// small, because hundreds of kinds run one after another on the same stage.
class MonsterBodyKindsTest : public MonsterBodiesFixture {
protected:
    // One of any kind the families build, short-lived, with the generic kinds' picture where they need one.
    AreaEffectObjectBase* MakeAny(Character& owner, AreaEffectType type, const AreaEffectKey& key) {
        // The class name picks the branch, and one class may serve many enum values: there are far
        // fewer branches than the 246 kinds counted at the end. Where a creator takes a Type, the
        // value is passed on so that the object lands under the right key. Elsewhere the creator
        // settles the key, and the test's PoolKey check compares it.
        const std::string_view name = key.Class;
        // A key whose Shape is None has no setup of its own, so such kinds get a picture path from
        // here.
        const bool generic = key.Shape == AreaEffectKey::Setup::None;
        // Common ground for the bouncing, splitting and homing kinds. With a speed of 3 and a life
        // of 0.3 s a body moves about one unit, far from the walls of its room, so its lifetime
        // ends it. The boss is both owner and target and stands some 14 units away, out of reach
        // in that time.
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
        // Starts from the fixture's Shot, as the single tests do, and then overrides the type, the
        // lifetime and the picture.
        if (name == "ReflectionAreaEffectObject") {
            ReflectionBodyParameters shot = Shot(owner, {0, 0}, {1, 1}, 3);
            shot.Type = type;
            shot.LifeTime = 0.3f;
            shot.BodyImagePath = body.BodyImagePath;
            return &CreateReflectionAreaEffectObject(*TheStage, shot);
        }
        // The lifetime of 0.3 s is a little longer than the tick of 0.25 s, so a full tick period
        // passes before the puddle goes.
        if (name == "PoisonousAreaEffectObject")
            return &CreatePoisonousAreaEffect(
                *TheStage, {.Owner = &owner, .LifeTime = 0.3f, .TickPeriod = 0.25f, .Damage = 1, .Radius = 1});
        // A bottle leaves a puddle where it breaks. The pointer returned is the bottle's, so the
        // sweep waits for that one and the puddle runs out by itself.
        if (name == "BeggarKingReflectionPoisonousAreaEffectObject")
            return &CreateBeggarKingReflectionPoisonousAreaEffectObject(*TheStage, Bottle(owner, {0, 0}, 1, 0.2f));
        if (name == "ReflectionAreaEffectMultiHitObject")
            return &CreateReflectionAreaEffectMultiHitObject(*TheStage, {.Body = body});
        if (name == "ExpandingReflectionMultiHitAreaEffectObject")
            return &CreateExpandingReflectionMultiHitAreaEffectObject(
                *TheStage, {.Body = body, .RadiusExpandingSpeed = 1, .MaxRadius = 1});
        if (name == "IgnitingReflectiveAreaEffectObject")
            return &CreateIgnitingReflectiveObject(*TheStage, {.Body = body, .BurnDamage = 1, .BurnDuration = 1});
        // Interval and delay add up to 0.2 s, which leaves time within the life of 0.3 s for a
        // detection to take effect.
        if (name == "TargetDetectionReflectionAreaEffectObject")
            return &CreateTargetDetectionReflectionAreaEffectObject(
                *TheStage, {.Body = body, .DetectionInterval = 0.1f, .DetectionDelay = 0.1f, .BoostSpeed = 6});
        // An attack period of 0.25 s fits once into the body's 0.3 s. The other kinds with an
        // AttackPeriod of 0.25 s and this body rely on the same margin.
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
        // Shared by the kinds that burst into projectiles. Three shots fly 2 units at 5 a second
        // and are gone after 0.4 s, so little is left over when the next kind starts.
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
        // The fragments here are bouncing bodies with a fixed type of their own. They return under
        // LavaReflectionObject whatever kind is being tested, which is one reason why the idle
        // count at the end is a lower bound.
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
        // Steering has a power of 2 but too little time to bring the missile home, so these kinds
        // end by their lifetime and not by a hit on the target.
        if (name == "HomingProjectileAreaEffectObject")
            return &CreateHomingProjectileAreaEffectObject(*TheStage, {.Body = body, .HomingPower = 2});
        if (name == "HomingSplitObject")
            return &CreateHomingSplitObject(*TheStage, {.Body = body, .HomingPower = 2, .Projectiles = ring});
        if (name == "DrHomingMissileAreaEffectObject")
            return &CreateDrHommingMissile(*TheStage, {.Body = body, .HomingPower = 2});
        if (name == "DrHomingSmallMissileAreaEffectObject")
            return &CreateDrHommingSmallMissile(*TheStage, {.Body = body, .HomingPower = 2});
        // Shared by the three spinners. In 0.3 s the radius grows from 1 to 1.3 and the angle by
        // 27, enough to run the spiral without going far.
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
        // The splitter and its fragments have separate pictures: the body takes the one chosen
        // above if its kind is generic, while the spinning fragments are always given theirs.
        if (name == "ReflectionSplitSpinMoveObjectAreaEffectObject")
            return &CreateReflectionSplitSpinMoveObjectAreaEffectObject(
                *TheStage, {.Body = body,
                            .SpinMoveObjectAmount = 2,
                            .SpinMoveObjectRadius = 0.2f,
                            .SpinMoveObjectLifeTime = 0.2f,
                            .Spiral = {.AngleUpSpeed = 90},
                            .SpinMoveObjectBodyPath = "Stages/Projectiles/Fire_Radius1"});
        // The delay of 0.1 s is shorter than the lifetime of 0.3 s, so the object gets past its
        // waiting phase before it ends.
        if (name == "DelayAreaEffectObject")
            return &CreateDelayAreaEffectObject(*TheStage, {.Owner = &owner,
                                                            .Delay = 0.1f,
                                                            .Damage = 1,
                                                            .LifeTime = 0.3f,
                                                            .AttackRadius = 1,
                                                            .BodyPrefabPath = "Stages/Projectiles/Fire_Radius1"});
        // No lifetime is passed. The explosion's end follows from the delay of 0.1 s and the
        // indicator's 0.2 s.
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
        // A duration and an end point fix the flight here, so it takes 0.5 s whatever the
        // distance.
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
        // This one is timed by speed and not by duration. Even a full circle across the 2 units to
        // its target, about 6.3 long, takes some 0.3 s at 20 a second.
        if (name == "CircleBoomerangObject")
            return &CreateCircleBoomerangObject(
                *TheStage,
                {.Owner = &owner, .Type = type, .MoveSpeed = 20, .AttackRadius = 0.3f, .TargetPosition = {2, 0}});
        // The start is the hero's own position and the hero is the target, so there is no distance
        // left to home over.
        if (name == "LightningMachineHardHomingSplitSpinMoveObject")
            // Thrown onto the owner, so that it bursts at once.
            return &CreateLightningMachineHardHomingSplitSpinMoveObject(
                *TheStage, {.Owner = &owner, .Target = Hero(), .StartPosition = Hero()->Pos()});
        if (name == "LightningMachineHard2HomingSplitSpinMoveObject")
            return &CreateLightningMachineHard2HomingSplitSpinMoveObject(
                *TheStage, {.Owner = &owner, .Target = Hero(), .StartPosition = Hero()->Pos()});
        // Ball and potion take the same toss: a wait of 0.1 s, a flight of 2 units, then an area
        // lasting 0.3 s.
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
        // Moving for 0.2 s comes on top of a lifetime of 0.3 s, and the tick of 0.25 s still fits
        // into the latter.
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
        // Indicator and drop take 0.1 s each, so a falling strike is over soon after 0.2 s. It
        // comes down at {2, 2}, away from both the boss and the hero.
        const FallingStrikeParameters fall{
            .Owner = &owner, .Position = {2, 2}, .IndicatorTime = 0.1f, .DropTime = 0.1f, .Damage = 1, .Radius = 1};
        if (name == "FallingDynamiteAreaEffectObject")
            return &CreateFallingDynamiteAreaEffect(*TheStage, fall);
        if (name == "FallingRockAreaEffectObject")
            return &CreateFallingRockAreaEffect(*TheStage, fall);
        // Given as corner and size, this runs from -10 to 10 both ways. The hero at {-15, -15}
        // stands outside it.
        const Rect arena{-10, -10, 20, 20};
        // The bombing has no lifetime among its parameters and goes on as long as its owner lives.
        // With an owner that dies after 0.3 s there is time for about three intervals of 0.1 s.
        if (name == "CarpetBombingAreaEffectObject")
            return &CreateCarpetBombingAreaEffect(*TheStage, {.Owner = &Doomed(),
                                                              .MissileAmountAtOnce = 1,
                                                              .MissileDropDuration = 0.1f,
                                                              .AttackRadius = 1,
                                                              .IndicatorDuration = 0.1f,
                                                              .AttackInterval = 0.1f,
                                                              .AttackArea = arena});
        // A single missile ends by itself once it has dropped, so the lasting boss can own it.
        if (name == "CarpetBombingMissileAreaEffectObject")
            return &CreateCarpetBombingMissileAreaEffect(
                *TheStage, {.Owner = &owner, .IndicatorTime = 0.1f, .DropTime = 0.1f, .AttackRadius = 1});
        // Like the bombing, the storm needs an owner that dies, or it would still be running at
        // the time limit.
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
        // Building these parameters calls Doomed, so any kind whose branch lies further down also
        // puts a monster on the stage that is killed 0.3 s later. The branches above are not
        // affected. The four spawners below share this owner and its end.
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
        // For a tentacle placed directly, without its spawner. Delay and indicator together take
        // 0.2 s, and it needs no dying owner.
        const TentacleParameters tentacle{
            .Owner = &owner, .Position = {2, 2}, .Radius = 1, .Delay = 0.1f, .IndicatorDuration = 0.1f};
        if (name == "IntiTentacleObject")
            return &CreateIntiTentacleObject(*TheStage, tentacle);
        if (name == "WoodTentacleObject")
            return &CreateWoodTentacleObject(*TheStage, tentacle);
        if (name == "ZeusLightningAreaEffectObject")
            return &CreateZeusLightningAreaEffectObject(
                *TheStage, {.Owner = &owner, .AttackRadius = 1, .Delay = 0.1f, .IndicatorTime = 0.1f});
        // Two projectiles are asked for, so that the step after the lightning is run as well and
        // not just the strike.
        if (name == "VikingThunderWarriorLightningAreaEffectObject")
            return &CreateVikingThunderWarriorLightningAreaEffectObject(
                *TheStage, {.Owner = &owner, .AttackRadius = 1, .IndicatorTime = 0.1f, .ProjectileAmount = 2});
        // After 0.2 s of waiting and warning, the projectile it sends out covers 2 units at 5 a
        // second, another 0.4 s.
        if (name == "SusanooLightningAreaEffect")
            return &CreateSusanooLightningAreaEffectObject(*TheStage, {.Owner = &owner,
                                                                       .WaitTime = 0.1f,
                                                                       .IndicatorTime = 0.1f,
                                                                       .LightningRadius = 1,
                                                                       .ProjectileDirection = {1, 0},
                                                                       .ProjectileSpeed = 5,
                                                                       .ProjectileRadius = 0.5f,
                                                                       .ProjectileAliveDistance = 2});
        // A fixed count of two volleys spread over 0.3 s bounds this emitter, so the lasting boss
        // can own it. The picture path is for the projectiles.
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
        // Two explosions 0.1 s apart fit into a cycle of 0.2 s, so one whole cycle can pass before
        // the owner dies at 0.3 s.
        if (name == "PeriodicExplosionAreaEffectObject")
            return &CreatePeriodicExplosionAreaEffectObject(*TheStage, {.Owner = &Doomed(),
                                                                        .ExplosionAmount = 2,
                                                                        .IndicatorDuration = 0.1f,
                                                                        .ExplosionInterval = 0.1f,
                                                                        .ExplosionCyclePeriod = 0.2f});
        // The spawn period of 0.2 s is below the owner's remaining 0.3 s, which lets the emitter
        // reach a spawn before it has to stop.
        if (name == "PeriodicRainOfArrowObject")
            return &CreatePeriodicRainOfArrowObject(*TheStage, {.Owner = &Doomed(),
                                                                .CellAmount = 3,
                                                                .ArcherAmount = 1,
                                                                .ProjectileSpeed = 5,
                                                                .ProjectileAliveDistance = 2,
                                                                .SpawnPeriod = 0.2f,
                                                                .FenceArea = arena});
        // The archer from the rain of arrows, made on its own. With one projectile to shoot it
        // finishes by itself and keeps the lasting boss as owner.
        if (name == "ThreekingdomArcherAttackObject")
            return &CreateThreekingdomArcher(
                *TheStage,
                {.Owner = &owner, .ProjectileSpeed = 5, .ProjectileAliveDistance = 2, .ProjectileAmount = 1});
        // Needs an owner that leaves the stage and not just one that is killed, so Gone starts the
        // death at once and the wait is the shortest possible.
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
        // Two limits apply: at most two drops 0.1 s apart, and an owner that dies at 0.3 s.
        if (name == "DropWallAreaEffectObject")
            return &CreateDropWallAreaEffect(*TheStage, {.Owner = &Doomed(),
                                                         .WallAmountAtOnce = 2,
                                                         .IndicatorRadius = 1,
                                                         .IndicatorDuration = 0.1f,
                                                         .DropInterval = 0.1f,
                                                         .MaxDropCount = 2,
                                                         .WalkableArea = arena});
        // One line of two walls at a time, each line standing for 0.2 s, which is also the spawn
        // period. The emitter stops with its owner.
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
        // A wall made directly takes no owner, so nothing but its lifetime of 0.3 s can end it.
        if (name == "SingleWallObject")
            return &CreateSingleWallObject(
                *TheStage, {.CreatePosition = {3, 3}, .LifeTime = 0.3f, .IndicatorDuration = 0.1f, .Radius = 0.5f});
        // Lives 0.6 s where most recipes use 0.3, because delay, indicator and one attack period
        // already come to 0.1 + 0.1 + 0.25 = 0.45 s.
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
        // The trail shared by the sand and poison homing kinds. A patch is due every 0.1 s, so a
        // carrier living 0.3 s has time to lay some, and they last 0.2 s.
        const GroundTrail trail{.CreationPeriod = 0.1f, .Lifetime = 0.2f, .TickPeriod = 0.25f, .Radius = 0.5f};
        // Aimed at the hero, who is far off. At one unit a second it moves 0.3 in its lifetime, so
        // it ends by time and reaches its last area effect.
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
        // The area it leaves has its own duration of 0.2 s, separate from the 0.3 s that the
        // moving object lives.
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
        // The three bouncing era-mix kinds take the same start, direction and room. With no
        // timings to shorten here, they run at full length and need the generous limit in the
        // test's loop.
        if (name == "EraMixGenieReflectionFollowUpObject")
            return &CreateEraMixGenieReflectionFollowUpObject(*TheStage, bounce);
        if (name == "EraMixCroonerReflectionFireSplitObject")
            return &CreateEraMixCroonerReflectionFireSplitObject(*TheStage, bounce);
        if (name == "EraMixZeusSpecialReflectionHomingObject")
            return &CreateEraMixZeusSpecialReflectionHomingObject(*TheStage, bounce);
        const EraMixThrowParameters thrown{.Owner = &owner, .StartPosition = {2, 2}, .Direction = {1, 0}};
        if (name == "EraMixTiehanLightningCreateObject")
            return &CreateEraMixTiehanLightningCreateObject(*TheStage, thrown);
        // Unlike its neighbours this kind accepts a speed and a lifetime, so it can be cut to 0.3
        // s.
        if (name == "EraMixKuroganeRotatingShurikenObject")
            return &CreateEraMixKuroganeRotatingShurikenObject(
                *TheStage, {.Owner = &owner, .Direction = {1, 0}, .Speed = 5, .RotatingSpeed = 720, .LifeTime = 0.3f});
        if (name == "EraMixYukimonSplitToReflectionObject")
            return &CreateEraMixYukimonSplitToReflectionObject(*TheStage, thrown);
        if (name == "AresSpearAreaEffectObject") {
            // The spear's stages are moments on the game clock, not durations, so they have to be
            // built from the current time. They must also rise in order: target at 0.2 s, split at
            // 0.4, wait at 0.5, back at 0.8.
            const float now = GameTime::Now();
            return &CreateAresAreaEffectObject(*TheStage, {.Owner = &owner,
                                                           .TargetPosition = {3, 0},
                                                           .SplitDistance = 2,
                                                           .TargetArrivedAt = now + 0.2f,
                                                           .SplitPositionArrivedAt = now + 0.4f,
                                                           .WaitAt = now + 0.5f,
                                                           .BackArrivedAt = now + 0.8f});
        }
        // Two rounds of a 0.1 s dash and a 0.1 s wait make 0.4 s. A dash covers 0.5 units at this
        // speed, so the spear stays far from the hero it aims at.
        const DashingSpearParameters dash{
            .Target = Hero(), .Owner = &owner, .Speed = 5, .MoveDuration = 0.1f, .WaitDuration = 0.1f, .MoveCount = 2};
        if (name == "LokiSpearAreaEffectObject")
            return &CreateLokiSpearAreaEffectObject(*TheStage, dash);
        if (name == "TrickWarriorSpearAreaEffect")
            return &CreateTrickWarriorSpearAreaEffectObject(*TheStage, dash);
        // Flight out, spin and flight back take 0.2 s each, 0.6 s in all.
        if (name == "OdinGungnirAreaEffectObject")
            return &CreateOdinGungnirAreaEffectObject(*TheStage, {.Owner = &owner,
                                                                  .TargetPosition = {3, 0},
                                                                  .MoveTargetDuration = 0.2f,
                                                                  .SpinDuration = 0.2f,
                                                                  .MoveBackDuration = 0.2f});
        // Axe and hammer share this throw. At 20 units a second the trip around a target 2 units
        // away is short, and an angle period of 90 divides a full turn into four.
        const CircleThrowParameters circle{.Owner = &owner,
                                           .TargetPosition = {2, 0},
                                           .MoveSpeed = 20,
                                           .AttackPeriod = 0.25f,
                                           .ProjectileAnglePeriod = 90};
        if (name == "AxeBoomerangAreaEffectObject")
            return &CreateAxeBoomerangAreaEffectObject(*TheStage, circle);
        if (name == "MjolnirBoomerangAreaEffectObject")
            return &CreateMjolnirBoomerangAreaEffectObject(*TheStage, circle);
        // The call sets no lifetime, so the high speed of 60 is what keeps the flight brief.
        if (name == "VikingSmallAxeAreaEffectObject")
            return &CreateVikingSmallAxeAreaEffectObject(*TheStage,
                                                         {.Owner = &owner, .Direction = {1, 0}, .MoveSpeed = 60});
        // Asks for two lightning strikes along a flight of 4 units in 0.5 s, so that the strikes
        // are run together with the throw.
        if (name == "VikingThunderHammerAreaEffectObject")
            return &CreateVikingThunderHammerAreaEffectObject(
                *TheStage, {.Owner = &owner, .Duration = 0.5f, .EndPosition = {4, 0}, .LightningCount = 2});
        if (name == "KrakenInkBallAreaEffect")
            return &CreateKrakenInkBallAreaEffectObject(
                *TheStage,
                {.Owner = &owner, .DropTime = 0.2f, .Radius = 1, .VisionRadius = 2, .VisionRestrictionDuration = 1});
        // The stage's own hazards are created without an owner. For meteor and lightning the
        // indicator's 0.2 s sets the pace.
        if (name == "StageMeteorAreaEffectObject")
            return &CreateStageMeteorAreaEffectObject(*TheStage, {.IndicatorDuration = 0.2f, .AttackRadius = 1});
        if (name == "StageLightningAreaEffectObject")
            return &CreateStageLightningAreaEffectObject(*TheStage, {.IndicatorDuration = 0.2f, .AttackRadius = 1});
        // Sand and ice fields also have no owner: 0.1 s of warning, then 0.3 s on the ground.
        const AmbientFieldParameters field{.IndicatorDuration = 0.1f, .ObjectRadius = 1, .ObjectDuration = 0.3f};
        if (name == "StageSandAreaEffectObject")
            return &CreateStageSandAreaEffectObject(*TheStage, field);
        if (name == "StageIceAreaEffectObject")
            return &CreateStageIceAreaEffectObject(*TheStage, field);
        if (name == "EgyptSnakeDruidSnakeReflectionAreaEffect")
            return &CreateEgyptSnakeDruidSnakeReflectionAreaEffectObject(
                *TheStage,
                {.Owner = &owner, .ObjectRadius = 0.3f, .MovingSpeed = 3, .LifeTime = 0.3f, .MoveRect = arena});
        // AreaEffectLifeTime belongs to what the body leaves behind and not to the body, which
        // gets no lifetime of its own here.
        if (name == "IceThreeLeapsBugReflectionAreaEffect")
            return &CreateIceThreeLeapsBugReflectionAreaEffectObject(*TheStage, {.Owner = &owner,
                                                                                 .StartPosition = {2, 2},
                                                                                 .MoveSpeed = 3,
                                                                                 .AreaEffectLifeTime = 0.2f,
                                                                                 .MoveRect = arena});
        // The drop takes 0.2 s and the lifetime is 0.3 s, so both the fall and the time on the
        // ground are run.
        if (name == "IceThreeLeapsBugPoisonAreaEffect")
            return &CreateIceThreeLeapsBugPoisonAreaEffect(
                *TheStage, {.Owner = &owner, .Position = {2, 2}, .LifeTime = 0.3f, .DropTime = 0.2f, .Radius = 1});
        // Moves 1.5 units in its 0.3 s at 5 a second, starting from y = 8.
        if (name == "EgyptSphinxVerticalAreaEffect")
            return &CreateEgyptSphinxVerticalAreaEffect(
                *TheStage, {.Owner = &owner, .StartPosition = {2, 8}, .LifeTime = 0.3f, .MoveSpeed = 5, .Radius = 1});
        // Ends by distance: 4 units at 20 a second take 0.2 s.
        if (name == "IceGolemShockWaveAreaEffectObject")
            return &CreateIceGolemShockWaveAreaEffect(
                *TheStage, {.Owner = &owner, .Position = {2, 2}, .MoveSpeed = 20, .Distance = 4});
        if (name == "SusanooBeadObject")
            return &CreateSusanooBead(*TheStage,
                                      {.Owner = &owner, .EndPosition = {2, 2}, .WaitTime = 0.3f, .AttackRadius = 1});
        // The radius grows by 3 a second up to 1, so the cap is reached after a third of a second.
        // The spin bead's three phases add up to 0.4 s, just long enough to get there.
        const BeadSpiral spiral{.RadiusUpSpeed = 3, .AngleUpSpeed = 100, .MaxRadius = 1};
        if (name == "SusanooSpinBead")
            return &CreateSusanooSpinBead(*TheStage, {.Owner = &owner,
                                                      .FadeInDuration = 0.1f,
                                                      .WaitDuration = 0.1f,
                                                      .FadeOutDuration = 0.2f,
                                                      .Spiral = spiral,
                                                      .AttackRadius = 0.5f});
        // Takes the same spiral but no phase durations, so its length is its own and the time
        // limit in the test has to cover it.
        if (name == "JouzenSpinBeads")
            return &CreateJouzenSpinBeads(*TheStage, {.Owner = &owner, .Spiral = spiral, .AttackRadius = 0.5f});
        // Goes through the generic CreateBody with the class and type given outright, where the
        // other branches call a creator function. That call returns a pointer already, so no
        // address is taken.
        if (name == "LaserAreaEffectObject")
            return CreateBody<LaserAreaEffectObject>(type, LaserParameters{.Owner = &owner,
                                                                           .AttackTickInterval = 0.3f,
                                                                           .Distance = 5,
                                                                           .Thickness = 1,
                                                                           .Angle = 90,
                                                                           .AttackDuration = 0.3f});
        // Creating, waiting, attacking and ending take 0.1 + 0.1 + 0.2 + 0.2 = 0.6 s. The attack
        // is shorter than its tick interval of 0.3 s.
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
        // The owner dies after 0.3 s and a summon is due after 5 s, so the portal closes before it
        // brings anything onto the stage.
        if (name == "NeoValorRangerSummonPortalObject")
            return &CreateNeoValorRangerSummonPortalObject(
                *TheStage, {.Owner = &Doomed(), .Position = {3, 3}, .SummonIntervalMin = 5, .SummonIntervalMax = 5});
        // The owner's death is this object's one way to end, hence a doomed owner and no other
        // parameter.
        if (name == "DiesWithOwnerAreaEffectObject")
            return &CreateDiesWithOnwerAreaEffectObject(*TheStage, Doomed());
        // Tells the test that a class has no recipe yet. A new class in the families gets here
        // until it is given a branch above.
        return nullptr;
    }

    // Binds the shared creation template to this fixture's stage and returns a pointer, as MakeAny
    // does. T has to be named by the caller, P follows from the argument.
    template <class T, class P>
    T* CreateBody(AreaEffectType type, const P& parameters) {
        return &MonsterBodies::CreateBody<T>(*TheStage, type, parameters);
    }

    // The owner of an emitter that lasts until its boss has left the stage: it dies now, and goes when its death
    // has played.
    Character& Gone() {
        Character& boss = Doomed();
        // Kills the boss in this frame instead of waiting for the hit booked by Doomed, so its
        // death has finished playing that much sooner.
        boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {});
        return boss;
    }

    // The owner of a spawner that lasts as long as its boss: it dies 0.3 s from now.
    Character& Doomed() {
        // A fresh monster for each call, since it is going to die. The boss the test passes to
        // MakeAny owns the remaining kinds and must survive the whole sweep.
        TestMonster& boss = SpawnMonster({-12, 12});
        // The call is booked for a moment on the game clock, so it comes as the test steps the
        // stage. Capturing boss by reference is valid after the return, because boss is itself a
        // reference to the monster and not a local object.
        TheStage->Delays().At(GameTime::Now() + 0.3f, boss,
                              [this, &boss] { boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {}); });
        return boss;
    }

    // A hero far from where the table's bodies fly, spawned on first use.
    PlayerCharacter* Hero() {
        // The stage keeps the hero between kinds, so a later call finds the one spawned earlier.
        // About 21 units from the origin, he is out of reach of the short flights around it.
        if (!TheStage->PC())
            SpawnHero({-15, -15});
        return TheStage->PC();
    }
};

// Every kind the monster families build: made, run, ended and back under its own key, then reused as new.
TEST_F(MonsterBodyKindsTest, EveryKindOfTheFamiliesRunsEndsAndReturnsUnderItsKey) {
    // Owner of the kinds that end by themselves, and the target of the shared body parameters.
    TestMonster& boss = SpawnMonster({-10, 10});
    int kinds = 0;
    // Reading the enum's own table means that a newly added kind is tested without being listed
    // here.
    for (const auto& member : EnumTableOf(AreaEffectType{}).Members()) {
        const auto type = static_cast<AreaEffectType>(member.Value);
        const AreaEffectKey& key = FindAreaEffectKey(type);
        // Passes over kinds whose class is not built by the monster families, as MakeAny has no
        // recipe for them.
        if (!Families.Find(key.Class))
            continue;
        ++kinds;
        // The first use leaves an idle object under the key and the second starts with it there,
        // so state that was not reset shows up as a failure in the second round.
        for (int use = 0; use < 2; ++use) {
            AreaEffectObjectBase* made = MakeAny(boss, type, key);
            if (!made) {
                // Records the failure without stopping, so one run names all the classes that lack
                // a recipe. The loop then goes on to the second use, which reports the same class
                // again.
                ADD_FAILURE() << key.Class << " has no case here.";
                continue;
            }
            // Guards the type handed to the creator: an object under another key would go back to
            // the wrong pool and be reused as the wrong kind.
            EXPECT_EQ(made->PoolKey(), type) << member.Name;
            EXPECT_TRUE(made->IsAlive()) << member.Name;
            const float madeAt = GameTime::Now();
            // The limit of 16 s of game time lies above the longest life, the statue's 15 s. An
            // object that never ends leaves the loop here and fails the alive check below instead
            // of hanging the test.
            while (made->IsAlive() && GameTime::Now() < madeAt + 16)
                Step();
            // Taken off the stage at its next update.
            Step(2);
            EXPECT_FALSE(made->IsAlive()) << member.Name;
            // The node outlives the use, so a tween still on it would move or fade the object
            // after it is handed out again.
            EXPECT_FALSE(Engine::Tweens::IsTweening(made->GetNode())) << member.Name;
            // At least one, not exactly one: emitters and splitters run earlier may have returned
            // objects of this type as well.
            EXPECT_GE(Pool().IdleCount(type), 1) << member.Name;
        }
    }
    // Without this floor the test would pass even if the family lookup found nothing and the loop
    // skipped each member.
    EXPECT_GE(kinds, 246);
}

}  // namespace
}  // namespace Vexel
