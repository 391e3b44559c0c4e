/*
 * Creates falling rocks from the caller's spot and warning. The thorn rock also gets a callback
 * timed to its landing, which fires the thorns from where it came down.
 */
#include "client/bosses/kit/attacks/FallingRocks.h"

#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

void DropBlinkingIceRock(const Cast& cast, Vec2 spot, float radius, float warning, float damage) {
    cast.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(spot, radius, warning);
    CreateIceFallingRockAreaEffect(
        cast.GetStage(),
        {.Owner = &cast.Owner(), .Position = spot, .DropTime = warning, .Damage = damage, .Radius = radius});
}

void DropThornRock(const Cast& cast, Vec2 spot, float warning, const ThornRock& rock) {
    auto& falling = CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                  .Position = spot,
                                                                  .IndicatorTime = warning,
                                                                  .DropTime = rock.DropTime,
                                                                  .Damage = cast.SpecialAttack() * rock.DamageRatio,
                                                                  .Radius = rock.Radius});
    // The landing is the sum of both phases: a warning of 1 s and a fall of 0.5 s burst 1.5 s from
    // now. Keep this in step with the times given to the rock above, or the thorns leave too early
    // or too late.
    RideAtRemembering(cast, falling, {cast.Now + warning + rock.DropTime},
                      [rock](Stage& stage, const RememberedBoss& boss, Vec2 landed) {
                          // Works from the copied `rock` and the remembered boss alone, since the
                          // cast and the caller's struct may be gone by now.
                          for (const Vec2 direction : Ring({.Count = rock.Thorns}))
                              Fire(stage, boss, rock.Thorn, landed, direction,
                                   boss.RangeAttack() * rock.ThornDamageRatio);
                      });
}

}  // namespace Vexel
