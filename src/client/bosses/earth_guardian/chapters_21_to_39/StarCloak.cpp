// StarCloak: a charge that sheds bursting orbs to either side, one big slow lightning ball that follows the hero, and
// six laser balls that fan out alternately to either side of him and curve in. The hard StarCloak charges the same
// way, and besides looses rings of laser balls, brings lightning down all over the arena that bursts into bolts,
// sends out two spinning squares of laser balls and calls in two caped elites. He stops for none of these.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/SpinSquares.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr const char* ATTACK_BONE_NAME = "Laser_eye_attack02";

// The charge takes its aim as it starts to move, once: standing on the hero then, he stays put for the run. A pair of
// orbs leaves at its start and every half second, the last as it ends, each orb growing in.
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
                .Aim = DashAim::FirstMoveOnce,
                .WarnsAtFirstFrame = true,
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

// The attack clip is squeezed into 0.2 s six times over, and each shot leaves at the hit of its own squeezed play.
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
    // The hit as it falls in a play squeezed to the interval. Dividing the clip's hit time by the interval instead,
    // as the volley once did, pushed a late hit's shots past the skill's end and lost most of them.
    const float delay =
        skill.MeasureHit("SingleExecutionAction") * PROJECTILES_TIME_INTERVAL / skill.Measure("SingleExecutionAction");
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

