// Pictures handed to the picture queue before they first show, for a screen whose parts come up a moment after it
// opens, such as a stage's HUD once the hero has landed.
#pragma once

namespace Engine {

class Node;

// The pictures of every image, sprite renderer and rig at or under the node, shown or hidden.
void PaintAheadUnder(const Node& node);

}  // namespace Engine
