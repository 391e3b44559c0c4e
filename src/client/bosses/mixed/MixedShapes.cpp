#include "client/bosses/mixed/MixedShapes.h"

#include "base/Math.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

std::vector<Vec2> DropPositions(const Cast& cast, int count, float radius) {
    const Rect arena = cast.Arena();
    const Rect middle{arena.XMin() + arena.Width / 2 - 0.45f * arena.Width,
                      arena.YMin() + arena.Height / 2 - 0.45f * arena.Height, 0.9f * arena.Width, 0.9f * arena.Height};
    return ScatteredOnGrid(middle, count, radius, 2 * radius, cast.Dice());
}

int LaneCount(float side, float radius) {
    return ToInt(side / (2 * radius));
}

CrossLanes CrossThroughTarget(const Cast& cast, float radius) {
    const Rect arena = cast.Arena();
    return {.Up = {cast.TargetPos().X, arena.YMax() - radius}, .Left = {arena.XMin() + radius, cast.TargetPos().Y}};
}

void WarnOfCross(const Cast& cast, const CrossLanes& lanes, float radius, float seconds) {
    const Rect arena = cast.Arena();
    const float r = radius;
    const float column = 2 * r * static_cast<float>(LaneCount(arena.Width, r) + 1);
    const float row = 2 * r * static_cast<float>(LaneCount(arena.Height, r) + 1);
    auto& indicators = cast.GetStage().Extension<AreaIndicatorManager>();
    indicators.CreateSquareAttackRangeIndicator({lanes.Up.X, lanes.Up.Y + r - column / 2}, 4 * r, column, 0, seconds);
    indicators.CreateSquareAttackRangeIndicator({lanes.Left.X - r + row / 2, lanes.Left.Y}, row, 4 * r, 0, seconds);
}

void ForEachCrossPair(const Cast& cast, const CrossLanes& lanes, float radius,
                      const std::function<void(Vec2 at, int step)>& place) {
    const Rect arena = cast.Arena();
    const float r = radius;
    for (int i = 0; i <= LaneCount(arena.Width, r); ++i) {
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
    SummonInArena(skill,
                  {.Type = summon.Type,
                   .HpWeight = summon.HpWeight,
                   .AttackPowerWeight = summon.AttackPowerWeight,
                   .Strategy = summon.Strategy,
                   .Smoke = summon.Smoke},
                  summon.Amount, summon.SummonTime, summon.Clips);
}

void CircleSpinBlades(const Cast& cast, const SpinBladeRing& ring,
                      const std::function<void(const Cast& cast, SmartAreaEffectObjectBase& blade)>& onEach) {
    for (int i = 0; i < ring.Count; ++i) {
        SpiralParameters spiral = ring.Spiral;
        spiral.StartAngle = 360.0f / static_cast<float>(ring.Count) * static_cast<float>(i);
        auto& blade = CreateMonsterInfinitySpinBladeObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Damage = cast.SpecialAttack() * ring.DamageRatio,
                              .LifeTime = ring.LifeTime,
                              .AttackRadius = ring.AttackRadius,
                              .Spiral = spiral,
                              .BodyPath = i % 2 == 1 && ring.OddBody ? ring.OddBody : ring.Body});
        if (onEach)
            onEach(cast, blade);
    }
}

}  // namespace Vexel
