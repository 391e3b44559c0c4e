// The plain screens that stand between the game's real ones: a dark backdrop with the title and a line of status.
#pragma once

#include "engine/ui/Theme.h"

namespace Vexel {

struct StartUpScreen {
    Canvas* Root = nullptr;
    Label* Title = nullptr;
    Label* Status = nullptr;
    // Hidden until a step fails and offers to start over.
    Theme::ThemedButton* RetryButton = nullptr;
};

// A canvas named after the scene's UI root, at the top of the scene.
StartUpScreen BuildStartUpScreen(Scene& scene, std::string_view title);

}  // namespace Vexel
