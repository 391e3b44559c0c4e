/*
 * Runs the four scenes that stand between process start and the game proper, and registers a
 * builder for each. Initialize prepares a scene, OnLoadingSceneRemoved marks the moment the player
 * can see it, and UpdateScene waits for a condition before control moves on. The splash hands over
 * to the start callback, the restarter goes back to the splash, and the intro leaves the choice to
 * its cut-scene player if it has one. One-shot flags keep the splash and the restarter from acting
 * twice.
 */
#include "client/scenes/StartUpScenes.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/scenes/StartUpScreens.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameService.h"
#include "engine/platform/Preferences.h"

namespace Vexel {
namespace {

// Null when the scene has no UI root or one of another type, so callers check it before they touch
// the label or the button.
StartUpSceneUIRoot* RootOf(const BaseScene& scene) {
    return dynamic_cast<StartUpSceneUIRoot*>(scene.UIRoot());
}

}  // namespace

void SplashScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    auto* service = ProcessWide<GameService>::TryGet();
    if (ISceneUIRoot* root = UIRoot(); service && root)
        service->CheckNetworkAndReconnect(*root);
}

void SplashScene::OnLoadingSceneRemoved() {
    BaseScene::OnLoadingSceneRemoved();
    if (auto* analytics = ProcessWide<AnalyticsClient>::TryGet())
        analytics->LogStarterSceneAppeared();
    // The clock starts here rather than in Initialize, so time spent behind the loading screen
    // does not count. UpdateScene needs the flag as well, because _shownAt is 0 until now and
    // would look long past.
    _isShown = true;
    _shownAt = GameTime::RealTime();
}

void SplashScene::UpdateScene() {
    BaseScene::UpdateScene();
    if (!_isShown || _hasStarted || GameTime::RealTime() - _shownAt < MinimumShowSeconds)
        return;
    // Set before the call, so a start that throws or spans many frames is not begun again. A
    // splash shown at 10.0 starts the game on the first frame from about 10.3 on.
    _hasStarted = true;
    _startGame(*this);
}

void SplashScene::ShowStatus(const std::string& text) {
    if (StartUpSceneUIRoot* root = RootOf(*this))
        root->Status->SetText(text);
}

void SplashScene::OfferRestart(const std::string& text, const std::string& buttonText) {
    ShowStatus(text);
    StartUpSceneUIRoot* root = RootOf(*this);
    if (!root)
        return;
    Theme::ThemedButton* button = root->RetryButton;
    button->Caption().SetText(buttonText);
    button->SetActive(true);
    button->SetOnClick([button] {
        // Disabled first, so that a second press cannot ask for another restart.
        button->SetInteractable(false);
        if (!EngineGlobal::Scenes().IsLoading())
            EngineGlobal::Scenes().ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(),
                                            "Splash 씬에서 재시작 버튼 누름");
    });
}

// The scene's builder has already read the story flag when this runs, so clearing it here affects
// only later loading screens.
void LoadingScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    if (auto* analytics = ProcessWide<AnalyticsClient>::TryGet())
        analytics->LogLoadingStart();
    // The story variant is a one-shot request.
    Preferences::Current().SetInt(SceneChanger::LoadingStoryKey, 0);
}

void LoadingScene::Clear() {
    if (auto* analytics = ProcessWide<AnalyticsClient>::TryGet())
        analytics->LogLoadingEnd();
    BaseScene::Clear();
}

void RestarterScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    _restartAt = GameTime::RealTime() + WaitSeconds;
}

void RestarterScene::UpdateScene() {
    BaseScene::UpdateScene();
    // While another change is loading, _hasRestarted stays false and the next frame tries again,
    // so the restart is put off rather than lost.
    if (_hasRestarted || GameTime::RealTime() < _restartAt || EngineGlobal::Scenes().IsLoading())
        return;
    _hasRestarted = true;
    EngineGlobal::Scenes().ChangeTo(SceneType::Splash, nullptr, "게임 재시작");
}

void IntroScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    _data = std::dynamic_pointer_cast<const IntroSceneInitialData>(initialData);
    // The cast gives null for missing data as well as for data of another type. UpdateScene relies
    // on _data being set.
    if (!_data)
        throw LogicErrorException("The Intro scene was given the wrong initial data.");
    Node* root = GetScene().FindRoot(ISceneUIRoot::NodeName);
    if (auto* player = root ? root->FindComponent<IIntroSceneUIRoot>() : nullptr)
        player->Initialize(*_data);
}

void IntroScene::OnLoadingSceneRemoved() {
    BaseScene::OnLoadingSceneRemoved();
    EngineGlobal::Sounds().PlayBGM(Music, BGMPlayRule::SkipRePlayIfSameBGM);
}

void IntroScene::UpdateScene() {
    BaseScene::UpdateScene();
    Node* root = GetScene().FindRoot(ISceneUIRoot::NodeName);
    if (auto* player = root ? root->FindComponent<IIntroSceneUIRoot>() : nullptr) {
        player->UpdateLogic();
        return;
    }
    SceneChanger& scenes = EngineGlobal::Scenes();
    if (!scenes.IsLoading() && scenes.HasScene(_data->NextSceneType))
        scenes.ChangeTo(_data->NextSceneType, _data->NextSceneInitialData, "Intro 종료");
}

void RegisterStartUpScreenPreviews(ScreenPreviews& previews) {
    previews.Register("Scenes/Splash", [](Scene& scene) {
        StartUpSceneUIRoot& root = BuildStartUpScreen(scene, SceneType::Splash, "VEXEL");
        root.Status->SetText(Localize("UI_ERROR_NETWORK"));
        root.RetryButton->Caption().SetText(Localize("UI_RETRY"));
        root.RetryButton->SetActive(true);
    });
}

void RegisterStartUpScenes(SceneChanger& scenes, SplashScene::StartGame startGame, IntroUIBuilder buildIntroUI) {
    scenes.RegisterScene(SceneType::Splash, [startGame = std::move(startGame)](Scene& scene) -> BaseScene& {
        BuildStartUpScreen(scene, SceneType::Splash, "VEXEL");
        // Copied rather than moved, because the builder runs again after a restart and must still
        // hold the callback.
        return scene.CreateNode("@Scene").AddComponent<SplashScene>(startGame);
    });
    scenes.RegisterScene(SceneType::Loading, [](Scene& scene) -> BaseScene& {
        const bool isStory = Preferences::Current().GetInt(SceneChanger::LoadingStoryKey) != 0;
        BuildStartUpScreen(scene, SceneType::Loading, isStory ? "" : "VEXEL");
        return scene.CreateNode("@Scene").AddComponent<LoadingScene>();
    });
    scenes.RegisterScene(SceneType::Restarter, [](Scene& scene) -> BaseScene& {
        BuildStartUpScreen(scene, SceneType::Restarter, "VEXEL");
        return scene.CreateNode("@Scene").AddComponent<RestarterScene>();
    });
    scenes.RegisterScene(SceneType::Intro, [buildIntroUI = std::move(buildIntroUI)](Scene& scene) -> BaseScene& {
        auto& intro = scene.CreateNode("@Scene").AddComponent<IntroScene>();
        if (buildIntroUI)
            buildIntroUI(scene);
        else
            BuildStartUpScreen(scene, SceneType::Intro, "VEXEL");
        return intro;
    });
}

}  // namespace Vexel
