// The game's scenes, and what one is started with.
#pragma once

#include <memory>

#include "base/Enum.h"

namespace Vexel {

// The last two are developer tools that only the development starter leads to.
VEXEL_ENUM(SceneType, Invalid = 0, Splash = 1, Loading = 2, DevelopmentStarter = 3, Restarter = 4, Intro = 5, Lobby = 6,
           Stage = 7, Stadium = 8, DPSViewer = 9, CharacterViewer = 10);

struct ISceneInitialData {
    virtual ~ISceneInitialData() = default;
};

using SceneInitialDataPtr = std::shared_ptr<const ISceneInitialData>;

struct RestarterSceneInitialData final : ISceneInitialData {};
struct DevelopmentStarterSceneInitialData final : ISceneInitialData {};

// The intro leads into another scene, usually the first chapter's stage.
struct IntroSceneInitialData final : ISceneInitialData {
    SceneType NextSceneType = SceneType::Stage;
    SceneInitialDataPtr NextSceneInitialData;
};

}  // namespace Vexel
