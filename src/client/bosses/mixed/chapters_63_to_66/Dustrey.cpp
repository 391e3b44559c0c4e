// Dustrey, the gunslinger of the mixed-era chapters: two rings of sixteen weaving bullets, two charges that shed
// bouncing bullets to both sides, two bursts of eight homing bullets sprayed about the aim, and three rings of bullets
// that wind outwards from where he stood.
#include <optional>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"

namespace Vexel {
namespace {

// A ring at each hit of the attack clip played twice over, and, when the clip has no hit, once more as the skill ends.
void EraMix_Boss_DustreyCircleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 2, CircleFireAmount = 16;
    static constexpr float WaveProjectileDamageCoefficient = 1;
    static constexpr Wave Bullet{.Flight = {.Body = "Stages/Projectiles/BulletBigRadius0_4",
                                            .Radius = 0.4f,
                                            .Speed = 12,
                                            .Acceleration = 1,
                                            .KnockBack = 0.1f,
                                            .AliveDistance = 100,
                                            .RemovableBySpinBlade = false},
                                 .Frequency = 4,
                                 .Amplitude = 0.2f};
    Span attack{};
    for (int i = 0; i < FireCount; ++i)
        attack = skill.Play("SingleExecutionAction2");
    const std::optional<float> length = skill.PositivePeriod(attack.Length(), "SingleExecutionAction2");
    if (!length)
        return;
    const float hit = skill.MeasureHit("SingleExecutionAction2");
    skill.Every({.First = skill.Start() + hit, .Duration = *length * FireCount - hit, .Period = *length},
                [](Cast& cast, int) {
                    Fire(cast, {.Bullet = Bullet, .Shape = {.Count = CircleFireAmount}}, cast.Center(),
                         cast.SpecialAttack() * WaveProjectileDamageCoefficient);
                });
}

// Each charge aims anew; every half second of its run, its end included, a bouncing bullet to his left and one to his
// right of the way he runs.
void EraMix_Boss_DustreyDashProjectileAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float DashSpeed = 15, DashDuration = 1.5f, FireInterval = 0.5f, ProjectileDamageCoefficient = 0.5f;
    static constexpr Reflecting Bullet{.Type = AreaEffectType::WesternBigBulletReflectionObject,
                                       .Radius = 0.4f,
                                       .Speed = 12,
                                       .LifeTime = 8,
                                       .KnockBack = 0.1f,
                                       .RotateSpeed = 0};
    for (int i = 0; i < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .MoveClip = DashMove::OnePassOverTheRun,
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = FireInterval,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2 direction) {
                        for (const Vec2 side : Sides(direction))
                            Fire(cast, Bullet, cast.Center(), side, cast.SpecialAttack() * ProjectileDamageCoefficient);
                    }});
}

// The bursts keep their own clock: the first right after the aiming clip, the second a hit and 1.4 s later, whatever
// the clips are doing by then. Each shot is turned a fresh random angle within 45 degrees of the aim.
void EraMix_Boss_DustreyMultipleHomingProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 2, BulletAmount = 7;
    static constexpr float FireRange = 90, FireDurationEpsilon = 0.001f, BulletInterval = 0.2f,
                           HomingProjectileDamageCoefficient = 1;
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 12,
                                   .HomingPower = 2,
                                   .LifeTime = 8,
                                   .HitChances = 1,
                                   .FacesItsWay = true};
    const float hit = skill.MeasureHit("SingleExecutionAction2");
    const Span ready = skill.Play("PrepareSingleExecutionBegin2");
    const float wait = skill.Measure("PrepareSingleExecutionRepeatd2");
    for (int i = 0; i < FireCount; ++i) {
        skill.Play("PrepareSingleExecutionRepeatd2");
        skill.LoopStretched("SingleExecutionAction2", BulletInterval, BulletAmount);
    }
    skill.Play("SingleExecutionEnd2");
    for (int i = 0; i < FireCount; ++i) {
        const float burst = ready.End + wait + (hit + BulletInterval * BulletAmount) * static_cast<float>(i);
        skill.After(burst, [&skill](Cast& cast) { skill.Face(cast.TargetCenter() - cast.Center()); });
        skill.Every(
            {.First = burst, .Duration = BulletInterval * BulletAmount + FireDurationEpsilon, .Period = BulletInterval},
            [](Cast& cast, int) {
                const Vec2 from = cast.Center();
                const Vec2 direction =
                    (cast.TargetCenter() - from).Normalized().Rotated(cast.Dice().Range(-FireRange / 2, FireRange / 2));
                Fire(cast, Bullet, from, direction, cast.SpecialAttack() * HomingProjectileDamageCoefficient);
            });
    }
}

