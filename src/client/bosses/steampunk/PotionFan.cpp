#include "client/bosses/steampunk/PotionFan.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

void FirePotionFan(BossSkill& skill, const PotionFan& fan) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr float AreaEffectRadius = 2, AreaEffectAttackPeriod = 0.25f;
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
    skill.After(attack.Hit(), [potion, lifeTime = fan.AreaEffectLifeTime](Cast& cast) {
        const auto createAreaEffect = [lifeTime](Cast& riding, Vec2 at, float) {
            CreatePoisonousAreaEffect(riding.GetStage(), {.Owner = &riding.Owner(),
                                                          .Position = at,
                                                          .LifeTime = lifeTime,
                                                          .TickPeriod = AreaEffectAttackPeriod,
                                                          .Damage = riding.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                          .Radius = AreaEffectRadius});
        };
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, potion, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT, createAreaEffect);
    });
}

}  // namespace Vexel
