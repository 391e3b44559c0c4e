// A body a hero throws on an arc that lands: it jumps from where it was thrown to its landing point in its flight
// time, while a shadow slides along the ground underneath, shrinking towards the top of the arc and growing back.
// Bombs, grenades and crab bombs land this way; what they do on landing is their own.
#pragma once

#include "base/Vec2.h"

namespace Engine {
class Node;
}

namespace Vexel {

using Engine::Node;

struct LobArc {
    Vec2 From;
    Vec2 To;
    float Height = 5;
    // A flight of 0 or less lands at once.
    float FlightTime = 1;
};

struct LobShadow {
    Vec2 Offset;
    float MaxScale = 1.2f;
    float MinScale = 0.8f;
    // Where the way back to `MaxScale` starts, jumping there at the top of the arc; 0 for where the way out ended.
    float ReturnFromScale = 0;
};

// The flight of a pooled effect whose node stays on the ground: the node slides straight to the landing point while
// its child `body` rises and falls above it and its child `shadow` shrinks and grows at the offset. The tweens belong
// to the three nodes and end with them.
void LobAlongGround(Node& root, Node& body, Node& shadow, const LobArc& arc, const LobShadow& look);

}  // namespace Vexel
