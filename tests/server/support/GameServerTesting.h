// A local game server, a client that talks to it in the same process, and a test as the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>

#include "base/support/RecordingLogger.h"
#include "network/api/CSClient.h"
#include "network/support/NetworkTesting.h"
#include "server/game/GameServer.h"
#include "server/game/LocalServerTransport.h"
#include "shared/support/SampleData.h"

namespace Server {

using namespace VexelClient;

inline DateTime TestStart() {
    return DateTime::Parse("2026-03-02T09:00:00Z");
}

// The played time that a run which clears the chapter or the dungeon reports: its clear comes a second after the
// stage's schedule ends.
float ClearedChapterTime(int chapterNumber);
float ClearedDungeonTime(int dungeonNumber);

// What an operation came back with: its answer, or why it failed.
template <class Response>
struct Outcome {
    std::optional<Response> Answer;
    std::optional<std::string> Error;
};

// Stands between the client and the server and loses the answers of chosen requests after the server has acted on
// them, as a dropped connection would, keeping what each said and what the server then kept of the player. Every
// answer that comes through is shown to `onAnswered` with its request.
class AnswerLosingTransport final : public IHttpTransport {
public:
    struct LostAnswer {
        std::string Body;
        std::string StoredData;
    };
    using AnswerCheck = std::function<void(const HttpRequest& request, const HttpResponse& answer)>;

    AnswerLosingTransport(IHttpTransport& inner, std::function<std::string()> storedData, AnswerCheck onAnswered = {})
        : _inner(&inner), _storedData(std::move(storedData)), _onAnswered(std::move(onAnswered)) {}

    // The answers of the next `count` requests whose address holds `path` are lost.
    void LoseAnswers(std::string path, int count = 1);
    std::vector<LostAnswer> Lost() const;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    IHttpTransport* _inner;
    std::function<std::string()> _storedData;
    AnswerCheck _onAnswered;
    mutable std::mutex _mutex;
    std::string _path;
    int _toLose = 0;
    std::vector<LostAnswer> _lost;
};

class GameWorld {
public:
    // A seed of 0 has the server draw one of its own, as it does when started without one.
    explicit GameWorld(std::string databasePath = ":memory:", bool developmentMode = true, bool seedsRivals = false,
                       std::uint64_t seed = 7);

    // Runs an operation to its end through the client.
    template <class Request>
    Outcome<typename Request::Response> Try(Request request) {
        using Response = typename Request::Response;
        Outcome<Response> outcome;
        bool isDone = false;
        Client->Call(
            std::move(request),
            [&](Response& response) {
                outcome.Answer = response;
                isDone = true;
            },
            [&](std::string reason, std::string, std::string, std::int64_t, std::exception_ptr) {
                outcome.Error = std::move(reason);
                isDone = true;
            },
            [] { return CompletedTask(); });
        Loop.PumpUntil([&] { return isDone; });
        return outcome;
    }

    // The same, for an operation that must be answered.
    template <class Request>
    typename Request::Response Call(Request request) {
        auto outcome = Try(std::move(request));
        if (!outcome.Answer)
            throw std::logic_error("The operation failed: " + outcome.Error.value_or("?"));
        return *outcome.Answer;
    }

    // Runs an operation that must be refused and leave the account as it was; its result code.
    template <class Request>
    auto CallRefused(Request request) {
        const std::string before = StoredData();
        const auto code = Call(std::move(request)).ResultCode;
        EXPECT_EQ(StoredData(), before) << Request::Path << " " << EnumName(code);
        return code;
    }

    // A new guest, logged in and with its data read.
    void StartGuest(const std::string& name = "guest-0001");
    // The player, given the gems for it, founds a guild; its id.
    std::int64_t FoundGuild(const std::string& name);
    // The player's data as the server now keeps it, as JSON text.
    std::string StoredData();
    // The cached data, as JSON text.
    std::string CachedData() const;
    // The stored data with the seasons the server has paid the player for as the client has them: the client never
    // writes them, and learns them only when it reads the whole account again.
    std::string StoredDataButTheSeasons();
    // Changes the player's data behind the client's back, as time or another device would, and reads it again.
    void EditStoredData(const std::function<void(UserGameData&)>& edit);

    // A kept answer, given again at once, is the answer as it was sent: nothing has changed in between, so each value
    // of the account that the replay reads as it is now must be the one the operation wrote.
    void ExpectReplayedAsAnswered(const HttpRequest& request, const HttpResponse& answer);

    // A piece of the first kind of the slot, of the given grade and level, given to the player.
    EquipmentData GivePiece(EquipmentSlot slot, Grade grade, int level);

    ManualClock Clock{TestStart()};
    RecordingLogger ClientLog;
    RecordingLogger ServerLog;
    std::unique_ptr<GameServer> Game;
    std::unique_ptr<LocalServerTransport> Transport;
    std::unique_ptr<AnswerLosingTransport> Network;
    Tessel::MainLoop Loop;
    std::unique_ptr<CSClient> Client;
};

}  // namespace Server
