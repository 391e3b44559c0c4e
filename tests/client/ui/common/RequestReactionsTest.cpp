#include <optional>

#include "base/Clock.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/support/UITesting.h"
#include "network/api/Http.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// No request is sent here; the client only has to stand, for the account and version the error popup shows.
struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class RequestReactionsTest : public UITest {
protected:
    RequestReactionsTest() {
        SampleData();
        Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock});
        Client.CS().SetSessionInfo(1234, "GV_a", "token");
    }

    std::string Shown(std::string_view path) { return UIProbe::TextOf(UIProbe::Get(path)); }

    ManualClock Clock{DateTime{2026, 3, 4, 9, 0, 0}};
    Offline Network;
    GameClient Client;
};

// The screen's own message comes first; only its button logs the code and opens the error popup that restarts.
TEST_F(RequestReactionsTest, ARestartMessageLogsTheCodeOnlyOnceItsButtonIsPressed) {
    ShowRestartMessage("Failed to Select Character", "Wrong Request. Restart the Game", "OK", "SelectHeroRequest",
                       "NotOwnedHero");
    StepSeconds(0.3f);
    EXPECT_EQ(Shown("_titleText"), "Failed to Select Character");
    EXPECT_EQ(Logger.Errors(), Lines{});

    UIProbe::Tap("_centerButton");
    StepSeconds(0.3f);
    EXPECT_EQ(Logger.Errors(), Lines{"NotOwnedHero"});
    EXPECT_EQ(Shown("_protocolText"), "SelectHeroRequest");
    Logger.Clear();
}

// A code's name, where one is given, is the reason logged; the request's name stays the protocol shown.
TEST_F(RequestReactionsTest, ASystemErrorLogsTheCodeWhereOneIsGivenElseTheRequest) {
    const struct {
        std::optional<std::string> Code;
        std::string Logged;
    } cases[] = {{std::nullopt, "BuyDailyShopProductRequest"}, {"InsufficientGold", "InsufficientGold"}};
    for (const auto& c : cases) {
        if (c.Code)
            ReactToSystemError("BuyDailyShopProductRequest", *c.Code);
        else
            ReactToSystemError("BuyDailyShopProductRequest");
        StepSeconds(0.3f);
        EXPECT_EQ(Logger.Errors(), Lines{c.Logged});
        EXPECT_EQ(Shown("_protocolText"), "BuyDailyShopProductRequest");
        Logger.Clear();
        for (BasePopup* popup : Root->Popups())
            Root->CloseAndDestroyPopup(*popup, nullptr, true);
        StepSeconds(0.3f);
    }
}

}  // namespace
}  // namespace Vexel
