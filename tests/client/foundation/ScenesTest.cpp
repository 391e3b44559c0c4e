/*
 * Runs scene changes, failure popups, the retry wait and the camera frame by frame. A change
 * clears the current scene, passes through the loading scene, builds the target and lets it in
 * once it reports itself ready. The scenes used here write their lifecycle calls into one list, so
 * the order across scenes can be compared as a whole. One change may be pending at a time, and
 * much of the code checks when a request is taken, refused or survived.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/support/FoundationTest.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// Keeps popups in order of arrival instead of drawing them. Error popups are stored whole; the
// other two kinds leave just a title, so their entries have no text or button action.
struct FakeUIRoot : Node, ISceneUIRoot {
    void ClearBeforeChangingScene(Scene&) override {}
    void AddErrorMessagePopup(ErrorMessage error) override { Errors.push_back(std::move(error)); }
    void AddCommonMessagePopup(const std::string& title, const std::string&, const std::string&,
                               std::function<void()>) override {
        Errors.push_back({.Title = title});
    }
    void AddOKCancelPopup(const std::string& title, const std::string&, const std::string&, std::function<void()>,
                          const std::string&, std::function<void()>) override {
        Errors.push_back({.Title = title});
    }

    std::vector<ErrorMessage> Errors;
};

// Writes its calls as "Stage start" or "Lobby clear" into the shared list. Tests set the two flags
// to hold the scene in a given phase; both are off at first, so it normally comes in without
// waiting.
struct NotingScene : BaseScene {
    NotingScene(SceneType type, std::vector<std::string>& calls) : BaseScene(type), Calls(calls) {}

    void Initialize(const SceneInitialDataPtr& data) override {
        BaseScene::Initialize(data);
        Note(data ? "start with data" : "start");
    }
    void OnLoadingSceneRemoved() override { Note("shown"); }
    bool IsStillSettingUp() const override { return SettingUp; }
    bool IsDrawingAhead() const override { return DrawingAhead; }
    void Clear() override {
        // Noted before the base clears, while the scene is still intact.
        Note("clear");
        BaseScene::Clear();
    }
    void Note(const std::string& what) { Calls.push_back(EnumName(GetSceneType()) + " " + what); }

    std::vector<std::string>& Calls;
    bool SettingUp = false;
    bool DrawingAhead = false;
};

struct CallList {
    std::vector<std::string> Calls;
};

// The list comes first, as the last scene is still cleared when the foundation ends.
class SceneChangerTest : public CallList, public FoundationTest {
protected:
    SceneChangerTest() {
        // Intro and Stadium are left out on purpose: a later test needs one type that is unknown
        // and one it can register with a failing builder.
        for (const SceneType type : {SceneType::Lobby, SceneType::Loading, SceneType::Stage, SceneType::Restarter}) {
            Scenes.RegisterScene(type, [this, type](Scene& scene) -> BaseScene& {
                scene.CreateNode<FakeUIRoot>(ISceneUIRoot::NodeName);
                return scene.CreateNode("@Scene").AddComponent<NotingScene>(type, Calls);
            });
        }
        // The first scene starts without a loading scene, so a full call list begins with "Lobby
        // start" and "Lobby shown".
        Scenes.Start(SceneType::Lobby);
    }

    // The loading scene counts as current too, so this may return `Loading` in the middle of a
    // change.
    SceneType Showing() const { return Scenes.GetCurrentScene()->GetSceneType(); }

    // Bound during construction, which works because the base with `EngineGlobal` is built first.
    SceneChanger& Scenes = EngineGlobal::Scenes();
};

TEST_F(SceneChangerTest, GoesThroughTheLoadingSceneAndLeavesNothingBehind) {
    AddAssets("Test/Coin sprite 💰");
    Node& pooled = Resources.InstantiateFromResource("Test/Coin");
    Resources.PutBackInstance("Test/Coin", pooled);
    // The idle node must not outlive the change; the handle shows that it is gone, and the next
    // instance is built in the new scene.
    const Handle<Node> leftBehind = pooled;
    // A pause belongs to the scene that set it, so the time scale has to be 1 again after the
    // change.
    Scenes.GetCurrentScene()->TimeScale().PauseTimeScale();

    // The type of the data does not matter here; the scene notes just whether the pointer is null.
    Scenes.ChangeTo(SceneType::Stage, std::make_shared<RestarterSceneInitialData>(), "play");
    EXPECT_THROW(Scenes.ChangeTo(SceneType::Lobby, nullptr, "again"), LogicErrorException);
    Frame.Run(0.1f);

    EXPECT_EQ(Calls, (Lines{"Lobby start", "Lobby shown", "Lobby clear", "Loading start", "Loading clear",
                            "Stage start with data", "Stage shown"}));
    EXPECT_EQ(Logger.Lines(), Lines{"Lobby 씬에서 Stage 씬으로 전환합니다. 씬 전환 이유: play"});
    EXPECT_FALSE(leftBehind);
    EXPECT_EQ(Resources.InstantiateFromResource("Test/Coin").GetScene().Name(), "Stage");
    EXPECT_EQ(Frame.Scenes().size(), 2u);
    EXPECT_EQ(GameTime::Scale(), 1);
}

// A scene that sets itself up over several frames keeps the loading screen, and refuses another change, until it is
// whole; one that only draws ahead keeps the loading screen too, but takes a change, and comes in before it is left.
TEST_F(SceneChangerTest, AChangeAskedWhileTheSceneOnlyDrawsAheadBringsItInAndGoesAhead) {
    Scenes.ChangeTo(SceneType::Stage, nullptr, "play");
    // Stops at the first frame that has the stage as current, since the flag must be set before
    // the loading screen goes. The limit of ten keeps a change that never arrives from hanging the
    // test.
    for (int frames = 0; frames < 10 && Showing() != SceneType::Stage; ++frames)
        Frame.Step();
    auto* stage = Scenes.GetCurrentScene<NotingScene>();
    ASSERT_EQ(stage->GetSceneType(), SceneType::Stage);
    stage->SettingUp = true;
    Frame.Run(0.1f);
    EXPECT_TRUE(Scenes.IsLoading());
    EXPECT_FALSE(Scenes.CanChange());
    EXPECT_THROW(Scenes.ChangeTo(SceneType::Lobby, nullptr, "too soon"), LogicErrorException);

    stage->SettingUp = false;
    stage->DrawingAhead = true;
    Frame.Run(0.1f);
    EXPECT_TRUE(Scenes.IsLoading()) << "the loading screen stays while the scene draws ahead";
    // Started but not yet shown, though nothing is being set up any more.
    EXPECT_EQ(Calls.back(), "Stage start");
    ASSERT_TRUE(Scenes.CanChange());
    Calls.clear();
    Scenes.ChangeTo(SceneType::Lobby, nullptr, "back");
    // Compared before another frame runs: `ChangeTo` itself brings the scene in, so that "shown"
    // still comes before "clear".
    EXPECT_EQ(Calls, Lines{"Stage shown"}) << "the scene comes in at once";
    EXPECT_FALSE(Scenes.CanChange());
    Frame.Run(0.1f);
    EXPECT_EQ(Calls,
              (Lines{"Stage shown", "Stage clear", "Loading start", "Loading clear", "Lobby start", "Lobby shown"}));
    EXPECT_TRUE(TakeErrors().empty());
}

// Once it is done drawing ahead, the scene comes in as any other.
TEST_F(SceneChangerTest, ASceneThatDrawsAheadComesInWhenItIsDone) {
    Scenes.ChangeTo(SceneType::Stage, nullptr, "play");
    for (int frames = 0; frames < 10 && Showing() != SceneType::Stage; ++frames)
        Frame.Step();
    auto* stage = Scenes.GetCurrentScene<NotingScene>();
    stage->DrawingAhead = true;
    Frame.Run(0.1f);
    EXPECT_TRUE(Scenes.IsLoading());
    // One frame after the flag drops is enough for the scene to come in.
    stage->DrawingAhead = false;
    Frame.Step();
    EXPECT_FALSE(Scenes.IsLoading());
    EXPECT_EQ(Calls.back(), "Stage shown");
}

TEST_F(SceneChangerTest, HoldsAStoryLoadingScreenWithoutUpdatingTheClient) {
    int updates = 0;
    EngineGlobal::Hooks().Update = [&](SceneType) { ++updates; };
    Prefs.SetInt(SceneChanger::LoadingStoryKey, 1);
    Scenes.ChangeTo(SceneType::Stage, nullptr, "story");
    // The story holds the loading scene for about a second: it is still there after 0.98 s and
    // gone one frame later. The client update ran once in all those frames.
    Frame.Run(0.98f);
    EXPECT_EQ(Showing(), SceneType::Loading);
    EXPECT_EQ(updates, 1);
    Frame.Step();
    EXPECT_EQ(Showing(), SceneType::Stage);
}

TEST_F(SceneChangerTest, CanGoOnAfterASceneThatIsUnknownOrFailsToBuild) {
    // An unknown type throws at the call, so no change becomes pending and the next request is
    // taken.
    EXPECT_THROW(Scenes.ChangeTo(SceneType::Stadium, nullptr, ""), NotImplementedException);
    // A builder that throws does so while frames run, where the error is caught and logged once.
    // The changer must then be free again, or the way back to the lobby would be refused.
    Scenes.RegisterScene(SceneType::Intro, [](Scene&) -> BaseScene& { throw DataErrorException("broken"); });
    Scenes.ChangeTo(SceneType::Intro, nullptr, "");
    Frame.Run(0.1f);
    EXPECT_EQ(TakeErrors().size(), 1u);

    Scenes.ChangeTo(SceneType::Lobby, nullptr, "");
    Frame.Run(0.1f);
    EXPECT_EQ(Showing(), SceneType::Lobby);
}

TEST_F(SceneChangerTest, ServerFailuresShowAPopupWhoseButtonRestartsOnce) {
    // The popup texts come from the localizer, which needs this data first.
    SampleData();
    EngineGlobal::HandleInternalServerError_LogAndRestart("down", "api/Game/EnterChapter/", "1.0", 7);
    EngineGlobal::HandleInvalidSessionInfo("Harvest", "1.0", 7);
    EngineGlobal::HandleAbusingUser("Harvest", "1.0", 7);
    // Of the three failures just the server error is logged as an error.
    EXPECT_EQ(TakeErrors(), Lines{"down"});

    // A copy, because the buttons start a restart that clears the scene owning the original list.
    const auto popups = Scenes.GetCurrentSceneUI<FakeUIRoot>()->Errors;
    ASSERT_EQ(popups.size(), 3u);
    // The name is the last part of the path, so "api/Game/EnterChapter/" gives "EnterChapter"
    // despite the closing slash. A bare name stays as it is.
    EXPECT_EQ(popups[0].ProtocolName, "EnterChapter");
    EXPECT_EQ(popups[1].ProtocolName, "Harvest");
    EXPECT_EQ(popups[2].Title, Localize("UI_INVALID_REQUEST") + "AB");
    for (const ErrorMessage& popup : popups) {
        EXPECT_FALSE(popup.Message.empty() || popup.OkButtonText.empty());
        // Three presses ask for the restart three times. A plain second `ChangeTo` would throw
        // while the first is pending, so the action has to tolerate repeats.
        popup.OkButtonAction();
    }
    Frame.Run(0.1f);
    EXPECT_EQ(Showing(), SceneType::Restarter);
}

TEST_F(SceneChangerTest, ARetryGoesAheadASecondAfterThePlayerAsksEvenWhilePaused) {
    std::function<void()> retry;
    // Holds the action back, so the test decides when the player presses retry.
    EngineGlobal::Hooks().CheckNetworkAndContinueRetry = [&](auto action) { retry = action; };
    // With game time stopped, the wait can end only if it counts real time.
    GameTime::SetScale(0);
    const Task<> wait = EngineGlobal::HandleNetworkErrorAndContinueRetry();
    // Time before the press does not count towards the wait: five seconds pass here, yet it still
    // needs its full second after `retry()`.
    Frame.Run(5);
    retry();
    Frame.Run(0.98f);
    EXPECT_FALSE(wait.IsCompleted());
    Frame.Step();
    EXPECT_TRUE(wait.IsCompleted());
}

class CameraControllerTest : public FoundationTest {
protected:
    CameraControllerTest() {
        // The arena reaches from -2 to 2 across and from -100 to 100 upwards.
        Cameras.SetupMainCamera(Stage, Rect::FromCenter({}, {4, 200}), Hero);
        EngineGlobal::Hooks().Update = [this](SceneType) { Cameras.Update(); };
    }

    // Declared before `Hero`, so the stage is already the running scene when the hero's node is
    // created.
    Scene& Stage = StartEmptyScene().GetScene();
    Node& Hero = Node::Create("hero");
};

TEST_F(CameraControllerTest, FollowsItsTargetAsFarAsTheArenaAllows) {
    Hero.SetPosition({2, 30});
    Frame.Step();
    // The arena is narrower than the view, so x stays at 0 although the hero stands at 2. Upwards
    // the camera has covered 12 of the 30 units after one frame.
    EXPECT_TRUE(IsNear(Cameras.GetWorldRectInCamera().Center(), {0, 12}));
    Hero.SetPosition({2, 100});
    Frame.Run(1);
    // Given time to catch up, the camera still stops at 94.5, short of the hero at 100.
    EXPECT_TRUE(IsNear(Cameras.GetWorldRectInCamera().Center(), {0, 94.5f}));
    // The camera must get through further updates without its target; a logged error would fail
    // `TearDown`.
    Hero.Destroy();
    Frame.Run(0.1f);
}

TEST_F(CameraControllerTest, EasesToANewSizeAndMeasuresMarginsByIt) {
    for (int frame = 0; frame < 80; ++frame) {
        // Asked again in each frame, which must not restart the easing: the size is about 13.5
        // after 37 frames and has settled at 16 by the end.
        Cameras.SetOrthographicSize(16);
        Frame.Step();
        if (frame == 36) {
            EXPECT_NEAR(Cameras.MainCamera().OrthographicSize, 13.5f, 0.1f);
        }
    }
    // At size 16 the view spans -9 to 9 by -16 to 16, and 120 margin units make one world unit.
    // The left edge moves in by 1 to -8, and the top by 2 to 14.
    const Rect view = Cameras.GetWorldRectInCamera(120, 0, 0, 240);
    EXPECT_TRUE(IsNear(view.Min(), {-8, -16}));
    EXPECT_TRUE(IsNear(view.Max(), {9, 14}));
}

}  // namespace
}  // namespace Vexel
