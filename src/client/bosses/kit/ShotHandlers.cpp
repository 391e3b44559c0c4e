#include "client/bosses/kit/ShotHandlers.h"

#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

namespace {

// The owner's cast for a handler, or none once the owner is gone.
template <typename Run>
void AsOwner(Stage& stage, const CharacterHandle& owner, const CharacterHandle& target, Run run) {
    if (auto* monster = dynamic_cast<Monster*>(owner.Get())) {
        Cast cast(stage, *monster, target, stage.Now(), 0);
        run(cast);
    }
}

// The flight with the handlers in place of, or behind, its ordinary hit.
ProjectileSetup HandledSetup(const Cast& cast, const Straight& body, Vec2 direction, float damage,
                             const ShotHandlers& handlers) {
    ProjectileSetup setup = SetupOf(cast, body, direction, damage);
    const CharacterHandle owner(cast.Owner());
    const CharacterHandle& target = cast.TargetHandle();
    if (handlers.OnHit)
        setup.OnHitCharacter = [owner, target, onHit = handlers.OnHit, standard = handlers.CallsStandardHit](
                                   Stage& stage, Character& hit, Vec2 at, ProjectileObject& projectile) {
            if (standard && !projectile.TryHitCharacter(stage, hit, at, projectile))
                return false;
            bool counts = standard;
            AsOwner(stage, owner, target, [&](Cast& riding) { counts = onHit(riding, hit, at) || standard; });
            return counts;
        };
    if (handlers.OnFinish)
        setup.OnFinished = [owner, target, onFinish = handlers.OnFinish](Stage& stage, ProjectileObject& finished,
                                                                         bool isHit) {
            AsOwner(stage, owner, target, [&](Cast& riding) { onFinish(riding, finished.Position(), isHit); });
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

}  // namespace Vexel
