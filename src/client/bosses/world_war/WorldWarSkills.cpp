/*
 * Places explosions round the hero and launches bursting shells, for several bosses to share.
 * RingIntoTheWait only lays out the animations and schedules RingOfBlastsAroundTarget, which looks
 * up the hero's position when it runs and not when the skill is built. Fire widens a short shell
 * description into a full splitting body and hands it to the kit's own overload.
 */
#include "client/bosses/world_war/WorldWarSkills.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

void RingOfBlastsAroundTarget(Cast& cast) {
    static constexpr int AreaEffectAmount = 6;
    static constexpr float AreaEffectCreateDistance = 6, DAMAGE_COEFFICIENT = 1;
    static constexpr Blast Explosion{.Radius = 3, .Warning = 3};
    // Each direction is scaled by the distance, so straight up, (0, 1), lands 6 units above the
    // hero's centre.
    for (const Vec2 direction : Ring({.Count = AreaEffectAmount}))
        Strike(cast, Explosion, cast.TargetCenter() + direction * AreaEffectCreateDistance,
               cast.SpecialAttack() * DAMAGE_COEFFICIENT);
}

void RingIntoTheWait(BossSkill& skill) {
    static constexpr float WaitDuration = 0.5f;
    skill.Play("PeriodicExecutionBegin");
    const Span wait = skill.Loop("PeriodicExecutionRepeat", WaitDuration);
    skill.Play("PeriodicExecutionEnd");
    // Counted from the loop's start, not the skill's, because the opening animation plays first.
    skill.After(wait.Start + WaitDuration * 0.8f, RingOfBlastsAroundTarget);
}

void Fire(const Cast& cast, const BurstingShell& shell, Vec2 from, Vec2 direction) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    const Splitting body{.Type = shell.Type,
                         .Radius = 1,
                         .Speed = 10,
                         .Bounces = false,
                         .AliveDistance = 30,
                         .Shards = {.Amount = shell.SplitedProjectileAmount,
                                    .Radius = 0.5f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50}};
    // Both damages are computed at launch, so the shards carry the attack of that moment.
    Fire(cast, body, from, direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
         cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
}

}  // namespace Vexel
