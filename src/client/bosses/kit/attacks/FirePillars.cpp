/*
 * Turns a list of points into one pillar each, all owned by the casting boss and sharing one set
 * of numbers. An empty list raises none.
 */
#include "client/bosses/kit/attacks/FirePillars.h"

#include "client/bosses/kit/BossSkill.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

void RaiseFirePillars(const Cast& cast, const std::vector<Vec2>& points, const FirePillars& pillars) {
    // Read once, so the pillars of one call agree. Hit and burn are both shares of it: at a power
    // of 100, `WarnedFirePillars` passes 100 as damage and 20 as burn damage.
    const float power = cast.SpecialAttack();
    for (const Vec2 at : points)
        CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                           .Position = at,
                                                           .Delay = 0,
                                                           .IndicatorDuration = pillars.IndicatorDuration,
                                                           .Radius = pillars.Radius,
                                                           .Damage = power * pillars.DamageCoefficient,
                                                           .BurnDamage = power * pillars.BurnDamageCoefficient,
                                                           .BurnDuration = pillars.BurnDuration});
}

}  // namespace Vexel
