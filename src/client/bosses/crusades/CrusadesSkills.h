// What the crusades bosses share: a shove that stuns whoever it catches and carries them away from the boss, and the
// crusades captain's bow glows.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Engine {
class Node;
}

namespace Vexel {

// Stunned for 0.3 s and carried along the way from `from` to `at` at 50 units a second, never out of the arena.
void PushAway(const Cast& cast, Character& character, Vec2 from, Vec2 at);

// Kadirun's two rings of slashes, which his mixed-era self keeps.
void KadirunCircleProjectilesAction(BossSkill& skill);

// The effect at the boss's feet, facing as its body does, playing its clip once; again from the start when called
// again.
void ShowAtFeet(Engine::Node& effect, const Cast& cast, const char* clip);

}  // namespace Vexel
