// The game in a real window, steered by a real mouse. It needs a display and xdotool, as under
// `xvfb-run -s "-screen 0 1280x1024x24" app_tests --gtest_filter='WindowHost.*'`.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <unistd.h>

#include "app/App.h"
#include "client/foundation/EngineGlobal.h"
#include "client/scenes/StageScene.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "engine/platform/DesktopHand.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

// Passes every frame to the game and notes, on the game's own thread, what the hand outside needs to see.
class WatchedApp final : public IHostedApp {
public:
    explicit WatchedApp(App& app) : _app(app) {}

    // The game steps first, so the values noted belong to the frame just finished. Stage and hero
    // are touched only here, on the thread that runs the host; the other thread reads nothing but
    // the atomics below.
    void Step(float realSeconds, const std::vector<InputEvent>& input) override {
        _app.Step(realSeconds, input);
        const Stage* stage = Stage::Current();
        const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
        const auto* scene = EngineGlobal::Scenes().GetCurrentScene<StageScene>();
        HeroIn = hero && hero->GetEntryStatus() == EntryStatus::Entered && scene;
        // Without a hero in the stage, HeroY and Push keep their last values, so a reader should
        // look at HeroIn first.
        if (!HeroIn)
            return;
        HeroY = hero->Pos().Y;
        // Keeps the strongest push seen, since the thumb is released before the test looks.
        // Loading and storing separately loses nothing, because this thread is the only writer.
        Push = std::max(Push.load(), scene->UIRootOfStage().JoystickDirection().Magnitude());
    }
    void Draw(DrawList& list) override {
        _app.Draw(list);
        Width = list.Output().OutputWidth;
        Height = list.Output().OutputHeight;
    }
    bool WantsToQuit() const override { return Quit || _app.WantsToQuit(); }

    std::atomic<bool> Quit = false, HeroIn = false;
    std::atomic<float> HeroY = 0, Push = 0;
    std::atomic<int> Width = 0, Height = 0;

private:
    App& _app;
};

TEST(WindowHost, AMouseDragOnTheStageSteersTheHero) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    const std::filesystem::path home =
        std::filesystem::path(testing::TempDir()) / ("window-drag-" + std::to_string(getpid()));
    // The process id keeps simultaneous runs apart; an earlier process may have had the same id,
    // so its leftovers go first and the app starts as a new player.
    std::filesystem::remove_all(home);
    WindowHost host({.Title = "Vexel drag check", .Width = 540, .Height = 960});
    App app({.Home = home}, &host);
    WatchedApp watched(app);
    float before = 0, after = 0;
    bool entered = false;
    // Run holds the main thread until WantsToQuit, so the mouse is moved from a second one.
    std::thread player([&] {
        const DesktopHand hand = DesktopHand::FindWindow("Vexel drag check", [&watched] {
            return Vec2(static_cast<float>(watched.Width), static_cast<float>(watched.Height));
        });
        // A new player starts in the tutorial's run.
        for (int wait = 0; wait < 600 && !watched.HeroIn; ++wait)
            DesktopHand::Pause(0.05f);
        // A plain bool, like before and after, is enough: the main thread reads them only after
        // the join.
        entered = watched.HeroIn;
        DesktopHand::Pause(1);
        before = watched.HeroY;
        hand.Drag({0, -500}, {0, -250}, 8, 1);
        DesktopHand::Pause(0.2f);
        after = watched.HeroY;
        if (IsKeepingPictures())
            KeepPicture(hand.Screenshot(home / "stage.png"), "window-stage");
        // Set even when the hero never entered, or Run would not return and the assertion on
        // entered would not be reached.
        watched.Quit = true;
    });
    host.Run(watched);
    player.join();
    app.Quit();

    ASSERT_TRUE(entered);
    EXPECT_GT(watched.Push, 0.9f) << "the thumb went to the joystick's rim";
    EXPECT_GT(after - before, 1) << "the hero walked up the arena";
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace Vexel
