/*
 * Lays lightning and sand where shots are as they fly. LightningBehind, SandBehind and
 * CreatLightningCircleShape each bind their settings into a step, and FireTrailRing attaches a
 * step to every shot it fires. A step gets the stage, the remembered boss and the shot's place
 * when it runs, so it needs nothing from the Cast that fired the shot.
 */
#include "client/bosses/kit/Trails.h"

#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

// The owner is asked for at the moment of the strike, while side and kind come from the remembered
// boss. The damage arrives already worked out; no ratio is applied here.
ZeusLightningAreaEffectObject& CallLightning(Stage& stage, const RememberedBoss& boss, const LightningCall& call,
                                             Vec2 at, float damage) {
    return CreateZeusLightningAreaEffectObject(stage, {.Owner = boss.Alive(),
                                                       .Alliance = boss.Alliance(),
                                                       .MadeBy = boss.Kind(),
                                                       .AttackPosition = at,
                                                       .AttackRadius = call.Radius,
                                                       .Damage = damage,
                                                       .Delay = call.Delay,
                                                       .IndicatorTime = call.Warning,
                                                       .StunDuration = call.Stun});
}

void LaySand(Stage& stage, const RememberedBoss& boss, const SandPatch& patch, Vec2 at, float damage) {
    CreateSandAreaEffectObject(stage, {.Owner = boss.Alive(),
                                       .Alliance = boss.Alliance(),
                                       .MadeBy = boss.Kind(),
                                       .Delay = patch.Delay,
                                       .IndicatorDuration = patch.Warning,
                                       .Damage = damage,
                                       .AttackPeriod = patch.AttackPeriod,
                                       .LifeTime = patch.LifeTime,
                                       .ObjectRadius = patch.Radius,
                                       .Position = at});
}

RememberingStep LightningBehind(const LightningCall& call, float damageRatio) {
    return [call, damageRatio](Stage& stage, const RememberedBoss& boss, Vec2 at) {
        // The share is taken anew at each strike: a special attack of 300 and a ratio of 0.5 give
        // 150.
        CallLightning(stage, boss, call, at, boss.SpecialAttack() * damageRatio);
    };
}

RememberingStep SandBehind(const SandPatch& patch, float damageRatio) {
    return [patch, damageRatio](Stage& stage, const RememberedBoss& boss, Vec2 at) {
        LaySand(stage, boss, patch, at, boss.SpecialAttack() * damageRatio);
    };
}

RememberingStep CreatLightningCircleShape(int circleFireAmount, int createLightningAmount) {
    return [circleFireAmount, createLightningAmount](Stage& stage, const RememberedBoss& boss, Vec2 centerPosition) {
        static constexpr float ReflectionObjectRadius = 1.5f, LightningDelay = 0.25f, AreaEffectDamageRatio = 1,
                               AreaEffectRadius = 1.5f, IndicatorDuration = 0;
        // Each time the step runs it lays a whole burst, so 8 rays of 3 strikes make 24. A count
        // of zero strikes lays nothing.
        for (const Vec2 direction : Ring({.Count = circleFireAmount}))
            for (int j = 0; j < createLightningAmount; ++j) {
                const float step = static_cast<float>(j);
                // Along a ray, strikes 0, 1 and 2 lie 1.5, 3 and 4.5 out and come after 0, 0.25
                // and 0.5 seconds. The spacing equals the radius, so each circle reaches the
                // centre of the next. Stun is left at its default of 0.
                CallLightning(
                    stage, boss,
                    {.Radius = AreaEffectRadius, .Delay = LightningDelay * step, .Warning = IndicatorDuration},
                    centerPosition + direction * (ReflectionObjectRadius + AreaEffectRadius * step),
                    boss.SpecialAttack() * AreaEffectDamageRatio);
            }
    };
}

void FireTrailRing(const Cast& cast, const TrailRing& ring, const RememberingStep& step) {
    // Read once, so that all shots of the ring leave from one point.
    const Vec2 from = cast.Center();
    for (const Vec2 direction : Ring({.Count = ring.Count})) {
        // The shot's own hit uses the ranged attack power; what the trail does is left to the
        // step, which works out its own damage.
        ProjectileObject& shot = Fire(cast, ring.Shot, from, direction, cast.RangeAttack() * ring.ShotDamageRatio);
        // A shot that flies 12 at a speed of 6 is ridden for 2 seconds. The speed must not be
        // zero, as it divides the distance.
        RideEveryRemembering(
            cast, shot,
            {.First = cast.Now, .Duration = ring.Shot.AliveDistance / ring.Shot.Speed, .Period = ring.Period}, step);
    }
}

}  // namespace Vexel
