// The second hard LeaderB: a warned dash that drops rings of spiralling lightning balls along its way, a laser ball
// bouncing about the arena that looses six homing balls every 3 s, a ring of eight bouncing stars that burst into
// small ones, and six red lightning blades about him for the rest of the fight, taken up once as he first stands free.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"

namespace Vexel {
namespace {

// A ring of eight from his middle as the run starts and every 0.3 s to its end, each turning clockwise as it widens.
void EarthGuardian_Boss_LeaderBHard2DashSpinMoveObjectAction(BossSkill& skill) {
    // At 15 a second, shots 0.3 s apart leave rings about 4.5 units from one another along a run
    // of some 18 units.
    static constexpr float DashDuration = 1.2f, DashSpeed = 15, FireInterval = 0.3f, DAMAGE_COEFFICIENT = 0.5f;
    // Growing from 1 at 3 a second, a ring would reach its limit of 7.5 in about 2.2 s even
    // without the acceleration, well inside its life of 5 s. Over that life an acceleration of 1
    // adds only about 5 to either speed, so the two limits of 9999 never come into play.
    static constexpr SpiralRing Balls{.Body = "Stages/Projectiles/LightningBallRadius0_5",
                                      .Count = 8,
                                      .AttackRadius = 0.5f,
                                      .LifeTime = 5,
                                      .Spiral = {.StartRadius = 1,
                                                 .RadiusUpSpeed = 3,
                                                 .AngleUpSpeed = 45,
                                                 .RadiusUpAcceleration = 1,
                                                 .AngleUpAcceleration = 1,
                                                 .BodyRotatingSpeed = 0,
                                                 .MaxRadius = 7.5f,
                                                 .MaxRadiusUpSpeed = 9999,
                                                 .MaxAngleUpSpeed = 9999}};
    // The dash times its own shots, so its returned span is not needed and no separate After() is
    // set.
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = FireInterval,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    // The second argument is left unnamed because the ring has no aim. The centre
                    // is read at each shot, which is what strings the rings out along the run
                    // instead of piling them on its start.
                    FireSpiralRing(cast, Balls, cast.Center(), true, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

// Like a plain attack but with no repeat clip between wind-up and blow. The span returned is the
// blow's, and both skills below launch at its Hit().
Span SingleExecutionOnce(BossSkill& skill) {
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    return attack;
}

// The ball looses its six at once and every 3 s while it lasts, each chasing the hero the skill aimed at, also once
// the boss has died.
void EarthGuardian_Boss_LeaderBHard2ReflectionObjectMultipleSplitHomingObjectAction(BossSkill& skill) {
    // The ball's life also bounds its firing: with an interval of 3 s the volleys fall at 0, 3, 6
    // and 9 s after the launch.
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12;
    static constexpr float FireHomingProjectileInterval = 3, HomingProjectileDamageRatio = 0.2f;
    static constexpr int CircleFireAmount = 6;
    static constexpr BouncingMultiHit Ball{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                           .Radius = 0.7f,
                                           .Speed = 6,
                                           .LifeTime = ReflectionObjectLifeTime};
    // A seeker lives 1 s at speed 12, so it flies about 12 units and is gone some 2 s before the
    // next volley; volleys from one ball do not build up.
    static constexpr Homing Seeker{.Body = "Stages/Projectiles/LaserBallRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 12,
                                   .HomingPower = 1,
                                   .LifeTime = 1,
                                   .HitChances = 1};
    const Span attack = SingleExecutionOnce(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        // Held by reference so that the volleys below ride on this ball.
        auto& ball =
            Fire(cast, Ball, cast.Center(), cast.AimFromCenter(), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        // First is the launch itself, so the opening six leave together with the ball; adding an
        // interval to it would make the ball fly 3 s before its first volley.
        RideEveryRemembering(
            cast, ball,
            {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = FireHomingProjectileInterval},
            [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                // The six start evenly spread from the ball's present place and only then bend
                // towards the hero. Their damage comes from the remembered boss, as the cast is
                // not available to this callback.
                for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                    Fire(stage, boss, Seeker, at, direction, boss.SpecialAttack() * HomingProjectileDamageRatio);
            });
    });
}

void EarthGuardian_Boss_LeaderBHard2ReflectionSplitObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    // Static, so it outlives this function and the callback can use it uncaptured. Eight stars of
    // four shards each can put 32 shards in the arena, so raising either count multiplies the
    // load.
    static constexpr Splitting Star{.Type = AreaEffectType::ReflectionSplitObject,
                                    .Radius = 0.6f,
                                    .Speed = 10,
                                    .RotateSpeed = 720,
                                    .LifeTime = 5,
                                    .Shards = {.Amount = 4,
                                               .Radius = 0.3f,
                                               .Speed = 15,
                                               .Acceleration = 0.1f,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 60,
                                               .RemovableBySpinBlade = true,
                                               .Body = "Stages/Projectiles/StarSmallRadius0_3"},
                                    .Body = "Stages/Projectiles/StarRadius0_6"};
    const Span attack = SingleExecutionOnce(skill);
    // Each star takes two damages, first that of its own body and then that of its shards. Both
    // are worked out at the launch, so the shards do not pick up a later change in his attack
    // power.
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Star, cast.Center(), direction, cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// Uses the idle loop in place of an attack clip, which leaves no blow to time by; the moment is
// counted from the start of the skill instead.
void EarthGuardian_Boss_LeaderBHard2SpinbladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1;
    skill.Loop("idle", WaitDuration);
    // Half of the 1 s wait, so the blades appear at 0.5 s with another 0.5 s of idling after them.
    // Being a fraction of WaitDuration, it stays within the loop if that is changed.
    skill.After(skill.Start() + WaitDuration * 0.5f, [](Cast& cast) {
        CircleSpinBlades(cast, SixCirclingBlades("Stages/Projectiles/LightningBallRedRadius0_5", 4));
    });
}

// A named object with static lifetime because the row below keeps its address; a temporary would
// leave that pointer dangling.
const SkillDefinition SpinBlades{"EarthGuardian_Boss_LeaderBHard2SpinbladeAction",
                                 EarthGuardian_Boss_LeaderBHard2SpinbladeAction};

}  // namespace

// The blades are given as Opening and kept out of Skills, since listing them there as well would
// let them be taken up again during the fight. The three listed skills are the ones he goes on
// using, with 1.5 s of rest.
extern const BossRow LeaderBHard2Boss{
    .Name = "EarthGuardian_Boss_LeaderBHard2",
    .AIType = MonsterAIType::EarthGuardian_Boss_LeaderBHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EarthGuardian_Boss_LeaderBHard2ReflectionSplitObjectAction",
                EarthGuardian_Boss_LeaderBHard2ReflectionSplitObjectAction},
               {"EarthGuardian_Boss_LeaderBHard2ReflectionObjectMultipleSplitHomingObjectAction",
                EarthGuardian_Boss_LeaderBHard2ReflectionObjectMultipleSplitHomingObjectAction},
               {"EarthGuardian_Boss_LeaderBHard2DashSpinMoveObjectAction",
                EarthGuardian_Boss_LeaderBHard2DashSpinMoveObjectAction}},
    .Opening = &SpinBlades};

}  // namespace Vexel
