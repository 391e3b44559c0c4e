// The scenes that open the game and start it over: splash, loading, restarter and the intro around its cut-scene.
#pragma once

#include <functional>

#include "client/foundation/ScreenPreviews.h"
#include "client/foundation/scenes/SceneChanger.h"
#include "engine/ui/Label.h"

namespace Vexel {

// Shows the title while the start-up services log the player in; they choose the next scene.
class SplashScene final : public BaseScene {
public:
    static constexpr float MinimumShowSeconds = 0.3f;
    static constexpr int TrackingRequestRounds = 10;
    static constexpr float TrackingRequestInterval = 0.9f;

    // Runs once, when the splash has been up long enough.
    using StartGame = std::function<void(SplashScene&)>;

    explicit SplashScene(StartGame startGame) : BaseScene(SceneType::Splash), _startGame(std::move(startGame)) {}

    // Checks the network first, when the start-up services run.
    void Initialize(const SceneInitialDataPtr& initialData) override;
    void OnLoadingSceneRemoved() override;
    // Tells the player what is happening, such as "connecting".
    void ShowStatus(const std::string& text);
    // A step failed for good: the button starts the game over.
    void OfferRestart(const std::string& text, const std::string& buttonText);

protected:
    void UpdateScene() override;

private:
    StartGame _startGame;
    float _shownAt = 0;
    bool _isShown = false;
    bool _hasStarted = false;
};

class LoadingScene final : public BaseScene {
public:
    LoadingScene() : BaseScene(SceneType::Loading) {}
    // Analytics hear when each loading screen comes and goes.
    void Initialize(const SceneInitialDataPtr& initialData) override;
    void Clear() override;
};

// Waits a moment, then loads the splash scene again in the same process.
class RestarterScene final : public BaseScene {
public:
    static constexpr float WaitSeconds = 0.3f;

    RestarterScene() : BaseScene(SceneType::Restarter) {}
    void Initialize(const SceneInitialDataPtr& initialData) override;

protected:
    void UpdateScene() override;

private:
    float _restartAt = 0;
    bool _hasRestarted = false;
};

// Plays the intro's music and drives its cut-scene, which changes to the next scene when it ends. Without a
// cut-scene player in the build it hands over at once; it stays when the next scene is missing too.
class IntroScene final : public BaseScene {
public:
    static constexpr const char* Music = "Sounds/BGMs/BGM_MainLobby_SFX";

    IntroScene() : BaseScene(SceneType::Intro) {}

    void Initialize(const SceneInitialDataPtr& initialData) override;
    void OnLoadingSceneRemoved() override;

protected:
    void UpdateScene() override;

private:
    std::shared_ptr<const IntroSceneInitialData> _data;
};

// Fills the intro scene's UI root, which is an `IIntroSceneUIRoot`.
using IntroUIBuilder = std::function<void(Scene&)>;

// Registers the four scenes above. The splash scene calls `startGame` when it is ready; without `buildIntroUI` the
// intro has no cut-scene.
void RegisterStartUpScreenPreviews(ScreenPreviews& previews);

void RegisterStartUpScenes(SceneChanger& scenes, SplashScene::StartGame startGame, IntroUIBuilder buildIntroUI = {});

}  // namespace Vexel