// Rings of twelve from straight up, every 0.2 s while the attack clip loops, all along the same directions. They are
// timed from the attack's hit, so a hit later than the close leaves the last ring still to come as the skill ends,
// and it is lost.
void StarCloakHardCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 5, FireAmount = 12;
    static constexpr float FireInterval = 0.2f, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_3",
                                        .Radius = 0.3f,
                                        .Speed = 6,
                                        .Acceleration = 5,
                                        .KnockBack = 0.1f,
                                        .AliveDistance = 100,
                                        .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Loop("SingleExecutionAction", FireInterval * FireCount);
    skill.Play("SingleExecutionEnd");
    skill.Every({.First = attack.Start + skill.MeasureHit("SingleExecutionAction"),
                 .Duration = FireInterval * FireCount,
                 .Period = FireInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 firePosition = cast.Center();
                    for (const Vec2 direction : Ring({.Count = FireAmount}))
                        Fire(cast, LaserBall, firePosition, direction,
                             cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

// Twelve spots spread over the arena, drawn as the skill begins, warn as the attack clip ends; each bursts into six
// bolts as its warning runs out.
void StarCloakHardLightningAction(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 0.5f, AreaEffectDamageRatio = 1, AreaEffectRadius = 2;
    static constexpr float IndicatorDuration = 2, Delay = 0, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int AreaEffectAmount = 12, FireAmount = 6;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Loop("PeriodicExecutionRepeat", AttackAnimationDuration);
    skill.Play("PeriodicExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> dropPositions =
        CombatSystem::GetRandomInsideRectPositions(now.Arena(), AreaEffectRadius, AreaEffectAmount, now.Dice());
    skill.After(attack.End, [dropPositions](Cast& cast) {
        for (const Vec2 createPos : dropPositions) {
            auto& lightning = CreateZeusLightningAreaEffectObject(
                cast.GetStage(), {.Owner = &cast.Owner(),
                                  .AttackPosition = createPos,
                                  .AttackRadius = AreaEffectRadius,
                                  .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                  .Delay = Delay,
                                  .IndicatorTime = IndicatorDuration});
            RideAtRemembering(
                cast, lightning, {cast.Now + IndicatorDuration}, [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    for (const Vec2 direction : Ring({.Count = FireAmount}))
                        Fire(stage, boss, Bolt, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
        }
    });
}

// Sixteen balls in four columns of four round his middle that widen as they turn: the first square counter-clockwise
// from four lines round him, the second clockwise from a cross through him, as its negative radius cancels the
// columns' step to the side. The skill's length counts the wait clip once more than the chain plays it.
void StarCloakHardSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float FireInterval = 0.7f;
    static constexpr int FireCount = 2;
    static constexpr float SpinMoveObjectDamageRatio = 1, AttackRadius = 0.5f, AreaEffectLifeTime = 15;
    static constexpr SpiralParameters Spiral{.StartRadius = 1,
                                             .RadiusUpSpeed = 3,
                                             .AngleUpSpeed = 120,
                                             .RadiusUpAcceleration = 1,
                                             .AngleUpAcceleration = 1,
                                             .BodyRotatingSpeed = 0,
                                             .MaxRadius = 9999,
                                             .MaxRadiusUpSpeed = 9999,
                                             .MaxAngleUpSpeed = 720};
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    const float wait = skill.Measure("PrepareSingleExecutionRepeat");
    skill.Loop("PrepareSingleExecutionRepeat", FireInterval * FireCount);
    skill.Play("SingleExecutionEnd");
    skill.SetLength(ready.Length() + wait + FireInterval * FireCount + skill.Measure("SingleExecutionEnd"));
    const auto fireSquareShape = [](Cast& cast, bool isLeftRotate) {
        FireSpinSquare(cast, {.AttackRadius = AttackRadius, .LifeTime = AreaEffectLifeTime, .Spiral = Spiral},
                       cast.Center(), isLeftRotate, {-1, 0}, cast.SpecialAttack() * SpinMoveObjectDamageRatio);
    };
    skill.After(ready.End + wait, [fireSquareShape](Cast& cast) { fireSquareShape(cast, true); });
    skill.After(ready.End + wait + FireInterval, [fireSquareShape](Cast& cast) { fireSquareShape(cast, false); });
}

void StarCloakHardSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_PlanetCape_2,
                         .Count = 2,
                         .HpWeight = 3990,
                         .AttackPowerWeight = 360,
                         .Strategy = MonsterAIType::EliteReflectionRangeAttackAndSummonerAI,
                         .QueuesSignalEnd = true});
}

}  // namespace

extern const BossRow StarCloakBoss{.Name = "StarCloak",
                                   .AIType = MonsterAIType::EarthGuardianStarCloakAI,
                                   .Family = BossFamily::StaticList,
                                   .Skills = {{"DashAndProjectiles", StarCloakDashAndProjectilesAction},
                                              {"HomingProjectile", StarCloakHomingProjectileAction},
                                              {"MultipleHomingProjectiles", StarCloakMultipleHomingProjectilesAction}}};

extern const BossRow StarCloakHardBoss{
    .Name = "EarthGuardian_StarCloakHard",
    .AIType = MonsterAIType::EarthGuardian_Boss_StarCloakHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"StarCloakDashAndProjectilesAction", StarCloakDashAndProjectilesAction},
               {"StarCloakHardSpinMoveObjectAction", StarCloakHardSpinMoveObjectAction},
               {"StarCloakHardCircleProjectileAction", StarCloakHardCircleProjectileAction},
               {"StarCloakHardSummonAction", StarCloakHardSummonAction},
               {"StarCloakHardLightningAction", StarCloakHardLightningAction}}};

// The star cloak of the dungeon, with the same three skills.
extern const BossRow DungeonStarCloakBoss{
    .Name = "Dungeon_Boss_StarCloak",
    .AIType = MonsterAIType::Dungeon_Boss_StarCloakAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"StarCloakDashAndProjectilesAction", StarCloakDashAndProjectilesAction},
               {"StarCloakHomingProjectileAction", StarCloakHomingProjectileAction},
               {"StarCloakMultipleHomingProjectilesAction", StarCloakMultipleHomingProjectilesAction}}};
// The hard star cloak of the dungeon calls nobody in, and waits only half a second.
extern const BossRow DungeonStarCloakHardBoss{
    .Name = "Dungeon_Boss_StarCloakHard",
    .AIType = MonsterAIType::Dungeon_Boss_StarCloakHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.5f,
    .Skills = {{"StarCloakDashAndProjectilesAction", StarCloakDashAndProjectilesAction},
               {"StarCloakHardSpinMoveObjectAction", StarCloakHardSpinMoveObjectAction},
               {"StarCloakHardCircleProjectileAction", StarCloakHardCircleProjectileAction},
               {"StarCloakHardLightningAction", StarCloakHardLightningAction}}};

}  // namespace Vexel
