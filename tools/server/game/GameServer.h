// The game half of the local server: it answers the client's operations from the same records and shared rules, and
// keeps every account in a GameDatabase. Each operation runs in one transaction, which is kept only when the answer is
// a success, so a refusal changes nothing. Requests are served one at a time; any thread may call Handle. A secret is
// stretched before its operation takes its turn, so that the slow stretching holds up no other player.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "base/Clock.h"
#include "base/ILogger.h"
#include "base/JsonBinding.h"
#include "base/Random.h"
#include "server/game/GameDatabase.h"
#include "server/game/account/AccountCreations.h"
#include "server/game/account/LoginThrottle.h"
#include "shared/protocols/ChattingServerInfo.h"
#include "shared/protocols/Protocol.h"
#include "shared/user_data/UserGameData.h"

namespace Server {

using namespace Shared;

struct GameServerSettings {
    std::string DatabasePath = ":memory:";
    // Serves the TEST_ operations and the making of sample accounts.
    bool DevelopmentMode = false;
    // Serves the stand-in store's delivery, which pays for purchases that nobody has paid for: right for a server that
    // only this machine reaches, where the stand-in store stands in for a real one.
    bool ServesStandInStore = true;
    // Bounds a finish's played time by its stage and by the time since its entry. The server inside the program
    // answers only its own player, on the game's own clock, and takes any time that is a number.
    bool BoundsPlayedTime = true;
    const IClock* Clock = nullptr;
    ILogger* Logger = nullptr;
    std::uint64_t Seed = 0;  // 0 draws one from the secure source
    int SecretRounds = 20000;
    LoginThrottleSettings Logins;
    AccountCreationSettings Creations;
    std::size_t MaxBodyBytes = 1 << 20;
    // The base address under which clients reach this server, for the service-group list.
    std::string PublicAddress = "http://127.0.0.1/";
    // The first read of a ranking or of the guild list makes rival players and guilds, once per database.
    bool SeedsRivals = false;
};

struct ServerAnswer {
    int Status = 200;
    std::string Body;
};

class RankingEntries;

// Lets guild members into the guild chat: where it runs, and a fresh token that it will accept from the account.
class IGuildChatAdmission {
public:
    virtual ~IGuildChatAdmission() = default;
    virtual std::pair<ChattingServerInfo, std::string> Admit(std::int64_t accountId) = 0;
};

// A secret that its operation stretched before its turn, with the salt it was stretched with; or, with the time left
// to wait, that the login throttle held the attempt back before the secret was looked at.
struct PreparedSecret {
    std::string Secret;
    std::string Salt;
    std::string Stretched;
    std::optional<TimeSpan> Held;
};

// What a handler works with. Data is the caller's account, loaded for a request that carries a session.
struct OperationContext {
    DateTime Now;
    Base::Random& Random;
    GameDatabase& Database;
    const GameServerSettings& Settings;
    std::int64_t AccountId = -1;
    UserGameData* Data = nullptr;
    // None when this server runs no guild chat.
    IGuildChatAdmission* GuildChat = nullptr;
    // Set while a developer's twin acts as of another time: the real one, at which what it pays is paid.
    std::optional<DateTime> ClockNow;
    // Empty for a client in this process.
    std::string PeerAddress;
    LoginThrottle* Logins = nullptr;
    AccountCreations* Creations = nullptr;
    RankingEntries* Rankings = nullptr;
    const PreparedSecret* Prepared = nullptr;

    UserGameData& Player() const;
    // Collects progress of the achievements; TakeAchievements applies it to the account, as the client will.
    void Achieve(AchievementId id, std::int64_t amount);
    AchievementUpdates TakeAchievements();

    AchievementUpdates PendingAchievements;
};

// A refusal of the request itself, before any rule ran.
struct BadRequestException : Exception {
    using Exception::Exception;
};

class GameServer {
public:
    explicit GameServer(GameServerSettings settings);
    GameServer(const GameServer&) = delete;
    ~GameServer();

    // method is "GET" or "POST"; path has no leading slash and no query. The peer's address is empty for a client in
    // this process.
    ServerAnswer Handle(std::string_view method, std::string_view path, std::string_view body,
                        std::string_view peerAddress = {});

    const GameServerSettings& Settings() const { return _settings; }
    GameDatabase& Database() { return _database; }

    template <class Request>
    using Handler = typename Request::Response (*)(OperationContext&, const Request&);

    // Runs before the request takes its turn, without the server's lock; it may take a transaction of its own.
    template <class Request>
    using Preparation = std::optional<PreparedSecret> (*)(GameServer&, const Request&, const std::string& peerAddress);

