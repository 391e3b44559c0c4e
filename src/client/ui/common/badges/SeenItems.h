// The new-item rule of the badges: an item of the player counts as new until its id is in the seen set of this
// device, and a tap on it puts it there.
#pragma once

#include "shared/types/DisguiseTypes.h"
#include "shared/user_data/InstanceId.h"

namespace Vexel::SeenItems {

bool IsNew(EquipmentInstanceId id);
bool IsNew(HeroInstanceId id);
bool IsNew(DisguiseKitId id);

// Writes the set only when it changed.
void OnClicked(EquipmentInstanceId id);
void OnClicked(HeroInstanceId id);
void OnClicked(DisguiseKitId id);

}  // namespace Vexel::SeenItems
