// The suppression captain: a fan of five muzzle flashes with a wide blast round him, a charge that drops a ring of
// flashes every half second, and three shield soldiers called in. The hard ones charge for a second, dropping a
// ring at its start, halfway and at its end, and then throw a ring of spinning bouncers or three spirals by turns.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Builds the skills of three boss rows. Each action runs through once, queueing clips or a dash on
// the BossSkill and handing over lambdas; those run later with a Cast, which supplies the boss's
// centre and, in most of them, the attack value of that moment. Clips must be queued in playing
// order, since the hit times that the lambdas wait for come from the spans Play returns. The rows
// at the bottom tie skill names to the actions, and both hard rows share one charge. Muzzle serves
// the fan and both charges, so a change to it alters all three.
constexpr Straight Muzzle{.Body = "Stages/Projectiles/MuzzleRadius0_5",
                          .Radius = 0.5f,
                          .Speed = 10,
                          .Acceleration = 1,
                          .KnockBack = 0.1f,
                          .AliveDistance = 50,
                          .RemovableBySpinBlade = false};

void SuppressionCaptainProjectileFiveAction(BossSkill& skill) {
    // FanAndBlast picks the directions and the damage; the lambda only turns each pair into a
    // body. That body swells for 0.75 s while it flies, so at its starting speed of 10 it is some
    // 7.5 units out before it reaches full size.
    FanAndBlast(skill, {.HasEnd = false, .ProjectileAmount = 5, .FireAngle = 60, .AreaAttackRadius = 5},
                [](Cast& cast, Vec2 direction, float damage) {
                    static constexpr float ProjectileSizeUpDuration = 0.75f;
                    GrowIn(Fire(cast, Muzzle, cast.Center(), direction, damage).GetNode(), ProjectileSizeUpDuration);
                });
}

void SuppressionCaptainDashProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 20;
    static constexpr int ProjectileAmount = 8;
    static constexpr float ProjectilePeriod = 0.5f;
    static constexpr float ProjectileSizeUpDuration = 0.1f;
    // Read once as the skill begins and copied into the lambda, so every ring of this charge deals
    // the same damage even if the attack value changes during the run. The hard charge reads it
    // afresh for each ring.
    const float damage = skill.Present().RangeAttack();
    // At speed 20 for 1.5 s the run covers 30 units. The lane is twice the collision radius, as
    // wide as the body that hurts on touch.
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .TurnsAtWindUp = false,
                .LaneThickness = 2 * skill.Owner().CollisionAttackRadius(),
                .ShotPeriod = ProjectilePeriod,
                .ShotsStrict = false,
                .ShotsBeforeMove = true,
                .Shot = [damage](Cast& cast, Vec2) {
                    // Eight directions lie 45 degrees apart. The charge's own direction is passed
                    // in but left unused, so the ring does not turn with the run.
                    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                        GrowIn(Fire(cast, Muzzle, cast.Center(), direction, damage).GetNode(),
                               ProjectileSizeUpDuration);
                }});
}

void SuppressionCaptainSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Common_Shield,
                         .Count = 3,
                         .HpWeight = 104,
                         .AttackPowerWeight = 60,
                         .Stops = true});
}

void SuppressionCaptainHardDashProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DashDuration = 1, DashSpeed = 20, ProjectileFireDelay = 0.5f;
    static constexpr int ProjectileAmount = 8;
    // The half-second period goes twice into the one-second run, which gives three rings and 24
    // flashes over 20 units. Keep the duration a whole multiple of the period, or no ring will
    // fall exactly on the end.
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = ProjectileFireDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    // No GrowIn here, unlike the plain charge, so these flashes are not scaled up
                    // after they are fired.
                    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                        Fire(cast, Muzzle, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                }});
}

// The area attack's clips with no end clip; the attack's span.
Span AreaAttack(BossSkill& skill) {
    // The spans of the two wind-up clips are dropped on purpose: callers time their shots by the
    // attack clip alone, which starts after both.
    skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    return skill.Play("AreaAttack");
}

void SuppressionCaptainHardReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 12;
    // At a steady 8 for 7 s a bouncer covers about 56 units of path, bounces included.
    static constexpr Reflecting Bouncer{.Type = AreaEffectType::SuppressionCaptainReflectionObject,
                                        .Radius = 0.75f,
                                        .Speed = 8,
                                        .LifeTime = 7,
                                        .KnockBack = 0.1f,
                                        .RotateSpeed = 720};
    const Span attack = AreaAttack(skill);
    // The lambda runs after this function has returned. It needs no captures because the constants
    // it uses are static; a plain local would have to be captured by value.
    skill.After(attack.Hit(), [](Cast& cast) {
        // Twelve bouncers, 30 degrees apart.
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, Bouncer, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Three spirals of ten at the hits of three attacks, each after a wind-up of its own; the second is the mirror image
// of the others and turns clockwise.
void SuppressionCaptainHardSpinAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int FireAmount = 10;
    // Within this function the name hides the Ring() that the other actions call for their
    // directions. Ten balls stand 36 degrees apart, starting 1 from the centre; leaving
    // acceleration aside, they are 4 out after a second.
    static constexpr SpiralRing Ring{.Type = AreaEffectType::SuppressionCaptainSpinObject,
                                     .Count = FireAmount,
                                     .AttackRadius = 0.5f,
                                     .LifeTime = 15,
                                     .Spiral = {.StartRadius = 1,
                                                .RadiusUpSpeed = 3,
                                                .AngleUpSpeed = 45,
                                                .RadiusUpAcceleration = 1,
                                                .AngleUpAcceleration = 1,
                                                .BodyRotatingSpeed = 0}};
    const Span first = AreaAttack(skill);
    // The second and third attacks skip the repeat clip that AreaAttack plays, so their wind-up is
    // the begin clip alone.
    skill.Play("PrepareAreaAttackBegin");
    const Span second = skill.Play("AreaAttack");
    skill.Play("PrepareAreaAttackBegin");
    const Span third = skill.Play("AreaAttack");
    const Span attacks[] = {first, second, third};
    // Mirrored is worked out while the loop runs and stored in each lambda, since n is gone by the
    // time of the hits: n = 0 gives false, 1 true, 2 false.
    for (int n = 0; n < 3; ++n)
        skill.After(attacks[n].Hit(), [mirrored = n % 2 == 1](Cast& cast) {
            FireSpiralRing(cast, Ring, cast.Center(), mirrored, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

}  // namespace

// A const at namespace scope is private to its source file by default; extern lets other files
// link to the row.
extern const BossRow SuppressionCaptainBoss{.Name = "SuppressionCaptain",
                                            .AIType = MonsterAIType::EarthGuardianSuppressionCaptainAI,
                                            .Skills = {{"ProjectileFiveSkill", SuppressionCaptainProjectileFiveAction},
                                                       {"DashProjectileSkill", SuppressionCaptainDashProjectileAction},
                                                       {"SummonSkill", SuppressionCaptainSummonAction}}};

extern const BossRow SuppressionCaptainHardBoss{
    .Name = "SuppressionCaptainHard",
    .AIType = MonsterAIType::EarthGuardianSuppressionCaptainHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"SuppressionCaptainHardDashProjectileAction", SuppressionCaptainHardDashProjectileAction},
               {"SuppressionCaptainHardReflectionObjectAction", SuppressionCaptainHardReflectionObjectAction}}};

// Sets no CoolTime, so it takes BossRow's default and not the 1.5 of the row above.
extern const BossRow SuppressionCaptainHard2Boss{
    .Name = "EarthGuardian_SuppressionCaptainHard2",
    .AIType = MonsterAIType::EarthGuardian_SuppressionCaptainHard2AI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SuppressionCaptainHardDashProjectileAction", SuppressionCaptainHardDashProjectileAction},
               {"SuppressionCaptainHardSpinAreaEffectAction", SuppressionCaptainHardSpinAreaEffectAction}}};

}  // namespace Vexel
