// The guild chat of the local server. It runs on two threads of its own, one for sockets and one for jobs, from its
// construction to its destruction, which drops every client without waiting.
//
// A peer that sends a frame slowly, or connects and never takes a seat in a channel, is dropped after a bounded time,
// so that unfinished frames and idle connections cannot pile up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "network/framework/concurrency/SequentialAsyncDispatcher.h"
#include "network/framework/tcp/Acceptor.h"
#include "server/chat/ChatRooms.h"
#include "server/chat/ChatSession.h"

namespace Server {

struct ChatServingLimits {
    // From a frame's first byte to its last.
    std::chrono::milliseconds FrameArrival{10'000};
    // A connection that sits in no channel is closed once it has sent nothing for this long.
    std::chrono::milliseconds UnseatedIdle{10'000};
};

class ChatServer {
public:
    // Port 0 takes any free one. Throws a SystemErrorException when it cannot listen.
    ChatServer(IChatDirectory& directory, const IClock& clock, const std::string& ip = "127.0.0.1", int port = 0,
               ChatServingLimits limits = {});
    ~ChatServer();

    const IPEndPoint& EndPoint() const { return _endPoint; }

private:
    void Sweep();
    void Watch(const std::shared_ptr<ChatSession>& session);

    // Destroyed from the bottom up: the sweeps end, then sockets, then jobs, then what the jobs use.
    ChatRooms _rooms;
    const ChatServingLimits _limits;
    std::mutex _sessionsMutex;
    std::vector<std::weak_ptr<ChatSession>> _sessions;
    ThreadPool _jobThread{1};
    SequentialAsyncDispatcher _jobs;
    IoThread _io;
    Acceptor<ChatSession> _acceptor;
    IPEndPoint _endPoint;

    std::mutex _sweepMutex;
    std::condition_variable _sweepStop;
    bool _stopping = false;
    std::atomic<bool> _sweepQueued = false;
    std::thread _sweeper;
};

}  // namespace Server
