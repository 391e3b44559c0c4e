#include "client/scenes/StartUpScreens.h"

#include "client/foundation/scenes/ISceneUIRoot.h"
#include "engine/ui/Theme.h"

namespace Vexel {

StartUpScreen BuildStartUpScreen(Scene& scene, std::string_view title) {
    StartUpScreen screen;
    screen.Root = &scene.CreateNode<Canvas>(ISceneUIRoot::NodeName);
    Theme::AddBackdrop(*screen.Root, "Backdrop");

    screen.Title = &Theme::AddTitle(*screen.Root, "Title", std::string(title));
    screen.Title->SetStyle(Theme::TitleText().Sized(150).Tinted(Theme::Colors::Gold).OnOneLine());
    screen.Title->SetSize({960, 220});
    screen.Title->PinTo(Anchor::Center, {0, 360});

    screen.Status = &Theme::AddText(*screen.Root, "Status", "", Theme::BodyText().Tinted(Theme::Colors::TextDim));
    screen.Status->SetSize({960, 160});
    screen.Status->PinTo(Anchor::Bottom, {0, 360});

    screen.RetryButton = &Theme::AddPrimaryButton(*screen.Root, "RetryButton", "");
    screen.RetryButton->SetSize({520, Theme::ButtonHeight});
    screen.RetryButton->PinTo(Anchor::Bottom, {0, 140});
    screen.RetryButton->SetActive(false);
    return screen;
}

}  // namespace Vexel
