// What can lie on the floor of a stage.
#pragma once

#include "base/Enum.h"

namespace Shared {

VEXEL_ENUM(DropItemType, ExpS = 0, ExpM, ExpL, ExpXL, ExpMagnet, SkillBox, Tutorial3SkillBox, Tutorial5SkillBox,
           ItemBox, HpResorative, Bomb, Gold, Fence, Gem, RandomEquipmentElement, GoldBox, DefenceSupportBox, StarCore,
           MainHeroElement, SubHeroElement, TemporarySpaceCoin, RandomEquipmentBox, EventRouletteTicket, ProteinJuice);

}  // namespace Shared
