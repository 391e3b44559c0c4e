#include "client/bosses/earth_guardian/NeoGuardianSkills.h"

#include "client/bosses/kit/Bodies.h"

namespace Vexel {

void ChargeSheddingStars(BossSkill& skill, const StarSheddingCharge& charge) {
    static constexpr float DASH_DURATION = 1, PROJECTILE_FIRE_DELAY = 0.4f, DAMAGE_COEFFICIENT = 0.8f;
    const Reflecting star{.Type = AreaEffectType::ValorRangerReflectionObject,
                          .Radius = 0.75f,
                          .Speed = 10,
                          .LifeTime = charge.StarLifeTime,
                          .KnockBack = 0.1f,
                          .RotateSpeed = 720};
    skill.Dash({.Speed = charge.DashSpeed,
                .Duration = DASH_DURATION,
                .Landing = "DashEnd_3",
                .Warning = DashWarning::None,
                .ShotPeriod = PROJECTILE_FIRE_DELAY,
                .ShotsToTheEnd = true,
                .Shot = [star](Cast& cast, Vec2 direction) {
                    for (const float turn : {90.0f, -90.0f})
                        Fire(cast, star, cast.Center(), direction.Rotated(turn),
                             cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

}  // namespace Vexel
