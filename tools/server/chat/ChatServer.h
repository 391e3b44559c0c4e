// The guild chat of the local server. It runs on two threads of its own, one for sockets and one for jobs, from its
// construction to its destruction, which drops every client without waiting.
#pragma once

#include "network/framework/concurrency/SequentialAsyncDispatcher.h"
#include "network/framework/tcp/Acceptor.h"
#include "server/chat/ChatRooms.h"

namespace Server {

class ChatSession;

class ChatServer {
public:
    // Port 0 takes any free one. Throws a SystemErrorException when it cannot listen.
    ChatServer(IChatDirectory& directory, const IClock& clock, const std::string& ip = "127.0.0.1", int port = 0);

    const IPEndPoint& EndPoint() const { return _endPoint; }

private:
    // Destroyed from the bottom up: sockets end, then jobs, then what the jobs use.
    ChatRooms _rooms;
    ThreadPool _jobThread{1};
    SequentialAsyncDispatcher _jobs;
    IoThread _io;
    Acceptor<ChatSession> _acceptor;
    IPEndPoint _endPoint;
};

}  // namespace Server
