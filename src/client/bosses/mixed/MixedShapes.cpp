/*
 * Lays out and schedules boss attack patterns: drops, crosses of lanes, summons, circling blades,
 * crossing shots and portals. SummonAmidSand and FireAcrossTheArena draw their random points up
 * front and queue steps for later, so the warning and the strike use the same points. The
 * functions that take a Cast act at once, though the blades and portals also get callbacks that go
 * on running with them. A cross is fixed by CrossThroughTarget, drawn by WarnOfCross and walked by
 * ForEachCrossPair, which fit together only if all three get the same radius.
 */
#include "client/bosses/mixed/MixedShapes.h"

#include <cmath>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

std::vector<Vec2> DropPositions(const Cast& cast, int count, float radius) {
    // The radius goes before the count here, the reverse of this function's own parameters. The
    // points come from the cast's dice, so each call moves that random sequence on.
    return CombatSystem::GetRandomInsideRectPositions(cast.Arena(), radius, count, cast.Dice());
}

int LaneCount(float side, float radius) {
    // The radius must not be zero. A side of 20 with radius 1.5 gives 20 / 3 = 6.67, hence 6.
    return ToInt(side / (2 * radius));
}

CrossLanes CrossThroughTarget(const Cast& cast, float radius) {
    const Rect arena = cast.Arena();
    // The hero's position is read once, so lanes kept by the caller stay where he stood even if he
    // moves on.
    return {.Up = {cast.TargetPos().X, arena.YMax() - radius}, .Left = {arena.XMin() + radius, cast.TargetPos().Y}};
}

void WarnOfCross(const Cast& cast, const CrossLanes& lanes, float radius, float seconds) {
    const Rect arena = cast.Arena();
    const float r = radius;
    // The extra one matches the inclusive loops of ForEachCrossPair: with a width of 20 and r = 1
    // the lane count is 10, the loop takes 11 steps, and the band is 22 long. Change the two
    // together or the warning no longer covers what is placed.
    const float column = 2 * r * static_cast<float>(LaneCount(arena.Width, r) + 1);
    const float row = 2 * r * static_cast<float>(LaneCount(arena.Height, r) + 1);
    auto& indicators = cast.GetStage().Extension<AreaIndicatorManager>();
    // The indicator is placed by its centre: Up.Y + r is the arena's top edge, and half the length
    // down from there is the middle of the band. The width is 4r because the pair sits r to either
    // side of the lane's axis and each effect reaches r further.
    indicators.CreateSquareAttackRangeIndicator({lanes.Up.X, lanes.Up.Y + r - column / 2}, 4 * r, column, 0, seconds);
    indicators.CreateSquareAttackRangeIndicator({lanes.Left.X - r + row / 2, lanes.Left.Y}, row, 4 * r, 0, seconds);
}

// Calls back at once, two calls per step. The step starts again from 0 for the row, so a caller
// that turns it into a delay makes both lanes advance together. On a 20 by 10 arena with r = 1
// that is 11 pairs and then 6, 34 calls in all.
void ForEachCrossPair(const Cast& cast, const CrossLanes& lanes, float radius,
                      const std::function<void(Vec2 at, int step)>& place) {
    const Rect arena = cast.Arena();
    const float r = radius;
    for (int i = 0; i <= LaneCount(arena.Width, r); ++i) {
        // One diameter per step, so neighbours in a lane touch without overlapping.
        const float y = lanes.Up.Y - 2 * r * static_cast<float>(i);
        place({lanes.Up.X - r, y}, i);
        place({lanes.Up.X + r, y}, i);
    }
    for (int i = 0; i <= LaneCount(arena.Height, r); ++i) {
        const float x = lanes.Left.X + 2 * r * static_cast<float>(i);
        place({x, lanes.Left.Y - r}, i);
        place({x, lanes.Left.Y + r}, i);
    }
}

void CallIn(BossSkill& skill, const MixedSummon& summon) {
    // The monster's own traits go into the record, while the amount, the time and the clips travel
    // beside it.
    SummonInArena(skill,
                  {.Type = summon.Type,
                   .HpWeight = summon.HpWeight,
                   .AttackPowerWeight = summon.AttackPowerWeight,
                   .Strategy = summon.Strategy,
                   .Smoke = summon.Smoke},
                  summon.Amount, summon.SummonTime, summon.Clips);
}

