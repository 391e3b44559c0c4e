#include <gtest/gtest.h>

#include "base/support/RecordingLogger.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "network/support/NetworkTesting.h"
#include "server/chat/ChatServer.h"

namespace Vexel {
namespace {

// Account 1 is in guild 7 and its token is "good".
struct Directory final : Server::IChatDirectory {
    bool IsChatTokenValid(int64_t accountId, std::string_view token) override {
        return accountId == 1 && token == "good";
    }
    std::optional<ChattingMemberPublicInfo> FindChatMember(int64_t accountId) override {
        if (accountId != 1)
            return std::nullopt;
        return ChattingMemberPublicInfo{.AccountId = 1, .GuildId = 7, .Nickname = "Zavod"};
    }
    std::vector<std::string> TakeSystemMessages(int64_t) override { return {}; }
};

struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class GuildChatConnectionTest : public testing::Test {
protected:
    GuildChatConnectionTest() { Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock}); }

    std::int64_t Enter(const std::string& token) {
        std::optional<std::int64_t> channel;
        const ChattingServerInfo info{.ServerHostDomainAddress = "127.0.0.1", .ServerPort = Chat.EndPoint().Port};
        Client.AsyncDispatcher().RunOrReserveAsyncJob(
            [&]() -> Task<> { channel = co_await Client.ConnectAndEnterGuildChattingChannel(info, 1, token); });
        WaitUntil([&] {
            Client.Update(SceneType::Lobby);
            return channel.has_value();
        });
        return *channel;
    }

    RecordingLogger Logger;
    Log::Scope LogScope{Logger};
    SystemClock Clock;
    Directory Accounts;
    Server::ChatServer Chat{Accounts, Clock};
    Offline Network;
    GameClient Client;
};

TEST_F(GuildChatConnectionTest, ARefusedSessionClosesTheConnectionSoThatTheNextAttemptCanEnter) {
    EXPECT_EQ(Enter("stale"), -1);
    const std::vector<std::string> errors = Logger.Errors();
    EXPECT_EQ(errors.back(), "CIConnection 연결 실패. 세션정보 잘못 됨. AccountId[1]");
    WaitUntil([&] {
        Client.Update(SceneType::Lobby);
        return !Client.CI().IsConnectionAvailable();
    });

    EXPECT_GE(Enter("good"), 0);
    EXPECT_TRUE(Client.CI().IsConnectionAvailable());
}

}  // namespace
}  // namespace Vexel
