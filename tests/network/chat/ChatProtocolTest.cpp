/*
 * Checks the chat client from the bytes of single frames up to whole conversations. The first
 * tests cover serializers, message text and channel state on their own. ScriptedChat then feeds
 * frames to a connection through a scripted socket and runs the queued work by hand, which gives
 * exact control over how bytes are split and how a connection ends. ChatAgainstScript uses a real
 * loopback socket, where the test plays the server and has to pump the loop until an effect shows.
 * In both fixtures request ids count up from 0 in the order of the requests, so scripted answers
 * must carry the matching id.
 */
#include <gmock/gmock.h>
#include <mutex>
#include <vector>

#include "base/Format.h"
#include "network/chat/CIConnection.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "network/framework/tcp/Acceptor.h"
#include "network/support/ChatTesting.h"
#include "network/support/NetworkTesting.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/support/SampleData.h"

namespace VexelClient {
namespace {

using namespace CIPacketSerializer;
using namespace ICPacketSerializer;
using testing::Contains;
using testing::ElementsAre;

const ChattingMemberPublicInfo Kiwi{.AccountId = 5, .GuildId = 7, .Nickname = "Kiwi"};
const RequestId One(1);

TEST(ChatProtocol, FramesAreTheBytesThatPeersExpect) {
    // Eight-byte integers in little-endian order; "none" is -1, the id found in responses that
    // were left at their defaults.
    const std::string one = "01000000 00000000", five = "05000000 00000000", seven = "07000000 00000000",
                      none = "FFFFFFFF FFFFFFFF";
    const ChattingMemberPublicInfo member{5, 7, "가", static_cast<DisguiseKitId>(3), static_cast<Grade>(2)};
    // A frame is a 4-byte packet id, a 4-byte body length, the body and a 4-byte trailer; the loop
    // below appends the trailer, so the table leaves it out. The length covers the body alone: in
    // the first row 8 + 8 + 4 + 1 = 21, or 0x15. Text is written as a 4-byte count of UTF-8 bytes
    // followed by those bytes, so the one-letter Korean nickname counts as 3.
    const std::pair<ByteSegment, std::string> cases[] = {
        {SERIALIZE_CI_INITIALIZE_SESSION_REQ(One, 5, "t"), "01000000 15000000" + one + five + "01000000 74"},
        {SERIALIZE_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ(One), "02000000 08000000" + one},
        {SERIALIZE_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ(One), "03000000 08000000" + one},
        {SERIALIZE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(One, "hi"), "04000000 0E000000" + one + "02000000 6869"},
        {SERIALIZE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ(One, 5), "05000000 10000000" + one + five},
        {SERIALIZE_CI_PUBLISH_SYSTEM_MESSAGE_NTF(), "06000000 00000000"},
        {SERIALIZE_IC_INITIALIZE_SESSION_RSP({One, CIInitializeSessionResultCode::Success}),
         "01000000 0C000000" + one + "00000000"},
        {SERIALIZE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(7), "02000000 08000000" + seven},
        {SERIALIZE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(7, member),
         "03000000 27000000" + seven + five + seven + "03000000 EAB080 03000000 02000000"},
        {SERIALIZE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(7, 5), "04000000 10000000" + seven + five},
        {SERIALIZE_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP({}), "05000000 14000000" + none + "02000000" + none},
        {SERIALIZE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP({One, CILeaveGuildChattingChannelResultCode::NotInChannel, 7}),
         "06000000 14000000" + one + "04000000" + seven},
        {SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(7, {5, ""}),
         "07000000 1C000000" + seven + five + "00000000 10270000 00000000"},
        {SERIALIZE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP({One, CISendGuildChattingMessageResultCode::NotInGuild}),
         "08000000 14000000" + one + "03000000" + none},
        {SERIALIZE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP({One, CIReadGuildChattingMemberInfoResultCode::NotInChannel}),
         "09000000 28000000" + one + "03000000" + none + none + "00000000 00000000 00000000"},
    };
    for (const auto& [frame, hex] : cases)
        EXPECT_EQ(ToBytes(frame.View()), Hex(hex + "0B000000")) << hex;

    std::string korean;
    for (int i = 0; i < 128; ++i)
        korean += "가";
    // Frame overhead 12, request id 8, text length 4 and 128 letters of 3 bytes each: 408 bytes.
    // The serializer must not cut text by its byte count.
    EXPECT_EQ(SERIALIZE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(One, korean).Count(), 12u + 8 + 4 + 384);
}

TEST(ChattingMessage, HasABase64Form) {
    EXPECT_EQ(ChattingMessage().ToBase64String(), "//////////8AAAAAECcAAAAAAAA=");
    EXPECT_EQ(ChattingMessage::FromBase64String(ChattingMessage{5, "안녕"}.ToBase64String()).Message, "안녕");
    // "!" is not Base64 at all, while "AAAA" is valid but yields three bytes, which run out before
    // the first 8-byte field is read.
    EXPECT_THROW(ChattingMessage::FromBase64String("!"), FormatException);
    EXPECT_THROW(ChattingMessage::FromBase64String("AAAA"), EndOfDataException);
}

TEST(ChattingSystemMessageAssembler, WordsRecordsAndShowsTheRestAsTheyAre) {
    using namespace ChattingSystemMessageAssembler;
    SampleData();
    // Shown is the text a player gets, Errors the number of error lines logged on the way. A
    // record with too few fields or with its type in lower case comes back unchanged with two
    // errors; type number 5 gives empty text with one.
    const struct {
        std::string Raw, Shown;
        size_t Errors;
    } cases[] = {
        {MakeRawSystemMessageString(ChattingSystemMessageType::MEMBER_ENTERED, "Kiwi"), "Kiwi has joined the guild.",
         0},
        {"1,Kiwi,30,c", "Kiwi earned 30 contribution points for the guild.", 0},
        {"MEMBER_ENTERED,a,b", "MEMBER_ENTERED,a,b", 2},
        {"member_entered,a,b,c", "member_entered,a,b,c", 2},
        {"5,a,b,c", "", 1},
    };
    for (const auto& c : cases) {
        // The log is shared by the cases, so it is emptied to count the errors of this one alone.
        SampleDataLog().Clear();
        EXPECT_EQ(ParseAndMakeLocalizedSystemMessage(c.Raw), c.Shown);
        EXPECT_EQ(SampleDataLog().Errors().size(), c.Errors) << c.Raw;
    }
}

TEST(ChattingChannel, KeepsTheNewestMessagesAndWhatItFirstKnewOfAMember) {
    ChattingChannel channel(7);
    // One message more than the channel holds: number 1 is pushed out, so 256 remain and the
    // oldest is number 2.
    for (int i = 1; i <= 257; ++i)
        channel.AddMessage({i});
    EXPECT_EQ(channel.Messages.size(), 256u);
    EXPECT_EQ(channel.Messages.front().SenderAccountId, 2);

    channel.AddMember(Kiwi);
    // The second add replaces the member while he is present, but not what is remembered from the
    // first. After the removal the lookup falls back to that first record, so the name goes from
    // "Renamed" back to "Kiwi". This is how a message from somebody who has just left still gets a
    // name.
    channel.AddMember({.AccountId = 5, .Nickname = "Renamed"});
    EXPECT_EQ(channel.FindMember(5)->Nickname, "Renamed");
    channel.RemoveMember(5);
    EXPECT_EQ(channel.FindMember(5)->Nickname, "Kiwi");
}

// A connection whose server is the test.
struct ScriptedChat : testing::Test {
    ScriptedChat() {
        SharedLogger::Initialize(Log);
        Connection->StartReceive();
    }
    // The body runs before the members are destroyed, so the socket is aborted while the logger,
    // loop and event list still exist.
    ~ScriptedChat() override { Socket->Abort(); }

