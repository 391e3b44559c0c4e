// Dr. Koo: three long charges, three homing missiles from his back, and two streams of bouncing orbs from his hands
// that sweep across each other. The hard one charges twice and short, drops rings of bouncing balls along a charge,
// fires six fans from one place, and sends homing rockets that burst into rings of small ones.
#include <memory>

#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The launchers of both doctors, and their first heading: 30 degrees left of straight up, whatever the hero's side.
// Their volleys are timelines, so each missile waits for the frame past its event.
constexpr MissileVolley Launchers{
    .Launchers = {"r_missile_sa", "r_missile_sb", "r_missile_sc"}, .Direction = {-0.5f, 0.8660254f}, .Strict = true};

void DrKooMultiDashAction(BossSkill& skill) {
    ChargeRepeatedly(skill, {.DashCount = 3, .DashSpeed = 20, .DashDuration = 1.5f});
}

void DrKooHardMultiDashAction(BossSkill& skill) {
    ChargeRepeatedly(skill, {.DashCount = 2, .DashSpeed = 20, .DashDuration = 0.4f});
}

// A ring of six every 0.5 s of the run, its end included, from where the boss has just stepped.
void DrKooHardDashCircleReflectionObjectActioncs(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 18;
    static constexpr float FireDelay = 0.5f;
    static constexpr int FireAmount = 6;
    static constexpr float ReflectionObjectDamageRatio = 1;
    static constexpr Reflecting Ball{.Radius = 0.5f,
                                     .Speed = 10,
                                     .LifeTime = 15,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720,
                                     .Body = "Stages/Projectiles/LightningBallRadius0_5"};
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = FireDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    const Vec2 firePosition = cast.Center();
                    for (const Vec2 direction : Ring({.Count = FireAmount}))
                        Fire(cast, Ball, firePosition, direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
                }});
}

