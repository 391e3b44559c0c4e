// The second hard rail gunner: a dash that throws bouncing stars to either side every half second, a laser ball
// bouncing about the arena that fires a ring of ten every second for as long as it lasts, and rings of slowing sand
// closing in on where the hero stood; he opens with the hard rail gunner's six blades.
#include <optional>

#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Throws at 0, 0.5, 1 and 1.5 s into the run, one star to each side of its way, from wherever he is then; unlike
// the hard gunner's, the dash is not warned of.
void EarthGuardian_Boss_BarnabyRailGunHard2DashSplitObjectAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 1.5f, DASH_SPEED = 15, FIRE_INTERVAL = 0.5f;
    ChargeDroppingSplitters(
        skill,
        {.Speed = DASH_SPEED, .Duration = DASH_DURATION, .Warning = DashWarning::None, .ShotPeriod = FIRE_INTERVAL},
        RailGunDashStar);
}

// The first ring comes a second after the ball leaves, the last by its 14 s, the gunner alive or not.
void EarthGuardian_Boss_BarnabyRailGunHard2FollowUpAttackReflectionObjectAction(BossSkill& skill) {
    static constexpr float REFLECTION_OBJECT_DAMAGE_COEFFICIENT = 1, REFLECTION_OBJECT_LIFE_TIME = 14;
    static constexpr float CIRCLE_FIRE_INTERVAL = 1, PROJECTILE_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr int CIRCLE_FIRE_AMOUNT = 10;
    static constexpr BouncingMultiHit Ball{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                           .Radius = 0.7f,
                                           .Speed = 8,
                                           .LifeTime = REFLECTION_OBJECT_LIFE_TIME};
    static constexpr Straight Small{.Body = "Stages/Projectiles/LaserBallRadius0_3",
                                    .Radius = 0.3f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 36};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        auto& ball = Fire(cast, Ball, cast.Center(), cast.AimFromCenter(),
                          cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_COEFFICIENT);
        RideEveryRemembering(cast, ball,
                             {.First = cast.Now + CIRCLE_FIRE_INTERVAL,
                              .Duration = REFLECTION_OBJECT_LIFE_TIME - CIRCLE_FIRE_INTERVAL,
                              .Period = CIRCLE_FIRE_INTERVAL},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 for (const Vec2 direction : Ring({.Count = CIRCLE_FIRE_AMOUNT}))
                                     Fire(stage, boss, Small, at, direction,
                                          boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                             });
    });
}

// Rings of eight fields 12, 8, 4 and 0 from where the hero stood at the first, at the hit of each cast loop and one
// loop after the third; a ring that would fall past the skill's end never comes. A cast clip of no length lays
// nothing.
void EarthGuardian_Boss_BarnabyRailGunHard2SandAreaEffectAction(BossSkill& skill) {
    static constexpr int CIRCLE_FIRE_AMOUNT = 8, AREA_EFFECT_CREATE_COUNT = 3;
    static constexpr float AREA_EFFECT_MIN_DISTANCE = 0, AREA_EFFECT_DAMAGE_RATIO = 0.2f, AREA_EFFECT_RADIUS = 2;
    static constexpr float INDICATOR_DURATION = 5, AREA_EFFECT_ATTACK_PERIOD = 0.25f, AREA_EFFECT_LIFE_TIME = 3.5f;
    static constexpr float AREA_EFFECT_SLOW_MOVE_SPEED_RATE = 0.5f;
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes("PeriodicExecutionRepeat", AREA_EFFECT_CREATE_COUNT);
    skill.Play("PeriodicExecutionEnd");
    const std::optional<float> period = skill.PositivePeriod(attack.Period, "PeriodicExecutionRepeat");
    if (!period)
        return;
    auto centre = std::make_shared<Vec2>();
    auto distance =
        std::make_shared<float>(AREA_EFFECT_MIN_DISTANCE + AREA_EFFECT_RADIUS * 2 * AREA_EFFECT_CREATE_COUNT);
    skill.Every({.First = attack.Hit(),
                 .Duration = *period * AREA_EFFECT_CREATE_COUNT,
                 .Period = *period,
                 .IfLate = LateStep::Dropped},
                [centre, distance](Cast& cast, int) {
                    if (centre->SqrMagnitude() < 1e-10f)
                        *centre = cast.TargetPos();
                    for (const Vec2 direction : Ring({.Count = CIRCLE_FIRE_AMOUNT}))
                        CreateSandAreaEffectObject(cast.GetStage(),
                                                   {.Owner = &cast.Owner(),
                                                    .Delay = 0,
                                                    .IndicatorDuration = INDICATOR_DURATION,
                                                    .Damage = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_RATIO,
                                                    .AttackPeriod = AREA_EFFECT_ATTACK_PERIOD,
                                                    .LifeTime = AREA_EFFECT_LIFE_TIME,
                                                    .ObjectRadius = AREA_EFFECT_RADIUS,
                                                    .Position = *centre + direction * *distance,
                                                    .SlowMoveSpeedRate = AREA_EFFECT_SLOW_MOVE_SPEED_RATE});
                    *distance -= AREA_EFFECT_RADIUS * 2;
                });
}

const SkillDefinition SpinBlades{"BarnabyRailGunHardSpinBladeAction", BarnabyRailGunHardSpinBladeAction};

}  // namespace

extern const BossRow BarnabyRailGunHard2Boss{
    .Name = "BarnabyRailGunHard2",
    .AIType = MonsterAIType::EarthGuardian_Boss_BarnabyRailGunHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_BarnabyRailGunHard2FollowUpAttackReflectionObjectAction",
                EarthGuardian_Boss_BarnabyRailGunHard2FollowUpAttackReflectionObjectAction},
               {"EarthGuardian_Boss_BarnabyRailGunHard2DashSplitObjectAction",
                EarthGuardian_Boss_BarnabyRailGunHard2DashSplitObjectAction},
               {"EarthGuardian_Boss_BarnabyRailGunHard2SandAreaEffectAction",
                EarthGuardian_Boss_BarnabyRailGunHard2SandAreaEffectAction}},
    .Opening = &SpinBlades};

}  // namespace Vexel
