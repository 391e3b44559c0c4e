// The game server over plain HTTP, for clients in other processes. It listens on loopback unless told otherwise, on
// threads of its own from its construction to its destruction.
#pragma once

#include <memory>
#include <string>

#include "server/game/GameServer.h"

namespace Server {

class HttpGameServer {
public:
    // Port 0 takes any free one. Throws when it cannot listen.
    HttpGameServer(GameServer& game, const std::string& ip = "127.0.0.1", int port = 0);
    HttpGameServer(const HttpGameServer&) = delete;
    ~HttpGameServer();

    int Port() const;
    // Blocks until Stop, from any thread.
    void Wait();
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace Server
