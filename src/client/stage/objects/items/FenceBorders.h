// The fences of a boss fight's arena. Raising a border rings the area with posts and fences the stage in, which keeps
// the hero inside and gives the bosses their arena. Removing them lifts the fence.
#pragma once

#include "base/Vec2.h"

namespace Vexel {

class Stage;

// Posts stand this far apart, so that their pictures touch.
inline constexpr float FencePostSpacing = 1.2f;

// The rectangle of that size round the centre, with posts along its four sides from corner to corner.
void CreateFenceObjectSquareAreaBorder(Stage& stage, Vec2 center, Vec2 size);
// A ring of the width of size, in the middle of the square of that size.
void CreateFenceObjectCircularAreaBorder(Stage& stage, Vec2 center, Vec2 size);
void RemoveAllFence(Stage& stage);

}  // namespace Vexel
