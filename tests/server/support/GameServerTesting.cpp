#include "server/support/GameServerTesting.h"

#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/GuildOperations.h"

namespace Server {

GameWorld::GameWorld(std::string databasePath, bool developmentMode, bool seedsRivals) {
    Shared::SampleData();
    Game = std::make_unique<GameServer>(GameServerSettings{.DatabasePath = std::move(databasePath),
                                                           .DevelopmentMode = developmentMode,
                                                           .Clock = &Clock,
                                                           .Logger = &ServerLog,
                                                           .Seed = 7,
                                                           .SecretRounds = 1000,
                                                           .SeedsRivals = seedsRivals});
    Transport = std::make_unique<LocalServerTransport>(*Game);
    Client = std::make_unique<CSClient>(CSClient::Settings{.RestServerUri = Uri(LocalServerTransport::Address),
                                                           .ApplicationVersion = "1.0.0",
                                                           .Logger = &ClientLog,
                                                           .AsyncDispatcher = &Loop.Dispatcher,
                                                           .Transport = Transport.get(),
                                                           .Clock = &Clock,
                                                           .Delay = [](TimeSpan) { return CompletedTask(); }});
}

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
    return *founded.GuildId;
}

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
    data.LastSeasonId = cached.LastSeasonId;
    data.LastSeasonRank = cached.LastSeasonRank;
    data.WasLastSeasonChampions = cached.WasLastSeasonChampions;
    return data.ToJson().DumpIndented();
}

std::string GameWorld::CachedData() const {
    return Client->UserGameData() ? Client->UserGameData()->ToJson().DumpIndented() : std::string("(none)");
}

}  // namespace Server
