// Mails claimed from a mailbox that stood open past their end: the server refuses them as out of date, and the mailbox
// drops them from its list instead of restarting the game as for a forged claim.
#include <algorithm>

#include "base/JsonBinding.h"
#include "client/services/GameClient.h"
#include "client/services/NotificationService.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/shell/mail/MailBoxPopup.h"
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

constexpr std::int64_t LunchMail = 100000001;

// The mailbox of a lobby that stands as the scene's: one normal mail, sent a week before, and the lunch mail of the
// day, out from noon to two by the device's clock. The server pays neither.
struct LateClaimServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        if (url.find("AcquirePeriodicMailReward") != std::string::npos)
            co_return HttpResponse{.Body =
                                       ToJsonText(AcquirePeriodicMailRewardResponse{.ResultCode = PeriodicRefusal})};
        if (url.find("AcquireMailReward") != std::string::npos) {
            List = {};
            co_return HttpResponse{
                .Body = ToJsonText(AcquireMailRewardResponse{.ResultCode = AcquireMailRewardResultCode::InvalidDate})};
        }
        if (url.find("GetValidMailList") != std::string::npos)
            co_return HttpResponse{.Body = ToJsonText(GetValidMailListResponse{
                                       .ResultCode = GetValidMailListResultCode::Success, .MailListData = List})};
        if (url.find("GetMailInfo") != std::string::npos)
            co_return HttpResponse{
                .Body = ToJsonText(GetMailInfoResponse{.ResultCode = GetMailInfoResultCode::Success,
                                                       .MailInfos = {{.Id = 7,
                                                                      .ValidAt = DateTime(2026, 5, 13),
                                                                      .ExpiredAt = DateTime(2026, 5, 20, 13, 0, 0),
                                                                      .RewardItemWrapperId = "AccountLevelUp",
                                                                      .Subject = "A week's gift"}}})};
        throw HttpRequestException("offline");
    }
    MailListData List{.UnrewardedMails = {7}};
    AcquirePeriodicMailRewardResultCode PeriodicRefusal = AcquirePeriodicMailRewardResultCode::InvalidPeriodicMail;
};

class LateClaimTest : public MailAnswersTest {
protected:
    // 13:59 on the device's clock, whatever its zone.
    static DateTime DeviceTime(int hour, int minute) {
        const DateTime local(2026, 5, 20, hour, minute, 0);
        return local - Shared::LocalizedLogicTime::GetLocalUtcOffset(local);
    }

    MailBoxPopup& OpenMailbox() {
        Clock.Set(DeviceTime(13, 59));
        UserGameData data = Player(3);
        data.Id = 31;
        data.AccountLevel = 30;
        AddMainHero(data);
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(data.Id, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
        LobbySceneUIRoot& lobby = OpenLobbyAsTheScene(data);
        AnswerRequests(Client);
        ExpectOnlyOfflineNotices();
        lobby.AddMailBoxPopup();
        StepSeconds(0.5f);
        auto* mailbox = dynamic_cast<MailBoxPopup*>(lobby.Popups().back());
        EXPECT_NE(mailbox, nullptr);
        return *mailbox;
    }

    static Lines Rows(const MailBoxPopup& mailbox) {
        Lines subjects;
        for (MailDisplayer* row : mailbox._mailDisplayers)
            subjects.push_back(UIProbe::TextOf(*row->_subjectText));
        return subjects;
    }

    // Taps a row and the claim in the mail it opens, lets the answers in, and closes that mail.
    void Claim(const MailBoxPopup& mailbox, std::size_t row) {
        UIProbe::Tap(*mailbox._mailDisplayers.at(row));
        StepSeconds(0.5f);
        UIProbe::Tap("_claimButton");
        AnswerRequests(Client);
        StepSeconds(0.3f);
        if (dynamic_cast<MailInfoPopup*>(Lobby->Popups().back()))
            Lobby->CloseMailInfoPopup(true);
        StepSeconds(0.3f);
    }

    bool RestartShown() const {
        const auto* message = UIProbe::Find("_messageText");
        return message && UIProbe::TextOf(*message) == Localize("UI_INVALID_REQUEST_AND_RESTARTING");
    }

    LateClaimServer Server;
    // A signed-in lobby schedules its mails' reminders.
    NotificationService Notifications;
    ProcessWide<NotificationService> CurrentNotifications{Notifications};
};

// The expired mail's row goes, so that it cannot be claimed again for a mail the mailbox no longer knows.
TEST_F(LateClaimTest, AnExpiredMailLeavesTheOpenMailboxWithItsRow) {
    MailBoxPopup& mailbox = OpenMailbox();
    ASSERT_EQ(Rows(mailbox), (Lines{"Lunch Box", "A week's gift"}));
    Clock.Set(DeviceTime(14, 1));
    Claim(mailbox, 1);
    EXPECT_EQ(Rows(mailbox), (Lines{"Lunch Box"}));
    EXPECT_FALSE(RestartShown());
    EXPECT_EQ(TakeErrors(), Lines{});
}

// Claimed a minute after two, the lunch mail has ended on the device's clock as on the server's: it leaves the list.
TEST_F(LateClaimTest, APeriodicMailRefusedAfterItsSendEndedLeavesTheList) {
    MailBoxPopup& mailbox = OpenMailbox();
    ASSERT_EQ(Rows(mailbox), (Lines{"Lunch Box", "A week's gift"}));
    Clock.Set(DeviceTime(14, 1));
    Claim(mailbox, 0);
    EXPECT_EQ(Rows(mailbox), (Lines{"A week's gift"}));
    EXPECT_THROW(Lobby->Mails()->IsPeriodicMail(LunchMail), KeyNotFoundException);
    EXPECT_FALSE(RestartShown());
    EXPECT_EQ(TakeErrors(), Lines{});
}

// Refused at 13:59, while the device holds the send to be out, the two clocks disagree: that stays a forged claim's.
TEST_F(LateClaimTest, APeriodicMailRefusedWhileTheDeviceHoldsItOutStillRestarts) {
    MailBoxPopup& mailbox = OpenMailbox();
    Claim(mailbox, 0);
    EXPECT_TRUE(RestartShown());
    EXPECT_EQ(TakeErrors(), (Lines{"AcquirePeriodicMailRewardRequest Result Code: InvalidPeriodicMail"}));
}

}  // namespace
}  // namespace Vexel
