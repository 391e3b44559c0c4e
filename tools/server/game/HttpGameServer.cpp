#include "server/game/HttpGameServer.h"

#include <httplib.h>

#include <thread>

namespace Server {

class HttpGameServer::Listener {
public:
    Listener(GameServer& game, const std::string& ip, int port) {
        _http.set_payload_max_length(game.Settings().MaxBodyBytes + 1);
        const auto handle = [&game](const httplib::Request& request, httplib::Response& response) {
            const std::string path = request.path.empty() ? std::string() : request.path.substr(1);
            const ServerAnswer answer = game.Handle(request.method, path, request.body);
            response.status = answer.Status;
            response.set_content(answer.Body, answer.Status == 200 ? "application/json; charset=utf-8" : "text/plain");
        };
        _http.Post(".*", handle);
        _http.Get(".*", handle);
        _port = port == 0 ? _http.bind_to_any_port(ip) : (_http.bind_to_port(ip, port) ? port : -1);
        if (_port < 0)
            throw SystemErrorException(Format("The game server cannot listen on {0}:{1}.", ip, port));
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Listener() {
        _http.stop();
        _thread.join();
    }

    int Port() const { return _port; }
    void Stop() { _http.stop(); }
    void Wait() {
        while (_http.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

private:
    httplib::Server _http;
    int _port = -1;
    std::thread _thread;
};

HttpGameServer::HttpGameServer(GameServer& game, const std::string& ip, int port)
    : _listener(std::make_unique<Listener>(game, ip, port)) {}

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
