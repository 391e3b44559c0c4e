// A mail claimed from a mailbox that stood open past the mail's expiry: the server refuses it as out of date, and
// the mailbox reads its list again instead of restarting the game as a forged claim's.
#include <algorithm>

#include "base/JsonBinding.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/shell/mail/MailManager.h"
#include "shared/protocols/MailOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

// Refuses the claim as out of date and lists no mail any more.
struct ExpiredMailServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        if (url.find("AcquireMailReward") != std::string::npos) {
            ++Claims;
            co_return HttpResponse{
                .Body = ToJsonText(AcquireMailRewardResponse{.ResultCode = AcquireMailRewardResultCode::InvalidDate})};
        }
        if (url.find("GetValidMailList") != std::string::npos) {
            ++Lists;
            co_return HttpResponse{
                .Body = ToJsonText(GetValidMailListResponse{.ResultCode = GetValidMailListResultCode::Success,
                                                            .MailListData = MailListData{}})};
        }
        throw HttpRequestException("offline");
    }
    int Claims = 0, Lists = 0;
};

class MailAnswersTest : public LobbyAnswersFixture {
protected:
    MailAnswersTest() : LobbyAnswersFixture(DateTime(2026, 5, 20, 9, 0, 0)) {}
};

// Before, the refusal was logged as an error and restarted the game.
TEST_F(MailAnswersTest, AMailThatExpiredWhileTheMailboxStoodOpenLeavesTheListInsteadOfRestarting) {
    UserGameData data = Player(3);
    data.Id = 31;
    data.MailListData.UnrewardedMails = {7};
    OpenLobbyAsTheScene(data);
    ExpiredMailServer server;
    Client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &Clock});
    Client.CS().SetSessionInfo(data.Id, "GV_a", "token");
    Client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
    UserGameData& cached = *Client.CS().UserGameData();
    MailManager manager(cached.MailListData, cached.PeriodicMailLastRewardedYmds,
                        {.AccountId = data.Id, .Language = LanguageType::English, .UtcNow = Clock.UtcNow()});
    manager.ApplyMailInfos({{.Id = 7,
                             .ValidAt = DateTime(2026, 5, 13),
                             .ExpiredAt = DateTime(2026, 5, 20, 9, 0, 0),
                             .RewardItemWrapperId = "AccountLevelUp",
                             .Subject = "A week's gift"}});
    ASSERT_EQ(manager.GetMailInfosOrderedByDescendingValidAt().size(), 1u);
    int completions = 0;
    manager.CompleteMail(7, [&] { ++completions; });
    AnswerRequests(Client);
    StepSeconds(0.3f);
    EXPECT_EQ(server.Claims, 1);
    EXPECT_EQ(server.Lists, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(manager.HasCompleted(7));
    EXPECT_TRUE(manager.GetMailInfosOrderedByDescendingValidAt().empty());
    EXPECT_EQ(TakeErrors(), Lines{});
    const auto* message = UIProbe::Find("_messageText");
    EXPECT_FALSE(message && UIProbe::TextOf(*message) == Localize("UI_INVALID_REQUEST_AND_RESTARTING"));
}

}  // namespace
}  // namespace Vexel
