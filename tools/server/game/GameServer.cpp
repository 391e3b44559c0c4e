/*
 * Turns a method, path and body into an answer: GETs are looked up among a few fixed documents,
 * POSTs among the routes that the constructor's Serve calls registered. An operation first parses
 * its body and runs the route's preparation without the lock, then takes the mutex and opens a
 * transaction. Under that lock it checks the session, looks for an answer already given to the
 * same request id, runs the handler on the loaded account and commits if the handler succeeded.
 * Exceptions become 400 or 500 answers, and leaving without a commit rolls the transaction back.
 */
#include "server/game/GameServer.h"

#include "base/Digest.h"
#include "server/game/KeptAnswers.h"
#include "server/game/Secrets.h"
#include "server/game/ranking/RankingEntries.h"
#include "shared/protocols/InternalServerError.h"
#include "shared/protocols/RequestId.h"
#include "shared/protocols/ServiceDocuments.h"

namespace Server {
namespace {

ServerAnswer PlainAnswer(int status, std::string text) {
    return {.Status = status, .Body = std::move(text)};
}

// The id that every attempt of one request carries; none for a client that sends none.
std::optional<std::string> RequestIdOf(const JsonValue& request) {
    const JsonValue* id = request.Find(RequestIdMember);
    // An explicit null counts as no id, so the request runs without replay protection instead of
    // being refused.
    if (!id || id->IsNull())
        return std::nullopt;
    if (!id->IsString() || id->AsString().empty() || id->AsString().size() > LongestRequestId)
        throw BadRequestException("The request's id is not a short text.");
    return id->AsString();
}

// Tokens are kept only as digests, so an answer that hands one out is not kept: sent again, its operation runs again.
bool HandsOutToken(const JsonValue& answer) {
    const JsonValue* token = answer.Find("AccessToken");
    return token && token->IsString() && !token->AsString().empty();
}

}  // namespace

UserGameData& OperationContext::Player() const {
    if (!Data)
        throw InvalidOperationException("This operation has no account.");
    return *Data;
}

void OperationContext::Achieve(AchievementId id, std::int64_t amount) {
    if (amount > 0)
        PendingAchievements.emplace_back(id, amount);
}

AchievementUpdates OperationContext::TakeAchievements() {
    // The exchange empties the pending list, so a second call in the same operation does not apply
    // the same progress twice.
    AchievementUpdates updates = std::exchange(PendingAchievements, {});
    Player().Achievement.CheckAndClearAchievements(Now).UpdateAchievements(updates);
    return updates;
}

// The initializers read _settings, so it has to stay declared ahead of the members built from it.
// A seed of 0 is replaced by one from the secure source; any other seed is used as given.
GameServer::GameServer(GameServerSettings settings)
    : _settings(std::move(settings)),
      _database(_settings.DatabasePath),
      _random(_settings.Seed ? _settings.Seed : SecureRandomSeed()),
      _logins(_settings.Logins),
      _creations(_settings.Creations),
      _rankingEntries(std::make_unique<RankingEntries>()) {
    // NewContext dereferences the clock without a check and relies on this one.
    if (!_settings.Clock)
        throw ArgumentException("The game server needs a clock.");
    // These calls fill _routes, which Handle reads without the lock, so registration has to be
    // finished before requests arrive. Registering a path again replaces its earlier route.
    ServeAccountOperations(*this);
    ServeChapterOperations(*this);
    ServeDungeonOperations(*this);
    ServeRaidOperations(*this);
    ServeDefenceOperations(*this);
    ServeHarvestOperations(*this);
    ServeMailOperations(*this);
    ServeEventOperations(*this);
    ServeShopOperations(*this);
    ServeHeroOperations(*this);
    ServeEquipmentOperations(*this);
    ServeGuildOperations(*this);
    ServeGuildChatOperations(*this);
    ServeEvolutionOperations(*this);
    ServeRankingOperations(*this);
    ServeMissionOperations(*this);
    ServeSubscriptionOperations(*this);
    ServeDiceBoardGameOperations(*this);
    ServeDisguiseOperations(*this);
    ServePiecesShopOperations(*this);
    ServePackageShopOperations(*this);
    ServeStoreOperations(*this);
}

// Defined here because the header only declares RankingEntries, and the unique_ptr needs the
// complete type to delete it.
GameServer::~GameServer() = default;

ServerAnswer GameServer::Handle(std::string_view method, std::string_view path, std::string_view body,
                                std::string_view peerAddress) {
    // The limit itself still passes: with the default of 1 << 20, a body of 1048576 bytes is
    // accepted and one of 1048577 gets 413.
    if (body.size() > _settings.MaxBodyBytes)
        return PlainAnswer(413, "The request is too large.");
    if (method == "GET") {
        if (auto document = HandleDocument(path))
            return *document;
        return PlainAnswer(404, "There is no such document.");
    }
    const auto route = _routes.find(path);
    // A development-only path gets the same answer outside development mode as a path that does
    // not exist. The test against end() must come before route is dereferenced.
    if (method != "POST" || route == _routes.end() || (route->second.DevelopmentOnly && !_settings.DevelopmentMode))
        return PlainAnswer(404, "There is no such operation.");
    return HandleOperation(route->second, path, body, peerAddress);
}

// The context refers to the server's shared generator, database and rankings, so it is to be used
// only while _mutex is held. The clock is read once, so that one operation sees a single time
// throughout.
OperationContext GameServer::NewContext() {
    return {.Now = _settings.Clock->UtcNow(),
            .Random = _random,
            .Database = _database,
            .Settings = _settings,
            .GuildChat = _guildChat,
            .Logins = &_logins,
            .Creations = &_creations,
            .Rankings = _rankingEntries.get()};
}

// The mutex is not recursive: a handler already runs under it and must not call this, whereas a
// preparation may. If the action throws, Commit is skipped, the transaction rolls back before the
// lock is released, and the exception reaches the caller.
void GameServer::WithTransaction(const std::function<void(OperationContext&)>& action) {
    const std::lock_guard lock(_mutex);
    GameDatabase::Transaction transaction(_database);
    OperationContext context = NewContext();
    action(context);
    transaction.Commit();
}

ServerAnswer GameServer::HandleOperation(const Route& route, std::string_view path, std::string_view body,
                                         std::string_view peerAddress) {
    JsonValue json;
    try {
        json = JsonValue::Parse(body);
    } catch (const JsonException&) {
        return PlainAnswer(400, "The request is not JSON.");
    }
    if (!json.IsObject())
        return PlainAnswer(400, "The request is not a record.");

    const std::string peer(peerAddress);
    // Declared out here because the context keeps a bare pointer to it until the handler has
    // returned.
    std::optional<PreparedSecret> prepared;
    std::optional<std::string> requestId;
    try {
        requestId = RequestIdOf(json);
        if (route.Prepare)
            prepared = route.Prepare(*this, json, peer);
    } catch (const BadRequestException& error) {
        return PlainAnswer(400, error.what());
    } catch (const std::exception& error) {
        return InternalError(path, error);
    }

    // Taken outside the try, so the lock is still held in the catch blocks below, while the
    // transaction inside the try has by then been rolled back.
    const std::lock_guard lock(_mutex);
    try {
        GameDatabase::Transaction transaction(_database);
        OperationContext context = NewContext();
        context.PeerAddress = peer;
        context.Prepared = prepared ? &*prepared : nullptr;
        std::optional<UserGameData> data;
        if (route.NeedsSession) {
            const std::optional<std::int64_t> account = CheckSession(json);
            const std::optional<std::string> stored = account ? _database.LoadAccountData(*account) : std::nullopt;
            // A wrong session and an account without stored data end alike: status 200, with the
            // refusal in the response's own result code.
            if (!stored)
                return PlainAnswer(200, route.InvalidSession().Dump());
            // Sent again after its answer was lost: it has been acted on, and is answered as it was then, except
            // that the account's values in it are as they are now, so that a later operation's changes are not
            // undone in the client's copy.
            if (requestId)
                if (std::optional<std::string> first = _database.FindAnswer(*account, *requestId, std::string(path)))
                    return PlainAnswer(200, WithAccountAsNow(*first, *stored, json));
            data = UserGameData::FromJson(JsonValue::Parse(*stored));
            context.AccountId = *account;
            context.Data = &*data;
        }
        // The handler changes the account in memory through context.Data; nothing of that reaches
        // the database until the save below.
        const auto [answer, isSuccess] = route.Run(context, json);
        std::string text = answer.Dump();
        // Only a success is kept: a refusal changed nothing, so the same request is refused again.
        if (isSuccess) {
            if (data)
                _database.SaveAccountData(context.AccountId, data->ToJson().Dump());
            // Stored in the same transaction as the account, so a change is never kept without the
            // answer that stops a retry from repeating it.
            if (data && requestId && !HandsOutToken(answer))
                _database.KeepAnswer(context.AccountId, *requestId, std::string(path), text);
            transaction.Commit();
        }
        return PlainAnswer(200, std::move(text));
    } catch (const BadRequestException& error) {
        return PlainAnswer(400, error.what());
    } catch (const std::exception& error) {
        return InternalError(path, error);
    }
}

std::optional<std::int64_t> GameServer::CheckSession(const JsonValue& request) {
    const JsonValue* accountId = request.Find("AccountId");
    const JsonValue* token = request.Find("AccessToken");
    if (!accountId || !accountId->IsInteger() || !token || !token->IsString())
        return std::nullopt;
    // The token must belong to the account that the request names: a token of account 7 sent with
    // AccountId 8 yields none.
    const std::optional<std::int64_t> owner = _database.FindSessionAccount(TokenDigest(token->AsString()));
    if (!owner || *owner != accountId->AsLong())
        return std::nullopt;
    return owner;
}

ServerAnswer GameServer::InternalError(std::string_view path, const std::exception& error) const {
    if (_settings.Logger)
        _settings.Logger->Error(Format("The operation {0} failed.", path), error);
    // The exception's dynamic type picks the code: a DatabaseException gives DBError, anything
    // else LogicError.
    const bool isDatabase = dynamic_cast<const DatabaseException*>(&error) != nullptr;
    const InternalServerErrorResponse record{
        .ErrorCode = isDatabase ? InternalServerErrorCode::DBError : InternalServerErrorCode::LogicError,
        .RequestInfo = std::string(path),
        .ErrorMessage = "The operation failed.",
        .ExceptionMessage = error.what(),
        .StackTrace = std::nullopt};
    return PlainAnswer(500, ToJsonText(record));
}

std::optional<ServerAnswer> GameServer::HandleDocument(std::string_view path) const {
    // Any name between this prefix and suffix gets the same default-constructed notice.
    if (path.starts_with("maintenance/maintenance_and_") && path.ends_with(".json"))
        return PlainAnswer(200, ToJsonText(NoticeInformation{}));
    if (path == "devshared/ServiceGroupListDev.json" || path == "live/ServiceGroupList.json") {
        const ServiceGroupList list{.ServiceGroups = {{.ServiceNumber = 1,
                                                       .ServiceName = "Local",
                                                       .ServiceAddress = _settings.PublicAddress,
                                                       .AllocationWeight = 1}}};
        return PlainAnswer(200, ToJsonText(list));
    }
    return std::nullopt;
}

}  // namespace Server
