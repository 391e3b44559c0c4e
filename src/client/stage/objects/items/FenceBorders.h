// The fences of a boss fight's arena. Raising a border fences the stage in, which keeps the hero inside and gives the
// bosses their arena; a round border also rings it with posts. Removing them lifts the fence.
#pragma once

#include "base/Vec2.h"

namespace Vexel {

class Stage;

// Posts stand this far apart, so that their pictures touch.
inline constexpr float FencePostSpacing = 1.2f;

// A border of that size round the centre. It stands unseen: the first chapters are balanced against a square fence
// of no posts, which would push and hurt a hero who walks into them.
void CreateFenceObjectSquareAreaBorder(Stage& stage, Vec2 center, Vec2 size);
// A ring of the width of size, in the middle of the square of that size.
void CreateFenceObjectCircularAreaBorder(Stage& stage, Vec2 center, Vec2 size);
void RemoveAllFence(Stage& stage);

}  // namespace Vexel
