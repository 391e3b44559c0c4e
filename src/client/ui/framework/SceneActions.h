// What a screen's server answer may do once its own popup is gone: speak through whatever scene is current, or start
// the game over. Each is safe to call while a scene change is under way.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vexel {

class BaseSceneUIRoot;

// Null while the current scene has no popup-ready root.
BaseSceneUIRoot* CurrentSceneUIRoot();
// Through the restarter scene; ignored while another change is loading, which then decides.
void RestartGame(std::string_view reason);
// On the current scene. Without a root to show it on, the button's action runs at once.
void ShowCommonMessage(const std::string& title, const std::string& message, const std::string& buttonText,
                       std::function<void()> buttonAction = nullptr);

}  // namespace Vexel
