// The local game server behind the client's HTTP interface, in the same process: requests and answers travel as full
// JSON text, and every answer arrives later from the server's own thread, never inside Send.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>

#include "network/api/Http.h"
#include "server/game/GameServer.h"

namespace Server {

using namespace VexelClient;

class LocalServerTransport final : public IHttpTransport {
public:
    explicit LocalServerTransport(GameServer& server);
    LocalServerTransport(const LocalServerTransport&) = delete;
    // Requests still queued, and answers still held, are dropped unanswered.
    ~LocalServerTransport() override;

    Task<HttpResponse> Send(HttpRequest request) override;

    // Waits, at most the limit, until every request sent so far has its answer; true when none is left. Answers held
    // back (see HoldAnswers) are then handed over on the calling thread, in the order the requests came.
    bool WaitUntilAnswered(std::chrono::milliseconds limit);
    // While held, an answer reaches its caller only in WaitUntilAnswered, never from the server's thread, so what a
    // frame sees does not depend on how fast that thread happens to run.
    void HoldAnswers(bool hold);

    // The address that the client is given; it is the same at every launch, so stored credentials stay valid.
    static constexpr const char* Address = "http://127.0.0.1/local/";

private:
    struct Pending {
        HttpRequest Request;
        TaskCompletionSource<HttpResponse> Answer;
    };

    struct Answered {
        TaskCompletionSource<HttpResponse> Answer;
        HttpResponse Response;
    };

    void Run();

    GameServer* _server;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Pending> _queue;
    std::deque<Answered> _held;
    bool _holding = false;
    bool _handling = false;
    bool _stopping = false;
    std::thread _thread;
};

// The path of an address without its scheme, host and leading slash, and without a query.
std::string PathOf(const Uri& url, const std::string& basePath = {});

}  // namespace Server
