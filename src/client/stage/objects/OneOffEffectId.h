// The defence mode's one-off bonuses, by the order in which they are listed.
#pragma once

#include "base/Enum.h"

namespace Vexel {

VEXEL_ENUM(OneOffEffectId, IncreaseRocketMaxHp = 0, RecoverRocketHp, ResurrectOnePlayerCharacter,
           RecoverAllPlayerCharactersHp, OneOffBomb, OneOffMagnet, CreateStarCores);

}  // namespace Vexel
