// The game server over plain HTTP, for clients in other processes. It listens on loopback unless told otherwise, on
// threads of its own from its construction to its destruction.
//
// One thread waits on every connection at once and hands a request to a worker only once the whole of it has arrived,
// so a peer that sends slowly, or keeps a connection open and idle, holds no worker. A request must arrive within a
// bounded time, and each answer leaves in one write as soon as it is ready.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/game/GameServer.h"

namespace Server {

struct HttpServingLimits {
    // From a request's first byte to its last; a request still arriving then is answered 408 and its connection closed.
    std::chrono::milliseconds RequestArrival{10'000};
    // A kept-alive connection with no request under way is closed after this long.
    std::chrono::milliseconds Idle{60'000};
    // How long an answer may wait for a peer that does not read it.
    std::chrono::milliseconds AnswerDeparture{10'000};
    int Workers = 8;
    // Past this many, the address that holds the most gives up the connection it has left idle the longest, once that
    // connection has been answered; when no such one is idle, newcomers wait to be accepted. A connection that has not
    // yet had its first request read is never closed to make room: its first request must arrive within
    // RequestArrival.
    std::size_t Connections = 512;
    // A newcomer from an address that already holds this many is answered 503 and closed.
    std::size_t ConnectionsPerAddress = 64;
    std::size_t HeadBytes = 16 << 10;
};

// For tests: moments of the server's own, between two of its steps, that no peer can reach.
struct HttpServingProbes {
    // On a worker's thread, once it has written an answer and before the loop hears of it.
    std::function<void()> AnswerWritten;
};

class HttpGameServer {
public:
    // Port 0 takes any free one. Throws when it cannot listen.
    HttpGameServer(GameServer& game, const std::string& ip = "127.0.0.1", int port = 0, HttpServingLimits limits = {},
                   HttpServingProbes probes = {});
    HttpGameServer(const HttpGameServer&) = delete;
    ~HttpGameServer();

    int Port() const;
    // Blocks until Stop.
    void Wait();
    // From any thread, and from a signal handler.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace Server