// Three rings 0.4 s apart, timed from the aiming clip's own length; each pass of that clip is squeezed so that it and
// the shot fill 0.4 s, and is left out when the shot alone is that long. A long aiming clip thus leaves the last rings
// still to come as the skill ends, and they are lost. The bullets' picture is of 0.3, drawn up to the 1 they hit.
void EraMix_Boss_DustreySpinMoveObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 3, CircleFireAmount = 8;
    static constexpr float FireInterval = 0.4f, FireDurationEpsilon = 0.001f, AreaEffectDamageCoefficient = 1;
    static constexpr SpiralRing Bullets{.Body = "Stages/Projectiles/BulletSmallRadius0_3",
                                        .Count = CircleFireAmount,
                                        .AttackRadius = 1,
                                        .LifeTime = 15,
                                        .Spiral = {.StartRadius = 1,
                                                   .RadiusUpSpeed = 3,
                                                   .AngleUpSpeed = 60,
                                                   .RadiusUpAcceleration = 2,
                                                   .AngleUpAcceleration = 1,
                                                   .BodyRotatingSpeed = 0,
                                                   .MaxRadius = 9999,
                                                   .MaxRadiusUpSpeed = 6,
                                                   .MaxAngleUpSpeed = 90},
                                        .PictureRadius = 0.3f};
    const Span ready = skill.Play("PrepareSingleExecutionBegin2");
    const float attack = skill.Measure("SingleExecutionAction2");
    const std::optional<float> waitPass =
        skill.PositivePeriod(FireInterval - attack, "PrepareSingleExecutionRepeatd2 before SingleExecutionAction2");
    for (int i = 0; i < FireCount; ++i) {
        if (waitPass)
            skill.LoopStretched("PrepareSingleExecutionRepeatd2", *waitPass, 1);
        skill.Play("SingleExecutionAction2");
    }
    const Span end = skill.Play("SingleExecutionEnd2");
    skill.SetLength(ready.Length() + FireInterval * FireCount + end.Length());
    skill.Every({.First = ready.End + skill.Measure("PrepareSingleExecutionRepeatd2"),
                 .Duration = FireDurationEpsilon + FireInterval * (FireCount - 1),
                 .Period = FireInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    FireSpiralRing(cast, Bullets, cast.Center(), false,
                                   cast.SpecialAttack() * AreaEffectDamageCoefficient);
                });
}

}  // namespace

extern const BossRow EraMixDustreyBoss{
    .Name = "EraMix_Boss_Dustrey",
    .AIType = MonsterAIType::EraMix_Boss_DustreyAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_Boss_DustreyDashProjectileAction", EraMix_Boss_DustreyDashProjectileAction},
               {"EraMix_Boss_DustreyMultipleHomingProjectileAction", EraMix_Boss_DustreyMultipleHomingProjectileAction},
               {"EraMix_Boss_DustreyCircleWaveFollowUpProjectileAction",
                EraMix_Boss_DustreyCircleWaveFollowUpProjectileAction},
               {"EraMix_Boss_DustreySpinMoveObjectAction", EraMix_Boss_DustreySpinMoveObjectAction}}};

}  // namespace Vexel
