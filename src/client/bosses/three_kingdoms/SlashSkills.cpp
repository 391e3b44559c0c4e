/*
 * Lays out two attacks, a strike with a ring and a charge, as clips with timed callbacks, and
 * fires the slashes they throw. StrikeAndRing and ChargeShedding run once to queue the clips; the
 * spans they get back tell when each callback is due, and warnings, damage and projectiles come
 * only as those callbacks run with a current Cast. The callbacks therefore copy the caller's
 * settings and hold by reference just the effect nodes obtained from the skill. ReleaseRing serves
 * the rings, FireSlash the charge, while FireCrossOfGreatSlashes stands apart and fires at once.
 */
#include "client/bosses/three_kingdoms/SlashSkills.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The sign of the body's ScaleX tells which way the picture is mirrored. The static cast checks
// nothing, so the boss must have a skeletal animation controller.
float FacingScale(const Cast& cast) {
    return static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
}

// One held node serves every volley, so each call moves it to the boss's present centre and starts
// its clip again, unlooped. The flip goes on the rig's ScaleX and leaves alone the node's own
// scale, which StrikeAndRing sets for the size.
void ShowSlash(Engine::Node& slash, const Cast& cast, bool againstFacing) {
    slash.SetActive(true);
    slash.SetPosition(cast.Center());
    auto& rig = slash.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, "slash_eff", false);
    rig.ScaleX = againstFacing ? -FacingScale(cast) : FacingScale(cast);
}

void ReleaseRing(Cast& cast, const SlashRing& ring, int volley, float damage) {
    static constexpr float SizeUpDuration = 0.15f;
    static constexpr Reflecting Blade{.Type = AreaEffectType::WuyanReflectionObject,
                                      .Radius = 1,
                                      .Speed = 10,
                                      .LifeTime = 12,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    // Blades take no account of the volley number: each volley throws the same eight directions,
    // 45 degrees apart, and RingTurn and the slash settings have no effect.
    if (ring.Blades) {
        for (const Vec2 direction : Ring({.Count = 8}))
            GrowIn(Fire(cast, Blade, cast.Center(), direction, damage).GetNode(), SizeUpDuration);
        return;
    }
    const Straight slash{.Body = ring.SlashBody,
                         .Radius = ring.SlashRadius,
                         .Speed = ring.SlashSpeed,
                         .Acceleration = 1,
                         .KnockBack = 0.1f,
                         .AliveDistance = 50,
                         .RemovableBySpinBlade = false};
    // Sixteen directions lie 22.5 degrees apart. With a RingTurn of 11.25, volley 0 is unturned,
    // volley 1 flies through its gaps, and volley 2, turned by 22.5, is back on the first ring's
    // lanes.
    for (const Vec2 direction : Ring({.Count = 16, .Offset = ring.RingTurn * static_cast<float>(volley)}))
        GrowIn(Fire(cast, slash, cast.Center(), direction, damage).GetNode(), SizeUpDuration);
}

}  // namespace

void FireCrossOfGreatSlashes(const Cast& cast) {
    static constexpr float SplitObjectRadius = 2.5f;
    static constexpr Splitting Slash{.Radius = SplitObjectRadius,
                                     .Speed = 3,
                                     .Bounces = false,
                                     .AliveDistance = 21,
                                     .Shards = {.Amount = 8,
                                                .Radius = 1,
                                                .Speed = 16,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 100,
                                                .RemovableBySpinBlade = false,
                                                .Body = "Stages/Projectiles/BlackSlash_Radius1"},
                                     .Body = "Stages/Projectiles/BlackSlash_Radius2_5"};
    const Vec2 centre = cast.Center();
    // Each starts its own radius out, so its rim touches the boss's centre. With a special attack
    // of 100, the great slash carries 100 and its shards 20.
    for (const Vec2 direction : Ring({.Count = 6}))
        Fire(cast, Slash, centre + direction * SplitObjectRadius, direction, cast.SpecialAttack(),
             cast.SpecialAttack() * 0.2f);
}

void FireSlash(Cast& cast, Vec2 direction, float speed, float damage) {
    const Straight slash{.Body = "Stages/Projectiles/BlackSlash_Radius1",
                         .Radius = 1,
                         .Speed = speed,
                         .Acceleration = 1,
                         .KnockBack = 0.1f,
                         .AliveDistance = 50,
                         .RemovableBySpinBlade = false};
    Fire(cast, slash, cast.Center(), direction, damage);
}

