/*
 * Both functions only lay out a skill: clips and a charge are set up at once, while the firing
 * sits in callbacks that run later in the cast. Those callbacks hold copies of the records they
 * need, because the caller's record may be gone by then, and read the boss's special attack when
 * they run. The star charge fires from the run itself; the homing rings are handed over to an
 * emitter that outlasts the skill.
 */
#include "client/bosses/earth_guardian/NeoGuardianSkills.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

void ChargeSheddingStars(BossSkill& skill, const StarSheddingCharge& charge) {
    // Within the 1 s run the period falls at 0, 0.4 and 0.8 s; at a dash speed of 20 the pairs lie
    // 8 units apart.
    static constexpr float DASH_DURATION = 1, PROJECTILE_FIRE_DELAY = 0.4f, DAMAGE_COEFFICIENT = 0.8f;
    // Not static, unlike the constants above: the life time comes from the caller, and a static
    // star would keep the first caller's value for every boss.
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
                .WarnsAtFirstFrame = true,
                .ShotPeriod = PROJECTILE_FIRE_DELAY,
                .ShotsToTheEnd = true,
                .Shot = [star](Cast& cast, Vec2 direction) {
                    // A run to the right sends the first star straight up and the second straight
                    // down.
                    for (const float turn : {90.0f, -90.0f})
                        Fire(cast, star, cast.Center(), direction.Rotated(turn),
                             cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

void SetHomingRingsGoing(BossSkill& skill, const HomingRingEmitter& emitter) {
    static constexpr float FIRE_INTERVAL = 8, FIRE_DISTANCE_FROM_OWNER = 2;
    static constexpr int FIRE_AMOUNT = 8;
    // Only this span is kept, since the emitter starts at its end, while the middle and end clips
    // still have to play.
    const Span begin = skill.Play(emitter.Begin);
    skill.Play(emitter.Middle);
    skill.Play(emitter.End);
    skill.After(begin.End, [emitter](Cast& cast) {
        Character* target = cast.LastTarget() ? cast.LastTarget()
                                              : FindBossTarget(cast.GetStage(), cast.Owner(), BossFamily::StaticList);
        // With nobody to chase, this cast makes no emitter and so sets no rings going.
        if (!target)
            return;
        // The damage is passed as a finished number, fixed when the emitter is made. A ball lives
        // 8 s, just as long as the interval, so one ring runs out about when the next leaves; a
        // shorter interval would let rings overlap.
        CreatePeriodicCircularFireHomingProjectileAreaEffectObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Target = target,
                              .FireAmount = FIRE_AMOUNT,
                              .FireInterval = FIRE_INTERVAL,
                              .FireAngleOffset = 0,
                              .FireAngleStep = 0,
                              .FireDistanceFromOwner = FIRE_DISTANCE_FROM_OWNER,
                              .HomingProjectileBodyPath = "Stages/Projectiles/LaserBallRadius0_5",
                              .HomingProjectileDamage = cast.SpecialAttack() * emitter.DamageCoefficient,
                              .HomingProjectileRadius = 0.5f,
                              .HomingProjectileMoveSpeed = emitter.Speed,
                              .HomingProjectileHomingPower = 2,
                              .HomingProjectileLifetime = 8,
                              .HomingProjectileWillRotateInMoveDirection = true,
                              .HomingProjectileHitChance = 1});
    });
}

}  // namespace Vexel
