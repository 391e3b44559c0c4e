// A hero has two names: a HeroType in the player's data and a CharacterType on the stage.
#pragma once

#include "shared/types/CharacterType.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/HeroTypes.h"

namespace Shared {
namespace HeroTypeExtension {

// Every other character type is a monster.
bool IsHeroType(CharacterType type);

// These three throw for anything but a hero.
HeroType ToHeroType(CharacterType type);
CharacterType ToCharacterType(HeroType type);
DisguiseKitId ToDefaultDisguiseKitId(HeroType type);

}  // namespace HeroTypeExtension
}  // namespace Shared
