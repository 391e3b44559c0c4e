// What the kit screens share around their answers: the shop's warned forged-request handler, the player data they
// redraw from, the avatar page's redraw after a kit changed, and the two looks of their action buttons.
#pragma once

#include <functional>
#include <string>

#include "base/Format.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/scene/Node.h"

namespace Shared {
struct UserGameData;
}  // namespace Shared

namespace Vexel {

class LobbySceneUIRoot;

namespace KitRequests {

inline constexpr const char* BUTTON_SKY_BLUE = "Commons/Buttons/ButtonSkyBlue";
inline constexpr const char* BUTTON_GRAY = "Commons/Buttons/ButtonGray";

// The shop's refusals are only warned of before the same popup.
void WarnAndHandleAbusingUser(const std::string& requestName, const std::string& codeName);
template <class Code>
void WarnAndHandleAbusingUser(const std::string& requestName, Code code) {
    WarnAndHandleAbusingUser(requestName, Format("{0}", code));
}

// The cached player data, or the copy of the lobby that `screen` stands in where no client runs.
const Shared::UserGameData& PlayerData(const Engine::Node& screen);
// The same, for a screen that refills daily counters in it.
Shared::UserGameData& MutablePlayerData(const Engine::Node& screen);
// Null where there is neither.
Shared::UserGameData* FindPlayerData(const Engine::Node& screen);
// Closes the pieces shop and its purchase popups at once and takes the player to the shop page's daily shop.
void GoToDailyShop();
// Closes the pieces shop at once, with whatever purchase popup stands over it.
void ClosePiecesShop();
// The day turned while the shop stood open, so what it offers is yesterday's: the message's button closes the
// purchase popup and the shop, and the next opening shows today's.
void ShowNewDayAndClosePiecesShop(std::function<void()> closePurchasePopup);
// The avatar page draws the hero in the kit it now wears.
void RefreshAvatarPage();
// The sky-blue and grey buttons of the kit screens, drawn in the theme's secondary and disabled looks.
void SetButtonImage(VexelButton& button, const char* path);

}  // namespace KitRequests
}  // namespace Vexel
