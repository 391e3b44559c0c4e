/*
 * Runs a game client against a chat server in the same process and checks what a refused session
 * leaves behind and when the guild's news is asked for. Both tests queue coroutines on the
 * client's dispatcher and then call Client.Update frame after frame until a condition holds, since
 * the jobs make progress while frames are played. The directory stands for the server's knowledge
 * of accounts, and its counter shows the test that a news request has reached the server.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "base/support/RecordingLogger.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "network/support/NetworkTesting.h"
#include "server/chat/ChatServer.h"
#include "shared/support/SampleData.h"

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
    // Asked on the chat server's thread.
    std::vector<std::string> TakeSystemMessages(int64_t) override {
        ++NewsAsked;
        return {};
    }

    // Atomic because the chat server's thread raises it while the test's thread polls it.
    std::atomic<int> NewsAsked = 0;
};

// The body is no coroutine, so the exception leaves the call itself. Entering the chat has to work
// without HTTP.
struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class GuildChatConnectionTest : public testing::Test {
protected:
    // The client keeps pointers to members declared before it. It is declared last, so it is built
    // after them and destroyed before them.
    GuildChatConnectionTest() { Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock}); }

    // Gives the channel number, or -1 when the session is refused. The job writes to locals by
    // reference, so the wait must last until it has set the channel.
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

    // Frames until the condition holds.
    void Play(const std::function<bool()>& until) {
        WaitUntil([&] {
            Client.Update(SceneType::Lobby);
            return until();
        });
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
    // Enter returns as soon as the refusal is known. The connection may close some frames later,
    // so that is polled.
    WaitUntil([&] {
        Client.Update(SceneType::Lobby);
        return !Client.CI().IsConnectionAvailable();
    });

    EXPECT_GE(Enter("good"), 0);
    EXPECT_TRUE(Client.CI().IsConnectionAvailable());
}

// The guild and its chat ask for the guild's news as they open. One that opens in the moment between the connection
// and the channel's arrival has nobody to ask yet: it logs nothing, and the next opening asks.
TEST_F(GuildChatConnectionTest, TheGuildsNewsIsAskedForOnlyOnceTheChannelIsEntered) {
    // The chat client writes to the shared layer's log.
    Shared::SampleData();
    RecordingLogger& chatLog = Shared::SampleDataLog();
    chatLog.Clear();
    bool connected = false;
    // Connects and opens the session step by step instead of through Enter, to stop in the state
    // between session and channel.
    Client.AsyncDispatcher().RunOrReserveAsyncJob([&]() -> Task<> {
        const Uri server(Format("dns://127.0.0.1:{0}", Chat.EndPoint().Port));
        co_await Client.CI().ConnectAsync(server, Chat.EndPoint().Port);
        co_await Client.CI().InitializeSessionAsync(1, "good");
        connected = true;
    });
    Play([&] { return connected; });
    ASSERT_TRUE(Client.CI().IsConnectionAvailable());
    ASSERT_EQ(Client.CI().ChattingChannel(), nullptr);
    AskGuildChatToPublishNews(Client);
    EXPECT_EQ(chatLog.Errors(), std::vector<std::string>{});

    Client.AsyncDispatcher().RunOrReserveAsyncJob(
        [&]() -> Task<> { co_await Client.CI().EnterGuildChattingChannelAsync(); });
    Play([&] { return Client.CI().ChattingChannel() != nullptr; });
    // Still zero after the channel is entered: the early request was dropped, not kept for later,
    // and entering alone asks for nothing.
    EXPECT_EQ(Accounts.NewsAsked, 0);
    AskGuildChatToPublishNews(Client);
    Play([&] { return Accounts.NewsAsked == 1; });
    EXPECT_EQ(chatLog.Errors(), std::vector<std::string>{});
    EXPECT_EQ(Logger.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Vexel
