// The Trojan horse's walk, which its mixed-era self keeps.
#pragma once

#include "base/Vec2.h"

namespace Vexel {

class Monster;
class Stage;

// Straight at the target at its own move speed, with no slowest speed, facing left whichever way it goes; it walks
// forwards to the left and backs away to the right.
void MoveTrojanHorse(Stage& stage, Monster& owner, Vec2 moveVector);

}  // namespace Vexel
