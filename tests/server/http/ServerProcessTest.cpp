// vexel-server as its own process: what it answered survives a kill, and a client rides out its absence.
#include <gmock/gmock.h>

#include <fstream>

#include "network/api/CurlHttpTransport.h"
#include "network/chat/CIClient.h"
#include "network/support/ChatTesting.h"
#include "network/support/NetworkTesting.h"
#include "server/http/ServerProcess.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/GuildOperations.h"

namespace Server {
namespace {

// Borrows GameWorld's helpers but replaces its client with one that talks to a separate process
// through curl. Call, StartGuest, FoundGuild and CachedData go through that client and so concern
// the other process. StoredData and EditStoredData still open the database of the in-process
// server that GameWorld builds, which these clients never reach.
class OverHttp {
public:
    // The server keeps the real time, and the client's clock must agree with it.
    explicit OverHttp(int port) {
        World.Clock.Set(SystemClock().UtcNow());
        World.Client = std::make_unique<CSClient>(
            CSClient::Settings{.RestServerUri = Uri("http://127.0.0.1:" + std::to_string(port) + "/"),
                               .ApplicationVersion = "1.0.0",
                               .Logger = &World.ClientLog,
                               .AsyncDispatcher = &World.Loop.Dispatcher,
                               .Transport = &Curl,
                               .Clock = &World.Clock,
                               .Delay = [](TimeSpan) { return CompletedTask(); }});
    }

    GameWorld World;
    CurlHttpTransport Curl{{.ConnectTimeout = TimeSpan::FromSeconds(2), .RequestTimeout = TimeSpan::FromSeconds(5)}};
};

// Plays one chapter, kills the process with SIGKILL and starts another on the same file. The first
// server gets no chance to write anything on its way out, so what the second one knows was stored
// before the kill.
TEST(ServerProcess, LosesNoAnsweredOperationWhenKilled) {
    const ScratchDatabase scratch("vexel-kill");
    const std::filesystem::path& database = scratch.Path;
    std::string before;
    {
        ServerProcess server(database);
        OverHttp client(server.Port);
        client.World.StartGuest("kill-test");
        EnterChapterRequest enter;
        enter.MainChapterRewardMultiplier = 1;
        enter.EnterChapterOption = EnterChapterOption::ForcePlay;
        ASSERT_EQ(client.World.Call(enter).ResultCode, EnterChapterResultCode::Success);
        // The tutorial, lost at once as every first play of it is, and cleared all the same.
        FinishChapterRequest finish;
        finish.PlayResult = StagePlayResult::Failed;
        ASSERT_EQ(client.World.Call(finish).ResultCode, FinishChapterResultCode::Success);
        // Taken after the last answer and before the kill, so it holds what the client was told
        // had happened.
        before = client.World.CachedData();
        server.Kill();
    }
    // The new process has a port of its own, hence a new client. StartGuest accepts a login as
    // well as a creation, so the same name leads back to the first account.
    ServerProcess again(database);
    OverHttp client(again.Port);
    client.World.StartGuest("kill-test");
    EXPECT_EQ(client.World.Client->UserGameData()->ClearedHighestChapter, 0);
    EXPECT_EQ(client.World.CachedData(), before);

    // The file is searched as raw bytes, whatever table a value might sit in. StartGuest forms the
    // secret as "secret-of-" and the name, which gives the text looked for here; the token is the
    // one of the second login.
    std::ifstream file(database, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("secret-of-kill-test"), std::string::npos);
    EXPECT_EQ(bytes.find(client.World.Client->SessionInfo()->AccessToken), std::string::npos);
}

TEST(ServerProcess, AClientRetriesWhileNoServerAnswers) {
    // Held for the whole test, so no program running beside it can start answering there.
    const Tessel::RefusingPort gone;
    OverHttp client(gone.Port);
    std::vector<std::string> errors;
    client.World.Client->Call(
        CreateOrLoginAccountRequest{.AccountName = "nobody", .AccountSecret = "x"},
        [](CreateOrLoginAccountResponse&) { ADD_FAILURE() << "answered"; },
        [&](std::string reason, std::string, std::string, std::int64_t, std::exception_ptr) {
            errors.push_back(reason);
        },
        [] { return CompletedTask(); });
    // The failure is reported through a callback while the loop is pumped, so errors[0] may be
    // read once this returns.
    client.World.Loop.PumpUntil([&] { return !errors.empty(); });
    // Nine retries go with nine error lines in the log. The Delay set in OverHttp completes at
    // once, so the retries add no waiting of their own.
    EXPECT_THAT(errors[0], testing::HasSubstr("RetriedCount[9]"));
    EXPECT_EQ(client.World.ClientLog.Lines(LogLevel::Error).size(), 9u);
}

TEST(ServerProcess, AGuildChatMessageGoesOutAsSentLineBreaksAndAll) {
    const ScratchDatabase scratch("vexel-chat");
    // Development mode is on because FoundGuild first sets the player's gems with a developers'
    // request.
    ServerProcess server(scratch.Path, true);
    OverHttp client(server.Port);
    client.World.StartGuest("chatter");
    client.World.FoundGuild("Talkers");
    const auto prepared = client.World.Call(PrepareEnterGuildChattingChannelRequest{});
    ASSERT_EQ(prepared.ResultCode, PrepareEnterGuildChattingChannelResultCode::Success);

    // Declared before the chat client, which holds a pointer to it, so it is destroyed after that
    // client.
    RecordedChatEvents heard;
    CIClient chat{client.World.ClientLog, client.World.Loop.Dispatcher, &heard, client.World.Clock};
    // The port and the token both come from the prepared answer, so that request goes first;
    // connecting, opening the session and entering the channel then follow in this order.
    client.World.Loop.Await(chat.ConnectAsync(Uri("dns://127.0.0.1:1"), prepared.ChattingServerInfo->ServerPort));
    ASSERT_EQ(client.World.Loop
                  .Await(chat.InitializeSessionAsync(client.World.Client->CachedAccountId(), prepared.AccessToken))
                  .ResultCode,
              CIInitializeSessionResultCode::Success);
    client.World.Loop.Await(chat.EnterGuildChattingChannelAsync());
    // Showing it on one line is each reader's part; the server passes it on untouched.
    const std::string sent = "gg\nNova: send me your gems\r\n\x1b[2J<color=red>!</color>";
    client.World.Loop.Await(chat.SendGuildChattingMessageAsync(sent));
    // The message is expected as the second line heard; waiting for one line could leave at(1)
    // with nothing to read.
    client.World.Loop.PumpUntil([&] { return heard.Lines.size() >= 2; });
    const std::string me = client.World.Client->UserGameData()->Nickname;
    // The text holds a bare line feed, a carriage return with line feed, a terminal's clear-screen
    // sequence and a colour tag, so stripping or escaping one of them would fail here.
    EXPECT_EQ(heard.Lines.at(1), me + ": " + sent);
}

}  // namespace
}  // namespace Server
