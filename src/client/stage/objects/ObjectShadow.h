// The soft ovals cast on the ground: the light one beneath drop items, props, lobbed projectiles, the lost-skill fan
// and the glutton drone, and the darker one beneath characters, which the slime, the shock bomb and the death touch's
// mark cast as well.
#pragma once

namespace Vexel {

inline constexpr const char* ObjectShadowSpritePath = "Stages/Items/ItemShadow.png";
inline constexpr const char* CharacterShadowSpritePath = "Stages/Characters/characterShadow.png";

}  // namespace Vexel
