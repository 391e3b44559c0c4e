// What both tabs of the option popup build their rows with, and how they reach the root, the player and the
// settings of the game.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class BaseSceneUIRoot;
struct ClientSettings;

namespace OptionRows {

// A row under its caption, named after the row; the caption is handed back through `label` when asked for.
Engine::Widget& SettingRow(Engine::Widget& tab, const std::string& name, Engine::Label** label = nullptr);
// The popups of this popup open in the root that opened it.
BaseSceneUIRoot* RootOf(Engine::Node& node);
const ClientSettings* Settings();
void OpenWebPage(const std::string& url);

}  // namespace OptionRows
}  // namespace Vexel
