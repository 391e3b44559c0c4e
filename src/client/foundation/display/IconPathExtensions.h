// The addresses of the icons that stand for enumeration values. A value without an icon throws.
#pragma once

#include <string>

#include "shared/types/ElementType.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/ShopTypes.h"
#include "shared/types/StatType.h"

namespace Vexel::IconPathExtensions {

std::string IconPath(ElementType element);
std::string IconPath(EquipmentSlot slot);
std::string IconPath(StatType stat);
std::string IconPath(SculptureId sculpture);
std::string TicketIconPath(EquipmentSlot slot);
std::string MaterialIconPath(EquipmentSlot slot, Grade grade);

struct ItemCardInfo {
    std::string IconPath;
    Grade CardGrade = Grade::D;
    Rarity CardRarity = Rarity::Common;
};

ItemCardInfo GetItemCardInfo(PackageBoxId box);
ItemCardInfo GetItemCardInfo(PackageBoxKey key);

}  // namespace Vexel::IconPathExtensions
