/*
 * Serves the game over HTTP with one epoll thread that owns the connections and a pool of workers
 * that call the game. The loop accepts, reads and parses; a whole request goes to the workers as a
 * job, and the worker sends what the socket takes at once and queues a reply. An eventfd wakes the
 * loop, which sends any remainder, then closes the connection or looks for its next request. One
 * mutex guards the two queues, and a connection being handled is left alone by the loop until its
 * reply arrives. Stop ends the loop, and the destructor joins the threads before it closes the
 * sockets.
 */
#include "server/game/HttpGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <thread>
#include <unordered_map>

#include "server/http/HttpRequestReader.h"

namespace Server {
namespace {

using SteadyClock = std::chrono::steady_clock;

// These two keys share epoll's 64-bit field with the connection ids, which start at 2 so that they
// cannot collide.
constexpr std::uint64_t ListeningKey = 0;
constexpr std::uint64_t WakeKey = 1;
// Serves both as the longest sleep of epoll_wait and as the least time between sweeps. A sweep can
// therefore come almost 100 ms after the last: an event at 49 ms is too early for one, and the
// quiet wait after it may end at 99 ms.
constexpr auto SweepInterval = std::chrono::milliseconds(50);
constexpr std::size_t ReadChunkBytes = 16 << 10;

std::string_view ReasonOf(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

// The whole answer, head and body, so that it leaves in one write.
std::string AnswerBytes(const ServerAnswer& answer, bool keepsAlive) {
    // Only a 200 carries JSON; the texts of refusals and failures are plain. Content-Length counts
    // the body's bytes, which is how a client on a kept connection finds the end of the answer.
    const std::string_view type = answer.Status == 200 ? "application/json; charset=utf-8" : "text/plain";
    std::string bytes =
        Format("HTTP/1.1 {0} {1}\r\nContent-Type: {2}\r\nContent-Length: {3}\r\n{4}\r\n", answer.Status,
               ReasonOf(answer.Status), type, answer.Body.size(), keepsAlive ? "" : "Connection: close\r\n");
    bytes += answer.Body;
    return bytes;
}

// How many bytes went at once; nothing when the connection has failed.
std::optional<std::size_t> SendNow(int socket, std::string_view bytes) {
    // A full socket buffer is no failure: the count so far is returned, which may be 0, and the
    // caller keeps the rest. MSG_NOSIGNAL turns a write to a closed connection into an error;
    // without it SIGPIPE would by default end the process.
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written > 0)
            sent += static_cast<std::size_t>(written);
        else if (written < 0 && errno == EINTR)
            continue;
        else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        else
            return std::nullopt;
    }
    return sent;
}

// Gives the address without its port, so that connections from one host share a key in
// _connectionsByPeer. A family other than IPv4 and IPv6 gives an empty text.
std::string AddressOf(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof(text));
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof(text));
    return text;
}

