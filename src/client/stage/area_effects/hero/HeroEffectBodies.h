// The pieces that the heroes' area effects are drawn with: skeletal bodies and sprite clips taken from the resource
// pool as children of the effect, and put back to a clean pose between uses.
#pragma once

#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {

class SpriteAnimationHandler;

// A skeletal body under `parent` at local position zero, hidden until the effect shows it.
Engine::Rig& MakeRigBody(Node& parent, std::string_view path, Vec2 localScale);
// A sprite clip under `parent` at local position zero, prepared without playing.
SpriteAnimationHandler& MakeClipBody(Node& parent, std::string_view path);
// Empty tracks, setup pose, hidden.
void ResetRigBody(Engine::Rig& body);
// The length of a clip of the body, 0 when it has none of that name.
float ClipLength(const Engine::Rig& body, std::string_view clip);
// Floor objects lower on the screen draw over higher ones.
inline int FloorOrder(float y) {
    return static_cast<int>(-100 * y);
}
void SetRigOrder(Engine::Rig& body, int order);

}  // namespace Vexel
