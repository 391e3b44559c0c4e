// vexel-server against peers that trickle their requests, ask a lot over one connection, or guess passwords. Each test
// is bounded in connections, requests and time, and speaks to 127.0.0.1 only.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "base/JsonBinding.h"
#include "network/support/NetworkTesting.h"
#include "server/game/HttpGameServer.h"
#include "server/http/ServerProcess.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view Document = "live/ServiceGroupList.json";

struct HostilePeers : testing::Test {
    // The login's answer, or nothing when none came.
    std::optional<LoginAccountResponse> Login(std::string_view path, const std::string& name, const std::string& secret,
                                              const std::string& from = "127.0.0.1") {
        RawConnection connection(Server.Port, from);
        connection.Send(RequestBytes(
            "POST", path, Format(R"({{"AccountName":"{0}","AccountSecret":"{1}","Language":0}})", name, secret)));
        const std::optional<RawAnswer> answer = connection.ReadAnswer(5s);
        if (!answer || answer->Status != 200)
            return std::nullopt;
        return FromJsonText<LoginAccountResponse>(answer->Body);
    }

    int LoginCode(std::string_view path, const std::string& name, const std::string& secret,
                  const std::string& from = "127.0.0.1") {
        const auto answer = Login(path, name, secret, from);
        return answer ? static_cast<int>(answer->ResultCode) : -1;
    }

    const ScratchDatabase Scratch{"vexel-hostile"};
    ServerProcess Server{Scratch.Path};
};

TEST_F(HostilePeers, PeersThatTrickleTheirHeadsHoldUpNobody) {
    // Far more than the server has workers, each sending its head a byte at a time.
    const std::string head = RequestBytes("GET", Document);
    std::vector<RawConnection> slow;
    for (int i = 0; i < 48; ++i)
        slow.emplace_back(Server.Port);
    for (std::size_t byte = 0; byte < 4; ++byte) {
        for (RawConnection& connection : slow)
            connection.Send(head.substr(byte, 1));
        std::this_thread::sleep_for(100ms);
    }
    const auto start = Clock::now();
    RawConnection ordinary(Server.Port);
    ordinary.Send(head);
    const std::optional<RawAnswer> answer = ordinary.ReadAnswer(1s);
    ASSERT_TRUE(answer) << "not answered within a second";
    EXPECT_EQ(answer->Status, 200);
    EXPECT_LT(Clock::now() - start, 1s);
}

TEST_F(HostilePeers, OneKeptAliveConnectionGetsItsAnswersAtOnce) {
    RawConnection connection(Server.Port);
    const auto start = Clock::now();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(connection.Send(RequestBytes("GET", Document))) << i;
        const std::optional<RawAnswer> answer = connection.ReadAnswer(2s);
        ASSERT_TRUE(answer) << "the connection ended after " << i << " answers";
        ASSERT_EQ(answer->Status, 200);
    }
    // Each answer waiting for the peer's delayed acknowledgement took 4 s.
    EXPECT_LT(Clock::now() - start, 2s);

    // Asked to, it closes the connection after the answer.
    connection.Send("GET /" + std::string(Document) + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(connection.ReadAnswer(2s));
    EXPECT_TRUE(connection.IsClosedWithin(2s));
}

