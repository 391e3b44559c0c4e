// Everything below the stage and the screens, without a window, a sound device or a file.
#pragma once

#include <gtest/gtest.h>

#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/support/WorldTest.h"

namespace Vexel {

// Its members end last to first, so the nodes go while every service is still there. Texts and static data are not
// part of it: a test that needs them calls `SampleData()` first.
struct HeadlessFoundation {
    // Opens a bare scene of that type; its update drives the sprite animations and `EngineGlobal::Hooks().Update`.
    BaseScene& StartEmptyScene(SceneType sceneType = SceneType::Stage) {
        EngineGlobal::Scenes().RegisterScene(sceneType, [sceneType](Scene& scene) -> BaseScene& {
            return scene.CreateNode("@Scene").AddComponent<BaseScene>(sceneType);
        });
        return EngineGlobal::Scenes().Start(sceneType);
    }

    // Catalogue lines for this test only, such as "Test/Smoke clip 💨".
    void AddAssets(std::string_view lines) { Assets.GetCatalog().AddText(lines, "test"); }

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors() {
        auto errors = Logger.Errors();
        Logger.Clear();
        return errors;
    }

    RecordingLogger Logger;
    Log::Scope LogScope{Logger};
    AssetLibrary Assets;
    Audio Speakers;
    Preferences Prefs;
    std::unique_ptr<IPlatform> Platform = CreateLocalPlatform(Logger);
    World Frame{Logger};
    ResourcePool Resources;
    CameraController Cameras;
    EngineGlobal Global;
};

// Fails when an error is logged that the test did not take.
class FoundationTest : public testing::Test, public HeadlessFoundation {
protected:
    using Lines = std::vector<std::string>;

    void TearDown() override { EXPECT_EQ(Logger.Errors(), Lines{}); }
};

}  // namespace Vexel
