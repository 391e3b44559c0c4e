#include "server/game/LocalServerTransport.h"

namespace Server {

std::string PathOf(const Uri& url, const std::string& basePath) {
    const std::string& text = url.ToString();
    const std::size_t authority = text.find("://");
    std::size_t start = text.find('/', authority == std::string::npos ? 0 : authority + 3);
    std::string path = start == std::string::npos ? std::string() : text.substr(start + 1);
    if (const std::size_t query = path.find_first_of("?#"); query != std::string::npos)
        path.resize(query);
    if (!basePath.empty() && path.starts_with(basePath))
        path.erase(0, basePath.size());
    return path;
}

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
    Task<HttpResponse> answer = pending.Answer.GetTask();
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(pending));
    }
    _changed.notify_all();
    return answer;
}

bool LocalServerTransport::WaitUntilAnswered(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [this] { return _queue.empty() && !_handling; });
}

void LocalServerTransport::Run() {
    static const std::string basePath = PathOf(Uri(Address));
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping)
            return;
        Pending pending = std::move(_queue.front());
        _queue.pop_front();
        _handling = true;
        lock.unlock();
        const std::string_view method = pending.Request.Method == HttpMethod::Get ? "GET" : "POST";
        const ServerAnswer answer =
            _server->Handle(method, PathOf(pending.Request.Url, basePath), pending.Request.Body);
        pending.Answer.TrySetResult(
            HttpResponse{.StatusCode = static_cast<HttpStatusCode>(answer.Status), .Body = answer.Body});
        lock.lock();
        _handling = false;
        _changed.notify_all();
    }
}

}  // namespace Server
