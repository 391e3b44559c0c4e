// What the mixed-era bosses from the Kid on share: strips of the arena warned of as one band and then filled with a
// column or a row of touching circles.
#pragma once

#include <vector>

#include "base/Rect.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// A band the arena's height tall at x, or the arena's width long at y, warned of for the seconds.
void WarnColumn(const Cast& cast, const Rect& arena, float x, float width, float seconds);
void WarnRow(const Cast& cast, const Rect& arena, float y, float height, float seconds);

// Touching circles of the radius from the arena's bottom edge up at x, or from its left edge across at y, as many as
// it takes to reach the far edge: ⌈length / 2r⌉, so the last may reach past it.
std::vector<Vec2> CircleColumn(const Rect& arena, float x, float radius);
std::vector<Vec2> CircleRow(const Rect& arena, float y, float radius);

}  // namespace Vexel
