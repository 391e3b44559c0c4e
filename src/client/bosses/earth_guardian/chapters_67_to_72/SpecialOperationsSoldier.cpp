// The special-operations soldier: a square of laser balls that always closes along the axes, a ring of spinning shells
// that bounce about the arena, and a charge. The hard one's ring is wider and lasts longer, its square is four
// staggered lines, and it charges twice in a row, or once while shedding balls that turn on the hero off the walls.
#include <memory>
#include <optional>

#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The wind-up, its waiting clip, the attack and the end; the wait loops for the seconds when they are given, else it
// plays once. The attack's span.
Span ReadyWaitAttack(BossSkill& skill, std::optional<float> waitDuration = {}) {
    skill.Play("skill01-02_ready");
    if (waitDuration)
        skill.Loop("skill01-02_ready_idle", *waitDuration);
    else
        skill.Play("skill01-02_ready_idle");
    const Span attack = skill.Play("skill01-02_attack");
    skill.Play("skill01-02_end");
    return attack;
}

void SpecialOperationSoldierDashAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 15;
    skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
}

// A ball every 0.25 s of the run, the first as it starts to move, each from the boss's middle at the hero as it
// leaves; the balls fly straight and turn on the hero at each wall.
void SpecialOperationsSoldierHardDashReflectionObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1;
    static constexpr float DashSpeed = 15;
    static constexpr float FireDelay = 0.25f;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float ReflectionHomingObjectMoveSpeed = 10;
    static constexpr float ReflectionHomingObjectRadius = 0.5f;
    static constexpr float ReflectionHomingObjectLifeTime = 10;
    static constexpr float BallRotatingSpeed = 720;
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    for (float t = run.Start; t < run.Start + DashDuration; t += FireDelay)
        skill.After(t, [](Cast& cast) {
            CreateSpecialOperationsSoldierHardReflectionHomingObject(
                cast.GetStage(), {.Owner = &cast.Owner(),
                                  .Target = cast.LastTarget(),
                                  .ObjectRadius = ReflectionHomingObjectRadius,
                                  .StartPosition = cast.Center(),
                                  .MovingDirection = cast.AimFromCenter(),
                                  .MovingSpeed = ReflectionHomingObjectMoveSpeed,
                                  .RotatingSpeed = BallRotatingSpeed,
                                  .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                  .LifeTime = ReflectionHomingObjectLifeTime,
                                  .MoveRect = cast.Arena()});
        });
}

void SpecialOperationsSolderHardMultiDashAction(BossSkill& skill) {
    ChargeRepeatedly(skill, {.DashCount = 2, .DashSpeed = 20, .DashDuration = 0.5f});
}