void SummonAmidSand(BossSkill& skill, const SummonRecord& summon, int count) {
    static constexpr float SummonTime = 1, DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 1.5f, IndicatorDuration = 2,
                           AreaEffectLifeTime = 5;
    static constexpr int AreaEffectAmount = 16;
    skill.Loop("attack04_ready", SummonTime);
    const Span clip = skill.Play("attack04");
    const Cast now = skill.Present();
    // Both sets come from the same dice, monsters first; swapping the two draws would change the
    // places that a given random sequence yields. They are captured by value below, since the
    // steps run after this function has returned.
    const std::vector<Vec2> points = PointsInRect(now.Arena(), count, now.Dice());
    const std::vector<Vec2> sand = DropPositions(now, AreaEffectAmount, AreaEffectRadius);
    // The circles last from the start to the clip's hit, the moment the next step raises the
    // monsters: a hit 1.4 s after the start gives 1.4 s of warning.
    skill.After(skill.Start(), [summon, points, warnFor = clip.Hit() - skill.Start()](Cast& cast) {
        MarkSummons(cast, summon, points, warnFor);
    });
    skill.After(clip.Hit(), [summon, points, sand, rise = clip.End - clip.Hit()](Cast& cast) {
        Summon(cast, summon, points, rise);
        // The sand's own warning begins only now, at the hit, and its damage is taken from the
        // boss's attack at this moment.
        for (const Vec2 at : sand)
            CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .Delay = 0,
                                                         .IndicatorDuration = IndicatorDuration,
                                                         .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                         .AttackPeriod = 0.5f,
                                                         .LifeTime = AreaEffectLifeTime,
                                                         .ObjectRadius = AreaEffectRadius,
                                                         .Position = at});
    });
}

void CircleSpinBlades(const Cast& cast, const SpinBladeRing& ring,
                      const std::function<void(const Cast& cast, SmartAreaEffectObjectBase& blade)>& onEach) {
    for (int i = 0; i < ring.Count; ++i) {
        // A fresh copy for each blade, because the start angle is overwritten while the ring
        // itself is const. Any StartAngle set in the ring's spiral is therefore ignored.
        SpiralParameters spiral = ring.Spiral;
        // Six blades start at 0, 60, 120, 180, 240 and 300 degrees. A count of 0 never reaches
        // this division.
        spiral.StartAngle = 360.0f / static_cast<float>(ring.Count) * static_cast<float>(i);
        auto& blade = CreateMonsterInfinitySpinBladeObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Damage = cast.SpecialAttack() * ring.DamageRatio,
                              .LifeTime = ring.LifeTime,
                              .AttackRadius = ring.AttackRadius,
                              .Spiral = spiral,
                              .BodyPath = i % 2 == 1 && ring.OddBody ? ring.OddBody : ring.Body});
        // The default callback is empty, and calling an empty std::function throws, hence the
        // test.
        if (onEach)
            onEach(cast, blade);
        // The shove uses the blade's own attack radius and lifetime, so it reaches as far as the
        // blade's hit and is asked to last as long.
        if (ring.PushPower > 0)
            ShoveAwayFromBoss(cast, blade,
                              {.Radius = ring.AttackRadius, .PushPower = ring.PushPower, .Seconds = ring.LifeTime});
    }
}

void FireAcrossTheArena(BossSkill& skill, const CrossingSalvo& salvo) {
    static constexpr BeyondTheSides Spawn{.Near = 10, .Far = 15, .Overhang = 15};
    struct Line {
        Vec2 From;
        Vec2 Direction;
    };
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    // Shared by the warning and the firing steps, which outlive this call; the last of them to go
    // frees the lines.
    auto lines = std::make_shared<std::vector<Line>>();
    for (int i = 0; i < salvo.Amount; ++i) {
        const float x = now.Dice().Range(arena.XMin(), arena.XMax());
        const Vec2 goal{x, now.Dice().Range(arena.YMin(), arena.YMax())};
        // The start lies outside the arena and the goal inside it, so their difference is never
        // zero and can be normalized.
        const Vec2 from = PointBeyondASide(arena, Spawn, now.Dice());
        lines->push_back({from, (goal - from).Normalized()});
    }
    // Takes a const Cast so that it can be run at once with the present one or queued as a step.
    // The band is three radii thick, half as wide again as the shot: a radius of 0.5 gives 1.5
    // against a diameter of 1.
    const auto warn = [lines, salvo](const Cast& cast) {
        for (const Line& line : *lines)
            CreateDirectionalSquareRangeIndicator(
                cast.GetStage(), line.From, line.Direction,
                {.Thickness = salvo.Shot.Radius * 3, .Distance = salvo.Shot.AliveDistance, .Duration = salvo.WarnFor});
    };
    // When the lines are laid at once, WarnAt is not read.
    if (salvo.WarnsInBegin)
        warn(now);
    else
        skill.After(salvo.WarnAt, warn);
    skill.After(
        salvo.FireAt,
        [lines, salvo](Cast& cast) {
            // The ranged attack is read as the shots leave, not when the lines were drawn.
            for (const Line& line : *lines)
                Fire(cast, salvo.Shot, line.From, line.Direction, cast.RangeAttack() * salvo.DamageCoefficient);
        },
        salvo.IfLate);
}

