// The UI root of the plain scenes that stand between the game's real ones: a dark backdrop with the title, a line of
// status and, after a failure, a button that starts the game over. Popups open over it like over any other root.
#pragma once

#include "client/ui/framework/BaseSceneUIRoot.h"
#include "engine/ui/Theme.h"

namespace Vexel {

class StartUpSceneUIRoot final : public BaseSceneUIRoot {
public:
    Label* Title = nullptr;
    Label* Status = nullptr;
    // Hidden until a step fails and offers to start over.
    Theme::ThemedButton* RetryButton = nullptr;
};

// At the top of the scene, initialised for its type.
StartUpSceneUIRoot& BuildStartUpScreen(Scene& scene, SceneType sceneType, std::string_view title);

}  // namespace Vexel
