// The splash scene signing in against a game server that answers what the test writes, with the start-up services and
// the game client as the app sets them up, and the scenes of the start-up registered.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "client/scenes/SplashStart.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"

namespace Vexel {

// A game server that answers each path with what the test wrote for it, and remembers what it was sent.
struct ScriptedServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        Received.push_back({url, request.Body});
        for (const auto& [path, body] : Answers)
            if (url.find(path) != std::string::npos)
                co_return HttpResponse{.Body = body};
        throw HttpRequestException("offline: " + url);
    }

    std::map<std::string, std::string> Answers;
    std::vector<std::pair<std::string, std::string>> Received;
};

class SignInFixture : public UITest {
protected:
    static constexpr const char* LocalServer = "http://127.0.0.1/local/";

    SignInFixture() {
        SampleData();
        std::filesystem::remove_all(SheetDataFolder);
        std::filesystem::create_directories(SheetDataFolder);
        Settings.LocalServerAddress = LocalServer;
        Settings.LiveDefaultServerAddress = Settings.LiveLegacyServerAddress = "https://live.test/";
        Settings.DevServerAddress = Settings.ReviewFallbackServerAddress = "https://review.test/";
        Service.UseServerForThisRun(Uri(Settings.LocalServerAddress));
        Service.OpenAccountLogin = [this] { Told.push_back("account login"); };
        Client.Initialize(
            {.ServerAddress = Uri(Settings.LocalServerAddress),
             .ApplicationVersion = "1",
             .Logger = &Logger,
             .Transport = &Server,
             .Clock = &Clock,
             .Delay = [](TimeSpan wait) { return EngineGlobal::WaitUnscaled(static_cast<float>(wait.TotalSeconds())); },
             .SheetDataFolder = SheetDataFolder});
        EngineGlobal::Hooks().Update = [this](SceneType sceneType) {
            Service.AskAgainRetriesLeftByTheirScene();
            Client.Update(sceneType);
        };
        EngineGlobal::Hooks().CheckNetworkAndContinueRetry = [this](std::function<void()> retry) {
            Service.ContinueRetryOnCurrentScene(std::move(retry));
        };
        Service.Initialize();
        RegisterStartUpScenes(EngineGlobal::Scenes(), StartGameFromSplash);
        Server.Answers["maintenance/"] = ToJsonText(NoticeInformation{});
    }

    void Play(float seconds) {
        for (float passed = 0; passed < seconds; passed += FrameClock::TargetDelta)
            Step();
    }
    void StartSplash() {
        EngineGlobal::Scenes().ChangeTo(SceneType::Splash, nullptr, "test");
        Play(1);
    }
    SceneType Showing() const { return EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(); }
    // The paths on the server inside the program, and the whole address of anything sent elsewhere.
    std::vector<std::string> SentPaths() const {
        std::vector<std::string> paths;
        for (const auto& [url, body] : Server.Received)
            paths.push_back(url.starts_with(LocalServer) ? url.substr(std::string_view(LocalServer).size()) : url);
        return paths;
    }

    // The API client logs each failed attempt of a request that it will try again.
    void ExpectOnlyRetries() {
        for (const std::string& error : TakeErrors())
            EXPECT_NE(error.find("Request might be retried"), std::string::npos) << error;
    }

    const std::filesystem::path SheetDataFolder = std::filesystem::path(testing::TempDir()) / "sign-in-sheets";
    ClientSettings Settings;
    DeviceKey Key;
    Random Draw{1};
    // What the start-up told the services outside the scenes: the analytics' account and the account login.
    std::vector<std::string> Told;
    GameService Service{
        {.Settings = &Settings, .Key = &Key, .Draw = &Draw, .OnAccountIdChanged = [this](std::int64_t id) {
             Told.push_back("analytics account " + std::to_string(id));
         }}};
    SystemClock Clock;
    ScriptedServer Server;
    GameClient Client;
};

}  // namespace Vexel
