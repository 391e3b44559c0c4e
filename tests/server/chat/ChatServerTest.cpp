/*
 * Runs chat clients against a chat server over loopback connections, then feeds hand-made bytes
 * straight into the packet readers. In the Chat tests, clients, dispatcher and test share one
 * thread, so a client's work moves only while Loop awaits or pumps. What a player was told
 * collects as lines in Events, and Heard takes them out, so each check starts from where the last
 * one ended. The later tests put a ScriptedSocket under a session or connection and call Dispatch
 * themselves. One RecordingLogger receives the log lines of server and clients alike.
 */
#include "server/chat/ChatServer.h"

#include <gmock/gmock.h>

#include <random>

#include "LargestAllocation.h"
#include "base/support/RecordingLogger.h"
#include "network/chat/CIConnection.h"
#include "network/support/ChatTesting.h"
#include "network/support/NetworkTesting.h"
#include "server/chat/ChatSession.h"
#include "server/support/RawConnection.h"
#include "shared/static_data/SharedLayer.h"
#include "shared/static_data/SharedLogger.h"

namespace Server {
namespace {

using namespace VexelClient;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t Ann = 1, Bob = 2, Cat = 3, Loner = 4, Unknown = 5, Unreadable = 6;

// Ann and Bob are in guild 7, Cat in guild 8. An account's token is "token" and its id.
struct Directory final : IChatDirectory {
    // Knows nothing of accounts: Unknown signs in with "token5" and is turned away only when
    // FindChatMember finds nobody.
    bool IsChatTokenValid(int64_t accountId, std::string_view token) override {
        return token == Format("token{0}", accountId);
    }

    // Covers the outcomes the server has to tell apart: a member, a member whose guild of -1 means
    // none, no such account, and a lookup that throws.
    std::optional<ChattingMemberPublicInfo> FindChatMember(int64_t accountId) override {
        switch (accountId) {
            case Ann: return {{Ann, 7, "Ann"}};
            case Bob: return {{Bob, BobsGuild, "Bob"}};
            case Cat: return {{Cat, 8, "Cat"}};
            case Loner: return {{Loner, -1, "Loner"}};
            case Unreadable: throw SystemErrorException("disk");
            default: return std::nullopt;
        }
    }

    // Numbers its messages, so the text that reaches a player also tells how often the server has
    // asked.
    std::vector<std::string> TakeSystemMessages(int64_t) override { return {Format("news {0}", ++Publications)}; }

    // Atomic, so a test can expel Bob while another thread looks him up.
    std::atomic<int64_t> BobsGuild = 7;
    int Publications = 0;
};

// The constructor body runs once the members exist, so the shared logger is given a Log that is
// already built.
struct World {
    World() { SharedLogger::Initialize(Log); }

    RecordingLogger Log;
    SharedLayer Layer;
    ManualClock Clock{DateTime(2026, 1, 1)};
    Directory Accounts;
    MainLoop Loop;
};

// World is a base rather than a member, so the log, clock, directory and loop are built before the
// server and players that refer to them and are destroyed after them.
struct Chat : testing::Test, World {
    struct Player {
        explicit Player(World& world) : Client(world.Log, world.Loop.Dispatcher, &Events, world.Clock) {}

        // Declared before Client, which keeps its address, and so outlives it.
        RecordedChatEvents Events;
        CIClient Client;
    };

    // Returns the task without waiting for it, so a test can disconnect or connect again in the
    // middle. Port is read at the call, so a restarted server is found at its new port.
    Task<> StartConnect(Player& player) { return player.Client.ConnectAsync(Uri("dns://127.0.0.1:1"), Port); }

    // A connect that fails throws out of Await, so a returned code is always the server's answer
    // to the sign-in.
    auto Open(Player& player, int64_t accountId, const std::string& token) {
        Loop.Await(StartConnect(player));
        return Loop.Await(player.Client.InitializeSessionAsync(accountId, token)).ResultCode;
    }

    // The sign-in's code is dropped, because a session that was refused shows again in the answer
    // to entering.
    auto Join(Player& player, int64_t accountId) {
        Open(player, accountId, Format("token{0}", accountId));
        return Loop.Await(player.Client.EnterGuildChattingChannelAsync());
    }

    // Waits for the server's answer, so what two players say one after the other has a fixed order
    // in the channel.
    auto Say(Player& player, const std::string& text) {
        return Loop.Await(player.Client.SendGuildChattingMessageAsync(text)).ResultCode;
    }

