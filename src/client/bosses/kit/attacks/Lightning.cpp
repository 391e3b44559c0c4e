/*
 * Queues a skill's clips first, then uses the spans they return to schedule the strikes, so the
 * order of the calls sets the timing. Scheduled steps run after the skill function has returned
 * and therefore capture their settings by value. Whatever must stay as it was at the start, such
 * as a ring's centre or a fixed damage, is read before the clips are queued. The skills named
 * after gods only fill in clips and numbers.
 */
#include "client/bosses/kit/attacks/Lightning.h"

#include <utility>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Both forms warn equally long: a bead takes the indicator time as its wait, a bolt takes it as
// its indicator with no delay on top.
void StrikeAt(Cast& cast, const LightningRain& rain, Vec2 spot, float damage) {
    if (rain.Beads)
        CreateSusanooBead(cast.GetStage(), {.Owner = &cast.Owner(),
                                            .StartPosition = cast.Center(),
                                            .EndPosition = spot,
                                            .WaitTime = rain.IndicatorTime,
                                            .AttackRadius = rain.Radius,
                                            .Damage = damage});
    else
        CreateZeusLightningAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                              .AttackPosition = spot,
                                                              .AttackRadius = rain.Radius,
                                                              .Damage = damage,
                                                              .Delay = 0,
                                                              .IndicatorTime = rain.IndicatorTime});
}

// The boss's attack power as the step runs, unless the skill fixed it as it began.
float DamageNow(const Cast& cast, bool fixedAtStart, float atStart) {
    return fixedAtStart ? atStart : cast.RangeAttack();
}

// The chain of both strike-by-strike forms; the repeat clip's own length does not count.
Span StrikingChain(BossSkill& skill, const LightningRain& rain) {
    // This span is returned because the strikes count from its end, while the loop is already
    // running. Ten strikes 0.2 s apart make a loop of 2 s, with the last strike due 1.8 s into it.
    const Span ready = skill.Play(rain.Ready);
    skill.Loop(rain.Repeat, rain.Delay * static_cast<float>(rain.Count));
    skill.Play(rain.End);
    return ready;
}

}  // namespace

void RainLightning(BossSkill& skill, const LightningRain& rain) {
    const float atStart = skill.Owner().RangeAttackPower();
    const Span ready = StrikingChain(skill, rain);
    skill.Times({.First = ready.End, .Count = rain.Count, .Period = rain.Delay, .Strict = true},
                [rain, atStart](Cast& cast, int) {
                    // Looked up anew for each strike, so the rain follows a hero who moves.
                    const Vec2 around = rain.AroundFeet ? cast.TargetPos() : cast.TargetCenter();
                    StrikeAt(cast, rain, around + cast.Dice().InsideUnitCircle() * rain.Spread,
                             DamageNow(cast, rain.DamageFixedAtStart, atStart));
                });
}

// Centre and damage are both fixed before the clips start, so `AroundFeet` and
// `DamageFixedAtStart` make no difference here.
void RingLightning(BossSkill& skill, const LightningRain& rain) {
    const float damage = skill.Owner().RangeAttackPower();
    const Vec2 centre = skill.Present().TargetCenter();
    const Span ready = StrikingChain(skill, rain);
    // Built once and indexed by strike, so `Count` sets both how many strikes fall and how finely
    // the ring is divided.
    const std::vector<Vec2> ring = Ring({.Count = rain.Count});
    skill.Times({.First = ready.End, .Count = rain.Count, .Period = rain.Delay, .Strict = true},
                [rain, damage, centre, ring](Cast& cast, int k) {
                    StrikeAt(cast, rain, centre + ring[static_cast<std::size_t>(k)] * rain.Spread, damage);
                });
}

void RingOfBeads(BossSkill& skill, const LightningRain& rain) {
    const float damage = skill.Owner().RangeAttackPower();
    const Vec2 centre = skill.Present().TargetCenter();
    skill.Play(rain.Ready);
    // Played once rather than looped, so `Delay` is not used and may stay at zero.
    skill.Play(rain.Repeat);
    const Span end = skill.Play(rain.End);
    // A single step throws every bead, so they share one moment of release as well as one centre
    // and one damage.
    skill.At(end.Hit(), [rain, damage, centre](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = rain.Count}))
            StrikeAt(cast, rain, centre + direction * rain.Spread, damage);
    });
}

void LaunchLightningBall(BossSkill& skill, const BallLaunch& launch) {
    const ReflectingHoming ball{.Type = launch.Type, .Radius = 1.8f, .Speed = 10, .LifeTime = 15, .AttackPeriod = 0.5f};
    const float atStart = skill.Owner().RangeAttackPower();
    // The launch is timed from this span, so the optional end clip queued after it does not shift
    // the ball.
    const Span attack = skill.Play(launch.Attack);
    if (launch.End)
        skill.Play(launch.End);
    Step leave = [launch, ball, atStart](Cast& cast) {
        const Vec2 from = launch.FromBone ? cast.Bone(launch.FromBone) : cast.Center();
        // Aimed from the actual start point, not from the boss's centre, so a ball leaving a bone
        // still heads for the hero. Normalising keeps the distance out of the direction.
        Fire(cast, ball, from, (cast.TargetPos() - from).Normalized(),
             DamageNow(cast, launch.DamageFixedAtStart, atStart));
    };
    // The same step goes to one scheduler or the other: `After` waits for a frame past the hit,
    // `At` accepts the frame that reaches it.
    if (launch.Strict)
        skill.After(attack.Hit(), std::move(leave));
    else
        skill.At(attack.Hit(), std::move(leave));
}

// Leaves `IndicatorTime` at its default of 10 s, so the beads strike long after the 2 s loop is
// over.
void SusanooRandomLightningAction(BossSkill& skill) {
    RainLightning(skill, {.Ready = "attack03_04_ready",
                          .Repeat = "attack03_idle",
                          .End = "attack03_finish",
                          .Count = 10,
                          .Delay = 0.2f,
                          .Radius = 2.5f,
                          .Spread = 6,
                          .Beads = true,
                          .DamageFixedAtStart = true});
}

void SusanooCircleLightningAction(BossSkill& skill) {
    RingOfBeads(skill, {.Ready = "attack01_ready",
                        .Repeat = "attack01_idle",
                        .End = "attack01_finish",
                        .Count = 8,
                        .Radius = 2.5f,
                        .Spread = 7,
                        .Beads = true});
}

// Without `Beads` these are bolts. The loop lasts 1 s and the tenth bolt is placed 0.9 s into it.
void OdinRandomLightningActionAction(BossSkill& skill) {
    RainLightning(skill, {.Ready = "attack03_ready",
                          .Repeat = "attack03_idle",
                          .End = "attack03_act",
                          .Count = 10,
                          .Delay = 0.1f,
                          .Radius = 1.5f,
                          .Spread = 7,
                          .DamageFixedAtStart = true});
}

// With no bone and no `Strict`, the ball leaves the boss's centre in the frame that reaches the
// hit.
void OdinReflectionHomingObjectAction(BossSkill& skill) {
    LaunchLightningBall(skill, {.Attack = "attack02_04_05_ready",
                                .End = "attack02_04_05_end",
                                .Type = AreaEffectType::OdinReflectionHomingObject,
                                .DamageFixedAtStart = true});
}

}  // namespace Vexel
