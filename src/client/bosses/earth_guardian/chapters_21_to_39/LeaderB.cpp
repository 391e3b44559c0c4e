// LeaderB: spinning orbs that bounce about the arena and burst into four shards, thrown in a ring of six from
// straight right and in a fan of five at the hero, and a charge that sheds laser balls to either side.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The boss stops for the three clips, and the orbs leave from his middle at the attack's hit, each growing in.
using Directions = std::vector<Vec2> (*)(const Cast& cast);
void ThrowOrbs(BossSkill& skill, const Splitting& orb, Directions directions) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, SPLIT_PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr float PROJECTILE_SIZE_UP_DURATION = 0.25f;
    skill.Owner().StopMovement();
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [orb, directions](Cast& cast) {
        for (const Vec2 direction : directions(cast))
            GrowIn(Fire(cast, orb, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                        cast.SpecialAttack() * SPLIT_PROJECTILE_DAMAGE_COEFFICIENT)
                       .GetNode(),
                   PROJECTILE_SIZE_UP_DURATION);
    });
}

constexpr Splitting Orb{.Type = AreaEffectType::GruffinReflectionCrossSplitObjet,
                        .Radius = 0.6f,
                        .Speed = 7,
                        .RotateSpeed = 540,
                        .LifeTime = 3,
                        .Shards = {.Amount = 4, .Radius = 0.3f, .Speed = 15, .Acceleration = 1, .AliveDistance = 50}};

void LeaderBCircleProjectilesAction(BossSkill& skill) {
    ThrowOrbs(skill, Orb, [](const Cast&) {
        static constexpr int PROJECTILES_AMOUNT = 6;
        return Ring({.Count = PROJECTILES_AMOUNT, .From = {1, 0}});
    });
}

// Neighbours 30 degrees apart about the way from his feet to the hero's.
void LeaderBFanShapeProjectilesAction(BossSkill& skill) {
    Splitting orb = Orb;
    orb.Radius = 0.65f;
    orb.Shards.Radius = 0.4f;
    ThrowOrbs(skill, orb, [](const Cast& cast) {
        static constexpr int PROJECTILES_AMOUNT = 5;
        static constexpr float PROJECTILES_ANGLE_INTERVAL = 30;
        return SteppedFan(cast.AimFromFeet(), PROJECTILES_AMOUNT, PROJECTILES_ANGLE_INTERVAL);
    });
}

// The lane warns from where he stands, but the charge takes its aim only as it starts to move, once: standing on the
// hero then, he stays put for the run. A pair leaves at its start and every half second, the last as it ends.
void LeaderBDashAndProjectilesAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                        .Radius = 0.7f,
                                        .Speed = 12,
                                        .AliveDistance = 30,
                                        .RemovableBySpinBlade = false};
    skill.Owner().StopMovement();
    skill.Dash({.Speed = 15,
                .Duration = 1.5f,
                .Aim = DashAim::FirstMoveOnce,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = 0.5f,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, LaserBall, cast.Center(), side,
                             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                }});
}

}  // namespace

extern const BossRow LeaderBBoss{.Name = "LeaderB",
                                 .AIType = MonsterAIType::EarthGuardianLeaderBAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"CircleProjectiles", LeaderBCircleProjectilesAction},
                                            {"FanShapeProjectiles", LeaderBFanShapeProjectilesAction},
                                            {"DashAndProjectiles", LeaderBDashAndProjectilesAction}}};

}  // namespace Vexel
