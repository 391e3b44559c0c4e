/*
 * Carries HTTP requests to a game server in the same process through a queue that one worker
 * thread empties. Send queues a request with its promise, and Run handles one at a time, then
 * either completes the promise or parks the answer while answers are held. Parked answers are
 * completed by WaitUntilAnswered or by HoldAnswers(false), on the calling thread. One mutex guards
 * the queues and flags, and one condition variable signals both new and finished work.
 */
#include "server/game/LocalServerTransport.h"

namespace Server {

// A path of /local/Shop?x=1 gives local/Shop, or just Shop when the base path is local/.
std::string PathOf(const Uri& url, const std::string& basePath) {
    const std::string& text = url.ToString();
    const std::size_t authority = text.find("://");
    // The search starts after the scheme's own slashes, which would otherwise be taken for the
    // start of the path.
    std::size_t start = text.find('/', authority == std::string::npos ? 0 : authority + 3);
    std::string path = start == std::string::npos ? std::string() : text.substr(start + 1);
    if (const std::size_t query = path.find_first_of("?#"); query != std::string::npos)
        path.resize(query);
    if (!basePath.empty() && path.starts_with(basePath))
        path.erase(0, basePath.size());
    return path;
}

// The thread is the last member declared, so the mutex, queues and flags exist before Run uses
// them.
LocalServerTransport::LocalServerTransport(GameServer& server) : _server(&server), _thread([this] { Run(); }) {}

LocalServerTransport::~LocalServerTransport() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

Task<HttpResponse> LocalServerTransport::Send(HttpRequest request) {
    Pending pending{.Request = std::move(request), .Answer = {}};
    // Taken before the promise moves into the queue, where the worker may answer it at once.
    Task<HttpResponse> answer = pending.Answer.GetTask();
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(pending));
    }
    _changed.notify_all();
    return answer;
}

bool LocalServerTransport::WaitUntilAnswered(std::chrono::milliseconds limit) {
    std::deque<Answered> held;
    bool answered = false;
    {
        std::unique_lock lock(_mutex);
        // The queue is already empty while the last request is being handled, so both conditions
        // are needed.
        answered = _changed.wait_for(lock, limit, [this] { return _queue.empty() && !_handling; });
        held.swap(_held);
    }
    // Completed outside the lock, so that code set off by an answer can call Send, which takes the
    // same mutex.
    for (Answered& each : held)
        each.Answer.TrySetResult(std::move(each.Response));
    return answered;
}

void LocalServerTransport::HoldAnswers(bool hold) {
    std::deque<Answered> held;
    {
        const std::lock_guard lock(_mutex);
        _holding = hold;
        if (!hold)
            held.swap(_held);
    }
    for (Answered& each : held)
        each.Answer.TrySetResult(std::move(each.Response));
}

void LocalServerTransport::Run() {
    static const std::string basePath = PathOf(Uri(Address));
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Tested before the queue is read, so stopping leaves queued requests unhandled.
        if (_stopping)
            return;
        Pending pending = std::move(_queue.front());
        _queue.pop_front();
        // Set before the lock is released, or a waiter could see an empty queue and take this
        // request for answered.
        _handling = true;
        lock.unlock();
        const std::string_view method = pending.Request.Method == HttpMethod::Get ? "GET" : "POST";
        const ServerAnswer answer =
            _server->Handle(method, PathOf(pending.Request.Url, basePath), pending.Request.Body);
        HttpResponse response{.StatusCode = static_cast<HttpStatusCode>(answer.Status), .Body = answer.Body};
        lock.lock();
        // Read after the handling, so a hold that begins meanwhile still catches this answer.
        if (_holding) {
            _held.push_back({.Answer = std::move(pending.Answer), .Response = std::move(response)});
        } else {
            lock.unlock();
            pending.Answer.TrySetResult(std::move(response));
            lock.lock();
        }
        // Cleared only once the answer is parked or delivered.
        _handling = false;
        _changed.notify_all();
    }
}

}  // namespace Server
