// Dr. Kim: two guns that follow the hero and fire two short fans each, three quick charges, and three missiles whose
// life the skill sets. The hard ones keep the missiles and add three charges that drop splitting orbs to either side,
// three double fans from guns aimed once at the hero, and, for the second of them, eight shielded monsters called in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The muzzle bone placed on the world point, in the body's own space and scale: the guns follow it.
void AimMuzzleAt(Engine::Rig& body, Engine::RigBone& aim, Vec2 point) {
    aim.LocalPosition = body.GetNode().InverseTransformPoint(point) * Vec2{body.ScaleX, body.ScaleY};
}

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
        AimMuzzleAt(body, aim, cast.Center() + cast.AimFromFeet() * AimDistance);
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

// Four pairs in each charge, at 0, 0.5, 1 and 1.5 s of its run, each pair out to the left and the right of the charge
// in progress; an orb bursts into six where it touches someone, meets the arena's edge or has flown 40 units.
void DrKimHardMultiDashSplitObjectAction(BossSkill& skill) {
    static constexpr float DashCount = 3;
    static constexpr float DashSpeed = 15;
    static constexpr float DashDuration = 1.5f;
    static constexpr float ProjectilePeriod = 0.5f;
    static constexpr Splitting Orb{.Type = AreaEffectType::DrKimSplitObject,
                                   .Radius = 1,
                                   .Speed = 8,
                                   .Bounces = false,
                                   .AliveDistance = 40,
                                   .Shards = {.Amount = 6,
                                              .Radius = 0.5f,
                                              .Speed = 10,
                                              .Acceleration = 1,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 50,
                                              .RemovableBySpinBlade = true}};
    for (int i = 0; static_cast<float>(i) < DashCount; ++i)
        ChargeDroppingSplitters(skill,
                                {.Speed = DashSpeed,
                                 .Duration = DashDuration,
                                 .Ready = "3/DashBegin",
                                 .Move = "3/DashRepeat",
                                 .Landing = "3/DashEnd",
                                 .ShotPeriod = ProjectilePeriod},
                                Orb);
}

// The muzzle is set 10 units out towards the hero once, as the wind-up ends, and stays there for the skill; it goes
// back to its setup pose however the skill ends. Each gun aims its fan from itself at the hero's feet, left gun first.
void DrKimHardProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float RepeatAnimationDuration = 0.3f;
    static constexpr FanShape Fan{.Count = 3, .Sector = 45};
    static constexpr int FireCount = 3;
    static constexpr float AimDistance = 10;
    static constexpr Straight Muzzle{.Body = "Stages/Projectiles/MuzzleRadius0_5",
                                     .Radius = 0.5f,
                                     .Speed = 12,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 50,
                                     .RemovableBySpinBlade = false};
    Engine::RigBone& aim = skill.MoveBone("muzzle");
    aim.SetToSetupPose();
    const Span ready = skill.Play("1/PrepareSingleExecutionBegin");
    skill.Loop("1/PrepareSingleExecutionRepeat", RepeatAnimationDuration);
    const Span attack = skill.LoopTimes("1/SingleExecutionAction", FireCount);
    skill.Play("1/SingleExecutionEnd");
    Engine::Rig& body = skill.Animator().Body();
    skill.After(ready.End, [&aim, &body](Cast& cast) {
        AimMuzzleAt(body, aim, cast.Center() + cast.AimFromFeet() * AimDistance);
    });
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const char* gun : {"FX_Shot2", "FX_Shot"}) {
            const Vec2 from = cast.Bone(gun);
            for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                Fire(cast, Muzzle, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        }
    });
}

// Eight tri-eyes rise behind their shields on marks scattered over the arena; no signal plays at the doctor.
void DrKimSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Ready = "4/SummonExecutionBegin",
                         .Summon = "4/SummonExecutionRepeat",
                         .End = "4/SummonExecutionEnd",
                         .Type = CharacterType::EarthGuardian_Common_TriEye,
                         .Count = 8,
                         .HpWeight = 1466.82f,
                         .AttackPowerWeight = 316.46f,
                         .Strategy = MonsterAIType::ShieldMeleeAI,
                         .Signal = false});
}

}  // namespace

extern const BossRow DrKimBoss{.Name = "DrKim",
                               .AIType = MonsterAIType::EarthGuardianDrKimAI,
                               .Skills = {{"MultiProjectileSkill", DrKimMultiProjectileAction},
                                          {"MultiDashSkill", DrKimMultiDashAction},
                                          {"WeekHomingMissileSkill", DrKimWeekHomingMissileAction}}};

extern const BossRow DrKimHardBoss{
    .Name = "DrKimHard",
    .AIType = MonsterAIType::EarthGuardian_Dr_KimHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"DoDrKimWeekHomingMissileAction", DrKimWeekHomingMissileAction},
               {"DrKimHardMultiDashSplitObjectAction", DrKimHardMultiDashSplitObjectAction},
               {"DrKimHardProjectileAction", DrKimHardProjectileAction}}};

extern const BossRow DrKimHard2Boss{
    .Name = "EarthGuardian_Dr_KimHard2",
    .AIType = MonsterAIType::EarthGuardian_Dr_KimHard2AI,
    .Family = BossFamily::StaticList,
    .Skills = {{"DrKimHardProjectileAction", DrKimHardProjectileAction},
               {"DrKimHardMultiDashSplitObjectAction", DrKimHardMultiDashSplitObjectAction},
               {"DoDrKimWeekHomingMissileAction", DrKimWeekHomingMissileAction},
               {"DrKimSummonAction", DrKimSummonAction}}};

}  // namespace Vexel
