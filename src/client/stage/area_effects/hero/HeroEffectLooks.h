// Bodies that a hero effect instantiates once per pooled instance and keeps as its children.
#pragma once

#include "engine/scene/Node.h"

namespace Vexel {

using Engine::Node;

class SpriteAnimationHandler;

// A sprite animation made ready without playing, at the parent's centre and hidden.
SpriteAnimationHandler& AddHiddenClip(Node& parent, const char* path, float localScale = 1);
// Any template, at the parent's centre with scale one.
Node& AddLook(Node& parent, const char* path);

}  // namespace Vexel
