#include "client/bosses/mixed/SecondSeriesSkills.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/FallingRocks.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

std::vector<Vec2> ThornStonePositions(const Cast& cast, const ThornStones& stones) {
    return DropPositions(cast, stones.Count, stones.Radius);
}

void DropThornStones(Cast& cast, const ThornStones& stones, const std::vector<Vec2>& positions) {
    static constexpr float AreaEffectDamageRatio = 1;
    const ThornRock rock{.DropTime = stones.DropTime,
                         .Radius = stones.Radius,
                         .DamageRatio = AreaEffectDamageRatio,
                         .Thorns = stones.Thorns,
                         .Thorn = {.Body = stones.ThornBody,
                                   .Radius = stones.ThornRadius,
                                   .Speed = 12,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 60,
                                   .RemovableBySpinBlade = false},
                         .ThornDamageRatio = stones.ThornDamageCoefficient};
    for (const Vec2 at : positions)
        DropThornRock(cast, at, stones.IndicatorTime, rock);
}

void FireRingSpiral(BossSkill& skill, float from, const RingSpiral& spiral) {
    const Straight shot{.Body = spiral.Body,
                        .Radius = spiral.Radius,
                        .Speed = spiral.Speed,
                        .Acceleration = 0,
                        .KnockBack = 0,
                        .AliveDistance = 60,
                        .RemovableBySpinBlade = false};
    skill.Times({.First = from, .Count = spiral.Rings, .Period = spiral.Interval, .Strict = true},
                [shot, spiral](Cast& cast, int ring) {
                    const Vec2 centre = cast.Center();
                    for (const Vec2 way :
                         Ring({.Count = spiral.Amount, .Offset = spiral.AngleSpacing * static_cast<float>(ring)}))
                        Fire(cast, shot, centre, way, cast.RangeAttack() * spiral.DamageCoefficient);
                });
}

void DashAcrossThenOntoHero(BossSkill& skill, OutsideDash dash) {
    dash.CheckScale = 2;
    dash.CheckAboutStart = true;
    dash.OutsideSpeed = 20;
    dash.DashSpeed = 30;
    dash.DashCount = 3;
    dash.IndicatorDuration = 0.5f;
    dash.Aim = DashAim::FirstMove;
    dash.OntoTarget = true;
    dash.ComesBackJustInside = true;
    dash.ShotPeriod = 0.5f;
    DashInFromOutside(skill, dash);
}

}  // namespace Vexel
