/*
 * Throws five potions in a fan at the hero on the hit of one swing and lays a poison pool where
 * each ends, the caller choosing only the flight distance and the pool's lifetime.
 */
#include "client/bosses/steampunk/PotionFan.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

void FirePotionFan(BossSkill& skill, const PotionFan& fan) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr float AreaEffectRadius = 2, AreaEffectAttackPeriod = 0.25f;
    // Not static like the constants above: a static would keep the first caller's flight distance
    // for every later fan.
    const Straight potion{.Body = "Stages/Projectiles/PoisonPotionRadius0_4",
                          .Radius = 0.4f,
                          .Speed = 12,
                          .Acceleration = 1,
                          .KnockBack = 0.1f,
                          .AliveDistance = fan.AliveDistance,
                          .HitChances = 1,
                          .RemovableBySpinBlade = false,
                          .HarmlessTouch = true};
    const Span attack = SingleExecution(skill);
    // Potion and lifetime are copied in, because the callback can outlive the fan, which callers
    // pass as a temporary.
    skill.After(attack.Hit(), [potion, lifeTime = fan.AreaEffectLifeTime](Cast& cast) {
        // Pools scale with the special attack, the thrown potions with the range attack.
        const auto createAreaEffect = [lifeTime](Stage& stage, const RememberedBoss& boss, Vec2 at, float) {
            LayPoison(stage, boss,
                      {.LifeTime = lifeTime, .TickPeriod = AreaEffectAttackPeriod, .Radius = AreaEffectRadius}, at,
                      boss.SpecialAttack() * DAMAGE_COEFFICIENT);
        };
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, potion, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT, createAreaEffect);
    });
}

}  // namespace Vexel
