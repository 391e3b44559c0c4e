// Dustrey: two dashes that shoot bouncing bullets to both sides, three turning fans of bullets, and a stream of
// fifteen bullets scattered about the aim.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr Straight Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                          .Radius = 0.2f,
                          .Speed = 10,
                          .Acceleration = 1,
                          .KnockBack = 0.1f,
                          .AliveDistance = 50,
                          .RemovableBySpinBlade = false};

// Every half second of each dash, its end included, a big bouncing bullet to the left of his way and one to the right.
void DustreyDashProjectileAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float DAMAGE_COEFFICIENT = 1, ProjectileFireDelay = 0.5f;
    static constexpr Reflecting BigBullet{.Type = AreaEffectType::WesternBigBulletReflectionObject,
                                          .Radius = 0.4f,
                                          .Speed = 12,
                                          .LifeTime = 8,
                                          .KnockBack = 0.1f};
    for (int dash = 0; dash < DashCount; ++dash)
        skill.Dash({.Speed = 15,
                    .Duration = 1.5f,
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = ProjectileFireDelay,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2 direction) {
                        for (const Vec2 side : Sides(direction))
                            Fire(cast, BigBullet, cast.Center(), side, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                    }});
}

// Three fans of six over 150°, each aimed anew and turned 5° further counter-clockwise than the last.
void DustreySectorMultipleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, AddRotationToFire = 5;
    static constexpr FanShape Fan{.Count = 6, .Sector = 150};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.LoopTimes("SingleExecutionAction", FireCount);
    skill.Play("SingleExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int volley) {
        const Vec2 aim = cast.AimFromCenter().Rotated(AddRotationToFire * static_cast<float>(volley));
        for (const Vec2 direction : CentredFan(aim, Fan))
            Fire(cast, Bullet, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Fifteen bullets, one every 0.1 s, each aimed anew and turned at random within 60° either way.
void DustreySectorRandomProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 15;
    static constexpr float DAMAGE_COEFFICIENT = 1, SectorAngle = 120, ProjectileFireDelay = 0.1f;
    skill.Play("PrepareSingleExecutionBegin2");
    const Span wait = skill.Play("PrepareSingleExecutionRepeatd2");
    skill.Loop("SingleExecutionAction2", ProjectileFireDelay * ProjectileAmount);
    skill.Play("SingleExecutionEnd2");
    skill.Times({.First = wait.End, .Count = ProjectileAmount, .Period = ProjectileFireDelay, .Strict = true},
                [](Cast& cast, int) {
                    Fire(cast, Bullet, cast.Center(), Jitter(cast.AimFromCenter(), SectorAngle / 2, cast.Dice()),
                         cast.RangeAttack() * DAMAGE_COEFFICIENT);
                });
}

}  // namespace

extern const BossRow DustreyBoss{
    .Name = "WesternDustrey",
    .AIType = MonsterAIType::WesternDustreyAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"DustreyDashProjectileAction", DustreyDashProjectileAction},
               {"DustreySectorMultipleProjectileAction", DustreySectorMultipleProjectileAction},
               {"DustreySectorRandomProjectileAction", DustreySectorRandomProjectileAction}}};

}  // namespace Vexel
