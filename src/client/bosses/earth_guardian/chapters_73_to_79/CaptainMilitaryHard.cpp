// The hard Captain Military: four boomerangs that bounce off the walls at the hero and come home after the sixth,
// a short charge that ends in one big body bursting into sixteen, four rings of laser balls each turned 15 degrees
// further, and ten exoskeletons called in, after which his shield stands at 50 again.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// One at the hit of each attack loop, aimed at the hero's feet.
void CaptainMilitaryHardBoomerangAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int AreaEffectAmount = 4, ReflectionCount = 6;
    static constexpr float AreaEffectMoveSpeed = 12, AreaEffectRadius = 0.7f, AreaEffectAttackPeriod = 0.5f;
    static constexpr float RotatingSpeed = 0;
    skill.AtEachHit(SingleExecution(skill, AreaEffectAmount), [](Cast& cast, int) {
        const Vec2 startPosition = cast.Center();
        CreateReflectionHomingBoomerangObject(
            cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                       .Type = AreaEffectType::CaptainMilitaryHardReflectionHomingBoomerangObject,
                                       .Target = cast.LastTarget(),
                                       .ObjectRadius = AreaEffectRadius,
                                       .StartPosition = startPosition,
                                       .MovingDirection = cast.AimFrom(startPosition),
                                       .MovingSpeed = AreaEffectMoveSpeed,
                                       .RotatingSpeed = RotatingSpeed,
                                       .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                       .MoveRect = cast.Arena()},
                              .ReflectionCount = ReflectionCount,
                              .AttackPeriod = AreaEffectAttackPeriod});
    });
}

// The body goes on along the charge, wherever the hero has gone meanwhile.
void CaptainMilitaryHardDashSplitObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.3f, DashSpeed = 15;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr Splitting Body{.Type = AreaEffectType::CaptainMilitaryHardSplitObject,
                                    .Radius = 1.8f,
                                    .Speed = 10,
                                    .Bounces = false,
                                    .AliveDistance = 14,
                                    .Shards = {.Amount = 16,
                                               .Radius = 1,
                                               .Speed = 13,
                                               .Acceleration = 1,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 100,
                                               .RemovableBySpinBlade = true}};
    const DashSpan run =
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Landing = "DashEnd_3", .WarnsAtFirstFrame = true});
    skill.After(run.End, [direction = run.Direction](Cast& cast) {
        Fire(cast, Body, cast.Center(), *direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
             cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// One ring at the hit of each attack loop. With a step of 45 degrees the fourth ring, at 45, flies along the first
// one's ways.
void CaptainMilitaryHardMultiCircleProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, FireRotationAngle = 15;
    static constexpr int FireCount = 4, ProjectileAmount = 8;
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                        .Radius = 0.7f,
                                        .Speed = 12,
                                        .Acceleration = 1,
                                        .KnockBack = 0.1f,
                                        .AliveDistance = 100,
                                        .RemovableBySpinBlade = false};
    skill.AtEachHit(SingleExecution(skill, FireCount), [](Cast& cast, int ring) {
        const Vec2 firePosition = cast.Center();
        const float offsetAngle = FireRotationAngle * static_cast<float>(ring);
        for (const Vec2 direction : Ring({.Count = ProjectileAmount, .Offset = offsetAngle}))
            Fire(cast, LaserBall, firePosition, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// The shield is set to 50 whatever it stood at, made first when he has none; a call cut short leaves it alone.
void CaptainMilitaryHardSummonAction(BossSkill& skill) {
    static constexpr int ShieldAmount = 50;
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Common_Exoskeleton,
                         .Count = 10,
                         .HpWeight = 2321,
                         .AttackPowerWeight = 300,
                         .Strategy = MonsterAIType::MeleeSummonOnDieAI,
                         .QueuesSignalEnd = true,
                         .Then = [](Cast& cast) {
                             Monster& owner = cast.Owner();
                             if (!owner.GetShield())
                                 owner.CreateShield();
                             owner.GetShield()->ChangeShieldAmount(ShieldAmount);
                         }});
}

}  // namespace

extern const BossRow CaptainMilitaryHardBoss{
    .Name = "EarthGuardian_CaptainMilitaryHard",
    .AIType = MonsterAIType::EarthGuardian_CaptainMilitaryHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"CaptainMilitaryHardBoomerangAction", CaptainMilitaryHardBoomerangAction},
               {"CaptainMilitaryHardDashSplitObjectAction", CaptainMilitaryHardDashSplitObjectAction},
               {"CaptainMilitaryHardMultiCircleProjectileAction", CaptainMilitaryHardMultiCircleProjectileAction},
               {"CaptainMilitaryHardSummonAction", CaptainMilitaryHardSummonAction}}};

// The dungeon's captain calls nobody in and rests only 0.75 s.
extern const BossRow DungeonCaptainMilitaryHardBoss{
    .Name = "Dungeon_Boss_CaptainMilitaryHard",
    .AIType = MonsterAIType::Dungeon_Boss_CaptainMilitaryHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.75f,
    .Skills = {{"CaptainMilitaryHardBoomerangAction", CaptainMilitaryHardBoomerangAction},
               {"CaptainMilitaryHardDashSplitObjectAction", CaptainMilitaryHardDashSplitObjectAction},
               {"CaptainMilitaryHardMultiCircleProjectileAction", CaptainMilitaryHardMultiCircleProjectileAction}}};

}  // namespace Vexel
