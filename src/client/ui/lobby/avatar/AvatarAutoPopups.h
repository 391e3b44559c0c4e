// The lobby's automatic popups of heroes and disguise kits: each hero or kit gained or promoted since the device
// last showed it gets its reveal, one after another, and points that a hero or kit at its highest grade can no
// longer use are turned into candies.
#pragma once

#include "client/ui/lobby/shell/LobbyFeatures.h"

namespace Vexel {

// The hero record a kit's reveal shows: the player's hero of the kit, or a placeholder when it is not owned.
Shared::HeroData HeroOfKit(const Shared::UserGameData& data, Shared::DisguiseKitId kit);

bool CheckAndOpenNewCharacterPopup(LobbySceneUIRoot& root);
bool CheckAndOpenPromotedCharacterPopup(LobbySceneUIRoot& root);
bool CheckAndOpenConvertExcessCharacterPromotionPointPopup(LobbySceneUIRoot& root);
bool CheckAndOpenNewDisguiseKitPopup(LobbySceneUIRoot& root);
bool CheckAndOpenPromotedDisguiseKitPopup(LobbySceneUIRoot& root);
bool CheckAndOpenConvertExcessDisguiseKitPromotionPointPopup(LobbySceneUIRoot& root);

// The hero checks take their places 4, 5 and 8 in the chain, the kit checks 6, 7 and 9.
void RegisterCharacterAutoPopups(LobbyFeatures& features);
void RegisterDisguiseKitAutoPopups(LobbyFeatures& features);

}  // namespace Vexel
