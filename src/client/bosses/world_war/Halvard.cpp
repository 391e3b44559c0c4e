// Halvard: a ring of explosions round the hero, a dash that fires big bullets to both sides, and two fans of
// bouncing bullets.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/world_war/WorldWarSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Every half second of the dash, its end included, a big bullet to the left of his way and one to the right.
void HalvardDashSideProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, ProjectileFireDelay = 0.5f;
    static constexpr Straight Bullet{.Body = "Stages/Projectiles/BulletBigRadius0_4",
                                     .Radius = 0.4f,
                                     .Speed = 15,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 60,
                                     .RemovableBySpinBlade = false};
    skill.Dash({.Speed = 15,
                .Duration = 1.5f,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = ProjectileFireDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, Bullet, cast.Center(), side, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                }});
}

// Two fans of six bouncing bullets over 60°, each aimed anew.
void HalvardSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 6, .Sector = 60};
    static constexpr Reflecting Bullet{
        .Type = AreaEffectType::HalvardReflectionObject, .Radius = 0.3f, .Speed = 12, .LifeTime = 5, .KnockBack = 0.1f};
    const Span attack = SingleExecution(skill, FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow HalvardBoss{
    .Name = "WorldWar_Halvard",
    .AIType = MonsterAIType::WorldWar_HalvardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"HalvardSectorReflectionObjectAction", HalvardSectorReflectionObjectAction},
               {"HalvardDashSideProjectileAction", HalvardDashSideProjectileAction},
               {"HalvardCircleAreaEffectAction", RingIntoTheWait}}};

}  // namespace Vexel
