/*
 * Builds a menu of four buttons and connects each to a scene change or to the account popup. The
 * registered factory creates the scene component, whose Initialize first builds the screen and
 * then attaches the handlers through the button pointers left on the root. Scene changes all pass
 * through one guarded method, except after a login, when GameService picks the next scene from the
 * player's data.
 */
#include "client/scenes/DevelopmentStarterScene.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

namespace {

// All four button pointers on the root must be set before it is returned, as Initialize uses them
// unchecked.
DevelopmentStarterSceneUIRoot& BuildStarterScreen(Scene& scene) {
    using namespace Theme;
    auto& root = scene.CreateNode<DevelopmentStarterSceneUIRoot>(ISceneUIRoot::NodeName);
    root.InitializeBase(SceneType::DevelopmentStarter);
    AddBackdrop(root, "Backdrop");
    Label& title = AddTitle(root, "Title", "VEXEL");
    title.SetStyle(TitleText().Sized(150).Tinted(Colors::Gold).OnOneLine());
    title.SetSize({960, 220});
    title.PinTo(Anchor::Center, {0, 560});
    Label& caption = AddText(root, "_developmentCaption", "Development", BodyText().Tinted(Colors::TextDim));
    caption.SetSize({960, 90});
    caption.PinTo(Anchor::Center, {0, 400});

    Widget& menu = root.AddChild<Widget>("_menu");
    menu.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 32, .Horizontal = Align::Stretch});
    // The height of 0 is a placeholder: the hug mode set next takes the height from the buttons
    // and the three gaps of 32 between them.
    menu.SetSize({720, 0});
    menu.SetHeightMode(Sizing::Hug);
    menu.PinTo(Anchor::Center, {0, -120});
    root.StartGameButton = &ScreenKit::PrimaryButton(menu, "_startGameButton", "Start game");
    root.AccountButton = &ScreenKit::SecondaryButton(menu, "_accountButton", "Log in to an account");
    root.DPSViewerButton = &ScreenKit::SecondaryButton(menu, "_dpsViewerButton", "Damage viewer");
    root.CharacterViewerButton = &ScreenKit::SecondaryButton(menu, "_characterViewerButton", "Character viewer");
    return root;
}

}  // namespace

// A request made while the popup is open is logged and its callback dropped. Nothing here resets
// the handle, so opening the popup again relies on the handle turning false once the closed popup
// is destroyed.
void DevelopmentStarterSceneUIRoot::AddAccountManagementPopup(std::function<void()> onLoginCompleted) {
    if (_accountManagementPopup) {
        Log::I().Error("AccountManagePopup이 이미 열려있습니다. AddAccountManagementPopup요청을 무시합니다.");
        return;
    }
    auto& popup = CreateAndAddPopup<AccountManagementPopup>(AccountManagementPopup::TEMPLATE_PATH, true);
    _accountManagementPopup = popup;
    // `popup` is itself a reference, so the capture refers to the popup object and not to a local
    // of this function, and still holds when the popup closes later.
    popup.Initialize(std::move(onLoginCompleted), [this, &popup](bool skipAnimation) {
        CloseAndDestroyPopup(
            popup, [] {}, skipAnimation);
    });
}

void DevelopmentStarterScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    _root = &BuildStarterScreen(GetScene());
    _root->StartGameButton->onClick().Add(*_root,
                                          [this] { ChangeTo(SceneType::Splash, "개발 시작 화면에서 게임 시작"); });
    _root->AccountButton->onClick().Add(*_root, [this] { OpenAccountScreen(); });
    _root->DPSViewerButton->onClick().Add(*_root, [this] { ChangeTo(SceneType::DPSViewer, "DPS 뷰어 열기"); });
    _root->CharacterViewerButton->onClick().Add(*_root,
                                                [this] { ChangeTo(SceneType::CharacterViewer, "캐릭터 뷰어 열기"); });
}

void DevelopmentStarterScene::OnLoadingSceneRemoved() {
    BaseScene::OnLoadingSceneRemoved();
    // The analytics client may be absent, in which case nothing is logged.
    if (auto* analytics = ProcessWide<AnalyticsClient>::TryGet())
        analytics->LogStarterSceneAppeared();
}

void DevelopmentStarterScene::OpenAccountScreen() {
    // The stored login is cleared at the press, before the popup opens, so closing the popup
    // without logging in does not bring it back.
    GameService::Instance().ClearAuthenticationData(GameClient::Instance().CS().BaseAddress());
    _root->AddAccountManagementPopup([] {
        // The client is asked again when the login completes, so that the data is that of the
        // account just logged in. Without player data the scene stays where it is.
        const CSClient& cs = GameClient::Instance().CS();
        if (const Shared::UserGameData* data = cs.UserGameData())
            GameService::Instance().ChangeToNextScene(*data, cs.UserSkillDeck());
    });
}

// A press during a running load, or for a scene that was never registered, is dropped silently.
// The null argument means that the next scene gets no initial data.
void DevelopmentStarterScene::ChangeTo(SceneType sceneType, std::string_view reason) {
    SceneChanger& scenes = EngineGlobal::Scenes();
    if (!scenes.IsLoading() && scenes.HasScene(sceneType))
        scenes.ChangeTo(sceneType, nullptr, reason);
}

void RegisterDevelopmentStarterScene(SceneChanger& scenes) {
    // The return type has to be spelled out: a deduced one would drop the reference and return the
    // component by value.
    scenes.RegisterScene(SceneType::DevelopmentStarter, [](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<DevelopmentStarterScene>();
    });
}

}  // namespace Vexel