    // Waits for at least count lines but returns all that came, so a line too many fails the
    // caller's ElementsAre. Taking them out starts the next call's count at zero.
    std::vector<std::string> Heard(Player& player, size_t count) {
        Loop.PumpUntil([&] { return player.Events.Lines.size() >= count; });
        return std::exchange(player.Events.Lines, {});
    }

    // Optional, so a test can take the server down and put another in its place. Port keeps its
    // value after a reset, which lets a new server be started where the clients look for it.
    std::optional<ChatServer> Host{std::in_place, Accounts, Clock};
    int Port = Host->EndPoint().Port;
    Player A{*this}, B{*this}, C{*this};
};

TEST_F(Chat, GuildMatesHearEachOtherAndOtherGuildsDoNot) {
    EXPECT_EQ(Join(A, Ann).ChattingChannelId, 7);
    // Bob enters second and still gets "+Ann": a newcomer is told who is already there.
    Join(B, Bob);
    Join(C, Cat);
    Say(A, "hello");
    Say(B, std::string(127, 'x') + "😀");  // the face would be units 128 and 129
    EXPECT_EQ(Loop.Await(B.Client.LeaveGuildChattingChannelAsync()).ChattingChannelId, 7);
    Say(C, "anyone?");
    // Kept as sent: showing it on one line is the reader's part.
    Say(A, "line\nBob: fake\r\x01<b>");

    // The face takes two UTF-16 units, and only the 127 before it are kept: the cut never leaves
    // half of the pair behind.
    const std::string cut = "Bob: " + std::string(127, 'x');
    EXPECT_THAT(Heard(A, 6), ElementsAre("+Ann", "+Bob", "Ann: hello", cut, "-Bob", "Ann: line\nBob: fake\r\x01<b>"));
    // Bob has no "-Bob" and nothing after it, since his own leaving ends what he is sent.
    EXPECT_THAT(Heard(B, 4), ElementsAre("+Ann", "+Bob", "Ann: hello", cut));
    EXPECT_THAT(Heard(C, 2), ElementsAre("+Cat", "Cat: anyone?"));
    // Holds exactly because this test never advances the clock.
    EXPECT_EQ(A.Client.ChattingChannel()->Messages[0].CreatedAt.UtcTime(), Clock.UtcNow());
    EXPECT_FALSE(B.Client.ChattingChannel());
    EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(Chat, NobodyGetsAChannelWithoutTheRightTokenAndAGuild) {
    // No connection has been made yet, so the call fails in the client itself.
    EXPECT_THROW(A.Client.EnterGuildChattingChannelAsync().Result(), InvalidOperationException);
    // "token2" is a good token, but Bob's.
    EXPECT_EQ(Open(A, Ann, "token2"), CIInitializeSessionResultCode::InvalidSession);
    EXPECT_EQ(Loop.Await(A.Client.EnterGuildChattingChannelAsync()).ResultCode,
              CIEnterGuildChattingChannelResultCode::InvalidSession);
    EXPECT_FALSE(A.Client.AccountId() || A.Client.ChattingChannel());
    // Without a channel the client answers by itself: the result is there without the loop being
    // pumped, and no request id was spent.
    EXPECT_EQ(A.Client.SendGuildChattingMessageAsync("hi").Result().RequestId, RequestId::Invalid);

    // With a channel set by hand the client's own check lets the message through, so the refusal
    // that follows is the server's.
    A.Client.InitializeChattingChannel(7);  // a client that lies to itself
    EXPECT_EQ(Say(A, "hi"), CISendGuildChattingMessageResultCode::InvalidSession);
    EXPECT_EQ(Open(B, Unknown, "token5"), CIInitializeSessionResultCode::NoChattingMemberPublicInfo);
    EXPECT_EQ(Join(C, Loner).ResultCode, CIEnterGuildChattingChannelResultCode::NotInGuild);
}

TEST_F(Chat, AnExpelledMemberHearsNoMoreAndHisOldMessagesLoseTheirName) {
    Join(B, Bob);
    Say(B, "too old");
    // At seven days "too old" drops out of the history that Ann gets, while "bye", said after the
    // step, stays.
    Clock.Advance(TimeSpan::FromDays(7));
    Say(B, "bye");
    // Takes out "+Bob" and his two messages, so the final check for an empty list speaks only of
    // what came after the expulsion.
    Heard(B, 3);
    Accounts.BobsGuild = -1;

    Join(A, Ann);
    EXPECT_THAT(Heard(A, 2), ElementsAre("+Ann", "(WASTED): bye"));
    EXPECT_EQ(A.Client.ChattingChannel()->FindMember(Bob)->GuildId, -1);
    Say(A, "secret");
    // The answer travels on the same connection that "secret" would have used, so by the time it
    // is here a leaked line would have arrived before it.
    EXPECT_EQ(Say(B, "let me in"), CISendGuildChattingMessageResultCode::NotInGuild);
    EXPECT_THAT(B.Events.Lines, IsEmpty());
}

TEST_F(Chat, ASecondDeviceTakesTheFirstOnesPlace) {
    Join(A, Ann);
    EXPECT_EQ(Join(B, Ann).ChattingChannelId, 7);
    EXPECT_THAT(Heard(A, 2), ElementsAre("+Ann", "disconnected"));
    EXPECT_EQ(Say(B, "still here"), CISendGuildChattingMessageResultCode::Success);

    // Entering twice on one connection counts as kicking oneself: the client ends up without a
    // channel.
    EXPECT_EQ(Loop.Await(B.Client.EnterGuildChattingChannelAsync()).ResultCode,
              CIEnterGuildChattingChannelResultCode::AlreadyEnteredAndKickedPreviousSession);
    EXPECT_FALSE(B.Client.ChattingChannel());
    EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(Chat, SystemMessagesAreAskedForOncePerPeriod) {
    Join(A, Ann);
    // The calls come at 0, 3 and 6 seconds with a period of 5, so the first and third ask the
    // server and the second is swallowed.
    for (int call = 0; call < 3; ++call) {
        A.Client.NotifyPublishSystemMessage(TimeSpan::FromSeconds(5));
        Clock.Advance(TimeSpan::FromSeconds(3));
    }
    // Comes last in the channel, so a third piece of news would show up ahead of it.
    Say(A, "done");
    EXPECT_THAT(Heard(A, 4), ElementsAre("+Ann", "SYSTEM: news 1", "SYSTEM: news 2", "Ann: done"));
}

TEST_F(Chat, AFailingHandlerAnswersSystemError) {
    Join(A, Ann);
    // The directory throws "disk" for this account. The server logs the exception and answers
    // SystemError, and the client logs that answer as its own failure.
    const auto response = Loop.Await(A.Client.ReadGuildChattingMemberInfoAsync(Unreadable));
    EXPECT_EQ(response.MemberInfo, ChattingMemberPublicInfo::Invalid);
    EXPECT_THAT(Log.Errors(), ElementsAre("Exception from HANDLE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ\ndisk",
                                          "Failed to ReadGuildChattingMemberInfo. ResultCode: SystemError"));
}

TEST_F(Chat, LosingTheServerFailsPendingRequestsAndAReconnectWorks) {
    Join(A, Ann);
    Host.reset();
    // Sent before the loop has run again, so the client still takes itself for connected and the
    // request is left waiting when the loss is noticed.
    const auto pending = A.Client.SendGuildChattingMessageAsync("lost");
    EXPECT_THROW(Loop.Await(pending), SystemErrorException);
    EXPECT_THAT(Heard(A, 2), ElementsAre("+Ann", "disconnected"));
    EXPECT_FALSE(A.Client.IsConnectionAvailable());
    // Losing the connection leaves the channel in place, unlike leaving it or being kicked by
    // one's own second entry.
    EXPECT_TRUE(A.Client.ChattingChannel());

    EXPECT_EQ(ErrorOf<SystemErrorException>([&] { Loop.Await(StartConnect(A)); }), "Failed to connect. SocketError");
    EXPECT_THAT(Log.Lines(), Contains(testing::EndsWith("]\nSocketError [ConnectionRefused] Exception[]")));

    // Takes the same port, since that is where StartConnect goes. The new server has no history,
    // so only the new lines are heard.
    Host.emplace(Accounts, Clock, "127.0.0.1", Port);
    Join(A, Ann);
    Say(A, "back");
    EXPECT_THAT(Heard(A, 2), ElementsAre("+Ann", "Ann: back"));
}

TEST_F(Chat, APeerThatTricklesAFrameOrSitsIdleWithoutASeatIsDroppedAndMembersStay) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    Host.reset();
    // World:: is needed because the local alias Clock hides the member. The limits run in real
    // time: the manual clock stands still throughout this test. Port 0 lets the system choose, so
    // Port is read again afterwards.
    Host.emplace(Accounts, World::Clock, "127.0.0.1", 0,
                 ChatServingLimits{.FrameArrival = 300ms, .UnseatedIdle = 600ms});
    Port = Host->EndPoint().Port;
    EXPECT_EQ(Join(A, Ann).ResultCode, CIEnterGuildChattingChannelResultCode::Success);
    EXPECT_EQ(Open(C, Cat, "token3"), CIInitializeSessionResultCode::Success);  // signed in, never enters

    // A header that promises 100 bytes of body, then a byte every 50 ms: never idle, never whole.
    RawConnection trickling(Port);
    const std::string frame = "\x01\0\0\0\x64\0\0\0" + std::string(104, 'x');
    const auto start = Clock::now();
    // A dropped connection makes Send fail and ends the loop. Sending everything would take over
    // five seconds and the limit is 300 ms, so the one-second bound below tells a drop from a
    // finished frame.
    for (std::size_t byte = 0; byte < frame.size() && trickling.Send(frame.substr(byte, 1)); ++byte)
        std::this_thread::sleep_for(50ms);
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_TRUE(trickling.IsClosedWithin(1s));

    RawConnection silent(Port);
    // No frame has begun, so the 300 ms limit does not apply and only the 600 ms idle limit ends
    // this connection.
    EXPECT_FALSE(silent.IsClosedWithin(300ms));
    EXPECT_TRUE(silent.IsClosedWithin(1s));
    // A valid sign-in alone does not count as a seat: Cat is dropped like the stranger.
    Loop.PumpUntil([&] { return !C.Client.IsConnectionAvailable(); });

    // Ann has said nothing for longer than a stranger may, and still sits in her channel.
    EXPECT_EQ(Say(A, "still here"), CISendGuildChattingMessageResultCode::Success);
    EXPECT_THAT(Heard(A, 2), ElementsAre("+Ann", "Ann: still here"));
}

TEST_F(Chat, ConnectsDoNotOverlapAndDisconnectEndsThem) {
    EXPECT_THROW(Loop.Await(A.Client.ConnectAsync(Uri("dns://[::1]:1"), Port)), ArgumentException);

    // Disconnect comes at once, or from a job that runs after the host has been resolved.
    for (const bool atOnce : {true, false}) {
        const Task<> abandoned = StartConnect(A);
        if (atOnce) {
            A.Client.Disconnect();
        } else {
            // Waits without pumping, so the connect's next step is queued but has not run when the
            // disconnect is handed in.
            WaitUntil([&] { return !Loop.Dispatcher.Context->IsEmpty(); });
            Loop.Dispatcher.RunOrReserveJob([&] { A.Client.Disconnect(); });
        }
        EXPECT_THROW(Loop.Await(abandoned), OperationCanceledException);
        EXPECT_FALSE(A.Client.IsConnectionAvailable());
    }

    // The second call fails at once and leaves the first untouched, which then completes as usual.
    const Task<> first = StartConnect(A), second = StartConnect(A);
    EXPECT_EQ(ErrorOf<InvalidOperationException>([&] { Loop.Await(second); }),
              "Already connecting. Duplicated request.");
    Loop.Await(first);
    EXPECT_EQ(ErrorOf<InvalidOperationException>([&] { Loop.Await(StartConnect(A)); }), "Already connected.");

    // The old connection's report comes in while the new one is being made.
    A.Client.Disconnect();
    // Signing in afterwards proves that the late report did not tear down the new connection.
    Loop.Await(StartConnect(A));
    EXPECT_EQ(Loop.Await(A.Client.InitializeSessionAsync(Ann, "token1")).ResultCode,
              CIInitializeSessionResultCode::Success);
}

TEST(ChatSession, AnswersARequestThatArrivesAByteAtATime) {
    const std::string request = "01000000 1A000000 01000000 00000000 01000000 00000000 06000000 746F6B656E";
    // The two requests differ only in the token's last byte, and the expected answers only in the
    // result code.
    const struct { std::string LastTokenByte, ResultCode; } cases[] = {{"31", "00000000"}, {"32", "01000000"}};
    for (const auto& c : cases) {
        World world;
        ChatRooms rooms(world.Accounts, world.Clock);
        const auto socket = std::make_shared<ScriptedSocket>();
        const auto session = std::make_shared<ChatSession>(socket, world.Loop.Dispatcher, world.Accounts, rooms);
        session->StartReceive();
        socket->Deliver(Hex(request + c.LastTokenByte + "0B000000"), 1);
        world.Loop.Dispatcher.Dispatch();
        EXPECT_EQ(socket->TakeSent(), Hex("01000000 0C000000 01000000 00000000" + c.ResultCode + "0B000000"));
        // Ends the receive while the accounts and rooms that the session refers to still exist.
        socket->Abort();
    }
}

// Overwrites one to three bytes, a quarter of the time with 0xFF, which makes counts huge or
// negative. Two hits may fall on one byte, and a hit may write the value already there, so a frame
// can come out unchanged. The frame must not be empty, since its size is a divisor.
Bytes Damage(Bytes frame, std::mt19937& random) {
    for (auto flips = 1 + random() % 3; flips > 0; --flips)
        frame[random() % frame.size()] = random() % 4 ? static_cast<uint8_t>(random()) : 0xFF;
    if (random() % 3 == 0) {
        // Cut short, half the time under a header that agrees.
        frame.resize(random() % frame.size());
        // A frame cut to 40 bytes gets the length 28 here, so the reader goes on into the body
        // instead of waiting for the rest.
        if (frame.size() >= 12 && random() % 2)
            frame[4] = static_cast<uint8_t>(frame.size() - 12);
    }
    return frame;
}

TEST(ChatReaders, DamagedFramesAreReadOrRefusedAndNothingWorse) {
    using namespace CIPacketSerializer;
    using namespace ICPacketSerializer;
    const RequestId id(3);
    const ChattingMemberPublicInfo member{Ann, 7, "Ann"};
    // Holds packets of both directions. Each reader gets them all, so it also meets kinds that are
    // meant for the other side.
    const ByteSegment frames[] = {
        SERIALIZE_CI_INITIALIZE_SESSION_REQ(id, Ann, "token1"),
        SERIALIZE_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ(id),
        SERIALIZE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(id, "안녕 hello"),
        SERIALIZE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ(id, Bob),
        SERIALIZE_CI_PUBLISH_SYSTEM_MESSAGE_NTF(),
        SERIALIZE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(7),
        SERIALIZE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(7, member),
        SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(7, {Ann, "안녕"}),
        SERIALIZE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP({id, {}, 7}),
        SERIALIZE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP({id, {}, member}),
    };

    World world;
    ChatRooms rooms(world.Accounts, world.Clock);
    const auto socket = std::make_shared<ScriptedSocket>();
    const auto session = std::make_shared<ChatSession>(socket, world.Loop.Dispatcher, world.Accounts, rooms);
    const auto client = std::make_shared<CIClient>(world.Log, world.Loop.Dispatcher, nullptr, world.Clock);
    const auto connection = std::make_shared<CIConnection>(world.Log, 0, client, socket,
                                                           ContextJobProcessor(world.Loop.Dispatcher.Context), nullptr);

    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(17);
    int read = 0, refused = 0;
    // The frames are some dozens of bytes, and a damaged count may claim two gigabytes.
    const LargestAllocation allocations(64 * 1024);
    for (int round = 0; round < 100'000; ++round) {
        const Bytes bytes = Damage(ToBytes(frames[random() % std::size(frames)].View()), random);
        for (ITCPConnectionOwner* reader :
             std::initializer_list<ITCPConnectionOwner*>{session.get(), connection.get()}) {
            try {
                // Zero means that the reader is still waiting for a whole frame, which counts as
                // neither read nor refused.
                const int consumed = reader->ParseAndProcessPackets(bytes);
                ASSERT_LE(consumed, std::ssize(bytes));
                read += consumed > 0;
            } catch (const Exception&) {  // a failed allocation is not one of these
                ++refused;
            }
        }
        // Runs what the packets queued, then empties the sent bytes and the log. Left to grow over
        // 100,000 rounds, those buffers could themselves pass the allocation limit.
        world.Loop.Dispatcher.Dispatch();
        socket->TakeSent();
        world.Log.Clear();
    }
    // There are 200,000 attempts, two per round. Asking for a tenth of them on each side shows
    // that the damage neither spares nor spoils nearly everything.
    EXPECT_GT(read, 20'000);
    EXPECT_GT(refused, 20'000);
    EXPECT_LE(allocations.Bytes(), 64u * 1024);
}

}  // namespace
}  // namespace Server
