// The driver: a run that ends in a fan of seven wrenches at the hero, a fan of three bouncing wheels, two steering
// wheels that turn on the hero off the arena's edges and come home, and ten nerds called in all over the arena. The
// first three stand still while the hero is down.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr const char* ReadyClip = "skill01_02_03_ready";
constexpr const char* WaitClip = "skill01_02_03_ready_idle";
constexpr const char* AttackClip = "skill01_02_03_attack";
constexpr const char* EndClip = "skill01_02_03end";

}  // namespace

void DriverReflectionObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 3, .Sector = 100};
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Wheel{.Type = AreaEffectType::DriverReflectionObject,
                                      .Radius = 1.1f,
                                      .Speed = 6,
                                      .LifeTime = 12,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    skill.HoldWhileTargetDown();
    skill.Play(ReadyClip);
    skill.Play(WaitClip);
    const Span attack = skill.Play(AttackClip);
    skill.Play(EndClip);
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Wheel, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

namespace {

// A throw at each hit of the attack, looped twice; each wheel turns on the hero off four edges and home off the fifth.
void DriverBoomerangAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    skill.HoldWhileTargetDown();
    skill.Play(ReadyClip);
    skill.Play(WaitClip);
    const Span attack = skill.LoopTimes(AttackClip, AttackCount);
    skill.Play(EndClip);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        CreateReflectionHomingBoomerangObject(cast.GetStage(),
                                              {.Body = {.Owner = &cast.Owner(),
                                                        .Type = AreaEffectType::DriverReflectionHomingBoomerangObject,
                                                        .Target = cast.Target(),
                                                        .ObjectRadius = 0.75f,
                                                        .StartPosition = cast.Center(),
                                                        .MovingDirection = cast.AimFromCenter(),
                                                        .MovingSpeed = 12,
                                                        .RotatingSpeed = 720,
                                                        .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                        .MoveRect = cast.Arena()},
                                               .ReflectionCount = 4,
                                               .AttackPeriod = 0.5f});
    });
}

void DriverSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 10;
    CallInAcrossTheArena(skill,
                         {.Type = CharacterType::Modern_Nerd,
                          .HpWeight = 1170.4f,
                          .AttackPowerWeight = 225,
                          .Strategy = MonsterAIType::ShieldMeleeAI},
                         SummonAmount);
}

}  // namespace

// 1.5 s at 15; at the landing's hit the fan, aimed anew at where the hero then stands.
void DriverDashSectorProjectileAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 7, .Sector = 180};
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Wrench{.Body = "Stages/Projectiles/WrenchProjectileRadius0_3",
                                     .Radius = 0.3f,
                                     .Speed = 15,
                                     .Acceleration = 0.1f,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 50,
                                     .RemovableBySpinBlade = true};
    skill.HoldWhileTargetDown();
    const DashSpan run = skill.Dash({.Speed = 15, .Duration = 1.5f, .WarnsAtFirstFrame = true});
    skill.After(run.End + skill.MeasureHit("DashEnd"), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Wrench, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
    });
}

extern const BossRow DriverBoss{.Name = "Modern_Boss_Driver",
                                .AIType = MonsterAIType::Modern_DriverAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"DriverDashSectorProjectileAction", DriverDashSectorProjectileAction},
                                           {"DriverReflectionObjectAction", DriverReflectionObjectAction},
                                           {"DriverBoomerangAction", DriverBoomerangAction},
                                           {"DriverSummonAction", DriverSummonAction}}};

}  // namespace Vexel
