// What the stage hands to the objects and popups it starts, to be called back later.
#pragma once

namespace Vexel {

class PlayerCharacter;

// The player's statue guards whoever comes near: one more layer of shield, the shield made on the first visit.
void OnPlayerCharacterNearUserStatue(PlayerCharacter& hero);

}  // namespace Vexel
