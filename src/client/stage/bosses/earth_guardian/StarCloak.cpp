// StarCloak: a charge that sheds bursting orbs to either side, one big slow lightning ball that follows the hero, and
// six laser balls that fan out alternately to either side of him and curve in.
#include "client/stage/area_effects/monster/SplittingBodies.h"
#include "client/stage/bosses/kit/Bodies.h"
#include "client/stage/bosses/kit/BossStrategy.h"
#include "client/stage/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr const char* ATTACK_BONE_NAME = "Laser_eye_attack02";

// The charge takes its aim as it starts to move; a pair of orbs leaves at its start and every half second, the last
// as it ends, each orb growing in.
void StarCloakDashAndProjectilesAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, SPLIT_PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr float PROJECTILE_SIZE_UP_DURATION = 0.25f;
    static constexpr Splitting Orb{
        .Type = AreaEffectType::GruffinReflectionCrossSplitObjet,
        .Radius = 0.6f,
        .Speed = 10,
        .RotateSpeed = 540,
        .LifeTime = 3,
        .Shards = {.Amount = 4, .Radius = 0.3f, .Speed = 15, .Acceleration = 1, .AliveDistance = 50}};
    skill.Owner().StopMovement();
    skill.Dash({.Speed = 15,
                .Duration = 1.5f,
                .Landing = "DashEnd_3",
                .ShotPeriod = 0.5f,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        GrowIn(
                            Fire(cast, Orb, cast.Center(), side, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                                 cast.SpecialAttack() * SPLIT_PROJECTILE_DAMAGE_COEFFICIENT)
                                .GetNode(),
                            PROJECTILE_SIZE_UP_DURATION);
                }});
}

// He does not turn: the ball leaves his eye along the way from his feet to the hero's.
void StarCloakHomingProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1.5f;
    static constexpr Homing Ball{.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                 .Radius = 1,
                                 .Speed = 6,
                                 .HomingPower = 1.5f,
                                 .LifeTime = 8};
    skill.Owner().StopMovement();
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        Fire(cast, Ball, cast.Bone(ATTACK_BONE_NAME), cast.AimFromFeet(),
             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// The attack clip is squeezed into 0.2 s six times over. Each shot waits the clip's own hit time divided by that
// interval, as the volley has always done, so with a late hit the last shots fall past the skill's end and are never
// fired.
void StarCloakMultipleHomingProjectilesAction(BossSkill& skill) {
    static constexpr int PROJECTILES_COUNT = 6;
    static constexpr float PROJECTILES_TIME_INTERVAL = 0.2f;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Homing LaserBall{
        .Body = "Stages/Projectiles/LaserBallRadius0_7", .Radius = 0.7f, .Speed = 12, .HomingPower = 1, .LifeTime = 8};
    skill.Owner().StopMovement();
    skill.Face(skill.Present().TargetPos() - skill.Present().Feet());
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    for (int i = 0; i < PROJECTILES_COUNT; ++i)
        skill.Stretch("SingleExecutionAction", PROJECTILES_TIME_INTERVAL);
    const Span end = skill.Play("SingleExecutionEnd");
    const float delay = skill.MeasureHit("SingleExecutionAction") / PROJECTILES_TIME_INTERVAL;
    for (int i = 0; i < PROJECTILES_COUNT; ++i) {
        const float moment = ready.End + PROJECTILES_TIME_INTERVAL * static_cast<float>(i) + delay;
        if (!(moment < end.End))
            continue;
        // +20, -20, +40, -40, +60, -60 degrees off the hero.
        const float angle = static_cast<float>(i / 2 + 1) * 20 * (i % 2 == 0 ? 1.f : -1.f);
        skill.After(moment, [angle](Cast& cast) {
            Fire(cast, LaserBall, cast.Bone(ATTACK_BONE_NAME), cast.AimFromFeet().Rotated(angle),
                 cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
    }
}

}  // namespace

extern const BossRow StarCloakBoss{.Name = "StarCloak",
                                   .AIType = MonsterAIType::EarthGuardianStarCloakAI,
                                   .Family = BossFamily::StaticList,
                                   .Skills = {{"DashAndProjectiles", StarCloakDashAndProjectilesAction},
                                              {"HomingProjectile", StarCloakHomingProjectileAction},
                                              {"MultipleHomingProjectiles", StarCloakMultipleHomingProjectilesAction}}};

}  // namespace Vexel
