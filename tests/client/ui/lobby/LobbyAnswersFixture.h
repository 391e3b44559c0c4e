// Lobby screens whose requests the server refuses: one operation is answered with a chosen body, the lobby stands as
// the scene's screen, and the client signs in once the lobby stands, so that only what the screens send is tried.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"

namespace Vexel {

// Answers the one operation with the given body; anything else finds the network down.
struct OneAnswer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find(Operation) == std::string::npos)
            throw HttpRequestException("offline");
        ++Sent;
        LastRequestBody = request.Body;
        co_return HttpResponse{.Body = Body};
    }
    std::string Operation, Body, LastRequestBody;
    int Sent = 0;
};

class LobbyAnswersFixture : public LobbyFixture {
protected:
    explicit LobbyAnswersFixture(DateTime now) : Clock(now) { Services.Clock = &Clock; }

    // The lobby is the scene's screen, as the popups that find it through the scene ask, with every content
    // opening already announced.
    LobbySceneUIRoot& OpenLobbyAsTheScene(const Shared::UserGameData& data) {
        Root->SetName("@TestUIRoot");
        OpenLobby(data).SetName(ISceneUIRoot::NodeName);
        while (Lobby->CheckAndOpenContentUnlockPopup()) {
        }
        return *Lobby;
    }

    // Signed in once the lobby stands: the lobby's own start-up is not what is tried here.
    void SignIn(const Shared::UserGameData& data) {
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(data.Id, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    }

    // The refusal's restart popup shows the message, after the warning it logs; a refusal without one is an
    // internal error, which logs an error instead.
    void ExpectRestartPopup(const std::string& warning, const std::string& message) {
        StepSeconds(0.3f);
        ASSERT_TRUE(UIProbe::Find("_messageText"));
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), Localize(message));
        const Lines warnings = Logger.Lines(LogLevel::Warn);
        if (!warning.empty())
            EXPECT_NE(std::ranges::find(warnings, warning), warnings.end());
        else
            EXPECT_FALSE(TakeErrors().empty());
    }

    // Whether a refusal was taken for a forged request: its warning names the abuse.
    bool WarnedOfAbuse() {
        const Lines warnings = Logger.Lines(LogLevel::Warn);
        return std::ranges::any_of(warnings,
                                   [](const std::string& line) { return line.find("어뷰징") != std::string::npos; });
    }

    // A signed-in lobby's own requests find the network down; nothing else may have logged an error.
    void ExpectOnlyOfflineNotices() {
        for (const std::string& error : TakeErrors())
            EXPECT_NE(error.find("HttpRequestException: offline"), std::string::npos) << error;
    }

    OneAnswer Server;
    ManualClock Clock;
    GameClient Client;
};

}  // namespace Vexel
