/*
 * Drives a connection first through a scripted socket, where the test completes each receive and
 * send itself, and then over real loopback sockets with an acceptor, a connector and name lookup.
 * The scripted part pins buffer sizes, partial writes and what the owner hears when a connection
 * ends. In the loopback part, callbacks on other threads finish tasks that the test awaits by
 * pumping its own loop.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "network/framework/sample/SampleConnections.h"
#include "network/framework/tcp/Acceptor.h"
#include "network/framework/tcp/Connector.h"
#include "network/framework/tcp/DNSResolver.h"
#include "network/support/NetworkTesting.h"

namespace Tessel {
namespace {

using testing::ElementsAre;

// Records which handler the connection calls, and whether the connection was already closed by
// then. Texts are appended without a separator, so a second call would spoil the expected string.
struct Owner final : ITCPConnectionOwner {
    explicit Owner(SocketPtr socket) : Connection(std::move(socket), *this) {}

    int ParseAndProcessPackets(ByteView data) override { return Parse(data); }
    void HandleReceiveError(const std::exception&) override { Hear("receive"); }
    void HandleSendError(const std::exception&) override { Hear("send"); }
    void HandleGracefulShutdown() override { Hear("graceful"); }
    void Hear(const std::string& what) { Heard += what + (Connection.IsClosed() ? " after closing" : ""); }

    // By default all bytes count as consumed. The connection is declared after these two members,
    // so they exist before it is built and outlive it.
    std::function<int(ByteView)> Parse = [](ByteView data) { return static_cast<int>(data.size()); };
    std::string Heard;
    TCPConnection Connection;
};

// Socket must stay declared before End, whose initializer uses it; both are ready when the
// constructor body starts receiving. A pending receive keeps the connection alive, so the
// destructor aborts it to let both go.
struct Wire {
    Wire() { End->Connection.StartReceive(); }
    ~Wire() { Socket->Abort(); }

    std::shared_ptr<ScriptedSocket> Socket = std::make_shared<ScriptedSocket>();
    std::shared_ptr<Owner> End = std::make_shared<Owner>(Socket);
};

TEST(TCPConnection, AsksForMoreWhileReceivesComeBackFullAndKeepsWhatIsNotConsumed) {
    Wire wire;
    Bytes sent(1024 + 2048 + 4096 + 8192 + 16384 + 5), consumed;
    std::iota(sent.begin(), sent.end(), 0);
    wire.End->Parse = [&](ByteView data) {
        // Rounds down to whole blocks of 1500. The first 1024 bytes give 0, so they must be kept
        // and shown again together with the bytes that follow.
        const size_t count = data.size() / 1500 * 1500;
        consumed.insert(consumed.end(), data.begin(), data.begin() + count);
        return static_cast<int>(count);
    };
    wire.End->Connection.StartReceive();  // a second start does nothing
    wire.Socket->Deliver(sent);
    // Each full receive doubles the next request up to 16384. The sixth brings only 5 bytes, so
    // the request falls back to 1024. Of the 31749 bytes sent, 21 blocks of 1500 are consumed,
    // which is 31500.
    EXPECT_THAT(wire.Socket->RequestedSizes, ElementsAre(1024, 2048, 4096, 8192, 16384, 16384, 1024));
    EXPECT_EQ(consumed, ToBytes(ByteView(sent).first(31500)));
}

TEST(TCPConnection, GrowsItsArrayOnlyWhenMovingIsNotEnough) {
    TCPReceiveContext context(1024);
    context.ExpandReceiveBuffer(1024);
    // 1024 bytes are held and 2048 more are wanted; 3072 does not fit in 1024, so the array grows
    // to 4096.
    context.PrepareReceive(2048);
    EXPECT_EQ(context.Capacity(), 4096u);
    // Leaves 24 bytes, starting at 1000. Only 3072 bytes are free behind them, but once they are
    // moved to the front, 24 + 4072 fills the 4096 exactly.
    context.ShrinkReceiveBuffer(1000);
    context.PrepareReceive(4072);
    EXPECT_EQ(context.Capacity(), 4096u);
}

TEST(TCPConnection, SendsInOrderThroughPartialWrites) {
    Wire wire;
    Bytes expected;
    std::vector<ByteSegment> segments;
    // The first two bytes spell the index and so make each segment distinct; a lost, repeated or
    // swapped segment shows in the comparison.
    for (int i = 0; i < 1030; ++i) {
        segments.emplace_back(Bytes{static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 0xEE});
        expected.insert(expected.end(), segments.back().View().begin(), segments.back().View().end());
    }
    wire.End->Connection.Send(std::span(segments).first(1029));
    wire.End->Connection.Send(segments.back());
    // One send carries at most 1024 segments; the other five and the separately sent last one wait
    // their turn.
    EXPECT_EQ(wire.Socket->InFlight.size(), 1024u);
    // Seven bytes are two segments and a third of the next, so a send has to resume in the middle
    // of a segment.
    EXPECT_EQ(wire.Socket->TakeSent(7), expected);
}

TEST(TCPConnection, TellsItsOwnerHowItEnded) {
    const auto parsing = [](std::function<int(ByteView)> parse) {
        return [parse](Wire& wire) {
            wire.End->Parse = parse;
            wire.Socket->Deliver(Hex("01"));
        };
    };
    const struct {
        std::function<void(Wire&)> Cause;
        std::string Heard;
    } cases[] = {
        {[](Wire& wire) { wire.Socket->EndReceive(SocketError::Success); }, "graceful"},
        {[](Wire& wire) { wire.Socket->EndReceive(SocketError::ConnectionReset); }, "receive"},
        {parsing([](ByteView) { return 2; }), "receive"},
        {parsing([](ByteView) -> int { throw DataErrorException("bad"); }), "receive"},
        {[](Wire& wire) {
             wire.End->Connection.Send(ByteSegment(Hex("01")));
             wire.Socket->EndSend(SocketError::Shutdown);
         },
         "send"},
        {[](Wire& wire) {
             // The receive is still pending at Close, and its end is then reported as an error,
             // although the same zero-byte success counts as graceful on an open connection.
             wire.End->Connection.Close();
             wire.Socket->EndReceive(SocketError::Success);
         },
         "receive after closing"},
        {parsing([](ByteView) { return -1; }), ""},
    };
    for (const auto& c : cases) {
        Wire wire;
        c.Cause(wire);
        EXPECT_EQ(wire.End->Heard, c.Heard);
        // Only the parser that answers -1 leaves the connection open: receiving stops without an
        // error, yet sending still works. In the other cases a later send is dropped silently and
        // a new receive throws.
        const bool staysOpen = c.Heard.empty();
        EXPECT_EQ(wire.Socket->IsConnected(), staysOpen);
        wire.End->Connection.Send(ByteSegment(Hex("02")));
        EXPECT_EQ(wire.Socket->TakeSent(), staysOpen ? Hex("02") : Bytes());
        if (staysOpen)
            EXPECT_FALSE(wire.Socket->IsReceiving());
        else
            EXPECT_THROW(wire.End->Connection.StartReceive(), InvalidOperationException);
    }
}

TEST(SampleProtocol, WritesShortAnswersCountsLongOnesAndClosesOnAnUnknownNumber) {
    ThreadPool pool(1);
    const auto socket = std::make_shared<ScriptedSocket>();
    const auto client = std::make_shared<EXCSConnection>(socket, pool);
    client->StartReceive();
    client->SEND_EXCS_INITIALIZE_SESSION_REQ(5, "", 2.0);
    EXPECT_EQ(socket->TakeSent(), Hex("01000000 14000000 05000000 00000000 00000000 00000000 00000040 0B000000"));

    testing::internal::CaptureStdout();
    // The text of 100 characters is printed in full. The ten of 101 are only counted, and the
    // count appears once, at the tenth.
    for (int i = 0; i <= 10; ++i)
        socket->Deliver(
            EXSCPacketSerializer::SERIALIZE_EXSC_INITIALIZE_SESSION_RSP(std::string(i ? 101 : 100, 'a')).View());
    std::atomic<bool> handled = false;
    // Queued behind the handling of the messages above, so once it has run, their output is
    // complete and comes before the error line.
    client->JobProcessor().RunOrReserveJob([&] { handled = true; });
    WaitUntil([&] { return handled.load(); });
    socket->Deliver(Hex("02000000 00000000 0B000000"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "HANDLE_EXSC_INITIALIZE_SESSION_ACK : " + std::string(100, 'a') +
                  "\nBigMessageCount 10\nEXCSConnection Receive Exception: Protocol number [2] was not found.\n");
    EXPECT_FALSE(socket->IsConnected());
}

// Real sockets on the loopback address.
struct Loopback : testing::Test {
    // Yields the connection, or fails with the socket's error.
    Task<std::shared_ptr<EXCSConnection>> Connect(int port) {
        // The callbacks hold copies that share one outcome with this source, so they can finish
        // the task after this method has returned.
        const TaskCompletionSource<std::shared_ptr<EXCSConnection>> done;
        Connector<EXCSConnection>::Connect(
            Io, "127.0.0.1", port,
            {
                .ConnectionFactory =
                    [this](SocketPtr socket) { return std::make_shared<EXCSConnection>(socket, Workers); },
                .OnCompleted = [done](auto connection) { done.TrySetResult(connection); },
                .OnError = [done](auto error, auto) { done.TrySetException(SocketException(error.value())); },
            });
        return done.GetTask();
    }

    MainLoop Loop;
    std::atomic<int> Arrivals = 0;
    TaskCompletionSource<std::shared_ptr<EXSCConnection>> Accepted;
    ThreadPool Workers{2};
    IoThread Io;
    // Arrivals becomes 1 for the first socket, which fails the test for more than 1, and later
    // ones pass. Receiving starts before Accepted is set, so the test gets a server that is
    // already listening for data.
    Acceptor<EXSCConnection>::Callbacks RejectingTheFirst{
        .AcceptabilityChecker = [this](const ISocket&) { return ++Arrivals > 1; },
        .ConnectionFactory = [this](SocketPtr socket) { return std::make_shared<EXSCConnection>(socket, Workers); },
        .OnNewConnection =
            [this](auto connection) {
                connection->StartReceive();
                Accepted.TrySetResult(connection);
            },
    };
};

TEST_F(Loopback, GoesOnAcceptingAfterARejectionAndCarriesEverySendersFramesInOrder) {
    Acceptor<EXSCConnection> acceptor(Io, RejectingTheFirst);
    // Port 0 lets the system choose a free port; the returned end point holds the real one.
    const IPEndPoint local = acceptor.Listen("127.0.0.1", 0, 1).value();

    const TaskCompletionSource<size_t> bytesForTheRejected;
    // Shared with the completion, so the memory that the receive writes to lives until it ends.
    const auto buffer = std::make_shared<Bytes>(1);
    Io.Connect(local, [=](SocketError, SocketPtr socket) {
        socket->Receive(*buffer, [bytesForTheRejected, buffer](SocketError, size_t count) {
            bytesForTheRejected.TrySetResult(count);
        });
    });
    // Zero bytes mean that the server ended the connection. Waiting for this first keeps the real
    // client from being the first arrival and so the rejected one.
    EXPECT_EQ(Loop.Await(bytesForTheRejected.GetTask()), 0u);

    const auto client = Loop.Await(Connect(local.Port));
    const auto server = Loop.Await(Accepted.GetTask());
    constexpr int Senders = 4, Frames = 500;
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < Senders; ++sender)
        senders.emplace_back([=] {
            for (int frame = 0; frame < Frames; ++frame)
                client->SEND_EXCS_INITIALIZE_SESSION_REQ(sender, std::string(frame * 9, 'x'), frame);
        });

    // Frames of different senders may mix, but each sender's must arrive as 0, 1, 2 and so on. The
    // text length of nine per frame shows a message joined from two others.
    int next[Senders] = {};
    for (int i = 0; i < Senders * Frames; ++i) {
        WaitUntil([&] { return !server->InitializeSessionMessages.IsEmpty(); });
        // Only this thread takes messages out, so the queue seen as filled cannot be empty here.
        const auto [sender, text, frame] = *server->InitializeSessionMessages.TryDequeue();
        ASSERT_EQ(frame, next[sender]++);
        ASSERT_EQ(text.size(), frame * 9);
    }
}

TEST_F(Loopback, ReportsATakenPortAndAClosedOne) {
    auto first = std::make_unique<Acceptor<EXSCConnection>>(Io, RejectingTheFirst);
    const int port = first->Listen("127.0.0.1", 0, 3).value().Port;
    EXPECT_FALSE(DNSResolver::IsAbleToBind("127.0.0.1", port));

    testing::internal::CaptureStdout();
    EXPECT_FALSE(Acceptor<EXSCConnection>(Io, RejectingTheFirst).Listen("127.0.0.1", port, 3));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::Not(testing::HasSubstr("Listening")));

    // Destroying the acceptor frees the port, so a connect is refused and binding works again.
    first.reset();
    EXPECT_EQ(ErrorOf<SocketException>([&] { Loop.Await(Connect(port)); }), "Socket error: ConnectionRefused");
    EXPECT_TRUE(DNSResolver::IsAbleToBind("127.0.0.1", port));
}

TEST_F(Loopback, ResolvesByFamilyAndNeedsAPort) {
    using namespace DNSResolver;
    EXPECT_EQ(Loop.Await(QueryIpv4EndPointAsync(Io, Uri("dns://localhost:70"))), (IPEndPoint{"127.0.0.1", 70}));
    EXPECT_EQ(Loop.Await(QueryAnyIpEndPointAsync(Io, Uri("dns://[::1]:70"))), (IPEndPoint{"::1", 70}));
    // An address of the wrong family or a missing port gives an empty result, not an exception.
    EXPECT_FALSE(Loop.Await(QueryIpv4EndPointAsync(Io, Uri("dns://[::1]:70"))));
    EXPECT_FALSE(Loop.Await(QueryIpv4EndPointAsync(Io, Uri("dns://127.0.0.1"))));
}

}  // namespace
}  // namespace Tessel
