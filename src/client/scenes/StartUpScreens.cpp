#include "client/scenes/StartUpScreens.h"

#include "client/foundation/scenes/ISceneUIRoot.h"

namespace Vexel {
namespace {

const Shape Backdrop{.Top = Color::FromHex(0x1b2a5c), .Bottom = Color::FromHex(0x0b0f24)};
const Shape RetryShape{.Top = Color::FromHex(0xffb340),
                       .Bottom = Color::FromHex(0xf07818),
                       .Radius = 36,
                       .Lip = Color::FromHex(0x9a4408),
                       .LipHeight = 10,
                       .Gloss = 0.25f};

}  // namespace

StartUpScreen BuildStartUpScreen(Scene& scene, std::string_view title) {
    StartUpScreen screen;
    screen.Root = &scene.CreateNode<Canvas>(ISceneUIRoot::NodeName);
    auto& backdrop = screen.Root->AddChild<Image>("Backdrop", Backdrop);
    backdrop.StretchOverParent();

    const TextStyle titleStyle{.Size = 150,
                               .Tint = Color::FromHex(0xffd25a),
                               .Outline = {.Tint = Color::FromHex(0x3a1a00), .Width = 8, .Drop = 6}};
    screen.Title = &screen.Root->AddChild<Label>("Title", std::string(title), titleStyle.OnOneLine());
    screen.Title->SetSize({960, 220});
    screen.Title->PinTo(Anchor::Center, {0, 360});

    screen.Status =
        &screen.Root->AddChild<Label>("Status", "", TextStyle{.Size = 44, .Tint = Color::FromHex(0xc9d4ff)});
    screen.Status->SetSize({960, 160});
    screen.Status->PinTo(Anchor::Bottom, {0, 360});

    screen.RetryButton = &screen.Root->AddChild<Button>("RetryButton");
    screen.RetryButton->SetShape(RetryShape);
    screen.RetryButton->SetSize({520, 150});
    screen.RetryButton->PinTo(Anchor::Bottom, {0, 140});
    auto& retryText = screen.RetryButton->AddChild<Label>("Text", "", TextStyle{.Size = 54}.OnOneLine());
    retryText.StretchOverParent({24, 12, 24, 22});
    screen.RetryButton->SetActive(false);
    return screen;
}

}  // namespace Vexel
