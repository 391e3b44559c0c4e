/*
 * Wires a client to a game server in the same process and gives tests ways to prepare, change and
 * compare a player's data. A request passes from the client through AnswerLosingTransport to the
 * local transport and the server; on the way back the answer is checked against the kept one and
 * may then be dropped. The helpers that change or read stored data go to the server's database
 * directly, for the account the client is logged in with, so a guest has to be started first.
 */
#include "server/support/GameServerTesting.h"

#include "server/game/KeptAnswers.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/GuildOperations.h"
#include "shared/protocols/RequestId.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Server {

// Replaces the earlier path and count, so just one path is watched at a time; answers already lost
// stay recorded.
void AnswerLosingTransport::LoseAnswers(std::string path, int count) {
    const std::lock_guard lock(_mutex);
    _path = std::move(path);
    _toLose = count;
}

std::vector<AnswerLosingTransport::LostAnswer> AnswerLosingTransport::Lost() const {
    const std::lock_guard lock(_mutex);
    return _lost;
}

Task<HttpResponse> AnswerLosingTransport::Send(HttpRequest request) {
    bool loses = false;
    {
        // The loss is decided and counted before the request goes out, and the lock is released
        // before the co_await. After LoseAnswers(path, 2), the first two matching requests lose
        // their answers and the third gets its own.
        const std::lock_guard lock(_mutex);
        loses = _toLose > 0 && request.Url.ToString().find(_path) != std::string::npos;
        _toLose -= loses ? 1 : 0;
    }
    // The request is moved into the inner transport, so the check afterwards needs a copy.
    const HttpRequest sent = request;
    HttpResponse response = co_await _inner->Send(std::move(request));
    // Runs before the loss is acted on, so an answer about to be dropped is checked too.
    if (_onAnswered)
        _onAnswered(sent, response);
    if (!loses)
        co_return response;
    // The server has finished with the request: what it keeps now is what the request did.
    LostAnswer lost{.Body = response.Body, .StoredData = _storedData()};
    {
        // The stored data was read before this lock is taken, so the callback does not run with
        // the mutex held.
        const std::lock_guard lock(_mutex);
        _lost.push_back(std::move(lost));
    }
    // The client meets a failed transport instead of a status code, although the server has
    // carried out the request.
    throw HttpRequestException("The answer was lost on its way.");
}

namespace {

float ClearedStageTime(const StageStaticData* stage) {
    return stage ? stage->TotalStageTimeSec + 1 : 0;
}

}  // namespace

// A chapter or dungeon that the data lacks reports no time.
float ClearedChapterTime(int chapterNumber) {
    const ChapterStaticData* chapter = SampleData().Chapters().FindChapter(chapterNumber);
    return ClearedStageTime(chapter ? chapter->StageStaticData : nullptr);
}

float ClearedDungeonTime(int dungeonNumber) {
    const DungeonStaticData* dungeon = SampleData().Dungeons().FindDungeon(dungeonNumber);
    return ClearedStageTime(dungeon ? dungeon->StageStaticData : nullptr);
}

// Builds the chain from the server outwards, as each layer takes a pointer or reference to the one
// before it. The members are declared in the same order, so destruction starts with the client and
// ends with the server.
GameWorld::GameWorld(std::string databasePath, bool developmentMode, bool seedsRivals, std::uint64_t seed) {
    Shared::SampleData();
    Game = std::make_unique<GameServer>(GameServerSettings{.DatabasePath = std::move(databasePath),
                                                           .DevelopmentMode = developmentMode,
                                                           .Clock = &Clock,
                                                           .Logger = &ServerLog,
                                                           .Seed = seed,
                                                           .SecretRounds = 1000,
                                                           .SeedsRivals = seedsRivals});
    Transport = std::make_unique<LocalServerTransport>(*Game);
    // Both callbacks reach the world through `this`, and StoredData needs Client, which does not
    // exist yet here. They run when a request is sent, and by then it does.
    Network = std::make_unique<AnswerLosingTransport>(
        *Transport, [this] { return StoredData(); },
        [this](const HttpRequest& request, const HttpResponse& answer) { ExpectReplayedAsAnswered(request, answer); });
    // Delay completes at once, so a retry after a lost answer does not hold up the test.
    Client = std::make_unique<CSClient>(CSClient::Settings{.RestServerUri = Uri(LocalServerTransport::Address),
                                                           .ApplicationVersion = "1.0.0",
                                                           .Logger = &ClientLog,
                                                           .AsyncDispatcher = &Loop.Dispatcher,
                                                           .Transport = Network.get(),
                                                           .Clock = &Clock,
                                                           .Delay = [](TimeSpan) { return CompletedTask(); }});
}

