#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/AnsweredFrames.h"
#include "app/App.h"
#include "client/foundation/display/LocalizedText.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/framework/UIServices.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/UIProbe.h"
#include "server/game/GameServer.h"
#include "server/game/HttpGameServer.h"
#include "shared/sheet_data/SheetDataServiceInfoList.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {
namespace {

// The whole client without a window, as a player would start it, on a home folder of the test's own: another run of
// these tests at the same time, from this checkout or another, has folders of its own.
class AppTest : public testing::Test {
protected:
    std::filesystem::path Home(const std::string& name) const {
        return std::filesystem::path(testing::TempDir()) / ("app-test-" + std::to_string(getpid())) /
               testing::UnitTest::GetInstance()->current_test_info()->name() / name;
    }

    void SetUp() override { std::filesystem::remove_all(Home("")); }

    App& Launch(AppOptions options) {
        Client.reset();
        options.Headless = true;
        Client = std::make_unique<App>(options, &Host);
        return *Client;
    }

    // Frames of the game's clock, each followed by the server's answers; real time passes too.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 90) {
        for (int frame = 0; frame < seconds * FrameClock::TargetFrameRate; ++frame) {
            if (condition())
                return true;
            StepAndTakeAnswers(Host, *Client);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }

    static bool Shows(std::string_view name) { return UIProbe::Find(name) != nullptr; }
    static std::int64_t AccountId() { return GameClient::Instance().CS().CachedAccountId(); }

    void TearDown() override {
        if (Client) {
            EXPECT_EQ(Client->ErrorCount(), ExpectedErrors);
        }
        Client.reset();
    }

    HeadlessHost Host;
    std::unique_ptr<App> Client;
    int ExpectedErrors = 0;
};

TEST_F(AppTest, AFirstLaunchPlaysTheIntroAndALaterOneKeepsTheAccount) {
    Launch({.Home = Home("player")});
    ASSERT_TRUE(RunUntil([] { return Shows("_introGroup"); })) << UIProbe::DumpTree();
    const std::int64_t first = AccountId();
    EXPECT_GT(first, 0);

    Launch({.Home = Home("player")});
    ASSERT_TRUE(RunUntil([] { return Shows("_introGroup"); })) << UIProbe::DumpTree();
    EXPECT_EQ(AccountId(), first);
    EXPECT_EQ(GameService::Instance().AccountKey(), std::to_string(first));
}

TEST_F(AppTest, TheStartUpAlsoStartsTheLateAnalyticsAndTheNotificationChannel) {
    Launch({.Home = Home("player")});
    ASSERT_TRUE(RunUntil([] { return Shows("_introGroup"); })) << UIProbe::DumpTree();
    Client.reset();  // writes out the log
    std::ifstream file(Home("player") / "Logs" / "vexel.log");
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const char* line : {"Done Initialize Async Analytics Services. Environment [",
                             "Request Notification Permission", "Notification Request Permission result: Granted"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

// The stand-ins of the device tell what they were asked at Debug: a haptic pulse on every hit would fill the log.
TEST_F(AppTest, TheLogFileLeavesOutTheStandInsUnlessVerbose) {
    for (const bool verbose : {false, true}) {
        const std::filesystem::path home = Home(verbose ? "verbose" : "quiet");
        Launch({.Home = home, .Verbose = verbose});
        ASSERT_TRUE(RunUntil([] { return Shows("_introGroup"); })) << UIProbe::DumpTree();
        IPlatform::Current().Device().PlayLightImpactHaptic();
        Client.reset();
        std::ifstream file(home / "Logs" / "vexel.log");
        const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("Request Notification Permission"), std::string::npos);
        for (const char* line : {"Haptic: light impact", "Notification channel: ", "] [debug] "})
            EXPECT_EQ(log.find(line) != std::string::npos, verbose) << line << (verbose ? " missing" : " logged");
    }
}

TEST_F(AppTest, AChangedLanguageSurvivesARestart) {
    Launch({.Home = Home("player"), .Language = "Korean"});
    ASSERT_TRUE(RunUntil([] { return Shows("Title"); }));
    Launch({.Home = Home("player")});
    ASSERT_TRUE(RunUntil([] { return Shows("Title"); }));
    EXPECT_EQ(Localizer::Instance().CurrentLanguage(), LanguageType::Korean);
    EXPECT_EQ(LocalizedText::GetCurrentLanguageSetting(), LanguageType::Korean);
}

// Sheet data updated since the start is on the device with its own list; a language chosen afterwards rebuilds from
// that list, and so reports the version the device holds rather than the one the process started with.
TEST_F(AppTest, ALanguageChosenAfterASheetDataUpdateKeepsTheUpdatedVersion) {
    Launch({.Home = Home("player")});
    ASSERT_TRUE(RunUntil([] { return Shows("_introGroup"); })) << UIProbe::DumpTree();
    const std::filesystem::path listFile = Home("player") / "SheetData" / SheetDataServiceInfoList::FILE_NAME;
    std::ifstream in(listFile);
    SheetDataServiceInfoList list = SheetDataServiceInfoList::Parse(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    in.close();
    ASSERT_EQ(Shared::StaticDataRepository::Instance().VersionNumber(), list.VersionNumber);
    ++list.VersionNumber;
    std::ofstream(listFile) << list.ToJsonText();

    UIServices::Current().ReinitializeForLanguage(LanguageType::Korean);
    EXPECT_EQ(Shared::StaticDataRepository::Instance().VersionNumber(), list.VersionNumber);
    EXPECT_EQ(Localizer::Instance().CurrentLanguage(), LanguageType::Korean);
}

// Keeps a loopback port for the test while no server listens on it: bound, never listening, so a connection is
// refused, nothing else on the machine is given the port, and a server that reuses addresses may listen on it again.
class HeldPort {
public:
    HeldPort() {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback port to hold");
        _port = ntohs(address.sin_port);
    }
    HeldPort(const HeldPort&) = delete;
    ~HeldPort() { close(_socket); }

    int Port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

class SharedServerTest : public AppTest {
protected:
    std::string Address() const { return Address(Http->Port()); }
    static std::string Address(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    SystemClock Clock;
    Server::GameServer Game{{.Clock = &Clock, .SecretRounds = 10}};
    // Held for the whole test, so that the server can go down and come back on it.
    HeldPort Held;
    std::unique_ptr<Server::HttpGameServer> Http =
        std::make_unique<Server::HttpGameServer>(Game, "127.0.0.1", Held.Port());
};

TEST_F(SharedServerTest, WithTheServerDownTheStartWaitsForThePlayerAndGoesOnWhenItIsBack) {
    const int port = Held.Port();
    Http.reset();
    Launch({.Server = Address(port), .Home = Home("player")});
    // The maintenance check retries on its own for a while, then offers a restart.
    ASSERT_TRUE(RunUntil([] { return Shows("ErrorMessagePopup"); }, 120)) << UIProbe::DumpTree();

    ExpectedErrors = Client->ErrorCount();
    EXPECT_GE(ExpectedErrors, 1);

    Http = std::make_unique<Server::HttpGameServer>(Game, "127.0.0.1", port);
    UIProbe::Tap("ErrorMessagePopup/_centerButton");
    ASSERT_TRUE(RunUntil([] { return Shows("_introGroup"); })) << UIProbe::DumpTree();
}

}  // namespace
}  // namespace Vexel