    // Joins the frames into one stream first, so a receive may end in the middle of a frame. With
    // bytesPerReceive at 1 the connection has to put each frame together from single bytes; the
    // default hands over as much as possible at once. The queued work runs after the whole stream
    // has been delivered.
    void Receive(std::initializer_list<ByteSegment> frames, size_t bytesPerReceive = SIZE_MAX) {
        Bytes bytes;
        for (const ByteSegment& frame : frames)
            bytes.insert(bytes.end(), frame.View().begin(), frame.View().end());
        Socket->Deliver(bytes, bytesPerReceive);
        Loop.Dispatcher.Dispatch();
    }

    SharedLayer Layer;
    RecordingLogger Log;
    SystemClock Clock;
    MainLoop Loop;
    RecordedChatEvents Events;
    std::shared_ptr<CIClient> Client = std::make_shared<CIClient>(Log, Loop.Dispatcher, &Events, Clock);
    std::shared_ptr<ScriptedSocket> Socket = std::make_shared<ScriptedSocket>();
    // The reason for closing goes into the same list as the chat notices, so a test sees both and
    // their order.
    std::shared_ptr<CIConnection> Connection = std::make_shared<CIConnection>(
        Log, 0, Client, Socket, ContextJobProcessor(Loop.Dispatcher.Context),
        [this](CIConnection&, std::string_view reason) { Events.Record(std::string(reason)); });
};

TEST_F(ScriptedChat, NoticesArriveInOrderAByteAtATimeAndOnlyForTheCurrentChannel) {
    // The first notice comes before there is a channel and the fourth names channel 8 while 7 is
    // current; both are logged and dropped. The last one names a member who was never there.
    // Account 5 has left when "late" arrives, but his name is still known from the earlier entry.
    Receive({SERIALIZE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(7, 5),
             SERIALIZE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(7),
             SERIALIZE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(7, Kiwi),
             SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(8, {5, "elsewhere"}),
             SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(7, {-2, "0,a,,"}),
             SERIALIZE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(7, 5),
             SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(7, {5, "late"}),
             SERIALIZE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(7, 6)},
            1);
    EXPECT_THAT(Events.Lines, ElementsAre("+Kiwi", "SYSTEM: 0,a,,", "-Kiwi", "Kiwi: late"));
    // The system message and "late" are kept; the one for channel 8 must not be stored.
    EXPECT_EQ(Client->ChattingChannel()->Messages.size(), 2u);
    EXPECT_THAT(Log.Errors(), ElementsAre("Chatting channel not initialized or ID mismatch. Expected: , Received: 7",
                                          "Chatting channel not initialized or ID mismatch. Expected: 7, Received: 8",
                                          "나간 멤버정보가 채널에 없음;; 무시합니다. 7 6 "));
}

TEST_F(ScriptedChat, AResponseOfAnotherTypeFailsOnlyItsRequest) {
    // These two requests get the ids 0 and 1. Both answers below carry a valid id but the type of
    // some other request, so the lookup succeeds and the type check has to fail.
    const auto enter = Connection->RequestEnterGuildChattingChannel();
    const auto send = Connection->RequestSendGuildChattingMessage("hi");
    Receive({SERIALIZE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP({RequestId(0), {}}),
             SERIALIZE_IC_INITIALIZE_SESSION_RSP({One, {}})},
            1);
    EXPECT_EQ(ErrorOf<SystemErrorException>([&] { enter.Result(); }),
              "Response for [ENTER_GUILD_CHATTING_CHANNEL_REQ] must be CIEnterGuildChattingChannelResponse. "
              "Current Response Type[CILeaveGuildChattingChannelResponse]");
    EXPECT_THAT(ErrorOf<SystemErrorException>([&] { send.Result(); }),
                testing::EndsWith("Type [CIInitializeSessionResponse]"));
    // A mismatched answer is the failure of one request, not of the stream, so the connection
    // stays usable.
    EXPECT_FALSE(Connection->IsClosed());
}

TEST_F(ScriptedChat, ABadFrameEndsTheConnectionAfterTheGoodOnesBeforeIt) {
    const auto answered = Connection->RequestInitializeSession(5, "t");
    const auto unanswered = Connection->RequestEnterGuildChattingChannel();
    Connection.reset();  // its own operations keep it alive
    // The middle frame has a proper length and trailer, but packet id 10, one above the highest
    // the server side serializes in the first test. The answer before it still has to reach its
    // request, while the channel notice after it must have no effect, although all three arrive
    // together.
    Receive({SERIALIZE_IC_INITIALIZE_SESSION_RSP({RequestId(0), CIInitializeSessionResultCode::InvalidSession}),
             ByteSegment(Hex("0A000000 00000000 0B000000")),
             SERIALIZE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(7)});
    // The send of the requests is still under way and ends after the receive has failed. It must
    // not be reported as a second reason, which is why the event list holds a single line.
    Socket->EndSend(SocketError::OperationAborted);
    Loop.Dispatcher.Dispatch();

    EXPECT_EQ(answered.Result().ResultCode, CIInitializeSessionResultCode::InvalidSession);
    // Nobody can answer this request any more, so it has to fail instead of waiting for good.
    EXPECT_THROW(unanswered.Result(), SystemErrorException);
    EXPECT_FALSE(Client->ChattingChannel());
    EXPECT_THAT(Events.Lines, ElementsAre("ReceiveError"));
}

TEST_F(ScriptedChat, EachEndIsReportedOnceAndFailsTheRequestsStillWaiting) {
    // The scripted socket leaves a pending receive open until the test ends it, so a close is
    // followed by the abort that a real socket would report. The check matters because two of the
    // causes have ended the receive already.
    const auto closing = [](CIConnection& connection, ScriptedSocket& socket) {
        connection.Close();
        if (socket.IsReceiving())
            socket.EndReceive(SocketError::OperationAborted);
    };
    // Line is what must come first on the console, Reason what the owner of the connection is
    // told.
    const struct {
        std::function<void(CIConnection&, ScriptedSocket&)> Cause;
        std::string Line, Reason;
    } cases[] = {
        {[](CIConnection&, ScriptedSocket& socket) { socket.EndReceive(SocketError::Success); },
         "CIConnection Graceful Closing", "GracefulShutdown"},
        {[](CIConnection&, ScriptedSocket& socket) { socket.EndReceive(SocketError::ConnectionReset); },
         "CIConnection Receive Exception: Socket error: ConnectionReset", "ReceiveError"},
        {[](CIConnection&, ScriptedSocket& socket) { socket.EndSend(SocketError::ConnectionReset); },
         "CIConnection Send Exception: Socket error: ConnectionReset", "SendError"},
        // Our own close ends the receive under way as an abort, written and reported as any receive failure.
        {closing, "CIConnection Receive Exception: Socket error: OperationAborted", "ReceiveError"},
    };
    for (const auto& c : cases) {
        const auto socket = std::make_shared<ScriptedSocket>();
        std::vector<std::string> reasons;
        // Each case gets a connection and socket of its own, because a closed one cannot serve the
        // next; the one in the fixture is left alone.
        const auto connection = std::make_shared<CIConnection>(
            Log, 0, Client, socket, ContextJobProcessor(Loop.Dispatcher.Context),
            [&](CIConnection&, std::string_view reason) { reasons.emplace_back(reason); });
        connection->StartReceive();
        // Serves two ends: it puts a send under way for the SendError case to break, and it leaves
        // a request waiting whose failure is checked below.
        const auto pending = connection->RequestSendGuildChattingMessage("hi");

        testing::internal::CaptureStdout();
        c.Cause(*connection, *socket);
        closing(*connection, *socket);  // whatever else was running ends too
        // Just the start is compared, since the later abort may write a line of its own after that
        // of the first cause.
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith(c.Line + "\n"));
        Loop.Dispatcher.Dispatch();

        // In the SendError case the send fails first and the receive is aborted afterwards; the
        // first reason must stand alone.
        EXPECT_THAT(reasons, ElementsAre(c.Reason));
        EXPECT_TRUE(connection->IsClosed());
        EXPECT_EQ(ErrorOf<SystemErrorException>([&] { pending.Result(); }),
                  "Not responded Request : SEND_GUILD_CHATTING_MESSAGE_REQ");
        socket->Abort();
    }
}

TEST_F(ScriptedChat, QueuedNoticesOutliveTheClient) {
    // Delivered without the Receive helper, which would dispatch at once. Here the notice has to
    // be waiting in the queue when the client goes, and running it then must not leave a line in
    // the log.
    Socket->Deliver(SERIALIZE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(7, Kiwi).View());
    Client.reset();
    Loop.Dispatcher.Dispatch();
    EXPECT_THAT(Log.Lines(), testing::IsEmpty());
}

// A client on the loopback address whose server is the test: it writes the frames itself.
struct ChatAgainstScript : testing::Test {
    ChatAgainstScript() {
        SharedLogger::Initialize(Log);
        // Port 0 lets the system pick a free port, so parallel runs do not collide; the one chosen
        // is read back.
        Port = Listener.Listen("127.0.0.1", 0, 1).value().Port;
        Loop.Await(Client.ConnectAsync(Uri("dns://127.0.0.1:1"), Port));
        // A connect can finish on the client's side before the listener has handed over its end,
        // so the server socket is awaited separately.
        Server = Loop.Await(Accepted.GetTask());
    }