// Takes a numeric IPv4 or IPv6 address, not a host name, and returns the listening socket or -1.
// The port is also an output: asked for 0, the system picks a free one and the caller gets its
// number.
int ListenOn(const std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = 0;
    if (auto* v4 = reinterpret_cast<sockaddr_in*>(&address); inet_pton(AF_INET, ip.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        length = sizeof(sockaddr_in);
    } else if (auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
               inet_pton(AF_INET6, ip.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        length = sizeof(sockaddr_in6);
    } else {
        return -1;
    }
    // The socket has to be non-blocking because Accept goes on until nobody is left; a blocking
    // one would hold up the loop at that point.
    const int socket = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    if (socket < 0)
        return -1;
    // Lets a restarted server bind its port while connections of the previous run still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    // The range is checked on the original int because the cast above wraps: 70000 would have
    // become 4464 and bound a port that nobody asked for.
    if (port < 0 || port > 65535 || bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(socket, SOMAXCONN) != 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket);
        return -1;
    }
    port = ntohs(address.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(address).sin_port
                                              : reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    return socket;
}

}  // namespace

// The constructor starts the threads and the destructor ends them. The loop's thread has the
// connections to itself; workers know a connection by its id and socket number and hand their
// results back through _replies.
class HttpGameServer::Listener {
public:
    Listener(GameServer& game, const std::string& ip, int port, HttpServingLimits limits, HttpServingProbes probes)
        : _game(game), _limits(limits), _probes(std::move(probes)), _port(port) {
        _listening = ListenOn(ip, _port);
        _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        _epoll = epoll_create1(EPOLL_CLOEXEC);
        if (_listening < 0 || _wake < 0 || _epoll < 0) {
            // A constructor that throws gets no destructor call, so the descriptors that did open
            // are closed here.
            CloseOwn();
            throw SystemErrorException(Format("The game server cannot listen on {0}:{1}.", ip, port));
        }
        Register(_listening, ListeningKey);
        Register(_wake, WakeKey);
        const int workers = std::max(1, _limits.Workers);
        // Allocated in full before the first worker starts, since each worker keeps a reference to
        // its own counter and atomics cannot be moved. The counters start at zero, which is even
        // and means that no answer is on its way.
        _answersOut = std::make_unique<std::atomic<std::uint32_t>[]>(static_cast<std::size_t>(workers));
        for (int i = 0; i < workers; ++i)
            _workers.emplace_back([this, i] { Work(_answersOut[static_cast<std::size_t>(i)]); });
        _loop = std::thread([this] { RunLoop(); });
    }

    // The order matters. The loop ends first, so that no new jobs arrive and the connections may
    // be touched from here. The workers then finish the queued jobs, for which the sockets must
    // still be open. Only after that are the sockets closed, and the eventfd last, because workers
    // write to it until they end.
    ~Listener() {
        Stop();
        _loop.join();
        {
            const std::lock_guard lock(_mutex);
            // Set under the mutex so that a worker between checking its condition and falling
            // asleep cannot miss the change.
            _workersStop = true;
        }
        _jobArrived.notify_all();
        for (std::thread& worker : _workers)
            worker.join();
        for (const auto& [id, connection] : _connections)
            close(connection.Socket);
        CloseOwn();
    }

    int Port() const { return _port; }

    // May be called from another thread and does not wait for the end. The flag is set before the
    // wake, so the loop that wakes up finds it.
    void Stop() {
        _stopping.store(true);
        Wake();
    }

    // Returns once the loop has ended, at once if it already has. Workers may still be busy then;
    // the destructor waits for those.
    void Wait() { _finished.wait(false); }

private:
    // A connection goes from Reading to Handling and back, by way of Writing when the worker could
    // not send the whole answer. A refused request goes to Writing directly.
    enum class Phase { Reading, Handling, Writing };

    struct Connection {
        int Socket = -1;
        std::string Peer;
        HttpRequestReader Reader;
        Phase Now = Phase::Reading;
        // When the phase's clock started: idle since, the request's first byte, the answer's first write.
        SteadyClock::time_point Since;
        bool RequestStarted = false;
        // Whether a request has been answered on it: until then it may not be closed to make room.
        bool HasAnswered = false;
        bool ContinueSent = false;
        // The peer has finished sending but may still read, so a request that arrived whole is
        // answered before the connection is closed.
        bool PeerClosed = false;
        bool KeepsAlive = true;
        // The events now registered with epoll, with 0 meaning not registered. Watch picks its
        // operation from this, so registrations must not be changed around it.
        std::uint32_t Watched = 0;
        std::string Outgoing;
    };

    // The socket number stays valid while a worker holds it, because the loop does not close a
    // connection in the Handling phase: it gets no events, and both FindRoom and Sweep pass it
    // over.
    struct Job {
        std::uint64_t Id;
        int Socket;
        std::string Peer;
        ArrivedRequest Request;
    };

    // An empty Rest without Failed means that the whole answer has gone out.
    struct Reply {
        std::uint64_t Id;
        std::string Rest;
        bool Failed;
        // When the worker began to write the answer.
        SteadyClock::time_point Written;
    };

    void CloseOwn() {
        for (const int descriptor : {_listening, _wake, _epoll})
            if (descriptor >= 0)
                close(descriptor);
    }

    // Wakes that come before the loop reads the eventfd merge into one, which is enough because
    // TakeAnswers takes the whole queue.
    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof(one));
    }

    void Register(int socket, std::uint64_t key) {
        epoll_event event{.events = EPOLLIN, .data = {.u64 = key}};
        epoll_ctl(_epoll, EPOLL_CTL_ADD, socket, &event);
    }

    // A connection in a worker's hands is not watched at all, so that a hang-up does not wake the loop again and again.
    void Watch(std::uint64_t id, Connection& connection, std::uint32_t events) {
        if (events == connection.Watched)
            return;
        epoll_event event{.events = events, .data = {.u64 = id}};
        // From 0 to EPOLLIN is an add, from EPOLLIN to EPOLLOUT a change, and from either to 0 a
        // removal. The early return above has dealt with 0 to 0, so nothing unregistered is
        // removed.
        const int operation = events == 0 ? EPOLL_CTL_DEL : connection.Watched == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        epoll_ctl(_epoll, operation, connection.Socket, &event);
        connection.Watched = events;
    }

    void RunLoop() {
        epoll_event events[64];
        auto lastSweep = SteadyClock::now();
        while (!_stopping.load()) {
            const int count = epoll_wait(_epoll, events, 64, static_cast<int>(SweepInterval.count()));
            for (int i = 0; i < count && !_stopping.load(); ++i) {
                // Connections are looked up by id for each event, since an earlier event of the
                // same batch may have closed one. Ids are not reused, so a late event finds
                // nothing, whereas a socket number could already belong to a newcomer.
                const std::uint64_t key = events[i].data.u64;
                if (key == ListeningKey) {
                    Accept();
                } else if (key == WakeKey) {
                    // The eventfd is reset before the replies are taken. A reply queued after the
                    // reset wakes the loop again; with the two swapped, that wake could be wiped
                    // out and the reply left lying.
                    std::uint64_t ignored = 0;
                    [[maybe_unused]] const ssize_t read = ::read(_wake, &ignored, sizeof(ignored));
                    TakeAnswers();
                } else if (const auto found = _connections.find(key); found != _connections.end()) {
                    if (found->second.Now == Phase::Reading)
                        Read(key, found->second);
                    else if (found->second.Now == Phase::Writing)
                        Write(key, found->second);
                }
            }
            if (const auto now = SteadyClock::now(); now - lastSweep >= SweepInterval) {
                Sweep(now);
                lastSweep = now;
            }
        }
        _finished.store(true);
        _finished.notify_all();
    }

    void Accept() {
        for (;;) {
            // Full, with nobody to make room: newcomers wait in the listening queue until a connection ends, or one of
            // the address holding the most is answered.
            if (_connections.size() >= _limits.Connections && !FindRoom()) {
                PauseAccepting();
                return;
            }
            sockaddr_storage address{};
            socklen_t length = sizeof(address);
            const int socket =
                accept4(_listening, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                // Neither error says anything about the next newcomer: a signal interrupted the
                // call, or this one hung up while waiting.
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                // Out of descriptors the accept fails whether or not anyone waits: room is made only for a newcomer.
                if ((errno == EMFILE || errno == ENFILE) && IsANewcomerWaiting()) {
                    // A failed answer heard of meanwhile may have given a descriptor back.
                    const std::size_t before = _connections.size();
                    HearOfAnswersOut();
                    if (_connections.size() < before)
                        continue;
                    if (const auto room = FindRoom()) {
                        Close(*room);
                        continue;
                    }
                    // The listening socket stays readable while someone waits, so without the
                    // pause epoll would report it again at once and the loop would spin.
                    PauseAccepting();
                }
                return;
            }
            std::string peer = AddressOf(address);
            // The share of one address is checked before any room is made, so that a newcomer who
            // is turned away does not cost another peer its connection.
            if (const auto held = _connectionsByPeer.find(peer);
                held != _connectionsByPeer.end() && held->second >= _limits.ConnectionsPerAddress) {
                SendNow(socket, AnswerBytes({.Status = 503, .Body = "Too many connections from one address."}, false));
                close(socket);
                continue;
            }
            if (_connections.size() >= _limits.Connections)
                HearOfAnswersOut();
            // Asked again because the answers just taken may have closed a connection, in which
            // case nobody needs to go.
            if (_connections.size() >= _limits.Connections)
                if (const auto room = FindRoom())
                    Close(*room);
            const int yes = 1;
            // Turns off Nagle's algorithm, which could hold back the small last piece of an answer
            // until the peer has acknowledged the earlier ones.
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
            const std::uint64_t id = _nextId++;
            // Counted before the address is moved into the connection below. Close takes the count
            // back by the connection's own copy.
            ++_connectionsByPeer[peer];
            Connection& connection =
                _connections
                    .emplace(id,
                             Connection{.Socket = socket,
                                        .Peer = std::move(peer),
                                        .Reader = HttpRequestReader(_limits.HeadBytes, _game.Settings().MaxBodyBytes),
                                        .Since = SteadyClock::now()})
                    .first->second;
            Watch(id, connection, EPOLLIN);
        }
    }

    // The connection to close to make room: of those that have been answered and wait idle for their next request,
    // the one idle the longest of the address that holds the most connections. Nothing when that address has none.
    std::optional<std::uint64_t> FindRoom() const {
        // The highest count is found first, then the longest idle connection among the addresses
        // that have it. If A holds 3 busy connections and B holds 1 idle one, nothing is found; if
        // both hold 3, the idle ones of both compete.
        std::size_t most = 0;
        for (const auto& [peer, count] : _connectionsByPeer)
            most = std::max(most, count);
        std::optional<std::uint64_t> found;
        SteadyClock::time_point oldest{};
        for (const auto& [id, connection] : _connections) {
            const bool idle = connection.Now == Phase::Reading && connection.HasAnswered && !connection.RequestStarted;
            if (idle && _connectionsByPeer.at(connection.Peer) == most && (!found || connection.Since < oldest)) {
                found = id;
                oldest = connection.Since;
            }
        }
        return found;
    }

    // A peer may have read an answer that a worker has written and not yet queued, and have connected again since.
    // Before the loop closes a connection for room it waits for every answer on its way out and takes the replies, so
    // that it chooses among the connections as the peers see them.
    void HearOfAnswersOut() {
        // A count going from 4 to 5 marks an answer being written, and 6 that its reply is queued.
        // The wait ends as soon as the value differs from the one seen, so a worker that has
        // already begun its next answer at 7 does not hold up the loop.
        for (std::size_t i = 0; i < _workers.size(); ++i)
            if (const std::uint32_t seen = _answersOut[i].load(); seen % 2 == 1)
                _answersOut[i].wait(seen);
        TakeAnswers();
    }

    // A poll with no waiting time asks whether someone is queued without needing a free
    // descriptor, as an accept would.
    bool IsANewcomerWaiting() const {
        pollfd listening{.fd = _listening, .events = POLLIN, .revents = 0};
        return poll(&listening, 1, 0) > 0 && (listening.revents & POLLIN) != 0;
    }

    void PauseAccepting() {
        if (!_acceptPaused)
            epoll_ctl(_epoll, EPOLL_CTL_DEL, _listening, nullptr);
        _acceptPaused = true;
    }

    // Epoll reports the socket as soon as it is registered again if newcomers are already queued,
    // so those who came during the pause are not forgotten.
    void ResumeAccepting() {
        if (!_acceptPaused)
            return;
        _acceptPaused = false;
        Register(_listening, ListeningKey);
    }

    void Read(std::uint64_t id, Connection& connection) {
        char chunk[ReadChunkBytes];
        // Bounds what one connection may make the server hold: with a head of 8192 and a body of
        // 1048576 bytes the loop stops reading at 1073152, plus at most part of a chunk. The rest
        // waits in the socket's buffer.
        const std::size_t enough = _limits.HeadBytes + _game.Settings().MaxBodyBytes + ReadChunkBytes;
        while (connection.Reader.BufferedBytes() < enough) {
            const ssize_t count = recv(connection.Socket, chunk, sizeof(chunk), 0);
            if (count > 0) {
                connection.Reader.Append({chunk, static_cast<std::size_t>(count)});
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            if (count < 0) {
                // Close destroys the connection that this reference points to, so the method has
                // to return right after it, as it does in Write and Answered.
                Close(id);
                return;
            }
            connection.PeerClosed = true;
            break;
        }
        Advance(id, connection);
    }

    // Hands a whole request to a worker, refuses a bad one, or waits for more.
    void Advance(std::uint64_t id, Connection& connection) {
        // Works on the bytes already buffered and reads nothing itself. Answered can therefore
        // call it again for a request that came together with the last one and would raise no new
        // event.
        auto outcome = connection.Reader.Next();
        if (auto* request = std::get_if<ArrivedRequest>(&outcome)) {
            connection.Now = Phase::Handling;
            connection.RequestStarted = false;
            connection.ContinueSent = false;
            connection.KeepsAlive = request->Head.KeepsAlive && !connection.PeerClosed;
            // The watch is removed before the job is queued, so that the loop does not read from a
            // socket while a worker is writing its answer.
            Watch(id, connection, 0);
            {
                const std::lock_guard lock(_mutex);
                _jobs.push_back({id, connection.Socket, connection.Peer, std::move(*request)});
            }
            _jobArrived.notify_one();
        } else if (const auto* refusal = std::get_if<RefusedRequest>(&outcome)) {
            // No further request is looked for after a refused one. It also means that Answered
            // closes the connection instead of coming back into Advance.
            connection.KeepsAlive = false;
            StartWriting(id, connection, AnswerBytes({.Status = refusal->Status, .Body = refusal->Text}, false));
        } else if (connection.PeerClosed) {
            Close(id);
        } else {
            // The clock starts at the request's first bytes and later ones do not restart it, so a
            // peer that sends a little at a time gets no more than RequestArrival for the whole
            // request.
            if (connection.Reader.HasStarted() && !connection.RequestStarted) {
                connection.RequestStarted = true;
                connection.Since = SteadyClock::now();
            }
            const auto& head = connection.Reader.PendingHead();
            // A client that asks for this may hold its body back until it hears the interim
            // answer. The flag keeps it to once per request, however many reads the body takes.
            if (head && head->ExpectsContinue && !connection.ContinueSent) {
                connection.ContinueSent = true;
                SendNow(connection.Socket, "HTTP/1.1 100 Continue\r\n\r\n");
            }
            Watch(id, connection, EPOLLIN);
        }
    }

    void StartWriting(std::uint64_t id, Connection& connection, std::string bytes) {
        connection.Now = Phase::Writing;
        // Set once per answer and not on the later writes, so AnswerDeparture limits the whole
        // departure rather than the gap between two writes.
        connection.Since = SteadyClock::now();
        connection.Outgoing = std::move(bytes);
        Write(id, connection);
    }

    void Write(std::uint64_t id, Connection& connection) {
        const auto writing = SteadyClock::now();
        const std::optional<std::size_t> sent = SendNow(connection.Socket, connection.Outgoing);
        if (!sent) {
            Close(id);
            return;
        }
        // If 3000 of 5000 bytes went out, the last 2000 stay here and EPOLLOUT tells when there is
        // space for more.
        connection.Outgoing.erase(0, *sent);
        if (connection.Outgoing.empty())
            Answered(id, connection, writing);
        else
            Watch(id, connection, EPOLLOUT);
    }

    // Idle from `written`, when the answer's last write began, not from when the loop hears of it.
    void Answered(std::uint64_t id, Connection& connection, SteadyClock::time_point written) {
        if (!connection.KeepsAlive || connection.PeerClosed) {
            Close(id);
            return;
        }
        connection.HasAnswered = true;
        connection.Now = Phase::Reading;
        connection.Since = written;
        // Full with none idle, the server stopped taking newcomers in: this connection may now make room.
        ResumeAccepting();
        // A next request may be in the buffer already. This call comes last because it may close
        // the connection.
        Advance(id, connection);
    }

    void TakeAnswers() {
        std::deque<Reply> replies;
        {
            // The queue is swapped out and the lock released before the replies are handled, as
            // handling one can lead to Advance, which takes the same mutex and would lock up
            // against itself.
            const std::lock_guard lock(_mutex);
            replies.swap(_replies);
        }
        for (Reply& each : replies) {
            const auto found = _connections.find(each.Id);
            if (found == _connections.end())
                continue;
            if (each.Failed)
                Close(each.Id);
            else if (each.Rest.empty())
                Answered(each.Id, found->second, each.Written);
            else
                StartWriting(each.Id, found->second, std::move(each.Rest));
        }
    }

    void Sweep(SteadyClock::time_point now) {
        // Expired ids are gathered first because Close erases from the map that is being walked.
        std::vector<std::uint64_t> expired;
        for (auto& [id, connection] : _connections) {
            const auto waited = now - connection.Since;
            // Only a request that has begun to arrive is told why with a 408; idle connections and
            // stuck answers are closed without a word. A connection that has not been answered yet
            // gets RequestArrival to send something, and Idle applies from its first answer on.
            // One in the Handling phase has no limit here.
            if (connection.Now == Phase::Reading && connection.RequestStarted && waited > _limits.RequestArrival) {
                SendNow(connection.Socket,
                        AnswerBytes({.Status = 408, .Body = "The request took too long to arrive."}, false));
                expired.push_back(id);
            } else if ((connection.Now == Phase::Reading && !connection.RequestStarted &&
                        waited > (connection.HasAnswered ? _limits.Idle : _limits.RequestArrival)) ||
                       (connection.Now == Phase::Writing && waited > _limits.AnswerDeparture)) {
                expired.push_back(id);
            }
        }
        for (const std::uint64_t id : expired)
            Close(id);
    }

    // The id must belong to an open connection. The watch goes first, while the descriptor is
    // still open, and the address is used for the count before the entry is erased. References to
    // the connection are dead afterwards.
    void Close(std::uint64_t id) {
        const auto found = _connections.find(id);
        Watch(id, found->second, 0);
        close(found->second.Socket);
        if (const auto held = _connectionsByPeer.find(found->second.Peer); --held->second == 0)
            _connectionsByPeer.erase(held);
        _connections.erase(found);
        ResumeAccepting();
    }

    // A worker answers a request and sends what it can at once; the loop sends the rest. `answersOut` is odd from
    // before the answer's write until its reply is queued.
    void Work(std::atomic<std::uint32_t>& answersOut) {
        for (;;) {
            std::optional<Job> job;
            {
                std::unique_lock lock(_mutex);
                _jobArrived.wait(lock, [this] { return _workersStop || !_jobs.empty(); });
                // The queue is checked rather than the stop flag, so jobs that were queued before
                // the stop are still answered.
                if (_jobs.empty())
                    return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            const HttpRequestHead& head = job->Request.Head;
            ServerAnswer answer;
            try {
                // Called without a lock from as many threads as there are workers, so the game has
                // to cope with calls that overlap. An exception becomes a 500 and the worker lives
                // on.
                answer = _game.Handle(head.Method, head.Path, job->Request.Body, job->Peer);
            } catch (const std::exception& error) {
                if (ILogger* logger = _game.Settings().Logger)
                    logger->Error("A request could not be answered.", error);
                answer = {.Status = 500, .Body = "The request could not be answered."};
            }
            const std::string bytes = AnswerBytes(answer, head.KeepsAlive);
            // Becomes odd before the first byte can reach the peer. Counted later, a peer could
            // read its answer and connect again while HearOfAnswersOut sees nothing on its way.
            answersOut.fetch_add(1);
            const auto writing = SteadyClock::now();
            const std::optional<std::size_t> sent = SendNow(job->Socket, bytes);
            if (_probes.AnswerWritten)
                _probes.AnswerWritten();
            {
                const std::lock_guard lock(_mutex);
                // A failed send is reported instead of the socket being closed here, as closing is
                // the loop's business. After a full send the remainder is an empty text.
                _replies.push_back({job->Id, sent ? bytes.substr(*sent) : std::string(), !sent, writing});
            }
            // Becomes even only once the reply is queued, so that a loop waiting on this count
            // finds the reply when it goes on to take the answers.
            answersOut.fetch_add(1);
            answersOut.notify_all();
            Wake();
        }
    }

    GameServer& _game;
    const HttpServingLimits _limits;
    const HttpServingProbes _probes;
    int _port;
    int _listening = -1;
    int _wake = -1;
    int _epoll = -1;
    std::atomic<bool> _stopping = false;
    std::atomic<bool> _finished = false;
    // Only the loop's thread touches the connections.
    std::map<std::uint64_t, Connection> _connections;
    // Holds an entry only for addresses with open connections, which keeps it from growing with
    // each address that ever came by.
    std::unordered_map<std::string, std::size_t> _connectionsByPeer;
    bool _acceptPaused = false;
    std::uint64_t _nextId = 2;

    // Guards the jobs, the replies and _workersStop. The counters and the two flags of the loop
    // are atomics and do without it.
    std::mutex _mutex;
    std::condition_variable _jobArrived;
    std::deque<Job> _jobs;
    std::deque<Reply> _replies;
    bool _workersStop = false;
    // A worker's count of answers begun and queued, one each.
    std::unique_ptr<std::atomic<std::uint32_t>[]> _answersOut;

    std::vector<std::thread> _workers;
    std::thread _loop;
};

HttpGameServer::HttpGameServer(GameServer& game, const std::string& ip, int port, HttpServingLimits limits,
                               HttpServingProbes probes)
    : _listener(std::make_unique<Listener>(game, ip, port, limits, std::move(probes))) {}

// Defined here, where Listener is a complete type, because the unique_ptr needs that to destroy
// it. Destruction stops the server and waits for its threads.
HttpGameServer::~HttpGameServer() = default;

int HttpGameServer::Port() const {
    return _listener->Port();
}

void HttpGameServer::Wait() {
    _listener->Wait();
}

void HttpGameServer::Stop() {
    _listener->Stop();
}

}  // namespace Server
