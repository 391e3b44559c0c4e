#include "client/bosses/spaceship/SpaceshipSkills.h"

#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/objects/IndicatorPool.h"

namespace Vexel {

DashSpan Dash(BossSkill& skill, const SpaceshipDash& dash) {
    return skill.Dash({.Speed = dash.Speed,
                       .Duration = dash.Duration,
                       .Ready = dash.Ready,
                       .Move = dash.Move,
                       .Landing = dash.End,
                       .Warning = dash.Warned ? DashWarning::Lane : DashWarning::None});
}

void Dashes(BossSkill& skill, const SpaceshipDash& dash, int count) {
    for (int i = 0; i < count; ++i)
        Dash(skill, dash);
}

void SummonAtRandomPoints(BossSkill& skill, const SummonClips& clips, SummonRecord summon, int amount) {
    summon.AppearTime = skill.Measure(clips.End);
    const Span ready = skill.Play(clips.Ready);
    skill.Loop(clips.Summon, clips.SummonTime);
    skill.Play(clips.End);
    const Cast now = skill.Present();
    std::vector<Vec2> points = PointsInRect(now.Arena(), amount, now.Dice());
    const float arrival = ready.End + clips.SummonTime;
    skill.After(skill.Start(), [summon, points, warnFor = arrival - skill.Start()](Cast& cast) {
        MarkSummons(cast, summon, points, warnFor);
    });
    skill.After(arrival, [summon, points](Cast& cast) { Summon(cast, summon, points); });
}

void SummonElitesAtRandomPoints(BossSkill& skill, const SummonClips& clips, SummonRecord summon, int amount) {
    summon.AppearTime = skill.Measure(clips.End);
    summon.InheritWeights = true;
    const Span ready = skill.Play(clips.Ready);
    skill.Stretch(clips.Summon, clips.SummonTime);
    skill.Play(clips.End);
    const Cast now = skill.Present();
    SummonAt(skill, ready.End + clips.SummonTime, summon, PointsInRect(now.Arena(), amount, now.Dice()));
}

Span RepeatedStrikes(BossSkill& skill, const VolleyClips& clips, int times) {
    skill.Play(clips.Ready);
    skill.Play(clips.Wait);
    const Span attack = skill.LoopTimes(clips.Attack, times);
    skill.Play(clips.End);
    return attack;
}

void FireSectorReflection(Cast& cast, const SectorReflection& volley, Vec2 from, Vec2 aim) {
    const auto directions = volley.Lopsided ? LopsidedFan(aim, volley.Fan) : CentredFan(aim, volley.Fan);
    for (const Vec2 direction : directions)
        Fire(cast, volley.Body, from, direction, cast.SpecialAttack() * volley.DamageCoefficient);
}

Vec2 SpotNearTarget(const Cast& cast, float reach) {
    return PointInDisc(cast.TargetCenter(), reach, DiscSpread::CentreHeavy, cast.Dice());
}

namespace {

void Rock(Cast& cast, const RockRain& rain, Vec2 at) {
    CreateIceFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                     .Position = at,
                                                     .DropTime = rain.Warning,
                                                     .Damage = cast.SpecialAttack() * rain.DamageCoefficient,
                                                     .Radius = rain.Radius});
}

}  // namespace

void RockVolley(Cast& cast, const RockRain& rain) {
    for (int i = 0; i < rain.Amount; ++i) {
        const Vec2 spot = SpotNearTarget(cast, rain.Reach);
        cast.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(spot, rain.Radius,
                                                                                                  rain.Warning);
        Rock(cast, rain, spot);
    }
}

void DropRock(Cast& cast, const RockRain& rain) {
    const Vec2 spot = SpotNearTarget(cast, rain.Reach);
    CreateCircularAttackRangeIndicator(cast.GetStage(), spot, rain.Radius, rain.Warning);
    Rock(cast, rain, spot);
}

void RockStream(BossSkill& skill, const VolleyClips& clips, const RockRain& rain, float delay) {
    const Span ready = skill.Play(clips.Ready);
    const float hit = skill.MeasureHit(clips.Attack);
    skill.Loop(clips.Attack, delay * static_cast<float>(rain.Amount));
    skill.Play(clips.End);
    skill.Times({.First = ready.End + hit, .Count = rain.Amount, .Period = delay, .Strict = true},
                [rain](Cast& cast, int) { DropRock(cast, rain); });
}

}  // namespace Vexel
