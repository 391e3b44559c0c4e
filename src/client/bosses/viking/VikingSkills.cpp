/*
 * Builds the attacks that several Viking bosses share out of clips and timed callbacks. Each
 * attack first queues its clips on the skill, which yields the moments of the run or the hit, and
 * then hangs the shots on those moments. The callbacks run after the function has returned, so
 * they hold copies of the parameters and take positions and aim from the cast they are given. The
 * dash and the hammer throw hand their timing back, so that a caller can add steps of its own.
 */
#include "client/bosses/viking/VikingSkills.h"

#include "client/bosses/kit/Directions.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/ThrownWeapons.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

// All members start from the same point and differ only in direction. Four over a sector of 80
// leave at -30, -10, 10 and 30 degrees: neighbours are 80 / 4 = 20 apart and the outermost stay
// half of that inside the sector.
void FireReflectingFan(const Cast& cast, const ReflectingFan& fan, Vec2 from, Vec2 direction, float damage) {
    for (const Vec2 member : CentredFan(direction, {.Count = fan.Count, .Sector = fan.Sector}))
        GrowIn(Fire(cast, fan.Body, from, member, damage).GetNode(), fan.SizeUp);
}

// Returns the span of the run, whose start callers use to time their effects. At 15 for 1.5 s the
// run covers 22.5 units, and shots at 0, 0.4, 0.8 and 1.2 s make four pairs. The lane is as wide
// as the body that hurts, twice its contact radius.
Span SideProjectileDash(BossSkill& skill, const Straight& shot, float damage) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 15;
    static constexpr float ProjectilePeriod = 0.4f;
    return skill.Dash({.Speed = DashSpeed,
                       .Duration = DashDuration,
                       .Ready = "DashBegin",
                       .Move = "DashRepeat",
                       .Landing = nullptr,
                       .Aim = DashAim::FirstMove,
                       .Warning = DashWarning::Lane,
                       .TurnsAtWindUp = false,
                       .LaneThickness = 2 * skill.Owner().CollisionAttackRadius(),
                       .ShotPeriod = ProjectilePeriod,
                       .ShotsStrict = false,
                       .ShotsBeforeMove = true,
                       .Shot = [shot, damage](Cast& cast, Vec2 direction) {
                           // The shot and its damage are copies, so each pair does the damage
                           // given at the start of the skill, whatever his power is by then.
                           for (const Vec2 side : Sides(direction))
                               Fire(cast, shot, cast.Center(), side, damage);
                       }});
}

// The skill lasts only for the two clips; the spear is an object of the stage and goes through its
// legs by itself.
void ThrowHuntingSpear(BossSkill& skill, const HuntingSpear& spear, float damage) {
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    skill.At(attack.Hit(), [spear, damage](Cast& cast) {
        // The target may be gone by the hit. Then no spear is thrown, but the clips still play to
        // their end.
        if (!cast.LastTarget())
            return;
        const DashingSpearParameters parameters{.Target = cast.LastTarget(),
                                                .Owner = &cast.Owner(),
                                                .AttackPosition = cast.Bone("hand_r"),
                                                .Damage = damage,
                                                .Speed = spear.Speed,
                                                .MoveDuration = spear.MoveDuration,
                                                .WaitDuration = spear.WaitDuration,
                                                .MoveCount = spear.MoveCount};
        // Both kinds take the same parameters and differ only in the object made.
        if (spear.IsLokis)
            CreateLokiSpearAreaEffectObject(cast.GetStage(), parameters);
        else
            CreateTrickWarriorSpearAreaEffectObject(cast.GetStage(), parameters);
    });
}

// Returns before anything is thrown: the times are already right, but the handle stays empty until
// the toss fills it. It is held by a shared pointer so that the caller's copy and the callback's
// copy see the same hammer.
ThrownHammer ThrowLightningHammer(BossSkill& skill, const HammerThrow& how) {
    static constexpr float AttackDuration = 1.8f;
    static constexpr float AttackDistance = 20;
    static constexpr float HammerRadius = 2.7f;
    const Span attack = skill.Play("attack01");
    skill.Loop("attack01_idle", AttackDuration);
    skill.Play("attack01_end");
    const float hit = attack.Hit();
    // With no target only the warning strip is left out; the throw is scheduled all the same.
    if (Character* target = skill.Target())
        CreateDashAttackRangeIndicator(
            skill.GetStage(), skill.Owner(), *target,
            {.Thickness = HammerRadius, .Distance = AttackDistance, .Duration = hit - attack.Start});
    // The flight takes up the rest of the attack clip and the whole idle loop, so the hammer is
    // back as the end clip starts. With a clip of 1 s and its hit at 0.4, that is 0.6 + 1.8 = 2.4
    // s.
    const ThrownHammer thrown{.ThrownAt = hit,
                              .Flight = attack.End - hit + AttackDuration,
                              .Hammer = std::make_shared<Handle<Engine::Node>>()};
    // Read now, because inside the callback it would be the power at the throw. The two choices
    // also differ in kind: range attack power here, special attack power there.
    const float began = skill.Owner().RangeAttackPower();
    const auto toss = [thrown, began, atTheThrow = how.PowerAtTheThrow](Cast& cast) {
        const float damage = atTheThrow ? cast.SpecialAttack() : began;
        // The end point lies 20 units along the aim from here, however near the hero is.
        const Vec2 start = cast.Center();
        auto& hammer = CreateVikingThunderHammerAreaEffectObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Duration = thrown.Flight,
                              .StartPosition = start,
                              .EndPosition = start + cast.AimFrom(start) * AttackDistance,
                              .HammerDamage = damage,
                              .LightningDamage = damage,
                              .LightningCount = 4,
                              .ProjectileAmount = 6,
                              .ProjectileSpeed = 10,
                              .ProjectileAcceleration = 1,
                              .ProjectileAliveDistance = 50,
                              .ProjectileKnobackPower = 0.1f});
        *thrown.Hammer = Handle<Engine::Node>(hammer.GetNode());
    };
    if (how.AfterTheHit)
        skill.After(hit, toss);
    else
        skill.At(hit, toss);
    return thrown;
}

// Unlike SideProjectileDash, it plays its own landing clip and takes no damage: the stones read
// the power at each shot.
void ChargeSheddingSplitStones(BossSkill& skill, const StoneShedding& charge) {
    // Being static, the stone can be used in the shot's callback without a capture and outlives
    // this call.
    static constexpr Splitting Stone{.Radius = 0.8f,
                                     .Speed = 6,
                                     .Bounces = false,
                                     .AliveDistance = 48,
                                     .Shards = {.Amount = 6,
                                                .Radius = 0.4f,
                                                .Speed = 12,
                                                .Acceleration = 0.1f,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 60,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/BlackThorn_Radius0_4"},
                                     .Body = "Stages/Projectiles/VikingLeaderStoneProjectile"};
    skill.Dash({.Speed = charge.Speed,
                .Duration = 1.5f,
                .Landing = "DashEnd_2",
                .Warning = charge.Warning,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = charge.Period,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    // The special attack power is read for each stone as it is fired, so a change
                    // of power during the run shows in the stones that follow.
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, Stone, cast.Center(), side, cast.SpecialAttack(), cast.SpecialAttack());
                }});
}

}  // namespace Vexel
