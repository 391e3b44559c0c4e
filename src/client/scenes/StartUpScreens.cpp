/*
 * Builds the plain screen that the start-up scenes share and returns its root, whose pointers let
 * a scene change the status and the button later.
 */
#include "client/scenes/StartUpScreens.h"

namespace Vexel {

// The root must carry this node name, because scenes look it up by it. The button starts hidden
// with an empty caption, so set the caption before showing it.
StartUpSceneUIRoot& BuildStartUpScreen(Scene& scene, SceneType sceneType, std::string_view title) {
    auto& root = scene.CreateNode<StartUpSceneUIRoot>(ISceneUIRoot::NodeName);
    root.InitializeBase(sceneType);
    Theme::AddBackdrop(root, "Backdrop");

    root.Title = &Theme::AddTitle(root, "Title", std::string(title));
    root.Title->SetStyle(Theme::TitleText().Sized(150).Tinted(Theme::Colors::Gold).OnOneLine());
    root.Title->SetSize({960, 220});
    root.Title->PinTo(Anchor::Center, {0, 360});

    root.Status = &Theme::AddText(root, "Status", "", Theme::BodyText().Tinted(Theme::Colors::TextDim));
    root.Status->SetSize({960, 160});
    root.Status->PinTo(Anchor::Bottom, {0, 360});

    root.RetryButton = &Theme::AddPrimaryButton(root, "RetryButton", "");
    root.RetryButton->SetSize({520, Theme::ButtonHeight});
    root.RetryButton->PinTo(Anchor::Bottom, {0, 140});
    root.RetryButton->SetActive(false);
    return root;
}

}  // namespace Vexel