TEST_F(HostilePeers, RequestsThatCannotBeServedAreRefusedAndTheServerGoesOn) {
    const std::pair<std::string, int> cases[] = {
        {"NONSENSE\r\n\r\n", 400},
        {"GET / HTTP/2.0\r\n\r\n", 400},
        {"POST /api/Game/LoginAccount/ HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {"POST /api/Game/LoginAccount/ HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
        {"POST /api/Game/LoginAccount/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 501},
        {"GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n", 431},
        {RequestBytes("POST", "api/Game/LoginAccount/", "{not json"), 400},
        {RequestBytes("POST", "api/Game/Nothing/", "{}"), 404},
    };
    for (const auto& [request, status] : cases) {
        RawConnection connection(Server.Port);
        connection.Send(request);
        const std::optional<RawAnswer> answer = connection.ReadAnswer(2s);
        ASSERT_TRUE(answer) << request.substr(0, 60);
        EXPECT_EQ(answer->Status, status) << request.substr(0, 60);
    }
    RawConnection after(Server.Port);
    after.Send(RequestBytes("GET", Document));
    EXPECT_EQ(after.ReadAnswer(2s).value_or(RawAnswer{}).Status, 200);
}

TEST_F(HostilePeers, AGuesserIsHeldAndToldHowLongWhileTheOwnerAndItsNeighboursGetIn) {
    using Code = LoginAccountResultCode;
    const std::string owner = "owner@example.com";
    ASSERT_EQ(LoginCode(CreateOrLoginAccountRequest::Path, owner, "right"), 0);
    ASSERT_EQ(LoginCode(CreateOrLoginAccountRequest::Path, "bystander@example.com", "theirs"), 0);

    std::vector<std::jthread> guessers;
    std::atomic<int> wrongAnswers = 0, heldAnswers = 0;
    for (int thread = 0; thread < 4; ++thread)
        guessers.emplace_back([&, thread] {
            for (int i = 0; i < 10; ++i) {
                const auto answer =
                    Login(LoginAccountRequest::Path, owner, Format("guess-{0}-{1}", thread, i), "127.0.0.2");
                wrongAnswers += answer && answer->ResultCode == Code::InvalidSecret;
                heldAnswers += answer && answer->ResultCode == Code::Held && answer->HeldSeconds >= 1;
            }
        });
    guessers.clear();
    EXPECT_GE(wrongAnswers, 5);
    EXPECT_GE(heldAnswers, 20);
    EXPECT_EQ(wrongAnswers + heldAnswers, 40);

    // The guesser, right password or not, is held; the owner is not, by either login, while it goes on polling.
    EXPECT_EQ(LoginCode(LoginAccountRequest::Path, owner, "right", "127.0.0.2"), static_cast<int>(Code::Held));
    std::atomic<bool> stopping = false;
    std::jthread poller([&] {
        for (int i = 0; i < 400 && !stopping; ++i)
            Login(LoginAccountRequest::Path, owner, "guess", "127.0.0.2");
    });
    int ownerIn = 0;
    for (int i = 0; i < 20; ++i)
        ownerIn += LoginCode(i % 2 ? LoginAccountRequest::Path : CreateOrLoginAccountRequest::Path, owner, "right") ==
                   (i % 2 ? 0 : static_cast<int>(CreateOrLoginAccountResultCode::Success_LoggedIn));
    stopping = true;
    EXPECT_EQ(ownerIn, 20);
    // The guesser's address has not used up its allowance for other accounts.
    EXPECT_EQ(LoginCode(LoginAccountRequest::Path, "bystander@example.com", "theirs", "127.0.0.2"),
              static_cast<int>(Code::Success));
}

std::string HexBytes(std::string_view hex) {
    const Bytes bytes = Hex(std::string(hex));
    return {bytes.begin(), bytes.end()};
}

// Opens `count` connections at once, without waiting for any, and says how many were made within the time.
int ConnectsMadeWithin(int port, int count, std::chrono::milliseconds limit) {
    std::vector<pollfd> pending;
    for (int i = 0; i < count; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        pending.push_back({.fd = socket, .events = POLLOUT, .revents = 0});
    }
    int made = 0;
    std::vector<int> done;
    const auto deadline = Clock::now() + limit;
    while (!pending.empty() && Clock::now() < deadline) {
        if (poll(pending.data(), pending.size(), 20) <= 0)
            continue;
        std::erase_if(pending, [&](const pollfd& each) {
            if (each.revents == 0)
                return false;
            int error = 0;
            socklen_t length = sizeof(error);
            getsockopt(each.fd, SOL_SOCKET, SO_ERROR, &error, &length);
            made += error == 0;
            done.push_back(each.fd);
            return true;
        });
    }
    for (const pollfd& each : pending)
        close(each.fd);
    for (const int socket : done)
        close(socket);
    return made;
}

TEST_F(HostilePeers, AFloodOfChatConnectsIsTakenInAtOnceAndTheChatStillAnswers) {
    // A connect turned away for a full queue is tried again only after a second.
    EXPECT_EQ(ConnectsMadeWithin(Server.ChatPort, 3000, 900ms), 3000);

    // A session asked for with a token that was never handed out: InvalidSession.
    RawConnection stranger(Server.ChatPort);
    stranger.Send(HexBytes("01000000 1A000000 01000000 00000000 01000000 00000000 06000000 746F6B656E32 0B000000"));
    EXPECT_EQ(stranger.ReadBytes(24, 2s), HexBytes("01000000 0C000000 01000000 00000000 01000000 0B000000"));
}

TEST(HttpLimits, ARequestThatTakesTooLongIsCutOffAndAnIdleConnectionIsClosed) {
    GameWorld world;
    HttpGameServer http(*world.Game, "127.0.0.1", 0,
                        {.RequestArrival = 300ms, .Idle = 600ms, .AnswerDeparture = 300ms, .Workers = 2});
    const std::string head = RequestBytes("GET", Document);

    RawConnection trickling(http.Port());
    const auto start = Clock::now();
    for (std::size_t byte = 0; byte < head.size() && trickling.Send(head.substr(byte, 1)); ++byte)
        std::this_thread::sleep_for(50ms);
    EXPECT_LT(Clock::now() - start, 1s);
    const std::optional<RawAnswer> cut = trickling.ReadAnswer(1s);
    EXPECT_TRUE(!cut || cut->Status == 408);
    EXPECT_TRUE(trickling.IsClosedWithin(1s));

    // Answered, then left idle.
    RawConnection idle(http.Port());
    idle.Send(head);
    EXPECT_EQ(idle.ReadAnswer(1s).value_or(RawAnswer{}).Status, 200);
    EXPECT_FALSE(idle.IsClosedWithin(300ms));
    EXPECT_TRUE(idle.IsClosedWithin(1s));
}

// Connections from `from` that have each sent part of a request's head and wait.
std::vector<RawConnection> HalfSent(int port, const std::string& from, int count) {
    std::vector<RawConnection> connections;
    for (int i = 0; i < count; ++i) {
        connections.emplace_back(port, from);
        connections.back().Send("GET /" + std::string(Document) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    return connections;
}

int Answered(RawConnection& connection) {
    connection.Send(RequestBytes("GET", Document));
    return connection.ReadAnswer(2s).value_or(RawAnswer{}).Status;
}

TEST_F(HostilePeers, PeersHoldingHalfSentConnectionsShutOutNeitherAKeptAliveConnectionNorFreshRequests) {
    RawConnection player(Server.Port);
    ASSERT_EQ(Answered(player), 200);

    // One address, far past the most the server keeps for all addresses together.
    std::vector<RawConnection> held = HalfSent(Server.Port, "127.0.0.2", 520);
    int answered = 0;
    for (int i = 0; i < 50; ++i)
        answered += Answered(player) == 200;
    EXPECT_EQ(answered, 50);

    // Four more such addresses, then fresh connections from the player's address and from one of its own.
    for (const char* peer : {"127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"})
        std::ranges::move(HalfSent(Server.Port, peer, 520), std::back_inserter(held));
    answered = 0;
    for (int i = 0; i < 54; ++i) {
        RawConnection fresh(Server.Port, i % 2 ? "127.0.0.1" : "127.0.0.7");
        answered += Answered(fresh) == 200;
    }
    EXPECT_EQ(answered, 54);
    EXPECT_EQ(Answered(player), 200);
}

TEST(HttpLimits, OneAddressPastItsShareIsTurnedAwayAndTheOthersAreServed) {
    GameWorld world;
    HttpGameServer http(*world.Game, "127.0.0.1", 0, {.Connections = 8, .ConnectionsPerAddress = 3});
    std::vector<RawConnection> held = HalfSent(http.Port(), "127.0.0.2", 3);
    RawConnection turnedAway(http.Port(), "127.0.0.2");
    EXPECT_EQ(turnedAway.ReadAnswer(1s).value_or(RawAnswer{}).Status, 503);
    EXPECT_TRUE(turnedAway.IsClosedWithin(1s));
    RawConnection other(http.Port(), "127.0.0.3");
    EXPECT_EQ(Answered(other), 200);
}

TEST(HttpLimits, PastTheMostConnectionsTheAddressHoldingTheMostGivesUpItsLongestIdle) {
    GameWorld world;
    HttpGameServer http(*world.Game, "127.0.0.1", 0, {.Connections = 5, .ConnectionsPerAddress = 3});
    // The player's connection has been idle the longest, but its address holds only it.
    RawConnection player(http.Port());
    ASSERT_EQ(Answered(player), 200);
    std::vector<RawConnection> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.emplace_back(http.Port(), "127.0.0.2");
        ASSERT_EQ(Answered(crowd.back()), 200);
    }
    RawConnection fifth(http.Port(), "127.0.0.3");
    ASSERT_EQ(Answered(fifth), 200);

    RawConnection newcomer(http.Port(), "127.0.0.4");
    EXPECT_EQ(Answered(newcomer), 200);
    EXPECT_TRUE(crowd[0].IsClosedWithin(1s));
    EXPECT_EQ(Answered(player), 200);
    EXPECT_EQ(Answered(crowd[1]), 200);
}

// The server's threads on one processor with the test's, at the lowest priority: a worker that has just written an
// answer is put aside at once for the test, which the answer woke, and the test asks again before the worker goes on.
class BehindItsPeers {
public:
    BehindItsPeers() {
        sched_getaffinity(0, sizeof(_before), &_before);
        CPU_ZERO(&_one);
        CPU_SET(sched_getcpu(), &_one);
        sched_setaffinity(0, sizeof(_one), &_one);
    }
    BehindItsPeers(const BehindItsPeers&) = delete;
    ~BehindItsPeers() { sched_setaffinity(0, sizeof(_before), &_before); }

    // Starts the server from a thread on that processor at that priority, which the server's threads take after.
    void Start(std::optional<HttpGameServer>& server, GameServer& game, HttpServingLimits limits) {
        std::thread([&] {
            sched_setaffinity(0, sizeof(_one), &_one);
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
            server.emplace(game, "127.0.0.1", 0, limits);
        }).join();
    }

private:
    cpu_set_t _before{}, _one{};
};

// A crowd's connections are each answered after the one before, so each has been idle longer than the next, and the
// newcomers past the most close them in that order. The worker that wrote an answer is put aside before it tells the
// loop, and another worker's answer to the crowd's next request may reach the loop first.
TEST(HttpLimits, NewcomersPastTheMostCloseTheCrowdsConnectionsInTheOrderTheyWereAnswered) {
    BehindItsPeers behind;
    GameWorld world;
    constexpr int Crowd = 12;
    std::optional<HttpGameServer> http;
    behind.Start(http, *world.Game, {.Workers = 4, .Connections = Crowd, .ConnectionsPerAddress = Crowd});
    std::vector<RawConnection> crowd;
    for (int i = 0; i < Crowd; ++i) {
        crowd.emplace_back(http->Port(), "127.0.0.2");
        ASSERT_EQ(Answered(crowd.back()), 200) << i;
    }
    // Each newcomer from an address of its own, while the crowd's address holds more than one.
    std::vector<RawConnection> newcomers;
    for (int i = 0; i + 2 < Crowd; ++i) {
        newcomers.emplace_back(http->Port(), Format("127.0.1.{0}", i + 1));
        ASSERT_EQ(Answered(newcomers.back()), 200) << i;
        ASSERT_TRUE(crowd[static_cast<std::size_t>(i)].IsClosedWithin(1s)) << "the crowd's connection " << i;
    }
    EXPECT_EQ(Answered(crowd[Crowd - 2]), 200);
    EXPECT_EQ(Answered(crowd[Crowd - 1]), 200);
}

// A server whose worker, once told to, is held for a while after writing its next answer, before the loop hears of it.
struct HeldAfterWriting {
    explicit HeldAfterWriting(HttpServingLimits limits)
        : Http(*World.Game, "127.0.0.1", 0, limits, {.AnswerWritten = [this] {
              if (HoldNext.exchange(false))
                  std::this_thread::sleep_for(300ms);
          }}) {}

    GameWorld World;
    std::atomic<bool> HoldNext = false;
    HttpGameServer Http;
};

// The worker that wrote the crowd's first answer is held before it goes on, while the test reads that answer and has
// the crowd's next requests, the others' and a newcomer's answered: the newcomer still closes the crowd's first.
TEST(HttpLimits, ANewcomerClosesTheConnectionAnsweredFirstThoughTheWorkerThatAnsweredItIsHeldAfterWriting) {
    HeldAfterWriting server({.Connections = 5, .ConnectionsPerAddress = 3});
    const int port = server.Http.Port();
    RawConnection player(port);
    ASSERT_EQ(Answered(player), 200);
    std::vector<RawConnection> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.emplace_back(port, "127.0.0.2");
        // Set once, not reset: the held worker may come to the probe only after the test has read its answer.
        if (i == 0)
            server.HoldNext = true;
        ASSERT_EQ(Answered(crowd.back()), 200) << i;
    }
    RawConnection fifth(port, "127.0.0.3");
    ASSERT_EQ(Answered(fifth), 200);

    RawConnection newcomer(port, "127.0.0.4");
    EXPECT_EQ(Answered(newcomer), 200);
    EXPECT_TRUE(crowd[0].IsClosedWithin(1s));
    EXPECT_EQ(Answered(crowd[1]), 200);
    EXPECT_EQ(Answered(crowd[2]), 200);
}

// A newcomer comes to a full server while the worker that answered a connection asking to be closed is held after
// writing: hearing of that answer closes it, and the server, no longer full, keeps the idle one it would have closed.
TEST(HttpLimits, ANewcomerClosesNothingWhenAnAnswerOnItsWayOutHasMadeRoom) {
    HeldAfterWriting server({.Connections = 3, .ConnectionsPerAddress = 3});
    const int port = server.Http.Port();
    RawConnection idle(port, "127.0.0.2");
    ASSERT_EQ(Answered(idle), 200);
    std::vector<RawConnection> halfSent = HalfSent(port, "127.0.0.2", 1);
    RawConnection closing(port, "127.0.0.2");
    server.HoldNext = true;
    closing.Send("GET /" + std::string(Document) + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    ASSERT_EQ(closing.ReadAnswer(2s).value_or(RawAnswer{}).Status, 200);

    RawConnection newcomer(port, "127.0.0.3");
    EXPECT_EQ(Answered(newcomer), 200);
    EXPECT_TRUE(closing.IsClosedWithin(1s));
    EXPECT_EQ(Answered(idle), 200);
}

// The server fills up while none of its connections is idle, and stops taking newcomers in; once one of the address
// holding the most has been answered, a newcomer is taken in in its place at once, not once a connection has ended.
TEST(HttpLimits, AServerThatFilledUpWhileNoneWasIdleTakesANewcomerInOnceOneIsAnswered) {
    GameWorld world;
    HttpGameServer http(*world.Game, "127.0.0.1", 0,
                        {.RequestArrival = 60s, .Connections = 3, .ConnectionsPerAddress = 3});
    std::vector<RawConnection> halfSent = HalfSent(http.Port(), "127.0.0.2", 1);
    std::ranges::move(HalfSent(http.Port(), "127.0.0.3", 1), std::back_inserter(halfSent));
    RawConnection answered(http.Port(), "127.0.0.2");
    ASSERT_EQ(Answered(answered), 200);
    RawConnection newcomer(http.Port(), "127.0.0.4");
    EXPECT_EQ(Answered(newcomer), 200);
    EXPECT_TRUE(answered.IsClosedWithin(1s));
    EXPECT_EQ(halfSent[0].ReadAnswer(100ms).value_or(RawAnswer{}).Status, 0) << "still waiting for its request";
}

TEST(HttpLimits, AServerFullOfUnfinishedRequestsClosesNoneOfThemAndLetsNewcomersWait) {
    GameWorld world;
    HttpGameServer http(*world.Game, "127.0.0.1", 0,
                        {.RequestArrival = 500ms, .Connections = 4, .ConnectionsPerAddress = 2});
    RawConnection player(http.Port());
    ASSERT_EQ(Answered(player), 200);
    std::vector<RawConnection> halfSent = HalfSent(http.Port(), "127.0.0.2", 2);
    std::ranges::move(HalfSent(http.Port(), "127.0.0.3", 2), std::back_inserter(halfSent));

    // Neither the player's answered connection nor an unfinished one makes room.
    const auto start = Clock::now();
    RawConnection waiting(http.Port(), "127.0.0.4");
    EXPECT_EQ(Answered(player), 200);
    EXPECT_EQ(Answered(waiting), 200);
    EXPECT_GT(Clock::now() - start, 400ms);
    EXPECT_EQ(halfSent[0].ReadAnswer(1s).value_or(RawAnswer{}).Status, 408);
    EXPECT_EQ(Answered(player), 200);
}

// Lets the process open no more descriptors until it ends, then gives the limit back, whatever the test does between.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        getrlimit(RLIMIT_NOFILE, &_before);
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit none = _before;
        none.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &none);
    }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    ~NoDescriptorsLeft() { setrlimit(RLIMIT_NOFILE, &_before); }

private:
    rlimit _before{};
};

