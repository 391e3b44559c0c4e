// The game server over HTTP on this machine, as the game's own HTTP client sees it: how many answers one kept-alive
// connection, and 32 side by side, get in a second, how long another player waits while others guess a password or
// read the rankings, and how long a ranking read takes among many accounts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "base/Clock.h"
#include "base/support/RecordingLogger.h"
#include "network/api/CurlHttpTransport.h"
#include "server/game/HttpGameServer.h"
#include "server/game/account/NewAccount.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/RankingOperations.h"
#include "shared/sheet_data/DataTableFileReader.h"
#include "shared/static_data/SharedInitializer.h"
#include "shared/static_data/SharedLayer.h"

namespace Server {
namespace {

using Tessel::Uri;
using VexelClient::CurlHttpTransport;
using VexelClient::HttpMethod;
using VexelClient::HttpRequest;
using VexelClient::HttpResponse;

// The static data and a server listening on loopback, as vexel-server runs them.
class RunningServer {
public:
    // Without the throttle, every wrong password is stretched and checked.
    explicit RunningServer(bool throttlesLogins = true, std::string databasePath = ":memory:") {
        DataTableFileReader reader(ShippedSheetDataFolder());
        SharedInitializer::Initialize(_logger, SheetDataServiceInfoList::Read(reader), reader, LanguageType::English);
        GameServerSettings settings{.DatabasePath = std::move(databasePath), .Clock = &_clock, .Logger = &_logger};
        if (!throttlesLogins)
            settings.Logins.FreeFailuresPerAccountAndAddress = settings.Logins.FreeFailuresPerAddress = 1 << 30;
        _game = std::make_unique<GameServer>(settings);
        _http = std::make_unique<HttpGameServer>(*_game);
    }

    HttpRequest Post(std::string_view path, std::string body) const {
        return {.Method = HttpMethod::Post,
                .Url = Uri(Format("http://127.0.0.1:{0}/{1}", _http->Port(), path)),
                .Headers = {{"Content-Type", "application/json"}},
                .Body = std::move(body)};
    }

    // A new account's CheckCSVersion request, which carries its session.
    HttpRequest NewPlayersRequest(CurlHttpTransport& transport, const std::string& name) const {
        const auto created = FromJsonText<CreateOrLoginAccountResponse>(
            Wait(transport.Send(Post(CreateOrLoginAccountRequest::Path,
                                     ToJsonText(CreateOrLoginAccountRequest{.AccountName = name,
                                                                            .AccountSecret = "secret-of-" + name}))))
                .Body);
        CheckCSVersionRequest check;
        check.AccountId = created.AccountId.value_or(-1);
        check.AccessToken = created.AccessToken;
        check.ClientVersion = VersionManager::CSVersion;
        return Post(CheckCSVersionRequest::Path, ToJsonText(check));
    }

    // Players who have come from nowhere to chapter 40, many sharing a chapter and a time, each with a new account's
    // data; in one transaction, as a server that has run for a long time holds them.
    void SeedPlayers(int count) {
        _game->WithTransaction([&](OperationContext& context) {
            for (int i = 0; i < count; ++i) {
                const std::int64_t id = context.Database.InsertAccount(Format("seeded-{0}", i), "salt", "hash");
                UserGameData data = MakeNewAccountData(context, id, LanguageType::English);
                data.ClearedHighestChapter = i % 41;
                data.HighestStageTimeInSeconds = i % 7 * 50;
                data.ClearedHighestDungeonNumber = i % 5;
                context.Database.SaveAccountData(id, data.ToJson().Dump());
            }
        });
    }