void ShoveAwayFromBoss(const Cast& cast, SmartAreaEffectObjectBase& blade, const BladeShove& shove) {
    static constexpr float PushDuration = 0.2f;
    // The shove is captured by value because the callback keeps running long after the caller's
    // reference may have gone.
    RideDuring(cast, blade, cast.Now, shove.Seconds, [shove](Cast& riding, Vec2 at) {
        std::vector<Character*> touched;
        riding.GetStage().FindAliveCharactersInArea(ToEnemyAlliance(riding.Owner().Alliance()),
                                                    CircularTargetArea(at, shove.Radius), touched);
        // Measured from the boss's centre, not from the blade, so a blade sweeping past pushes
        // outwards rather than along its own path.
        const Vec2 centre = riding.Center();
        for (Character* character : touched) {
            const Vec2 away = character->CenterPos() - centre;
            // The effect is added or renewed at each touch. The direction is an angle in radians:
            // someone straight above the boss gives atan2(1, 0), about 1.57.
            character->StatusEffects().AddOrUpdateStatusEffect(riding.GetStage(), *character,
                                                               StatusEffectType::PushedBack, PushDuration, riding.Now,
                                                               std::atan2(away.Y, away.X), shove.PushPower);
        }
    });
}

// OddBody and PushPower keep their defaults, so the blades share one picture and do not shove
// unless the caller sets these on the result. At a gain of 1 a second, the outward speed needs 7 s
// to go from 3 to its cap of 10, and the turning 135 s to go from 45 to 180.
SpinBladeRing SixCirclingBlades(const char* body, float maxRadius) {
    return {.Count = 6,
            .Body = body,
            .DamageRatio = 1,
            .AttackRadius = 0.5f,
            .LifeTime = 9999,
            .Spiral = {.StartRadius = 1,
                       .RadiusUpSpeed = 3,
                       .AngleUpSpeed = 45,
                       .RadiusUpAcceleration = 1,
                       .AngleUpAcceleration = 1,
                       .BodyRotatingSpeed = 720,
                       .MaxRadius = maxRadius,
                       .MaxRadiusUpSpeed = 10,
                       .MaxAngleUpSpeed = 180}};
}

void OpenPortalRain(const Cast& cast, const PortalRain& rain) {
    static constexpr int AreaEffectAmount = 5;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 3, IndicatorDuration = 1,
                           AreaEffectAttackPeriod = 0.25f, AreaEffectDelay = 0.15f, SectorAngle = 60;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/PurpleBallRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100,
                                   .RemovableBySpinBlade = false};
    const Rect arena = cast.Arena();
    // With a width of 20 each slice is 4, and the circles sit 2, 6, 10, 14 and 18 in from the
    // right edge.
    const float slice = arena.Width / AreaEffectAmount;
    for (int i = 0; i < AreaEffectAmount; ++i) {
        const float delay = AreaEffectDelay * static_cast<float>(i);
        auto& circle = CreateFreyaMagicCircleAreaEffectObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Delay = delay,
                              .IndicatorDuration = IndicatorDuration,
                              .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                              .AttackPeriod = AreaEffectAttackPeriod,
                              .LifeTime = rain.LifeTime,
                              .ObjectRadius = AreaEffectRadius,
                              .Position = {arena.XMax() - slice / 2 - slice * static_cast<float>(i), arena.YMax()}});
        // The first ball waits for the circle's own delay and its warning, so nothing drops from a
        // portal still being announced: the third one starts at 0.3 + 1 = 1.3 s. The callback gets
        // a remembered boss instead of a Cast, and the coefficient is copied because rain is only
        // a reference.
        RideEveryRemembering(
            cast, circle,
            {.First = cast.Now + delay + IndicatorDuration, .Duration = rain.LifeTime, .Period = rain.FireInterval},
            [coefficient = rain.BallDamageCoefficient](Stage& stage, const RememberedBoss& boss, Vec2 from) {
                // Half the sector is passed because the turn goes either way; the whole 60 would
                // spread the balls over 120 degrees.
                Fire(stage, boss, Ball, from, Jitter({0, -1}, SectorAngle / 2, stage.GetRandom()),
                     boss.RangeAttack() * coefficient);
            });
    }
}

}  // namespace Vexel
