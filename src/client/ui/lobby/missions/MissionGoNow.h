// Where a mission's go-now button takes the player: a page, a group of the shop or a button of the main page.
#pragma once

#include "shared/types/AchievementId.h"
#include "shared/types/ContentTypes.h"

namespace Vexel {

class LobbySceneUIRoot;

// Closes the mission centre first, except for the centre itself; a content without a shortcut only logs.
void GoNowForContent(LobbySceneUIRoot& root, Shared::MetaGameContent content, Shared::AchievementId achievement);

}  // namespace Vexel
