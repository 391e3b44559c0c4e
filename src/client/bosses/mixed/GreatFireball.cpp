/*
 * Throws one bouncing fireball and ties a repeating action to it that sprays small ones. The big
 * ball takes its damage from the cast at the throw. The rings read theirs through a handle to the
 * boss each time they fire, so they follow its power while it is there and go on after it has
 * left.
 */
#include "client/bosses/mixed/GreatFireball.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

void ThrowGreatFireball(const Cast& cast, const GreatFireball& fireball) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectRadius = 1, ReflectionObjectRotateSpeed = 0;
    static constexpr int ReflectionObjectHitChances = 999, CircleFireAmount = 10;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.2f;
    // Static and constant, so the ring's callback can use it long after the throw without
    // capturing it.
    static constexpr Straight Small{.Body = "Stages/Projectiles/FireBallSmall_Radius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 36,
                                    .RemovableBySpinBlade = true};
    const Vec2 from = cast.Center();
    auto& great =
        Fire(cast,
             BouncingMultiHit{.Body = "Stages/Projectiles/FireBall_Radius1",
                              .Radius = ReflectionObjectRadius,
                              .Speed = fireball.Speed,
                              .RotateSpeed = ReflectionObjectRotateSpeed,
                              .LifeTime = fireball.LifeTime,
                              .HitChances = ReflectionObjectHitChances},
             from, (cast.TargetPos() - from).Normalized(), cast.SpecialAttack() * ReflectionObjectDamageRatio);
    // The rings start `FirstRing` after the throw and run for what is left of the ball's life:
    // with a life of 12 and a first ring at 2, they have 10 seconds. `FirstRing` should therefore
    // be shorter than `LifeTime`.
    great.AddPeriodicSubAction(
        cast.Now + fireball.FirstRing, fireball.LifeTime - fireball.FirstRing, fireball.RingPeriod,
        [owner = CharacterHandle(cast.Owner()), &great](const AreaEffectSubActionParameters& parameters) {
            if (!parameters.TheStage)
                return;
            // Read while the boss is here, so that the handle keeps them for afterwards.
            const float damage = owner.AttackPower() * PROJECTILE_DAMAGE_COEFFICIENT;
            const AllianceType alliance = owner.Alliance();
            // The callback has no cast to fire with, so the small balls are made by the factory
            // and `Small` is copied over field by field; a field added there does nothing until it
            // is passed on here too. At an attack power of 500 each ball carries 100.
            for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                CreateProjectile(*parameters.TheStage,
                                 {.BodyResourcePath = Small.Body,
                                  .SpawnPosition = great.Position(),
                                  .Setup = {.Alliance = alliance,
                                            .Owner = owner.Get(),
                                            .BaseDamage = damage,
                                            .KnockBackPower = Small.KnockBack,
                                            .Direction = direction,
                                            .Speed = Small.Speed,
                                            .Acceleration = Small.Acceleration,
                                            .CollidingRadius = Small.Radius,
                                            .AliveDistance = Small.AliveDistance,
                                            .HitChances = 1,
                                            .IsRemovableBySpinBladeObject = Small.RemovableBySpinBlade}});
        });
}

}  // namespace Vexel