struct ShellRing {
    int ProjectileAmount = 0;
    float ProjectileLifeTime = 0;
};
// The ring leaves the "attack" bone from straight up at the attack's hit, after the wait has looped for half a second.
void FireMultipleCircleReflectionObject(BossSkill& skill, const ShellRing& ring) {
    static constexpr float WaitDuration = 0.5f;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    const Reflecting shell{.Type = AreaEffectType::SpecialOperationSoldierReflectionObject,
                           .Radius = 0.5f,
                           .Speed = 4,
                           .LifeTime = ring.ProjectileLifeTime,
                           .KnockBack = 0.1f,
                           .RotateSpeed = 720};
    const Span attack = ReadyWaitAttack(skill, WaitDuration);
    skill.After(attack.Hit(), [shell, count = ring.ProjectileAmount](Cast& cast) {
        const Vec2 from = cast.Bone("attack");
        for (const Vec2 direction : Ring({.Count = count}))
            Fire(cast, shell, from, direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

void SpecialOperationSoldierCircleReflectionObjectAction(BossSkill& skill) {
    FireMultipleCircleReflectionObject(skill, {.ProjectileAmount = 10, .ProjectileLifeTime = 7});
}

void SpecialOperationSoldierHardCircleReflectionObjectAction(BossSkill& skill) {
    FireMultipleCircleReflectionObject(skill, {.ProjectileAmount = 16, .ProjectileLifeTime = 12});
}

// Four sides of four balls, the sides along the axes whatever the hero's place: each side's balls start on an arc of
// radius 10 about the point 10 behind the bone, 1.2 diameters apart, and fly side by side towards it.
void SpecialOperationSoldierSquareProjectileAction(BossSkill& skill) {
    static constexpr int SideProjectileAmount = 4;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                   .Radius = 0.7f,
                                   .Speed = 10,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 55,
                                   .RemovableBySpinBlade = false};
    static constexpr float ArcRadius = 10;
    const Span attack = ReadyWaitAttack(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 firePosition = cast.Bone("attack");
        const Vec2 fireDir{0, 1};
        const float a = fireDir.Angle();
        const float halfStepRadians = 2 * Ball.Radius * 1.2f / ArcRadius;
        for (int s = 0; s < 4; ++s) {
            const Vec2 v = Vec2{0, 1}.Rotated(a + 90.f * static_cast<float>(s));
            for (int j = 1 - SideProjectileAmount; j <= SideProjectileAmount - 1; j += 2) {
                const Vec2 w = v.Rotated(static_cast<float>(j) / 2 * halfStepRadians * Rad2Deg);
                Fire(cast, Ball, firePosition - v * ArcRadius + w * ArcRadius, v,
                     cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            }
        }
    });
}

// Eight volleys 0.1 s apart, each a ball down, left, right and up from the bone's place at the first volley; each
// volley starts a diameter nearer the axis than the one before, the last on it.
void SpecialOperationsSoldierHardSquareProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 8;
    static constexpr float ProjectileFireDelay = 0.1f;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LaserBallRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 6,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100,
                                   .RemovableBySpinBlade = false};
    static constexpr Vec2 Directions[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    const Span attack = ReadyWaitAttack(skill);
    auto firePos = std::make_shared<std::optional<Vec2>>();
    for (int k = 0; k < ProjectileAmount; ++k)
        skill.After(attack.Hit() + ProjectileFireDelay * static_cast<float>(k), [firePos, k](Cast& cast) {
            if (!*firePos)
                *firePos = cast.Bone("attack");
            const float shift = 2 * Ball.Radius * static_cast<float>(ProjectileAmount - 1 - k);
            for (const Vec2 direction : Directions)
                Fire(cast, Ball, **firePos + direction * 2 + direction.Rotated(90) * shift, direction,
                     cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

}  // namespace

extern const BossRow SpecialOperationsSoldierBoss{
    .Name = "EarthGuardian_SpecialOperationsSoldier",
    .AIType = MonsterAIType::EarthGuardian_SpecialOperationsSoldierAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"SpecialOperationSoldierSquareProjectileAction", SpecialOperationSoldierSquareProjectileAction},
        {"SpecialOperationSoldierCircleReflectionObjectAction", SpecialOperationSoldierCircleReflectionObjectAction},
        {"SpecialOperationSoldierDashAction", SpecialOperationSoldierDashAction}}};

extern const BossRow SpecialOperationsSoldierHardBoss{
    .Name = "EarthGuardian_SpecialOperationsSoldierHard",
    .AIType = MonsterAIType::EarthGuardian_SpecialOperationsSoldierHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"SpecialOperationSoldierHardCircleReflectionObjectAction",
         SpecialOperationSoldierHardCircleReflectionObjectAction},
        {"SpecialOperationsSoldierHardSquareProjectileAction", SpecialOperationsSoldierHardSquareProjectileAction},
        {"SpecialOperationsSoldierHardDashReflectionObjectAction",
         SpecialOperationsSoldierHardDashReflectionObjectAction},
        {"SpecialOperationsSolderHardMultiDashAction", SpecialOperationsSolderHardMultiDashAction}}};

}  // namespace Vexel