    void Tell(const ByteSegment& frame) const {
        Server->Send({frame}, [](SocketError, size_t) {});
    }

    // The request has already been sent, so its answer cannot overtake it.
    template <class T>
    T Answer(const Task<T>& request, const std::function<ByteSegment(RequestId)>& answer) {
        // The counter must stay in step with the client's own. It does as long as every request of
        // a test is answered through this helper; tests that write answers with Tell name the id
        // themselves.
        Tell(answer(RequestId(_nextRequestId++)));
        return Loop.Await(request);
    }

    // What the client has sent, once that many bytes have come.
    Bytes Heard(size_t byteCount) {
        Bytes heard;
        std::vector<uint8_t> buffer(4096);
        while (heard.size() < byteCount) {
            // SIZE_MAX stands for "not finished", because 0 is a real result. The value is atomic
            // so that the callback may set it from another thread while the loop polls it.
            std::atomic<size_t> received = SIZE_MAX;
            Server->Receive(buffer, [&](SocketError, size_t count) { received = count; });
            Loop.PumpUntil([&] { return received != SIZE_MAX; });
            // Zero bytes mean the peer has closed; without this exit the loop would go on
            // receiving for ever. The caller then gets fewer bytes than it asked for.
            if (received == 0)
                break;
            // Whatever the last receive brought is kept, even beyond byteCount, so surplus bytes
            // make a comparison fail instead of being hidden.
            heard.insert(heard.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(received.load()));
        }
        return heard;
    }

