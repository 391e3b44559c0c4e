/*
 * Fires straight and wave shots whose touch and end run handlers given by the caller. HandledSetup
 * wraps those handlers into the projectile's own callbacks, and both Fire overloads hand the
 * result to their factory. BurstingInto builds one such pair of handlers, which share a single
 * burst function.
 */
#include "client/bosses/kit/ShotHandlers.h"

#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

namespace {

// The flight with the handlers in place of, or behind, its ordinary hit.
ProjectileSetup HandledSetup(const Cast& cast, const Straight& body, Vec2 direction, float damage,
                             const ShotHandlers& handlers) {
    ProjectileSetup setup = SetupOf(cast, body, direction, damage);
    const RememberedBoss boss(cast);
    // Only a handler that is set replaces its callback, so empty handlers leave the flight as
    // SetupOf made it.
    if (handlers.OnHit)
        setup.OnHitCharacter = [boss, onHit = handlers.OnHit, standard = handlers.CallsStandardHit,
                                atTheShot = handlers.AtTheShot](Stage& stage, Character& hit, Vec2 at,
                                                                ProjectileObject& projectile) {
            // An ordinary hit that did not count stops here, so the handler never runs for it.
            if (standard && !projectile.TryHitCharacter(stage, hit, at, projectile))
                return false;
            // The handler stands left of the `||` so that it runs in either case; after an
            // ordinary hit that counted, its own answer no longer matters.
            return onHit(stage, boss, hit, atTheShot ? projectile.Position() : at) || standard;
        };
    if (handlers.OnFinish)
        setup.OnFinished = [boss, onFinish = handlers.OnFinish](Stage& stage, ProjectileObject& finished, bool isHit) {
            onFinish(stage, boss, finished.Position(), isHit);
        };
    return setup;
}

}  // namespace

ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage,
                       const ShotHandlers& handlers) {
    return CreateProjectile(cast.GetStage(), {.BodyResourcePath = body.Body,
                                              .SpawnPosition = from,
                                              .Setup = HandledSetup(cast, body, direction, damage, handlers)});
}

ProjectileObject& Fire(const Cast& cast, const Wave& body, Vec2 from, Vec2 direction, float damage,
                       const ShotHandlers& handlers) {
    return CreateWaveProjectile(cast.GetStage(),
                                {.BodyResourcePath = body.Flight.Body,
                                 .SpawnPosition = from,
                                 .Setup = HandledSetup(cast, body.Flight, direction, damage, handlers)},
                                {.WaveFrequency = body.Frequency, .WaveAmplitude = body.Amplitude});
}

ShotHandlers BurstingInto(const StarBurst& burst) {
    const auto burstAt = [burst](Stage& stage, const RememberedBoss& boss, Vec2 at) {
        // The damage is worked out at the burst from the remembered power: 200 with a ratio of 0.5
        // gives each body 100.
        FireSpiralRing(stage, boss, burst.Ring, at, burst.Mirrored, boss.SpecialAttack() * burst.DamageRatio);
    };
    return {.OnHit =
                [burstAt](Stage& stage, const RememberedBoss& boss, Character&, Vec2 at) {
                    burstAt(stage, boss, at);
                    return true;
                },
            .CallsStandardHit = burst.TouchHurts,
            .AtTheShot = burst.AtTheShot,
            .OnFinish =
                [burstAt](Stage& stage, const RememberedBoss& boss, Vec2 at, bool endedEarly) {
                    // A shot stopped by a touch has already burst in OnHit; without this test it
                    // would burst a second time as it ends.
                    if (!endedEarly)
                        burstAt(stage, boss, at);
                }};
}

}  // namespace Vexel
