// Fire pillars raised on points that a skill has chosen: each warns, rises, hurts by the boss's special attack and
// leaves a burn on whoever it caught.
#pragma once

#include <vector>

#include "base/Vec2.h"

namespace Vexel {

class Cast;

struct FirePillars {
    float Radius = 0;
    float IndicatorDuration = 0;
    float DamageCoefficient = 1;
    float BurnDamageCoefficient = 0;
    float BurnDuration = 0;
};
// Pillars of 2.5 that warn for 2 s, hurt by the special attack and burn for a fifth of it for 2 s: Dr. Bin's and
// Grimwald's scattered ones.
inline constexpr FirePillars WarnedFirePillars{
    .Radius = 2.5f, .IndicatorDuration = 2, .DamageCoefficient = 1, .BurnDamageCoefficient = 0.2f, .BurnDuration = 2};
// The powers are read as the pillars rise.
void RaiseFirePillars(const Cast& cast, const std::vector<Vec2>& points, const FirePillars& pillars);

}  // namespace Vexel