    void EnterChannel(int64_t chattingChannelId) {
        Tell(SERIALIZE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(chattingChannelId));
        // Tell returns before the client has read the frame, so a test that went on at once could
        // still find no channel.
        Loop.PumpUntil([&] { return Client.ChattingChannel(); });
    }

    SharedLayer Layer;
    RecordingLogger Log;
    ManualClock Clock{DateTime(2026, 1, 1)};
    MainLoop Loop;
    RecordedChatEvents Events;
    // Declared after the logger, loop, events and clock it is given, and so destroyed before them.
    CIClient Client{Log, Loop.Dispatcher, &Events, Clock};
    TaskCompletionSource<SocketPtr> Accepted;
    SocketPtr Server;
    // Every connection the listener takes stays open: one dropped here would close under the client that made it.
    std::mutex AcceptedLock;
    std::vector<SocketPtr> Held;
    int Port = 0;
    IoThread Io;
    // The callback uses the lock, the list and the task source, so the listener comes after them
    // and goes first when the fixture is destroyed.
    Acceptor<ISocket> Listener{Io,
                               {
                                   .AcceptabilityChecker = [](const ISocket&) { return true; },
                                   .ConnectionFactory = [](SocketPtr socket) { return socket; },
                                   .OnNewConnection =
                                       [this](SocketPtr socket) {
                                           const std::lock_guard lock(AcceptedLock);
                                           Held.push_back(socket);
                                           // Only the first connection becomes Server; for later
                                           // ones this has no effect and they are merely held.
                                           Accepted.TrySetResult(socket);
                                       },
                               }};

private:
    int64_t _nextRequestId = 0;
};

TEST_F(ChatAgainstScript, ResultCodesDecideWhetherTheChannelStaysAndWhatIsLogged) {
    using Enter = CIEnterGuildChattingChannelResultCode;
    using Leave = CILeaveGuildChattingChannelResultCode;
    using Send = CISendGuildChattingMessageResultCode;
    using Read = CIReadGuildChattingMemberInfoResultCode;
    // Each of these helpers returns an action that sends one request and has the script answer it
    // with the given code, so a table row reads as "what was asked, what came back".
    const auto entering = [](Enter code) {
        return [code](ChatAgainstScript& chat) {
            chat.Answer(chat.Client.EnterGuildChattingChannelAsync(), [code](RequestId id) {
                return SERIALIZE_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP({id, code, 7});
            });
        };
    };
    const auto leaving = [](Leave code, int64_t channelId) {
        return [code, channelId](ChatAgainstScript& chat) {
            chat.Answer(chat.Client.LeaveGuildChattingChannelAsync(), [code, channelId](RequestId id) {
                return SERIALIZE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP({id, code, channelId});
            });
        };
    };
    const auto sending = [](Send code) {
        return [code](ChatAgainstScript& chat) {
            chat.Answer(chat.Client.SendGuildChattingMessageAsync("hi"), [code](RequestId id) {
                return SERIALIZE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP({id, code, 7});
            });
        };
    };
    const auto reading = [](Read code) {
        return [code](ChatAgainstScript& chat) {
            chat.Answer(chat.Client.ReadGuildChattingMemberInfoAsync(5), [code](RequestId id) {
                return SERIALIZE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP({id, code});
            });
        };
    };
    // A refused enter drops the channel, even one that was current before. A leave drops it when
    // the answer names the current channel: success for 8 keeps channel 7. Sending and reading
    // leave it as it is. Codes that can come up in ordinary play, such as NotInGuild, are not
    // logged; SystemError and InvalidSession are.
    const struct {
        std::function<void(ChatAgainstScript&)> Act;
        bool KeepsChannel;
        std::vector<std::string> Errors;
    } cases[] = {
        {entering(Enter::Success), true, {}},
        {entering(Enter::AlreadyEnteredAndKickedPreviousSession), false, {}},
        {entering(Enter::NotOnThisServer), false, {}},
        {entering(Enter::SystemError), false, {"Failed to EnterGuildChattingChannel. ResultCode: SystemError"}},
        {leaving(Leave::Success, 8), true, {}},
        {leaving(Leave::Success, 7), false, {}},
        {leaving(Leave::NotInChannel, 7), false, {}},
        {leaving(Leave::InvalidSession, 7), false, {"Failed to LeaveGuildChattingChannel. ResultCode: InvalidSession"}},
        {sending(Send::NotInGuild), true, {}},
        {sending(Send::SystemError), true, {"Failed to SendGuildChattingMessage. ResultCode: SystemError"}},
        {reading(Read::InvalidTargetMember), true, {}},
        {reading(Read::InvalidSession), true, {"Failed to ReadGuildChattingMemberInfo. ResultCode: InvalidSession"}},
        {[](ChatAgainstScript& chat) {
             chat.Answer(chat.Client.InitializeSessionAsync(5, "t"), [](RequestId id) {
                 return SERIALIZE_IC_INITIALIZE_SESSION_RSP({id, CIInitializeSessionResultCode::InvalidSession});
             });
             // A refused session must not leave the account id set, or the client would pass for
             // signed in.
             EXPECT_FALSE(chat.Client.AccountId());
         },
         true,
         {"Failed InitializeSessionAsync. [InvalidSession] UserId[5]"}},
    };
    for (const auto& c : cases) {
        // Some cases end without a channel, so it is restored for the next one. The log is cleared
        // after that, which leaves just the lines of the action itself.
        if (!Client.ChattingChannel())
            EnterChannel(7);
        Log.Clear();
        c.Act(*this);
        EXPECT_EQ(Client.ChattingChannel() != nullptr, c.KeepsChannel) << testing::PrintToString(c.Errors);
        EXPECT_EQ(Log.Errors(), c.Errors);
    }
}

TEST_F(ChatAgainstScript, SendsAtMost128UnitsAndAsksForSystemMessagesAtMostOncePerPeriod) {
    EnterChannel(7);
    // One character over the limit: the text is cut to 128 and sent, not refused.
    const auto sending = Client.SendGuildChattingMessageAsync(std::string(129, 'a'));
    const Bytes sent = Heard(12 + 8 + 4 + 128);
    EXPECT_EQ(sent, ToBytes(SERIALIZE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(RequestId(0), std::string(128, 'a')).View()));
    Tell(
        SERIALIZE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP({RequestId(0), CISendGuildChattingMessageResultCode::Success, 7}));
    Loop.Await(sending);

    // At 0, 3 and 6 seconds with a period of 5: the first and the last are sent.
    for (int call = 0; call < 3; ++call) {
        // The refused call at 3 seconds must not restart the period. Counted from the send at 0,
        // the call at 6 is past the 5 seconds; counted from 3 it would be held back.
        Client.NotifyPublishSystemMessage(TimeSpan::FromSeconds(5));
        Clock.Advance(TimeSpan::FromSeconds(3));
    }
    const ByteSegment publish = SERIALIZE_CI_PUBLISH_SYSTEM_MESSAGE_NTF();
    Bytes twice = ToBytes(publish.View());
    twice.insert(twice.end(), publish.View().begin(), publish.View().end());
    EXPECT_EQ(Heard(2 * publish.Count()), twice);
}

TEST_F(ChatAgainstScript, AnAuthorWhoLeftTheGuildIsShownAsWastedWithoutAskingAgain) {
    EnterChannel(7);
    Tell(SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(7, {5, "old"}));
    // The author is unknown, so the client asks for him on its own: 12 bytes of frame and 16 of
    // request id and account id. The message is shown once the answer has come.
    EXPECT_EQ(Heard(12 + 16), ToBytes(SERIALIZE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ(RequestId(0), 5).View()));
    Tell(SERIALIZE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP(
        {RequestId(0), CIReadGuildChattingMemberInfoResultCode::NotInSameGuild}));
    Loop.PumpUntil([&] { return Events.Lines.size() == 1; });
    Tell(SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(7, {5, "later"}));
    // No second answer is written, so this wait can end only if the message is shown from what the
    // client already knows.
    Loop.PumpUntil([&] { return Events.Lines.size() == 2; });

    EXPECT_THAT(Events.Lines, ElementsAre("(WASTED): old", "(WASTED): later"));
    EXPECT_EQ(*Client.ChattingChannel()->FindMember(5),
              (ChattingMemberPublicInfo{5, -1, "(WASTED)", DisguiseKitId::Zavod_Default, Grade::D}));
}

TEST_F(ChatAgainstScript, AConnectThatFailsLeavesTheClientFreeToConnectAgain) {
    const auto connectTo = [&](const std::string& uri, int port) {
        return Loop.Await(Client.ConnectAsync(Uri(uri), port));
    };
    EXPECT_EQ(ErrorOf<InvalidOperationException>([&] { connectTo("dns://127.0.0.1:1", Port); }), "Already connected.");
    Client.Disconnect();

    // Kept in scope during the attempt, as it is what makes the port refuse.
    const RefusingPort refusing;
    const int closedPort = refusing.Port;
    Log.Clear();
    // The failed attempt must also clear the client's state: otherwise the next call would report
    // "Already connected." instead of the bad address.
    EXPECT_EQ(ErrorOf<SystemErrorException>([&] { connectTo("dns://127.0.0.1:1", closedPort); }),
              "Failed to connect. SocketError");
    EXPECT_THAT(Log.Lines(), Contains(Format("Failed to connect to [dns://127.0.0.1:1/:{0}] [127.0.0.1:{0}]\n"
                                             "SocketError [ConnectionRefused] Exception[]",
                                             closedPort)));
    // The port of the address only has to be there; the one given beside it is used.
    EXPECT_EQ(ErrorOf<ArgumentException>([&] { connectTo("dns://127.0.0.1", Port); }),
              "Invalid server URI. [dns://127.0.0.1/]");

    const auto abandoned = Client.ConnectAsync(Uri("dns://127.0.0.1:1"), Port);
    // Called before the loop is pumped again, so the connect is given up while its task is
    // unfinished. The task has to end as cancelled, and no connection may appear afterwards.
    Client.Disconnect();
    EXPECT_THROW(Loop.Await(abandoned), OperationCanceledException);
    EXPECT_FALSE(Client.IsConnectionAvailable());

    connectTo("dns://127.0.0.1:1", Port);
    EXPECT_TRUE(Client.IsConnectionAvailable());
}

}  // namespace
}  // namespace VexelClient
