#include "client/bosses/mixed/MixedShapes.h"

#include "base/Math.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/monsters/Monster.h"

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

void CallIn(BossSkill& skill, const MixedSummon& summon) {
    SummonInArena(skill,
                  {.Type = summon.Type,
                   .HpWeight = summon.HpWeight,
                   .AttackPowerWeight = summon.AttackPowerWeight,
                   .Strategy = summon.Strategy,
                   .Smoke = summon.Smoke},
                  summon.Amount, summon.SummonTime, summon.Clips);
}

void CircleSpinBlades(const Cast& cast, const SpinBladeRing& ring) {
    for (int i = 0; i < ring.Count; ++i) {
        SpiralParameters spiral = ring.Spiral;
        spiral.StartAngle = 360.0f / static_cast<float>(ring.Count) * static_cast<float>(i);
        CreateMonsterInfinitySpinBladeObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .Damage = cast.SpecialAttack() * ring.DamageRatio,
                                              .LifeTime = ring.LifeTime,
                                              .AttackRadius = ring.AttackRadius,
                                              .Spiral = spiral,
                                              .BodyPath = i % 2 == 1 && ring.OddBody ? ring.OddBody : ring.Body});
    }
}

}  // namespace Vexel
