/*
 * Wraps two kit attacks with settings shared between bosses: a spiral of shot rings queued as
 * repeated steps, and a dash from outside the arena with its pattern fixed.
 */
#include "client/bosses/mixed/SecondSeriesSkills.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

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
                    // Read anew for each ring, so the spiral follows a boss that moves.
                    const Vec2 centre = cast.Center();
                    // The offset grows with the ring's index: a spacing of 10 turns the first
                    // three rings by 0, 10 and 20 degrees.
                    for (const Vec2 way :
                         Ring({.Count = spiral.Amount, .Offset = spiral.AngleSpacing * static_cast<float>(ring)}))
                        Fire(cast, shot, centre, way, cast.RangeAttack() * spiral.DamageCoefficient);
                });
}

// Takes the dash by value, so the caller's copy stays as it was. Whatever it had in the fields
// assigned here is overwritten; the others go through unchanged.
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
