// What the Sengoku bosses share: the pen-stroke cut drawn round a boss as it strikes everyone near it.
#pragma once

#include "client/stage/bosses/kit/BossSkill.h"

namespace Engine {
class Node;
}

namespace Vexel {

// The cut's picture, held by the skill, hidden until it is shown.
Engine::Node& HoldCut(BossSkill& skill);
// The picture at the boss's feet, sized to the radius and facing the way the boss faces.
void ShowCut(Engine::Node& cut, const Cast& cast, float radius);
// Everyone within the radius of the point takes the damage, pushed by nothing.
void CutAround(const Cast& cast, Vec2 at, float radius, float damage);

}  // namespace Vexel
