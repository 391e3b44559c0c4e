/*
 * Starts a lobby scene holding a bare UI root, advances it by frames or seconds, and draws world
 * and UI into one list saved as a PNG.
 */
#include "client/ui/support/UITesting.h"

#include "client/ui/common/CommonTemplates.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace Vexel {

HeadlessUI::HeadlessUI() {
    RegisterCommonTemplates(Resources);
    // Root stays null until this callback runs; it captures this, so it must not run once the
    // fixture is gone.
    EngineGlobal::Scenes().RegisterScene(SceneType::Lobby, [this](Scene& scene) -> BaseScene& {
        Root = &scene.CreateNode<TestSceneUIRoot>(ISceneUIRoot::NodeName);
        Root->InitializeBase(SceneType::Lobby);
        return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Lobby);
    });
    EngineGlobal::Scenes().Start(SceneType::Lobby);
}

void HeadlessUI::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        Frame.Step();
}

void HeadlessUI::StepSeconds(float seconds) {
    Frame.Run(seconds);
}

void HeadlessUI::SavePicture(const std::filesystem::path& file) {
    // No frame is stepped here, so layout is updated before drawing.
    Input.UpdateLayout();
    DrawList list({540, 960});
    DrawWorld(list);
    Input.Draw(list);
    std::filesystem::create_directories(file.parent_path());
    Rasterize(list).SavePng(file);
}

}  // namespace Vexel
