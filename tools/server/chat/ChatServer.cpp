/*
 * Accepts chat connections, turns each into a session and regularly closes those that have
 * outstayed their limits. A third thread only keeps time: it queues a sweep as a job, and the
 * sweep itself runs in turn with the sessions' requests, where seats may be read. The session list
 * is shared between threads and guarded by its own mutex.
 */
#include "server/chat/ChatServer.h"

#include <sys/socket.h>

#include "shared/static_data/SharedLogger.h"

namespace Server {
namespace {

// As many as the system lets wait, so that a burst of connects is not turned away before it is accepted.
constexpr int Backlog = SOMAXCONN;
constexpr auto SweepInterval = std::chrono::milliseconds(50);

bool LogAndGoOn(std::exception_ptr error) {
    SharedLogger::I().Error("Exception from a chat job: " + MessageOf(error));
    return true;
}

}  // namespace

ChatServer::ChatServer(IChatDirectory& directory, const IClock& clock, const std::string& ip, int port,
                       ChatServingLimits limits)
    : _rooms(directory, clock),
      _limits(limits),
      _jobs(_jobThread, LogAndGoOn),
      _acceptor(_io, {
                         .AcceptabilityChecker = &ISocket::IsConnected,
                         .ConnectionFactory =
                             [this, &directory](SocketPtr socket) {
                                 auto session =
                                     std::make_shared<ChatSession>(std::move(socket), _jobs, directory, _rooms);
                                 Watch(session);
                                 return session;
                             },
                         .OnNewConnection = &ChatSession::StartReceive,
                     }) {
    const auto endPoint = _acceptor.Listen(ip, port, Backlog);
    // Thrown before the sweeper thread is started. The destructor does not run for a half-built
    // object, and destroying a thread that is still joinable would end the process.
    if (!endPoint)
        throw SystemErrorException(Format("The chat server cannot listen on {0}:{1}.", ip, port));
    _endPoint = *endPoint;
    _sweeper = std::thread([this] {
        std::unique_lock lock(_sweepMutex);
        // `wait_for` gives false on each timeout, which runs the body, and true once stopping is
        // set, which ends the loop without waiting out the interval.
        while (!_sweepStop.wait_for(lock, SweepInterval, [this] { return _stopping; })) {
            // Keeps at most one sweep waiting. If jobs are held up for 500 ms, about ten ticks
            // pass but only one sweep is queued.
            if (!_sweepQueued.exchange(true))
                _jobs.RunOrReserveJob([this] { Sweep(); });
        }
    });
}

ChatServer::~ChatServer() {
    {
        // The flag changes under the mutex so that the sweeper cannot check it, miss the
        // notification and then go to sleep.
        const std::lock_guard lock(_sweepMutex);
        _stopping = true;
    }
    _sweepStop.notify_all();
    // The sweeper uses the job queue and the flags, so it has to end before any member is
    // destroyed.
    _sweeper.join();
}

void ChatServer::Watch(const std::shared_ptr<ChatSession>& session) {
    const std::lock_guard lock(_sessionsMutex);
    // Stored as a weak pointer, so the list does not keep a finished session alive.
    _sessions.push_back(session);
}

// On the job thread, where a session's seat can be read.
void ChatServer::Sweep() {
    // Reset at the start, so a tick that falls during this sweep can already queue the next one.
    _sweepQueued.store(false);
    // Strong references taken under the lock keep the sessions alive while they are examined and
    // closed after it is released.
    std::vector<std::shared_ptr<ChatSession>> sessions;
    {
        const std::lock_guard lock(_sessionsMutex);
        std::erase_if(_sessions, [](const std::weak_ptr<ChatSession>& each) { return each.expired(); });
        for (const auto& each : _sessions)
            if (auto session = each.lock())
                sessions.push_back(std::move(session));
    }
    const auto now = std::chrono::steady_clock::now();
    for (const auto& session : sessions)
        if (session->HasOutstayed(now, _limits.FrameArrival, _limits.UnseatedIdle))
            session->Close();
}

}  // namespace Server
