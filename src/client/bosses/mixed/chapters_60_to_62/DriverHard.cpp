// The hard driver of the mixed-era chapters: his fan of bouncing wheels and three charges, one that ends in a ring of
// six explosions round where he stops, one that ends in a ring of sixteen homing wrenches, and one that sheds rings
// of handles winding clockwise out from where he was.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The moment of the stop clip's hit after the run.
float AfterTheStop(BossSkill& skill, const Span& run) {
    return run.End + skill.MeasureHit("DashEnd");
}

void EraMix_Boss_DriverHardDashAreaEffectAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 1, DASH_SPEED = 20, DAMAGE_COEFFICIENT = 1, AREA_ATTACK_RADIUS = 2,
                           AREA_ATTACK_DISTANCE = 5, AREA_ATTACK_INDICATOR_DURATION = 0.5f;
    static constexpr int AREA_ATTACK_AMOUNT = 6;
    static constexpr Blast Explosion{.Radius = AREA_ATTACK_RADIUS,
                                     .Warning = AREA_ATTACK_INDICATOR_DURATION,
                                     .Delay = 0,
                                     .Particle = "Stages/ETCEffects/missile_boom"};
    const Span run = skill.Dash({.Speed = DASH_SPEED, .Duration = DASH_DURATION, .WarnsAtFirstFrame = true});
    skill.After(AfterTheStop(skill, run), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 way : Ring({.Count = AREA_ATTACK_AMOUNT}))
            Strike(cast, Explosion, centre + way * AREA_ATTACK_DISTANCE, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void EraMix_Boss_DriverHardDashHomingObjectAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 1, DASH_SPEED = 15, HOMING_PROJECTILE_DAMAGE_RATIO = 0.5f;
    static constexpr int CIRCLE_FIRE_AMOUNT = 16;
    static constexpr Homing Wrench{.Body = "Stages/Projectiles/WrenchProjectileRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 13,
                                   .HomingPower = 1,
                                   .LifeTime = 10,
                                   .HitChances = 1};
    const Span run = skill.Dash({.Speed = DASH_SPEED, .Duration = DASH_DURATION, .WarnsAtFirstFrame = true});
    skill.After(AfterTheStop(skill, run), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = CIRCLE_FIRE_AMOUNT}))
            Fire(cast, Wrench, from, direction, cast.SpecialAttack() * HOMING_PROJECTILE_DAMAGE_RATIO);
    });
}

// A ring every 0.3 s of the run, the end included; the run moves him first in the frame where both fall.
void EraMix_Boss_DriverHardDashSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 1.2f, DASH_SPEED = 15, FIRE_INTERVAL = 0.3f, DAMAGE_COEFFICIENT = 0.5f;
    static constexpr SpiralRing Handles{.Body = "Stages/Projectiles/HandleRadius0_5",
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
                                                   .MaxRadiusUpSpeed = 10000,
                                                   .MaxAngleUpSpeed = 10000}};
    const Span run = skill.Dash({.Speed = DASH_SPEED, .Duration = DASH_DURATION, .WarnsAtFirstFrame = true});
    skill.Every({.First = run.Start, .Duration = DASH_DURATION, .Period = FIRE_INTERVAL}, [](Cast& cast, int) {
        FireSpiralRing(cast, Handles, cast.Center(), true, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow EraMixDriverHardBoss{
    .Name = "EraMix_Boss_DriverHard",
    .AIType = MonsterAIType::EraMix_Boss_DriverHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"DriverReflectionObjectAction", DriverReflectionObjectAction},
               {"EraMix_Boss_DriverHardDashAreaEffectAction", EraMix_Boss_DriverHardDashAreaEffectAction},
               {"EraMix_Boss_DriverHardDashSpinMoveObjectAction", EraMix_Boss_DriverHardDashSpinMoveObjectAction},
               {"EraMix_Boss_DriverHardDashHomingObjectAction", EraMix_Boss_DriverHardDashHomingObjectAction}}};

}  // namespace Vexel
