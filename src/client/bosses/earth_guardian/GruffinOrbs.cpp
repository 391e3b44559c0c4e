/*
 * Three throws for a boss's cast, each handing Fire a fixed body record, a place and a damage
 * worked out from the boss's attack powers at that moment. The wave ring and the bursting star are
 * done once Fire returns. The ringing orb takes a second step: it keeps the body Fire gave back
 * and hangs a timetable of laser rings on it, so those later shots start from wherever the orb has
 * bounced to and not from the boss.
 */
#include "client/bosses/earth_guardian/GruffinOrbs.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"

namespace Vexel {

// The whole ring goes out in one Fire call, the offset passed on as given. An offset of half the
// 45-degree step would send the balls through the gaps of an unturned ring.
void WaveBallRing(const Cast& cast, float offset) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float WaveProjectileDamageRatio = 1;
    static constexpr Wave WaveBall{.Flight = {.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                              .Radius = 1,
                                              .Speed = 12,
                                              .Acceleration = 0.1f,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 60,
                                              .RemovableBySpinBlade = false},
                                   .Frequency = 6,
                                   .Amplitude = 1};
    Fire(cast, {.Bullet = WaveBall, .Shape = {.Count = CircleFireAmount, .Offset = offset}}, cast.Center(),
         cast.RangeAttack() * WaveProjectileDamageRatio);
}

// Two damages go in, the star's own and then its shards', and both are worked out at the throw.
// They are equal only while both coefficients stay 1.
void ThrowBurstingStar(const Cast& cast, Vec2 from, Vec2 direction) {
    static constexpr float REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Star{.Radius = 0.6f,
                                    .Speed = 8,
                                    .RotateSpeed = 360,
                                    .LifeTime = 3,
                                    .Shards = {.Amount = 8,
                                               .Radius = 0.3f,
                                               .Speed = 15,
                                               .Acceleration = 0.1f,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 50,
                                               .RemovableBySpinBlade = true,
                                               .Body = "Stages/Projectiles/StarSmallRadius0_3"},
                                    .Body = "Stages/Projectiles/StarRadius0_6"};
    Fire(cast, Star, from, direction, cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
         cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
}

void ThrowRingingOrb(const Cast& cast, Vec2 from, Vec2 direction, const OrbRings& rings) {
    // The life time serves twice, as the orb's own and as the bound of the ring timetable below,
    // so changing it here keeps the two in step.
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, FireInterval = 1;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr BouncingMultiHit Orb{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                          .Radius = 0.7f,
                                          .Speed = 6,
                                          .RotateSpeed = 0,
                                          .LifeTime = ReflectionObjectLifeTime,
                                          .HitChances = 999};
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_3",
                                        .Radius = 0.3f,
                                        .Speed = 12,
                                        .Acceleration = 0.1f,
                                        .KnockBack = 0.1f,
                                        .AliveDistance = 36,
                                        .RemovableBySpinBlade = true};
    // The orb has to be fired first, as the rings are tied to this very body.
    auto& orb = Fire(cast, Orb, from, direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
    // A ring falls due at each whole second of the orb's life from the first, its end included; the orb is gone by the
    // last one.
    std::vector<float> moments;
    // The moments are absolute times, hence the cast's present added to each. From a first ring at
    // 0 the loop lists 0, 1, ... 12, thirteen entries; from 1 it lists twelve, and a first ring
    // past 12 gives none. Steps of 1 add up exactly in a float, which lets the comparison reach 12
    // itself.
    for (float at = rings.FirstRing; at <= ReflectionObjectLifeTime; at += FireInterval)
        moments.push_back(cast.Now + at);
    // Only the amount is captured, by value: the rings argument is a reference, often to a default
    // temporary that is gone before the later rings. Power is read anew at each ring, so a range
    // attack of 100 gives balls of 20.
    RideAtRemembering(cast, orb, moments, [amount = rings.Amount](Stage& stage, const RememberedBoss& boss, Vec2 at) {
        for (const Vec2 ringDirection : Ring({.Count = amount}))
            Fire(stage, boss, LaserBall, at, ringDirection, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

}  // namespace Vexel
