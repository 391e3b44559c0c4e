// Denbei of the mixed eras: a dash that throws homing shuriken to both sides and ends in a wide cut and two more
// shuriken at the hero, and one huge slow slash that cuts through everything.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr float HomingProjectileDamageRatio = 1;
constexpr Homing Shuriken{.Body = "Stages/Projectiles/ShurikenBlueRotate0_65",
                          .Radius = 0.65f,
                          .Speed = 10,
                          .HomingPower = 1.5f,
                          .LifeTime = 7.5f,
                          .HitChances = 1};

// Side throws at 0, 0.4 and 0.8 s into the 1 s run, left of the way first; the cut's picture goes back to its pool
// however the skill ends.
void EraMixDenbeiDashHomingObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 20, SlashDamageRatio = 1, SlashRadius = 5,
                           SideFireInterval = 0.4f;
    static constexpr FanShape Fan{.Count = 2, .Sector = 60};
    Engine::Node& slashEffect = HoldCut(skill);
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "attack01_ready",
                .Move = "attack01_dash",
                .Landing = "",
                .WarnsAtFirstFrame = true,
                .ShotPeriod = SideFireInterval,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 way) {
                    for (const Vec2 direction : {way.Rotated(90), way.Rotated(-90)})
                        Fire(cast, Shuriken, cast.Center(), direction,
                             cast.SpecialAttack() * HomingProjectileDamageRatio);
                }});
    const Span slash = skill.Play("attack01_slash");
    skill.After(slash.Hit(), [&slashEffect](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Shuriken, cast.Center(), direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
        ShowCut(slashEffect, cast, SlashRadius);
        CutAround(cast, cast.Center(), SlashRadius, cast.SpecialAttack() * SlashDamageRatio);
    });
}

void EraMix_BossDenbeiBigProjectileAction(BossSkill& skill) {
    BigProjectile(skill, {.Ready = "attack02_ready",
                          .Wait = "attack02_idle",
                          .Attack = "attack02_slash",
                          .DamageCoefficient = 2,
                          .Slash = {.Body = "Stages/Projectiles/BlackSlash_Radius4_0",
                                    .Radius = 4,
                                    .Speed = 4,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .HitChances = 99,
                                    .RemovableBySpinBlade = false}});
}

}  // namespace

// With two skills he may use the same one twice running.
extern const BossRow EraMixDenbeiBoss{
    .Name = "EraMix_Denbei",
    .AIType = MonsterAIType::EraMix_BossDenbeiAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixDenbeiDashHomingObjectAction", EraMixDenbeiDashHomingObjectAction},
               {"EraMix_BossDenbeiBigProjectileAction", EraMix_BossDenbeiBigProjectileAction}}};

}  // namespace Vexel
