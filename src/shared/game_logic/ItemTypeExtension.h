// The item whose name and description a reward card shows when tapped. A value without an item raises a
// NotImplementedException.
#pragma once

#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ItemType.h"
#include "shared/types/RewardItemType.h"
#include "shared/types/ShopTypes.h"

namespace Shared {
namespace ItemTypeExtension {

// Only for the kinds that need no further key; an equipment ticket without a slot is the random one.
ItemType ToItemType(RewardItemType kind);
ItemType ToItemType(HeroType hero);
ItemType ToItemType(DisguiseKitId kit);
ItemType ToItemType(EquipmentId equipment);
ItemType ToItemType(PackageBoxId box);
ItemType ToItemType(SculptureId sculpture);
ItemType ToItemType(PackageBoxKey key);
ItemType ToCharacterPromotionPointItemType(HeroType hero);
ItemType ToDisguiseKitPromotionPointItemType(DisguiseKitId kit);
ItemType ToElementItemType(EquipmentSlot slot);
ItemType ToMaterialItemType(EquipmentSlot slot);

}  // namespace ItemTypeExtension
}  // namespace Shared