    template <class Request>
    void Serve(Handler<Request> handler, Preparation<Request> prepare = nullptr);

    LoginThrottle& Logins() { return _logins; }

    // The guild chat that the operations hand members over to; it must outlive this server or be detached first.
    void AttachGuildChat(IGuildChatAdmission* chat) { _guildChat = chat; }

    // Runs an action inside a transaction of its own, as the operations do.
    void WithTransaction(const std::function<void(OperationContext&)>& action);

private:
    struct Route {
        bool NeedsSession = false;
        bool DevelopmentOnly = false;
        // Yields the answer's JSON and whether it was a success.
        std::function<std::pair<JsonValue, bool>(OperationContext&, const JsonValue&)> Run;
        // The answer to a request whose session is not valid.
        std::function<JsonValue()> InvalidSession;
        std::function<std::optional<PreparedSecret>(GameServer&, const JsonValue&, const std::string&)> Prepare;
    };

    ServerAnswer HandleOperation(const Route& route, std::string_view path, std::string_view body,
                                 std::string_view peerAddress);
    OperationContext NewContext();
    std::optional<ServerAnswer> HandleDocument(std::string_view path) const;
    std::optional<std::int64_t> CheckSession(const JsonValue& request);
    ServerAnswer InternalError(std::string_view path, const std::exception& error) const;

    template <class Code>
    static bool IsSuccess(Code code) {
        return ToNumber(code) == 0 || EnumName(code).starts_with("Success");
    }
    template <class Code>
    static Code InvalidSessionCode() {
        for (const char* name : {"InvalidSession", "InvalidSessionInfo", "SystemError"})
            if (auto code = TryParseEnum<Code>(name))
                return *code;
        return static_cast<Code>(1);
    }

    GameServerSettings _settings;
    GameDatabase _database;
    Base::Random _random;
    std::mutex _mutex;
    std::map<std::string, Route, std::less<>> _routes;
    IGuildChatAdmission* _guildChat = nullptr;
    LoginThrottle _logins;
    AccountCreations _creations;
    std::unique_ptr<RankingEntries> _rankingEntries;
};

template <class Request>
Request ReadRequest(const JsonValue& json) {
    Request request;
    try {
        ReadJson(json, request);
    } catch (const JsonException& error) {
        throw BadRequestException(error.what());
    }
    return request;
}

template <class Request>
void GameServer::Serve(Handler<Request> handler, Preparation<Request> prepare) {
    using Response = typename Request::Response;
    Route route;
    route.NeedsSession = SessionRequest<Request>;
    route.DevelopmentOnly = Request::Path.find("TEST_") != std::string_view::npos;
    route.Run = [handler](OperationContext& context, const JsonValue& json) {
        Response response = handler(context, ReadRequest<Request>(json));
        return std::pair{ToJson(response), IsSuccess(ResultCodeOf(response))};
    };
    route.InvalidSession = [] {
        Response response{};
        ResultCodeOf(response) = InvalidSessionCode<std::remove_cvref_t<decltype(ResultCodeOf(response))>>();
        return ToJson(response);
    };
    if (prepare)
        route.Prepare = [prepare](GameServer& server, const JsonValue& json, const std::string& peerAddress) {
            return prepare(server, ReadRequest<Request>(json), peerAddress);
        };
    _routes.insert_or_assign(std::string(Request::Path), std::move(route));
}

// The families of operations, each in a file of its own.
void ServeAccountOperations(GameServer& server);
void ServeChapterOperations(GameServer& server);
void ServeDungeonOperations(GameServer& server);
void ServeRaidOperations(GameServer& server);
void ServeDefenceOperations(GameServer& server);
void ServeHarvestOperations(GameServer& server);
void ServeMailOperations(GameServer& server);
void ServeEventOperations(GameServer& server);
void ServeShopOperations(GameServer& server);
void ServeHeroOperations(GameServer& server);
void ServeEquipmentOperations(GameServer& server);
void ServeGuildOperations(GameServer& server);
void ServeGuildChatOperations(GameServer& server);
void ServeEvolutionOperations(GameServer& server);
void ServeRankingOperations(GameServer& server);
void ServeMissionOperations(GameServer& server);
void ServeSubscriptionOperations(GameServer& server);
void ServeDiceBoardGameOperations(GameServer& server);
void ServeDisguiseOperations(GameServer& server);
void ServePiecesShopOperations(GameServer& server);
void ServePackageShopOperations(GameServer& server);
void ServeStoreOperations(GameServer& server);

}  // namespace Server