// Six fans, one an attack loop apart from the first hit into the end clip's: all from where the boss stood at the
// first and along the aim it took then, wherever boss and hero have gone. The sixth is lost when the attack's hit
// comes later than the end clip lasts.
void DrKooHardSectorProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 5;
    static constexpr FanShape Fan{.Count = 6, .Sector = 150};
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 6,
                                   .Acceleration = 5,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100,
                                   .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", FireCount);
    skill.Play("SingleExecutionEnd");
    // Either stays to be taken again at the next volley while it is still nothing, as when the hero stood on the
    // boss's middle.
    struct Aim {
        Vec2 FirePos;
        Vec2 FireDir;
    };
    auto aim = std::make_shared<Aim>();
    skill.Every(
        {.First = attack.Hit(), .Duration = attack.Length(), .Period = attack.Period, .IfLate = LateStep::Dropped},
        [aim](Cast& cast, int) {
            if (aim->FirePos.SqrMagnitude() < 1e-10f)
                aim->FirePos = cast.Center();
            if (aim->FireDir.SqrMagnitude() < 1e-10f)
                aim->FireDir = cast.AimFrom(aim->FirePos);
            for (const Vec2 direction : CentredFan(aim->FireDir, Fan))
                Fire(cast, Ball, aim->FirePos, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

// Each missile hurts by his special attack as it leaves its launcher, not as the skill began.
void DrKooMissileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Missile Rocket{.Radius = 0.5f, .Speed = 20, .HomingPower = 3, .LifeTime = 5};
    LaunchFromBones(skill, Launchers, [](Cast& cast, Vec2 from, Vec2 direction) {
        Fire(cast, Rocket, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Each rocket homes on the hero and bursts into a ring of eight small ones where it hits someone or as its time
// runs out.
void DrKooHardHomingSplitObjectAction(BossSkill& skill) {
    static constexpr const char* HomingObjectPath = "Stages/Projectiles/MissileRadius0_5";
    static constexpr float HomingObjectDamageRatio = 1;
    static constexpr float HomingObjectSpeed = 12;
    static constexpr float HomingObjectLifeTime = 5;
    static constexpr float HomingObjectRadius = 0.5f;
    static constexpr float HomingPower = 2;
    static constexpr bool WillRotateInMoveDirection = true;
    static constexpr const char* SplitedProjectilePath = "Stages/Projectiles/MissileRadius0_25";
    static constexpr float SplitedProjectileDamageRatio = 0.2f;
    static constexpr int SplitedProjectileAmount = 8;
    static constexpr float SplitedProjectileRadius = 0.25f;
    static constexpr float SplitedProjectileSpeed = 12;
    static constexpr float SplitedProjectileAcceleration = 1;
    static constexpr float SplitedProjectileKnobackPower = 0.1f;
    static constexpr float SplitedProjectileAliveDistance = 100;
    LaunchFromBones(skill, Launchers, [](Cast& cast, Vec2 from, Vec2 direction) {
        const HomingSplitParameters rocket{
            .Body = {.Owner = &cast.Owner(),
                     .Target = cast.LastTarget(),
                     .ObjectRadius = HomingObjectRadius,
                     .StartPosition = from,
                     .MovingDirection = direction,
                     .MovingSpeed = HomingObjectSpeed,
                     .Damage = cast.SpecialAttack() * HomingObjectDamageRatio,
                     .LifeTime = HomingObjectLifeTime,
                     .BodyImagePath = HomingObjectPath},
            .HomingPower = HomingPower,
            .WillRotateInMoveDirection = WillRotateInMoveDirection,
            .Projectiles = {.BodyPath = SplitedProjectilePath,
                            .Amount = SplitedProjectileAmount,
                            .Radius = SplitedProjectileRadius,
                            .Speed = SplitedProjectileSpeed,
                            .Acceleration = SplitedProjectileAcceleration,
                            .Damage = cast.SpecialAttack() * SplitedProjectileDamageRatio,
                            .KnockBackPower = SplitedProjectileKnobackPower,
                            .AliveDistance = SplitedProjectileAliveDistance}};
        CreateHomingSplitObject(cast.GetStage(), rocket);
    });
}

// The aim is taken as the attack loops begin. The right hand's stream sweeps the 75-degree fan counter-clockwise
// while the left hand's sweeps it clockwise, so the two cross on the aim between the third shot and the fourth.
void DrKooReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 6, .Sector = 90};
    static constexpr Reflecting Orb{.Type = AreaEffectType::DrKooReflectionObject,
                                    .Radius = 0.75f,
                                    .Speed = 10,
                                    .LifeTime = 8,
                                    .KnockBack = 0.1f,
                                    .RotateSpeed = 720};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", Fan.Count);
    skill.Play("SingleExecutionEnd");
    auto fireDirections = std::make_shared<std::vector<Vec2>>();
    skill.After(attack.Start,
                [fireDirections](Cast& cast) { *fireDirections = CentredFan(cast.AimFromCenter(), Fan); });
    skill.AtEachHit(attack, [fireDirections](Cast& cast, int fireCount) {
        const std::vector<Vec2>& sweep = *fireDirections;
        const float damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT;
        Fire(cast, Orb, cast.Bone("attack_r"), sweep[fireCount], damage);
        Fire(cast, Orb, cast.Bone("attack_l"), sweep[sweep.size() - 1 - fireCount], damage);
    });
}

}  // namespace

extern const BossRow DrKooBoss{.Name = "DrKoo",
                               .AIType = MonsterAIType::EarthGuardianDrKooAI,
                               .Family = BossFamily::StaticList,
                               .Skills = {{"DrKooMultiDashAction", DrKooMultiDashAction},
                                          {"DrKooMissileAction", DrKooMissileAction},
                                          {"DrKooReflectionObjectAction", DrKooReflectionObjectAction}}};

extern const BossRow DrKooHardBoss{
    .Name = "EarthGuardian_DrKooHard",
    .AIType = MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"DrKooHardSectorProjectileAction", DrKooHardSectorProjectileAction},
               {"DrKooHardHomingSplitObjectAction", DrKooHardHomingSplitObjectAction},
               {"DrKooHardDashCircleReflectionObjectActioncs", DrKooHardDashCircleReflectionObjectActioncs},
               {"DrKooHardMultiDashAction", DrKooHardMultiDashAction}}};

}  // namespace Vexel