// Runs for each answer that passes through Network, with no call from the test itself. A mismatch
// is a test failure that names the operation's path.
void GameWorld::ExpectReplayedAsAnswered(const HttpRequest& request, const HttpResponse& answer) {
    if (request.Method != HttpMethod::Post || !answer.IsSuccessStatusCode())
        return;
    const JsonValue body = JsonValue::Parse(request.Body);
    const JsonValue* account = body.IsObject() ? body.Find("AccountId") : nullptr;
    const JsonValue* id = body.IsObject() ? body.Find(RequestIdMember) : nullptr;
    // A kept answer is looked up by account and request id, so a request without both has nothing
    // to compare.
    if (!account || !account->IsInteger() || !id || !id->IsString())
        return;
    const std::string path = PathOf(request.Url, PathOf(Uri(LocalServerTransport::Address)));
    // Read in the server's turn, as another request may be on its way through it.
    std::optional<std::string> kept;
    std::optional<std::string> stored;
    // Both values are read in one transaction, so they belong to the same moment.
    Game->WithTransaction([&](OperationContext& context) {
        kept = context.Database.FindAnswer(account->AsLong(), id->AsString(), path);
        stored = context.Database.LoadAccountData(account->AsLong());
    });
    // A replay after later operations rightly differs from what was kept; only the first answer is looked at.
    if (!kept || !stored || *kept != answer.Body)
        return;
    // The kept text is parsed and dumped again so that its layout alone makes no difference.
    EXPECT_EQ(WithAccountAsNow(*kept, *stored, body), JsonValue::Parse(*kept).Dump()) << path;
}

// Needs an account that is already stored, as the loaded text is used without a check. The edit
// bypasses the client, whose cache would stay as it was without the read at the end.
void GameWorld::EditStoredData(const std::function<void(UserGameData&)>& edit) {
    const std::int64_t account = Client->CachedAccountId();
    UserGameData data = UserGameData::FromJson(JsonValue::Parse(*Game->Database().LoadAccountData(account)));
    edit(data);
    Game->Database().SaveAccountData(account, data.ToJson().Dump());
    ReadUserGameDataRequest read;
    read.ClientVersion = VersionManager::CSVersion;
    read.SheetDataVersionNumber = StaticDataRepository::Instance().VersionNumber();
    Call(read);
}

// A name used before logs in to its old account, because the secret is derived from the name and
// both success codes are accepted. Tests use this to come back after a restart.
void GameWorld::StartGuest(const std::string& name) {
    const auto created = Call(CreateOrLoginAccountRequest{.AccountName = name, .AccountSecret = "secret-of-" + name});
    if (created.ResultCode != CreateOrLoginAccountResultCode::Success_Created &&
        created.ResultCode != CreateOrLoginAccountResultCode::Success_LoggedIn)
        throw std::logic_error("The guest was refused.");
    ReadUserGameDataRequest read;
    read.ClientVersion = VersionManager::CSVersion;
    read.SheetDataVersionNumber = StaticDataRepository::Instance().VersionNumber();
    if (Call(read).ResultCode != ReadUserGameDataResultCode::Success)
        throw std::logic_error("The guest's data could not be read.");
}

std::int64_t GameWorld::FoundGuild(const std::string& name) {
    TEST_SetGameCurrenciesRequest rich;
    rich.FreeGem = 1500;
    Call(rich);
    CreateGuildRequest found;
    found.GuildName = name;
    found.GuildNotice = "Hi";
    const auto founded = Call(found);
    if (founded.ResultCode != CreateGuildResultCode::Success)
        throw std::logic_error("The guild was not founded.");
    // The id is read after the result code has been checked, since a refusal throws above.
    return *founded.GuildId;
}

// Walks the equipment ids in the order of their enum table and takes the first whose data has the
// wanted slot; ids without data are passed over. The slot must have at least one kind, or the
// piece keeps its default id.
EquipmentData GameWorld::GivePiece(EquipmentSlot slot, Grade grade, int level) {
    const auto& kinds = StaticDataRepository::Instance().Equipments();
    EquipmentData piece{.InstanceId = EquipmentInstanceId::CreateNew(), .Grade = grade, .Level = level};
    for (const auto& member : EnumTableOf(EquipmentId{}).Members())
        if (const auto* kind = kinds.Find(static_cast<EquipmentId>(member.Value)); kind && kind->Slot == slot) {
            piece.EquipmentId = kind->Id;
            break;
        }
    EditStoredData([&](UserGameData& data) { data.Equipments.Add(piece.InstanceId, piece); });
    return piece;
}

// Parsing and dumping again gives the same layout as CachedData, so the two texts can be compared
// directly. Both give "(none)" when there is no data.
std::string GameWorld::StoredData() {
    const auto text = Game->Database().LoadAccountData(Client->CachedAccountId());
    return text ? JsonValue::Parse(*text).DumpIndented() : std::string("(none)");
}

std::string GameWorld::StoredDataButTheSeasons() {
    const auto text = Game->Database().LoadAccountData(Client->CachedAccountId());
    if (!text || !Client->UserGameData())
        return "(none)";
    UserGameData data = UserGameData::FromJson(JsonValue::Parse(*text));
    const UserGameData& cached = *Client->UserGameData();
    // If the server has stored season 5 and the client still has 4, the text shows 4. A comparison
    // with CachedData then fails on other fields but not on these three.
    data.LastSeasonId = cached.LastSeasonId;
    data.LastSeasonRank = cached.LastSeasonRank;
    data.WasLastSeasonChampions = cached.WasLastSeasonChampions;
    return data.ToJson().DumpIndented();
}

std::string GameWorld::CachedData() const {
    return Client->UserGameData() ? Client->UserGameData()->ToJson().DumpIndented() : std::string("(none)");
}

}  // namespace Server
