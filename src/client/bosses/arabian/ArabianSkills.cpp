/*
 * Lays out boss skills ahead of time and hangs their effects on the resulting moments. Play, Loop
 * and Dash are called in the order the clips run, and the spans they return give After and Times
 * their moments. The callbacks run later with a Cast, so they capture settings by value and read
 * positions only then.
 */
#include "client/bosses/arabian/ArabianSkills.h"

#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {

Span ReadyWaitExecution(BossSkill& skill) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    // Kept because callers time their shots from this clip's hit, not from the end of the chain.
    const Span action = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    return action;
}

void HomingRing(BossSkill& skill, const char* body) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int HomingProjectileAmount = 8;
    const Homing shot{.Body = body,
                      .Radius = 0.6f,
                      .Speed = 12,
                      .HomingPower = 1,
                      .LifeTime = 8,
                      .HitChances = 1,
                      .FacesItsWay = true};
    const Span attack = ReadyWaitExecution(skill);
    skill.After(attack.Hit(), [shot](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = HomingProjectileAmount}))
            Fire(cast, shot, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

std::shared_ptr<const Vec2> MarkSmashPoint(BossSkill& skill, const SmashMark& mark) {
    // Shared between this callback and the caller's. It holds zeros until the callback below has
    // run, so read it only in a callback due later than mark.At.
    auto point = std::make_shared<Vec2>();
    // With Side 6 and the centre at (10, 10), a MoveDir.X of 0.5 gives (16, 7), while 0 or less
    // gives (4, 7).
    skill.After(mark.At, [point, mark](Cast& cast) {
        *point = cast.Center() + Vec2{cast.Owner().MoveDir.X > 0 ? mark.Side : -mark.Side, -3};
        // Takes a length, not an end time: At 2 and Until 3.5 show the circle for 1.5 s.
        CreateCircularAttackRangeIndicator(cast.GetStage(), *point, mark.Radius, mark.Until - mark.At);
    });
    return point;
}

void SandField(Cast& cast, const SandBurst& burst, Vec2 at) {
    CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                 .Delay = 0,
                                                 .IndicatorDuration = burst.SandIndicatorDuration,
                                                 .Damage = cast.SpecialAttack() * burst.DamageRatio,
                                                 .AttackPeriod = burst.SandAttackPeriod,
                                                 .LifeTime = burst.SandLifeTime,
                                                 .ObjectRadius = burst.SandObjectRadius,
                                                 .Position = at,
                                                 .SlowMoveSpeedRate = 0});
}

void ScatterSand(Cast& cast, const SandBurst& burst, Vec2 centre) {
    // Each field draws its own point, so fields may overlap; an amount of 0 lays none.
    for (int i = 0; i < burst.SandAreaEffectAmount; ++i)
        SandField(cast, burst, PointInDisc(centre, burst.SandCreateRadius, DiscSpread::CentreHeavy, cast.Dice()));
}

void ThrowSandWaves(BossSkill& skill, const SandBurst& burst, const SandWaves& waves) {
    skill.Play("PeriodicExecutionBegin");
    const float hit = skill.MeasureHit("PeriodicExecutionRepeat");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    // The part of the first clip after its hit already covers some of the waves' time, so only the
    // rest is looped. With three waves 0.5 s apart, a clip of 1 s and its hit at 0.4 s, the loop
    // lasts 1.5 - 0.6 = 0.9 s. The waves fall at 0.4, 0.9 and 1.4 s, and the close starts at 1.9
    // s, one period after the last.
    skill.Loop("PeriodicExecutionRepeat2", waves.Period * static_cast<float>(waves.Count) - (attack.Length() - hit));
    skill.Play("PeriodicExecutionEnd");
    skill.Times({.First = attack.Hit(), .Count = waves.Count, .Period = waves.Period, .Strict = true},
                [burst](Cast& cast, int) { ScatterSand(cast, burst, cast.TargetPos()); });
}

void DashAndStrewSand(BossSkill& skill, const SandDash& dash) {
    static constexpr float DashDuration = 1, DashSpeed = 15;
    static constexpr SandBurst Sand{.SandAreaEffectAmount = 5,
                                    .SandCreateRadius = 8,
                                    .SandIndicatorDuration = 0.5f,
                                    .SandAttackPeriod = 0.25f,
                                    .SandLifeTime = 5,
                                    .SandObjectRadius = 2};
    const DashSpan run =
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Warning = dash.Warning, .WarnsAtFirstFrame = true});
    // The centre is read when the callback runs, so the sand falls where he really stopped, even
    // if that is short of the full dash.
    skill.After(run.End, [](Cast& cast) { ScatterSand(cast, Sand, cast.Center()); });
}

}  // namespace Vexel
