// Dr. Kim: two guns that follow the hero and fire two short fans each, three quick charges, and three missiles whose
// life the skill sets.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/objects/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// From the end of the wind-up until the last volley the muzzle bone is held 10 units out towards the hero; it keeps
// that pose through the end clip. Each gun aims from itself, and a volley fires fan member by member, left gun first.
void DrKimMultiProjectileAction(BossSkill& skill) {
    static constexpr float RepeatDuration = 0.3f;
    static constexpr int FireCount = 2;
    static constexpr float FireAngle = 30;
    static constexpr float AimDistance = 10;
    static constexpr float ProjectileSizeUpDuration = 0.15f;
    static constexpr Straight Muzzle{.Body = "Stages/Projectiles/MuzzleRadius0_5",
                                     .Radius = 0.5f,
                                     .Speed = 10,
                                     .Acceleration = 1,
                                     .KnockBack = 1,
                                     .AliveDistance = 40,
                                     .RemovableBySpinBlade = false};
    const float damage = skill.Present().RangeAttack();
    Engine::RigBone& aim = skill.MoveBone("muzzle");
    aim.SetToSetupPose();
    const Span begin = skill.Play("1/PrepareSingleExecutionBegin");
    skill.Loop("1/PrepareSingleExecutionRepeat", RepeatDuration);
    const float attackLength = skill.Measure("1/SingleExecutionAction");
    const float hitTime = SkeletalMonsterAnimationController::FindHitTime(
        skill.Animator().Body().FindAnimation("1/SingleExecutionAction"));
    // The attack clip loops until the last volley, and the end clip starts there.
    const Span attack =
        skill.Loop("1/SingleExecutionAction", attackLength * static_cast<float>(FireCount - 1) + hitTime);
    skill.Play("1/SingleExecutionEnd");

    Engine::Rig& body = skill.Animator().Body();
    skill.During({.Start = begin.End, .End = attack.End, .ClosingFrame = true}, [&aim, &body](Cast& cast) {
        const Vec2 point = cast.Center() + cast.AimFromFeet() * AimDistance;
        aim.LocalPosition = body.GetNode().InverseTransformPoint(point) * Vec2{body.ScaleX, body.ScaleY};
    });
    for (int volley = 0; volley < FireCount; ++volley)
        skill.At(attack.Start + hitTime + attackLength * static_cast<float>(volley), [damage](Cast& cast) {
            const Vec2 guns[] = {cast.Bone("FX_Shot2"), cast.Bone("FX_Shot")};
            const std::vector<Vec2> fans[] = {
                FloorFan(cast.AimFrom(guns[0]), {.Count = FireCount, .Sector = FireAngle}),
                FloorFan(cast.AimFrom(guns[1]), {.Count = FireCount, .Sector = FireAngle})};
            for (int i = 0; i < FireCount; ++i)
                for (int gun = 0; gun < 2; ++gun)
                    GrowIn(Fire(cast, Muzzle, guns[gun], fans[gun][i], damage).GetNode(), ProjectileSizeUpDuration);
        });
}

void DrKimMultiDashAction(BossSkill& skill) {
    ChargeThreeTimes(
        skill,
        {.Ready = "3/DashBegin", .Move = "3/DashRepeat", .End = "3/DashEnd", .DashDuration = 1, .DashSpeed = 20});
}

void DrKimWeekHomingMissileAction(BossSkill& skill) {
    static constexpr float ProjectileLifeTime = 5;
    LaunchMissiles(skill,
                   {.Begin = "2/PeriodicExecutionBegin",
                    .Attack = "2/PeriodicExecutionRepeat",
                    .End = "2/PeriodicExecutionEnd",
                    .Launchers = {"roket", "roket2", "roket3"},
                    .LifeTime = ProjectileLifeTime},
                   skill.Present().RangeAttack());
}

}  // namespace

extern const BossRow DrKimBoss{.Name = "DrKim",
                               .AIType = MonsterAIType::EarthGuardianDrKimAI,
                               .Skills = {{"MultiProjectileSkill", DrKimMultiProjectileAction},
                                          {"MultiDashSkill", DrKimMultiDashAction},
                                          {"WeekHomingMissileSkill", DrKimWeekHomingMissileAction}}};

}  // namespace Vexel
