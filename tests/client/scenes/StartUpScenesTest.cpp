/*
 * Checks the hand-overs between the splash, restarter and intro scenes by running frames for a set
 * time and reading which scene is current. The callback that would start the game only notes a
 * line in Calls, so a test can tell whether and how often a splash became ready.
 */
#include "client/foundation/support/FoundationTest.h"
#include "client/scenes/StartUpScenes.h"
#include "engine/ui/UIProbe.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// Stands first among the bases of the fixture, so Calls is built before FoundationTest and
// destroyed after it. The callback that writes to it therefore has a live vector even while that
// base is torn down.
struct ShownScenes {
    std::vector<std::string> Calls;
};

class StartUpScenesTest : public ShownScenes, public FoundationTest {
protected:
    StartUpScenesTest() {
        SampleData();
        RegisterStartUpScenes(Scenes, [this](SplashScene&) { Calls.push_back("start game"); });
    }

    SceneType Showing() const { return Scenes.GetCurrentScene()->GetSceneType(); }

    UISystem UI;
    SceneChanger& Scenes = EngineGlobal::Scenes();
};

TEST_F(StartUpScenesTest, SplashStartsTheGameOnceAfterItHasBeenShownLongEnough) {
    Scenes.Start(SceneType::Splash);
    Frame.Run(SplashScene::MinimumShowSeconds - 0.05f);
    EXPECT_EQ(Calls, Lines{});
    Frame.Run(1);
    EXPECT_EQ(Calls, Lines{"start game"});
}

TEST_F(StartUpScenesTest, RestarterGoesBackToTheSplashAfterItsWait) {
    Scenes.Start(SceneType::Splash);
    Scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), "test");
    Frame.Run(0.1f);
    EXPECT_EQ(Showing(), SceneType::Restarter);
    Frame.Run(RestarterScene::WaitSeconds + 0.1f);
    EXPECT_EQ(Showing(), SceneType::Splash);
    Frame.Run(1);
    EXPECT_EQ(Calls, Lines{"start game"});  // the first splash was left before it was ready
}

TEST_F(StartUpScenesTest, AFailedSplashOffersARestartThroughItsButton) {
    SplashScene& splash = static_cast<SplashScene&>(Scenes.Start(SceneType::Splash));
    splash.OfferRestart("failed", "again");
    Frame.Step();
    UIProbe::Tap("RetryButton");
    UIProbe::Tap("RetryButton");  // a second tap while the change runs does nothing
    Frame.Run(0.1f);
    EXPECT_EQ(Showing(), SceneType::Restarter);
}

TEST_F(StartUpScenesTest, IntroWithoutACutScenePlayerHandsOverOnlyToASceneThatExists) {
    Scenes.Start(SceneType::Splash);
    auto data = std::make_shared<IntroSceneInitialData>();
    data->NextSceneType = SceneType::Lobby;
    Scenes.ChangeTo(SceneType::Intro, data, "new player");
    Frame.Run(0.5f);
    EXPECT_EQ(Showing(), SceneType::Intro);
    EXPECT_EQ(Global.Sounds().CurrentBGM(), IntroScene::Music);

    // The lobby is registered while the intro is already showing. The intro has to keep looking
    // for its next scene: one that checked once at its start would stay for good.
    Scenes.RegisterScene(SceneType::Lobby, [](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Lobby);
    });
    Frame.Run(0.5f);
    EXPECT_EQ(Showing(), SceneType::Lobby);
}

}  // namespace
}  // namespace Vexel