    static HttpResponse Wait(const Task<HttpResponse>& task) {
        while (!task.IsCompleted())
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        return task.Result();
    }

private:
    RecordingLogger _logger;
    SharedLayer _layer;
    SystemClock _clock;
    std::unique_ptr<GameServer> _game;
    std::unique_ptr<HttpGameServer> _http;
};

// A player's waits for answers, one request after another: their median and 90th percentile.
class Waits {
public:
    void Time(CurlHttpTransport& transport, const HttpRequest& request) {
        const auto start = std::chrono::steady_clock::now();
        RunningServer::Wait(transport.Send(request));
        _milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Report(benchmark::State& state) {
        std::ranges::sort(_milliseconds);
        state.counters["median_ms"] = _milliseconds[_milliseconds.size() / 2];
        state.counters["p90_ms"] = _milliseconds[_milliseconds.size() * 9 / 10];
    }

private:
    std::vector<double> _milliseconds;
};

// Each iteration is 64 requests, with up to range(0) of them under way at once.
void ServerRequests(benchmark::State& state) {
    const RunningServer server;
    CurlHttpTransport transport;
    const HttpRequest request = server.NewPlayersRequest(transport, "speed-player");
    const auto inFlight = static_cast<std::size_t>(state.range(0));
    constexpr int PerIteration = 64;
    for (auto _ : state) {
        std::vector<Task<HttpResponse>> running;
        int started = 0;
        while (started < PerIteration || !running.empty()) {
            while (started < PerIteration && running.size() < inFlight) {
                running.push_back(transport.Send(request));
                ++started;
            }
            const auto done = std::ranges::find_if(running, [](const auto& task) { return task.IsCompleted(); });
            if (done == running.end()) {
                std::this_thread::sleep_for(std::chrono::microseconds(20));
                continue;
            }
            if (done->Result().StatusCode != VexelClient::HttpStatusCode::OK)
                state.SkipWithError("A request was refused.");
            running.erase(done);
        }
    }
    state.SetItemsProcessed(state.iterations() * PerIteration);
}
BENCHMARK(ServerRequests)->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0) threads guess another account's password as fast as the server answers, while one player's requests are
// timed one after another: on one kept-alive connection, or with range(1) on a new connection each. range(2) 0 turns
// the login throttle off.
void ServerLatencyWhileGuessing(benchmark::State& state) {
    const RunningServer server(state.range(2) != 0);
    CurlHttpTransport transport;
    const HttpRequest play = server.NewPlayersRequest(transport, "patient-player");
    server.NewPlayersRequest(transport, "victim@example.com");
    const HttpRequest guess = server.Post(
        LoginAccountRequest::Path,
        ToJsonText(LoginAccountRequest{.AccountName = "victim@example.com", .AccountSecret = "not-the-secret"}));

    std::atomic<bool> stopping = false;
    std::atomic<std::int64_t> guesses = 0;
    std::vector<std::jthread> guessers;
    for (int i = 0; i < state.range(0); ++i)
        guessers.emplace_back([&] {
            CurlHttpTransport own;
            while (!stopping) {
                RunningServer::Wait(own.Send(guess));
                ++guesses;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    Waits waits;
    const auto guessingSince = std::chrono::steady_clock::now();
    const std::int64_t guessesBefore = guesses;
    for (auto _ : state) {
        std::optional<CurlHttpTransport> fresh;
        if (state.range(1))
            fresh.emplace();
        waits.Time(fresh ? *fresh : transport, play);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - guessingSince).count();
    state.counters["guesses/s"] = static_cast<double>(guesses - guessesBefore) / seconds;
    stopping = true;
    guessers.clear();
    waits.Report(state);
}
BENCHMARK(ServerLatencyWhileGuessing)
    ->Args({0, 0, 1})
    ->Args({4, 0, 1})
    ->Args({4, 0, 0})
    ->Args({0, 1, 1})
    ->Args({4, 1, 1})
    ->Args({4, 1, 0})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A file of the benchmark's own beside the working folder: a hundred thousand accounts do not fit in memory kindly.
struct ScratchFile {
    ScratchFile() { Remove(); }
    ~ScratchFile() { Remove(); }
    void Remove() const {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(Path + suffix);
    }
    const std::string Path = Format("vexel-bench-{0}.sqlite", getpid());
};

// A request of the player whose session the CheckCSVersion request carries.
template <class Request>
std::string AsPlayer(const HttpRequest& session, Request request) {
    const JsonValue stamped = JsonValue::Parse(session.Body);
    request.AccountId = stamped.At("AccountId").AsLong();
    request.AccessToken = stamped.At("AccessToken").AsString();
    return ToJsonText(request);
}

ReadMyRankingRequest MyRanking() {
    ReadMyRankingRequest request;
    request.RetrievalCount = 15;
    return request;
}

ReadRankingRequest RankingPage(std::int64_t first, std::int64_t last) {
    ReadRankingRequest request;
    request.StartRank = first;
    request.EndRank = last;
    return request;
}

// The player's own ranking, who stands below every seeded account, and the page of the ranking's last places, among
// range(0) accounts; one of each an iteration.
void ServerRankingPage(benchmark::State& state) {
    const ScratchFile file;
    RunningServer server(true, file.Path);
    server.SeedPlayers(static_cast<int>(state.range(0)));
    CurlHttpTransport transport;
    const HttpRequest session = server.NewPlayersRequest(transport, "last-player");
    const HttpRequest mine = server.Post(ReadMyRankingRequest::Path, AsPlayer(session, MyRanking()));
    const HttpRequest page =
        server.Post(ReadRankingRequest::Path, AsPlayer(session, RankingPage(state.range(0) - 14, state.range(0))));
    for (auto _ : state)
        for (const HttpRequest* request : {&mine, &page})
            if (RunningServer::Wait(transport.Send(*request)).Body.find(R"("ResultCode":0)") == std::string::npos)
                state.SkipWithError("A ranking read was refused.");
}
BENCHMARK(ServerRankingPage)->Arg(100000)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// This process's resident memory now and at its highest, in megabytes, as /proc tells them.
void ReportMemory(benchmark::State& state) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        for (const auto& [field, counter] : {std::pair{"VmRSS:", "rss_mb"}, std::pair{"VmHWM:", "hwm_mb"}})
            if (line.starts_with(field))
                state.counters[counter] = std::stod(line.substr(std::string_view(field).size())) / 1024;
}

// range(1) peers read their own ranking and a page of a hundred places as fast as the server answers, among range(0)
// accounts kept in a file, as vexel-server keeps them, while one player's requests are timed one after another. The
// process's memory is taken after the reads.
void ServerLatencyWhileReadingRankings(benchmark::State& state) {
    const ScratchFile file;
    RunningServer server(true, file.Path);
    server.SeedPlayers(static_cast<int>(state.range(0)));
    CurlHttpTransport transport;
    const HttpRequest play = server.NewPlayersRequest(transport, "patient-player");
    std::vector<std::pair<HttpRequest, HttpRequest>> reads;
    for (int i = 0; i < state.range(1); ++i) {
        const HttpRequest session = server.NewPlayersRequest(transport, Format("reader-{0}", i));
        reads.emplace_back(server.Post(ReadMyRankingRequest::Path, AsPlayer(session, MyRanking())),
                           server.Post(ReadRankingRequest::Path, AsPlayer(session, RankingPage(0, 99))));
    }
    std::atomic<bool> stopping = false;
    std::atomic<std::int64_t> readsDone = 0;
    std::vector<std::jthread> readers;
    for (const auto& [mine, page] : reads)
        readers.emplace_back([&] {
            CurlHttpTransport own;
            while (!stopping) {
                RunningServer::Wait(own.Send(mine));
                RunningServer::Wait(own.Send(page));
                readsDone += 2;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Waits waits;
    const auto since = std::chrono::steady_clock::now();
    const std::int64_t before = readsDone;
    for (auto _ : state)
        waits.Time(transport, play);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    state.counters["reads/s"] = static_cast<double>(readsDone - before) / seconds;
    stopping = true;
    readers.clear();
    waits.Report(state);
    ReportMemory(state);
}
BENCHMARK(ServerLatencyWhileReadingRankings)
    ->Args({5088, 0})
    ->Args({5088, 4})
    ->Args({100000, 0})
    ->Args({100000, 4})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Server
