// The main page's look for a maintenance that began while the player stayed in the lobby.
#include "base/Clock.h"
#include "client/foundation/EngineGlobal.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shell/MainLobbyPage.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/protocols/ServiceDocuments.h"

namespace Vexel {
namespace {

using namespace Shared;

// Serves the maintenance notice and counts its reads; anything else finds the network down.
struct NoticeServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("maintenance/") == std::string::npos)
            throw HttpRequestException("offline");
        ++Reads;
        if (Down)
            throw HttpRequestException("offline");
        co_return HttpResponse{.Body = ToJsonText(Notice)};
    }
    NoticeInformation Notice;
    bool Down = false;
    int Reads = 0;
};

class MaintenanceCheckTest : public LobbyFixture {
protected:
    MaintenanceCheckTest() {
        RegisterShopFeature(Features, Resources);
        Services.Clock = &Clock;
        EngineGlobal::Scenes().RegisterScene(SceneType::Restarter, [](Scene& scene) -> BaseScene& {
            return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Restarter);
        });
    }

    // The lobby stands before the account is signed in, so that only the returns to the main page ask.
    void OpenSignedIn() {
        UserGameData data = Player(3);
        data.Id = 31;
        AddMainHero(data);
        Root->SetName("@TestUIRoot");
        OpenLobby(data).SetName(ISceneUIRoot::NodeName);
        while (Lobby->CheckAndOpenContentUnlockPopup()) {
        }
        // The waits between tries pass with the frames.
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock, .Delay = [](TimeSpan wait) {
                               return EngineGlobal::WaitUnscaled(static_cast<float>(wait.TotalSeconds()));
                           }});
        Client.CS().SetSessionInfo(31, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
    }

    // Leaves the main page for a moment and comes back to it.
    void ReturnToTheMainPage() {
        ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ShopPage));
        Lobby->ChangeToMainLobbyPage();
        AnswerRequests(Client);
    }

    NoticeServer Server;
    ManualClock Clock{DateTime(2026, 12, 29, 10, 0, 0)};
    GameClient Client;
};

TEST_F(MaintenanceCheckTest, TheMainPageAsksAtMostOnceInNinetySeconds) {
    OpenSignedIn();
    ReturnToTheMainPage();
    EXPECT_EQ(Server.Reads, 1);
    Clock.Set(Clock.UtcNow() + TimeSpan::FromSeconds(89));
    ReturnToTheMainPage();
    EXPECT_EQ(Server.Reads, 1) << "within 90 s of the last look";
    Clock.Set(Clock.UtcNow() + TimeSpan::FromSeconds(1));
    ReturnToTheMainPage();
    EXPECT_EQ(Server.Reads, 2);
    EXPECT_FALSE(UIProbe::Find("NoticePopup")) << "in service the page shows nothing";
}

TEST_F(MaintenanceCheckTest, AMaintenanceShowsItsNoticeAndItsCloseRestarts) {
    Server.Notice = {.Id = 7, .Title = "Down for repairs"};
    OpenSignedIn();
    ReturnToTheMainPage();
    StepSeconds(0.5f);
    ASSERT_TRUE(UIProbe::Find("NoticePopup")) << UIProbe::DumpTree();
    EXPECT_NE(UIProbe::DumpTree().find("Down for repairs"), std::string::npos);
    EXPECT_NE(EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(), SceneType::Restarter);
    UIProbe::Tap("NoticePopup/_okButton");
    StepSeconds(1);
    EXPECT_EQ(EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(), SceneType::Restarter);
}

TEST_F(MaintenanceCheckTest, AFailedLookIsLoggedAndThePlayerGoesOn) {
    Server.Down = true;
    OpenSignedIn();
    ReturnToTheMainPage();
    // Every read fails and is tried again, after a wait that doubles, until the tries run out.
    for (int second = 0; second < 120; ++second) {
        StepSeconds(1);
        Client.Update(SceneType::Lobby);
    }
    EXPECT_EQ(Server.Reads, CSClient::MaintenanceRetryCount);
    const Lines errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.back().starts_with("점검 팝업을 가져오는데 오류가 발생. 무시하고 진행합니다. ["))
        << errors.back();
    EXPECT_NE(errors.back().find("[31]"), std::string::npos) << errors.back();
    EXPECT_FALSE(UIProbe::Find("NoticePopup"));
}

}  // namespace
}  // namespace Vexel
