// Where a mission's go-now button takes the player: a page, a group of the shop or a button of the main page.
#pragma once

#include "shared/types/AchievementId.h"
#include "shared/types/ContentTypes.h"

namespace Vexel {

class LobbySceneUIRoot;

// Closes the popup of `closing` first, except where the shortcut leads to that popup itself; a content without a
// shortcut only logs.
void GoNowForContent(LobbySceneUIRoot& root, const char* closing, Shared::MetaGameContent content,
                     Shared::AchievementId achievement);

}  // namespace Vexel
