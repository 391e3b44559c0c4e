// A scene with a UI root, the common templates and the pointer, without a window.
#pragma once

#include <filesystem>

#include "client/foundation/support/FoundationTest.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/UIServices.h"
#include "engine/ui/UIProbe.h"

namespace Vexel {

// A root that is no particular scene's, for popups that need nothing more.
class TestSceneUIRoot : public BaseSceneUIRoot {};

struct HeadlessUI : HeadlessFoundation {
    HeadlessUI();

    // Frames of the target length; the popup animations need a few.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Draws the scene and its UI as the player would see it, at a quarter of the canvas's pixels.
    void SavePicture(const std::filesystem::path& file);

    UISystem Input;
    UIServices Services;
    TestSceneUIRoot* Root = nullptr;
};

class UITest : public testing::Test, public HeadlessUI {
protected:
    using Lines = std::vector<std::string>;

    void TearDown() override { EXPECT_EQ(Logger.Errors(), Lines{}); }
};

}  // namespace Vexel
