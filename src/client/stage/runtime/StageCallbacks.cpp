/*
 * Reuses the shield the hero already carries, so repeated calls add up on one shield, a layer
 * each.
 */
#include "client/stage/runtime/StageCallbacks.h"

#include "client/stage/characters/Shield.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

void OnPlayerCharacterNearUserStatue(PlayerCharacter& hero) {
    Shield* shield = hero.GetShield();
    if (!shield)
        shield = &hero.CreateShield();
    shield->IncreaseShieldAmount(1);
}

}  // namespace Vexel
