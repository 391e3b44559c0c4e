#include "client/bosses/mixed/SecondSeriesSkills.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

std::vector<Vec2> ThornStonePositions(const Cast& cast, const ThornStones& stones) {
    return DropPositions(cast, stones.Count, stones.Radius);
}

void DropThornStones(Cast& cast, const ThornStones& stones, const std::vector<Vec2>& positions) {
    static constexpr float AreaEffectDamageRatio = 1;
    const Straight thorn{.Body = stones.ThornBody,
                         .Radius = stones.ThornRadius,
                         .Speed = 12,
                         .Acceleration = 0.1f,
                         .KnockBack = 0.1f,
                         .AliveDistance = 60,
                         .RemovableBySpinBlade = false};
    for (const Vec2 at : positions) {
        auto& stone =
            CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .Position = at,
                                                          .Delay = 0,
                                                          .IndicatorTime = stones.IndicatorTime,
                                                          .DropTime = stones.DropTime,
                                                          .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                          .Radius = stones.Radius});
        // The thorns are the stone's own: they still spring from it once the boss has fallen.
        RideAtRemembering(cast, stone, {cast.Now + stones.IndicatorTime + stones.DropTime},
                          [thorn, count = stones.Thorns, coefficient = stones.ThornDamageCoefficient](
                              Stage& stage, const RememberedBoss& boss, Vec2 landed) {
                              for (const Vec2 way : Ring({.Count = count}))
                                  Fire(stage, boss, thorn, landed, way, boss.RangeAttack() * coefficient);
                          });
    }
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
