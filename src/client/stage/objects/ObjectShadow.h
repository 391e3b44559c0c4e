// The soft oval that drop items, props, lobbed projectiles, the lost-skill fan and the glutton drone cast on the
// ground beneath them.
#pragma once

namespace Vexel {

inline constexpr const char* ObjectShadowSpritePath = "Stages/Items/ItemShadow.png";

}  // namespace Vexel
