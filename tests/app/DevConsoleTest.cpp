/*
 * Presses the backquote key over a running stage, once in a production run of the client and once
 * in a development one. SetUp drives the game frame by frame until the stage's hero is active, so
 * the body starts from a live stage. Keys and text enter through the host as input events and are
 * handled when it steps; the body then reads the console, the time scale and the widgets. The
 * production case returns early, once the key has been shown to open and pause nothing.
 */
#include <gtest/gtest.h>

#include <thread>

#include <unistd.h>

#include "app/AnsweredFrames.h"
#include "app/App.h"
#include "client/devtools/CheatCommandConsole.h"
#include "client/devtools/CheatCommandConsoleCanvas.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/scenes/StageScene.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/World.h"
#include "engine/ui/UIProbe.h"

namespace Vexel {
namespace {

// The backquote key over a running stage, in the whole client without a window.
class DevConsoleTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Home = std::filesystem::path(testing::TempDir()) / ("dev-console-test-" + std::to_string(getpid())) /
               (GetParam() ? "dev" : "production");
        // Emptied before the client is made, since an earlier process with the same id may have
        // left saved data here.
        std::filesystem::remove_all(Home);
        Client = std::make_unique<App>(AppOptions{.Home = Home, .Headless = true, .Development = GetParam()}, &Host);
        if (GetParam()) {
            // A development run opens on its starter, which starts the game as a player would.
            ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_startGameButton") != nullptr; }, 10));
            UIProbe::Tap("_startGameButton");
        }
        ASSERT_TRUE(RunUntil([] {
            auto* scene = EngineGlobal::Scenes().GetCurrentScene<StageScene>();
            return scene && scene->CurrentStage() && scene->CurrentStage()->PC() &&
                   scene->CurrentStage()->PC()->GetNode().IsActive();
        })) << UIProbe::DumpTree();
    }
    void TearDown() override {
        Client.reset();
        // The console is reached through a static Instance(), so one left behind could be found by
        // the next parameter's run, and the production case expects none.
        CheatCommandConsole::DestroyInstance();
    }

    bool RunUntil(const std::function<bool()>& condition, float seconds = 120) {
        // Counts frames, not real time: 10 seconds are 10 * TargetFrameRate frames. The condition
        // is asked before each frame and once more after the last, so the final frame can still
        // meet it.
        for (int frame = 0; frame < seconds * FrameClock::TargetFrameRate; ++frame) {
            if (condition())
                return true;
            StepAndTakeAnswers(Host, *Client);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }
    // Down and up each get a frame of their own, so the frame that sees the key go down does not
    // also see it released.
    void Press(Key key) {
        Host.Send({.Type = InputEventType::KeyDown, .Code = key});
        Host.Step(*Client);
        Host.Send({.Type = InputEventType::KeyUp, .Code = key});
        Host.Step(*Client);
    }

    std::filesystem::path Home;
    HeadlessHost Host;
    std::unique_ptr<App> Client;
};

TEST_P(DevConsoleTest, TheBackquoteKeyOpensTheConsoleOnlyInTheDevelopmentEnvironment) {
    // The history is static, and the comparisons below want its exact lines.
    CheatCommandConsole::CheatLogs().clear();
    Press(Key::BackQuote);
    if (!GetParam()) {
        EXPECT_EQ(CheatCommandConsole::Instance(), nullptr);
        EXPECT_GT(GameTime::Scale(), 0);
        EXPECT_EQ(UIProbe::Find("@CheatCommandConsoleCanvas"), nullptr);
        return;
    }
    ASSERT_NE(CheatCommandConsole::Instance(), nullptr);
    EXPECT_TRUE(CheatCommandConsole::Instance()->IsShown());
    // Opening the console stops game time, but frames still run, so the text and Enter below are
    // handled at scale 0.
    EXPECT_EQ(GameTime::Scale(), 0);
    EXPECT_NE(UIProbe::Find("@CheatCommandConsoleCanvas"), nullptr);
    Host.Send({.Type = InputEventType::TextInput, .Text = "fly"});
    Host.Step(*Client);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_cheatInputField")), "fly");
    Press(Key::Enter);
    EXPECT_EQ(CheatCommandConsole::CheatLogs(), (std::vector<std::string>{"fly", "Command not found."}));
    // A picture of the console drawn meanwhile shows its own lines and leaves the history alone.
    const auto& previews = ScreenPreviews::Current().All();
    const auto preview =
        std::ranges::find(previews, std::string(CheatCommandConsoleCanvas::TEMPLATE_PATH), &ScreenPreview::Name);
    ASSERT_NE(preview, previews.end());
    Scene& pictured = World::Current().CreateScene(preview->Name);
    preview->Build(pictured);
    auto* canvas =
        dynamic_cast<CheatCommandConsoleCanvas*>(pictured.FindRoot("@UIRoot")->FindChild("CheatCommandConsoleCanvas"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->_cheatLogText->Text().find("damagemonster 30"), std::string::npos);
    World::Current().UnloadScene(pictured);
    EXPECT_EQ(CheatCommandConsole::CheatLogs(), (std::vector<std::string>{"fly", "Command not found."}));
    // The field has the keyboard: the key comes as typed text too.
    Host.Send({.Type = InputEventType::KeyDown, .Code = Key::BackQuote});
    // Sent in the same step as the key down: the backquote must close the console even while its
    // field takes typing.
    Host.Send({.Type = InputEventType::TextInput, .Text = "`"});
    Host.Step(*Client);
    Host.Step(*Client);
    EXPECT_FALSE(CheatCommandConsole::Instance()->IsShown());
    EXPECT_GT(GameTime::Scale(), 0);

    // Forgetting the session restarts the game, and the console goes with its scene.
    Press(Key::BackQuote);
    Host.Send({.Type = InputEventType::TextInput, .Text = "clearsession"});
    Host.Step(*Client);
    Press(Key::Enter);
    // The restart takes several frames, so both ends are waited for, each with its own 10 seconds.
    EXPECT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<StageScene>() == nullptr; }, 10));
    EXPECT_TRUE(RunUntil([] { return CheatCommandConsole::Instance() == nullptr; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Environments, DevConsoleTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Development" : "Production"; });

}  // namespace
}  // namespace Vexel