// Out of descriptors, the server cannot tell from the accept whether a newcomer waits: it closes the longest idle
// connection of the address holding the most once for the one newcomer, and none for nobody.
TEST(HttpLimits, OutOfDescriptorsTheServerMakesRoomOnceForEachNewcomer) {
    GameWorld world;
    HttpGameServer http(*world.Game, "127.0.0.1", 0, {.Connections = 100});
    std::vector<RawConnection> crowd;
    for (int i = 0; i < 2; ++i) {
        crowd.emplace_back(http.Port(), "127.0.0.2");
        ASSERT_EQ(Answered(crowd.back()), 200);
    }
    RawConnection other(http.Port(), "127.0.0.3");
    ASSERT_EQ(Answered(other), 200);
    // The newcomer's socket is made first, as none can be made later.
    const int newcomer = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.4", &from.sin_addr);
    bind(newcomer, reinterpret_cast<sockaddr*>(&from), sizeof(from));
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(http.Port())), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    std::string head;
    bool firstClosed = false, secondClosed = false;
    {
        const NoDescriptorsLeft none;
        if (connect(newcomer, reinterpret_cast<sockaddr*>(&to), sizeof(to)) == 0) {
            const std::string request = RequestBytes("GET", Document);
            send(newcomer, request.data(), request.size(), MSG_NOSIGNAL);
            char bytes[12] = {};
            pollfd ready{.fd = newcomer, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, 2000) > 0 && recv(newcomer, bytes, sizeof(bytes), MSG_WAITALL) == sizeof(bytes))
                head.assign(bytes, sizeof(bytes));
        }
        firstClosed = crowd[0].IsClosedWithin(1s);
        secondClosed = crowd[1].IsClosedWithin(300ms);
    }
    close(newcomer);
    EXPECT_EQ(head, "HTTP/1.1 200");
    EXPECT_TRUE(firstClosed);
    EXPECT_FALSE(secondClosed);
    EXPECT_EQ(Answered(crowd[1]), 200);
    EXPECT_EQ(Answered(other), 200);
}

}  // namespace
}  // namespace Server
