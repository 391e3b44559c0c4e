// The assassination squad soldier: three squares of laser balls that widen as they turn, left, right and left again;
// an eight-second rain of missiles slanting across the arena; a charge that looses bouncing balls at the hero; and a
// ring of seven homing balls.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/SpinSquares.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

Span SkillExecution(BossSkill& skill, int times) {
    skill.Play("skill01-02_ready");
    skill.Play("skill01-02_ready_idle");
    const Span attack = skill.LoopTimes("skill01-02_attack", times);
    skill.Play("skill01-02_end");
    return attack;
}

// The first ball 2 above his middle going up, then counter-clockwise every 360 / 7 degrees.
void AssassinationSquadSoldierCircleHomingObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 7;
    static constexpr float HomingProjectileCreateDistance = 2, HomingProjectileDamageRatio = 1;
    static constexpr Homing LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_3",
                                      .Radius = 1,
                                      .Speed = 12,
                                      .HomingPower = 2,
                                      .LifeTime = 8,
                                      .HitChances = 1,
                                      .PictureRadius = 0.3f};
    skill.After(SkillExecution(skill, 1).Hit(), [](Cast& cast) {
        const Vec2 firePosition = cast.Center();
        for (const Vec2 way : Ring({.Count = CircleFireAmount}))
            Fire(cast, LaserBall, firePosition + way * HomingProjectileCreateDistance, way,
                 cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// A ball at the start of the run, a second later and as it ends, each at the hero from where the boss is; they
// outlive him.
void AssassinationSquadSoldierDashAction(BossSkill& skill) {
    static constexpr float DashDuration = 2, DashSpeed = 15, FireInterval = 1;
    static constexpr float ReflectionHomingAreaEffectDamageRatio = 0.5f;
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = FireInterval,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    const Vec2 firePosition = cast.Center();
                    Fire(cast,
                         ReflectingHoming{.Body = "Stages/Projectiles/LightningBallRadius0_5",
                                          .Radius = 0.5f,
                                          .Speed = 10,
                                          .RotateSpeed = 720,
                                          .LifeTime = 10,
                                          .AttackPeriod = 0.25f},
                         firePosition, cast.AimFrom(firePosition),
                         cast.SpecialAttack() * ReflectionHomingAreaEffectDamageRatio);
                }});
}

// The spawner goes on firing long after the skill, with no push and a slight speed-up, unlike his other shots.
void AssassinationSquadSoldierDiagonalProjectilesAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    skill.After(SkillExecution(skill, 1).Hit(), [](Cast& cast) {
        CreateDiagonalProjectileCreateObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .FireCount = 30,
                                              .FireDuration = 8,
                                              .HorizontalWidth = 15,
                                              .FireLineCount = 9,
                                              .BodyProjectileResourcePath = "Stages/Projectiles/MissileRadius0_5",
                                              .BaseDamage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                              .KnockBackPower = 0,
                                              .Speed = 10,
                                              .Acceleration = 0.1f,
                                              .CollidingRadius = 0.5f,
                                              .AliveDistance = 60,
                                              .HitChances = 1,
                                              .SplitCount = 0,
                                              .IsRemovableBySpinBladeObject = false});
    });
}

// A square at the hit of each of three attack loops: the even ones turn counter-clockwise off to his left, the odd
// one clockwise off to his right.
void AssassinationSquadSoldierSpinMoveObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr float SpinMoveObjectDamageRatio = 1;
    static constexpr SpinSquare Square{.AttackRadius = 0.5f,
                                       .LifeTime = 15,
                                       .Body = "Stages/Projectiles/LaserBallRadius0_5",
                                       .Spiral = {.StartRadius = 1,
                                                  .RadiusUpSpeed = 3,
                                                  .AngleUpSpeed = 45,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0,
                                                  .MaxRadius = 9999,
                                                  .MaxRadiusUpSpeed = 100,
                                                  .MaxAngleUpSpeed = 180}};
    skill.AtEachHit(SkillExecution(skill, FireCount), [](Cast& cast, int currentFire) {
        const bool isLeft = currentFire % 2 == 0;
        FireSpinSquare(cast, Square, cast.Center(), isLeft, isLeft ? Vec2{-1, 0} : Vec2{1, 0},
                       cast.SpecialAttack() * SpinMoveObjectDamageRatio);
    });
}

}  // namespace

extern const BossRow AssassinationSquadSoldierBoss{
    .Name = "AssassinationSquadSoldier",
    .AIType = MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"AssassinationSquadSoldierSpinMoveObjectAction", AssassinationSquadSoldierSpinMoveObjectAction},
        {"AssassinationSquadSoldierDiagonalProjectilesAction", AssassinationSquadSoldierDiagonalProjectilesAction},
        {"AssassinationSquadSoldierDashAction", AssassinationSquadSoldierDashAction},
        {"AssassinationSquadSoldierCircleHomingObjectAction", AssassinationSquadSoldierCircleHomingObjectAction}}};

}  // namespace Vexel
