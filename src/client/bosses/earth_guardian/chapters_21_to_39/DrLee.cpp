// Dr. Lee: two volleys of spinning lava balls that bounce about the arena from both hands, three quick charges, and
// three missiles that turn on the hero.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Each hand aims from itself: the ball goes at the hero and 22.5 degrees clockwise of it, left hand first.
void DrLeeReflectionProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    // The floor fan steps by sector over count, 45 / 2 = 22.5 degrees, which is why two balls do
    // not sit evenly about the hero.
    static constexpr FanShape Fan{.Count = 2, .Sector = 45};
    static constexpr float ProjectileSizeUpDuration = 0.25f;
    static constexpr Reflecting LavaBall{.Type = AreaEffectType::DrLeeReflectionObject,
                                         .Radius = 0.9f,
                                         .Speed = 8,
                                         .LifeTime = 12,
                                         .KnockBack = 0.1f,
                                         .RotateSpeed = 720};
    // Damage is read once at queueing time and copied into both volleys, while the hands' places
    // and aims are read at each hit, so the second volley follows a hero who has moved.
    const float damage = skill.Present().RangeAttack();
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", AttackCount);
    skill.Play("SingleExecutionEnd");
    // Each pass queues one callback at its own loop's hit, numbered from 0. Two volleys of two
    // balls from two hands make eight balls.
    for (int volley = 0; volley < AttackCount; ++volley)
        skill.At(attack.Hit(volley), [damage](Cast& cast) {
            const Vec2 hands[] = {cast.Bone("attack_l"), cast.Bone("attack_r")};
            // Both fans are worked out before anything is fired, in the same order as the hands,
            // so one index serves both arrays.
            const std::vector<Vec2> fans[] = {FloorFan(cast.AimFrom(hands[0]), Fan),
                                              FloorFan(cast.AimFrom(hands[1]), Fan)};
            // The fan member is the outer loop, so the order is left, right at the hero, then
            // left, right for the turned pair.
            for (int i = 0; i < Fan.Count; ++i)
                for (int hand = 0; hand < 2; ++hand)
                    GrowIn(Fire(cast, LavaBall, hands[hand], fans[hand][i], damage).GetNode(),
                           ProjectileSizeUpDuration);
        });
}

// A charge covers 20 units if nothing stops it, 1 s at 20 units a second.
void DrLeeMultiDashAction(BossSkill& skill) {
    ChargeThreeTimes(skill, {.DashDuration = 1, .DashSpeed = 20});
}

// Only the launcher bones and the 5 s life are given; the clips stay at their defaults.
void DrLeeHomingMissileAction(BossSkill& skill) {
    static constexpr float ProjectileLifeTime = 5;
    LaunchMissiles(skill,
                   {.Launchers = {"r_missile_sa", "r_missile_sb", "r_missile_sc"}, .LifeTime = ProjectileLifeTime},
                   skill.Present().RangeAttack());
}

}  // namespace

extern const BossRow DrLeeBoss{.Name = "DrLee",
                               .AIType = MonsterAIType::EarthGuardianDrLeeAI,
                               .Skills = {{"ReflectionProjectileSkill", DrLeeReflectionProjectileAction},
                                          {"MultiDashSkill", DrLeeMultiDashAction},
                                          {"HomingMissileSkill", DrLeeHomingMissileAction}}};

}  // namespace Vexel