void StrikeAndRing(BossSkill& skill, const SlashRing& ring) {
    skill.SetsClipsBySteps();
    Engine::Node& slash = skill.Hold("Stages/CommonAttackEffect/Pen_effect");
    // An eighth per unit of radius: a strike of radius 8 shows the picture at scale 1, one of 7 at
    // 0.875.
    slash.SetLocalScale(ring.AreaAttackRadius * 0.125f);
    for (int volley = 0; volley < ring.Volleys; ++volley) {
        const Span ready = ring.ReadyTime > 0 ? skill.Stretch(ring.Ready, ring.ReadyTime) : skill.Play(ring.Ready);
        const Span attack = skill.Play(ring.Attack);
        if (ring.End)
            skill.Play(ring.End);
        // The warning lasts as long as the ready clip's span, stretched or not, so changing
        // ReadyTime needs no second number here.
        skill.After(ready.Start, [ring, warnFor = ready.Length()](Cast& cast) {
            CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), ring.AreaAttackRadius, warnFor);
        });
        // Attack powers are read at the hit, contact attack for the strike and range attack for
        // the ring, so a change during the wind-up counts. The settings are copied because the
        // caller may pass a temporary; their strings are copied as pointers only and must outlive
        // the skill, as literals do.
        skill.After(attack.Hit(), [ring, volley, &slash](Cast& cast) {
            CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), ring.AreaAttackRadius),
                                          cast.Owner(),
                                          {.Damage = cast.ContactAttack(),
                                           .KnockBack = CombatSystem::KnockBackType::Direction,
                                           .KnockBackPivot = {}});
            ReleaseRing(cast, ring, volley, cast.RangeAttack());
            ShowSlash(slash, cast, ring.SlashAgainstFacing);
        });
    }
}

Span ChargeShedding(BossSkill& skill, const SlashDash& dash) {
    static constexpr float RingPeriod = 0.5f, SidesPeriod = 0.3f;
    // Taken now because the shots run later, when the boss's range attack may have changed; used
    // only with DamageFixedAtStart.
    const float damageAtStart = skill.Owner().RangeAttackPower();
    const bool ring = dash.Shed == DashShed::Ring;
    // Polled sets both ShotsStrict and ShotsBeforeMove, always to opposite values, so the two ways
    // of timing shots are never mixed.
    const Span run = skill.Dash({.Speed = dash.Speed,
                                 .Duration = dash.Duration,
                                 .Ready = dash.Ready,
                                 .Move = dash.Move,
                                 .Landing = dash.Landing,
                                 .Warning = DashWarning::None,
                                 .TurnsAtWindUp = false,
                                 .ShotPeriod = ring ? RingPeriod : SidesPeriod,
                                 .ShotsStrict = !dash.Polled,
                                 .ShotsBeforeMove = dash.Polled,
                                 .Shot = [ring, damageAtStart, fixed = dash.DamageFixedAtStart,
                                          speed = dash.ProjectileSpeed](Cast& cast, Vec2 direction) {
                                     const float damage = fixed ? damageAtStart : cast.RangeAttack();
                                     // The ring is the same whichever way the boss runs; the sides
                                     // are worked out from the direction handed to each shot.
                                     for (const Vec2 way : ring ? Ring({.Count = 8}) : Sides(direction))
                                         FireSlash(cast, way, speed, damage);
                                 }});
    if (dash.PenEffect) {
        Engine::Node& pen = skill.Hold("Stages/AttackActionEffects/Tiehan_Pen_effect");
        // As a child of the boss's node at offset zero, the pen moves with him without a step per
        // frame. Its mirroring is read once, while the skill is laid out.
        pen.SetParent(&skill.Owner().GetNode());
        pen.SetLocalPosition({});
        pen.SetLocalScale({FacingScale(skill.Present()), 1});
        skill.After(run.Start, [&pen](Cast&) {
            pen.SetActive(true);
            pen.GetComponent<Engine::Rig>().SetAnimation(0, "dash2", true);
        });
        // The dash2 clip loops and would not end by itself, so the pen is hidden as the run ends,
        // before the landing.
        skill.After(run.End, [&pen](Cast&) { pen.SetActive(false); });
    }
    return run;
}

}  // namespace Vexel
